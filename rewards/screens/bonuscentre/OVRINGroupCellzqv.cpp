/*
 * Draws one row of the groups page, runs its join, and lays out the picture header above the rows.
 * setModel builds the views on demand, keeps the shared model and derives the button state and
 * status text from it. A tap passes through join() to ovrin_getJoin(), which waits, sends the
 * request and, on success, writes the new status into the shared model and reloads the table on
 * screen, so the row is bound again through setModel. Once the wait has begun, the work no longer
 * touches the cell, which may by then show another group.
 */
#include "rewards/screens/bonuscentre/OVRINGroupCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/UIImage+PureColor.h"
#include "foundation/util/UIImage+TintColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/screens/bonuscentre/RewardsMetrics.h"
#include "ui/base/UIViewController+Jump.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QCoreApplication>
#include <QTimer>

using namespace rewards_metrics;

namespace {
// The logo spans 12 to 42 from the top, so its centre is at 27. The 28-high button centred on it
// ends at 41, and the status line starts 5 below, at 46, and ends at 63, inside the 75 of
// rowHeight().
constexpr double kGroupSide = 20, kGroupIcon = 30, kGroupIconTop = 12, kGroupNameGap = 8;
constexpr double kGroupButtonHeight = 28, kGroupButtonPadding = 35, kGroupStatusGap = 5, kGroupStatusHeight = 17;
} // namespace

// Creates the subviews and their constraints; the name and status stay empty until setModel fills
// them. The four views join the content view before the constraints are made, because the
// constraints refer to one another's anchors.
void OVRINGroupCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    m_logoImageView = new platform::ImageView;
    m_logoImageView->setBackgroundColor(theme.backgroundColor);
    m_logoImageView->setClipsToBounds(true);
    m_nameLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(rewards_metrics::kGroupCellNameLabelFont, platform::FontWeight::Semibold),
                                            theme.titleColor, Qt::AlignLeft);
    m_nameLabel->setObjectName(QStringLiteral("groupName"));
    m_joinButton = new platform::Button;
    m_joinButton->setObjectName(QStringLiteral("groupJoin"));
    // Kept in a variable because the same text is measured below for the button's width.
    const QString joinTitle = QStringLiteral("%1%2%3").arg(QStringLiteral("+"), QStringLiteral(" "),
                                                            NSLocalizedString(QStringLiteral("Group_Join")));
    m_joinButton->setTitle(joinTitle);
    m_joinButton->setTitleColor(theme.themeTextColor);
    m_joinButton->setBackgroundImage(qj_imageWithPureColor(theme.themeAuxiliaryColor));
    m_joinButton->setTitle(NSLocalizedString(QStringLiteral("Group_Joined")), platform::ControlState::Selected);
    m_joinButton->setTitleColor(theme.themeAuxiliaryColor, platform::ControlState::Selected);
    m_joinButton->setBackgroundImage(qj_imageWithPureColor(palette::kJoinedFill), platform::ControlState::Selected);
    m_joinButton->setFont(platform::Fonts::system(rewards_metrics::kGroupCellJoinButtonFont, platform::FontWeight::Semibold));
    // Half the height, a radius of 14, turns the short sides into half circles.
    setCorner(m_joinButton, kGroupButtonHeight / 2);
    // The font must be set before this line, since the text is measured with it. The width comes
    // from the unjoined title and is then fixed, so selecting the button does not resize it: a
    // title 60 wide gives a button of 95.
    const double buttonWidth = QFontMetricsF(m_joinButton->font()).horizontalAdvance(joinTitle) + kGroupButtonPadding;
    m_statusLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(rewards_metrics::kGroupCellStatusLabelFont), theme.subTitleColor, Qt::AlignRight);
    m_statusLabel->setObjectName(QStringLiteral("groupStatus"));
    for (QWidget* view : std::initializer_list<QWidget*>{m_logoImageView, m_nameLabel, m_joinButton, m_statusLabel})
        ovrin_add(contentView(), view);
    ovrin_makeLayouts(m_logoImageView, [](platform::ConstraintMaker& make) {
        make.left().equalTo(kGroupSide);
        make.top().equalTo(kGroupIconTop);
        make.width().height().equalTo(kGroupIcon);
    });
    ovrin_makeLayouts(m_nameLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_logoImageView).right).offset(kGroupNameGap);
        make.centerY().equalTo(m_logoImageView);
        // An upper limit, not an equality: a short name keeps its own width, and a long one stops
        // 8 before the button.
        make.right().lessThanOrEqualTo(platform::anchors(m_joinButton).left).offset(-kGroupNameGap);
    });
    ovrin_makeLayouts(m_joinButton, [this, buttonWidth](platform::ConstraintMaker& make) {
        make.right().equalTo(-kGroupSide);
        make.centerY().equalTo(m_logoImageView);
        make.width().equalTo(buttonWidth);
        make.height().equalTo(kGroupButtonHeight);
    });
    ovrin_makeLayouts(m_statusLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(-kGroupSide);
        make.top().equalTo(platform::anchors(m_joinButton).bottom).offset(kGroupStatusGap);
        make.height().equalTo(kGroupStatusHeight);
    });
    // The handler holds a guarded pointer, so it does nothing once the cell is gone.
    QPointer<OVRINGroupCellzqv> self(this);
    addEvents(m_joinButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->join();
    });
}

// Binds the row to a group. The views must exist before they are filled, hence ovrin_build()
// first. The pointer is shared with the page's list, so a status changed later by a join shows up
// at the next binding.
void OVRINGroupCellzqv::setModel(const OVRINGroupListModelPtr& model) {
    ovrin_build();
    m_model = model;
    // A null model is still stored, which makes join() and ovrin_getJoin() return at once.
    if (!model)
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    if (!model->icon.isEmpty())
        m_logoImageView->setImageUrl(QUrl(model->icon));
    m_nameLabel->setText(model->name);
    const bool joined = model->u_status();
    // The selected state switches the title, colours and background prepared in ovrin_onInitViews,
    // and ovrin_getJoin() reads it back as the joined flag.
    m_joinButton->setSelected(joined);
    // A rewardCashback of 5 gives "$5" followed by the localised cashback word. That text then
    // replaces the %@ mark in the sentence chosen by the joined state.
    const QString reward = QStringLiteral("$%1 %2").arg(model->rewardCashback, NSLocalizedString(QStringLiteral("Bonus_CashBack")));
    const QString key = joined ? QStringLiteral("Group_Join_Already_Get") : QStringLiteral("Group_Join_To_Get");
    m_statusLabel->setText(NSLocalizedString(key).replace(QStringLiteral("%@"), reward));
    m_statusLabel->setTextColor(joined ? theme.themeAuxiliaryColor : theme.subTitleColor);
}

// Reached from the button and from a tap on the row. A joined group can still be opened this way,
// but ovrin_getJoin() then sends nothing.
void OVRINGroupCellzqv::join() {
    if (!m_model)
        return;
    // A group nothing on the device can open is not joined, and the user is told why.
    if (!kit::openAppOrWebLink(m_model->appUrl, m_model->htmlUrl, m_model->name, nullptr))
        return;
    ovrin_getJoin();
}

void OVRINGroupCellzqv::ovrin_getJoin() {
    if (!m_model || m_model->associationId.isEmpty() || m_joinButton->isSelected())
        return;
    // The join belongs to the group it was started for, wherever the row goes meanwhile.
    const OVRINGroupListModelPtr group = m_model;
    // The application object is the timer's context, not the cell, so the request is still sent if
    // the cell is destroyed during the 2 seconds.
    QTimer::singleShot(kJoinDelay, QCoreApplication::instance(), [group] {
        // The page is looked up when the timer fires, not at the tap, so the loading sign appears
        // on whatever is on top by then. The guarded pointers turn null if that page closes before
        // the answer comes.
        platform::ViewController* top = CommonKit::currentViewController();
        QPointer<platform::ViewController> page(top);
        QPointer<QWidget> overlay(top ? top->view() : nullptr);
        if (overlay)
            showHUDLoading(overlay);
        OVRINUserNetServicezqv::ovrin_addGroupWithGroupId(group->associationId, [group, page, overlay](const OVRINResponseResultzqv& result) {
            if (overlay)
                dismissHUDLoading(overlay);
            // A failed join leaves the status as it was, so the group can be tried again.
            if (OVRINBaseNetServicezqv::tellIfFailed(result, overlay))
                return;
            // The page's list holds this same object, so the change lasts even when no table is on
            // top to be reloaded. When one is, the reload binds its rows afresh.
            group->status = QStringLiteral("JOINED");
            if (auto* list = qobject_cast<OVRINBaseTableViewControllerzqv*>(page.data()))
                list->tableView()->reloadData();
        });
    });
}

// ---- list -----------------------------------------------------------------------------

OVRINGroupHeaderzqv::OVRINGroupHeaderzqv() {
    using namespace group_header;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The header is placed with fixed frames worked out once here; nothing in this constructor
    // lays it out again for another width.
    const double width = qj_shorterSide();
    const double height = ZQHDeviceInfo::safeAreaTopAdapter(kHeight);
    setObjectName(QStringLiteral("groupHeader"));
    setFrame(QRectF(0, 0, width, height).toRect());
    setBackgroundColor(theme.backgroundColor);
    // The picture is taller than the header by kPictureOverflow, and half of the sheet hangs below
    // the foot; clipping cuts both off.
    setClipsToBounds(true);
    auto* picture = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_group_bg")), this);
    picture->setContentMode(platform::ContentMode::ScaleAspectFill);
    picture->setFrame(QRectF(0, 0, width, height + kPictureOverflow).toRect());
    // Created after the picture and with the same frame, so it covers the picture exactly. The
    // button and labels come later still and therefore lie above the tint.
    auto* tint = new platform::View(this);
    QColor tintColor = palette::kGroupTint;
    tintColor.setAlphaF(kTintAlpha);
    tint->setBackgroundColor(tintColor);
    tint->setFrame(picture->frame());
    m_backButton = new platform::Button(this);
    m_backButton->setObjectName(QStringLiteral("groupBack"));
    m_backButton->setImage(qj_imageTintedWithColor(platform::Images::named(QStringLiteral("ovrin_image_back")), theme.titleColor));
    m_backButton->setFrame(QRectF(0, ZQHDeviceInfo::safeAreaTopAdapter(kBackTop), kBack, kBack).toRect());
    // The navigation controller is looked up at the tap, so the handler captures nothing that
    // could go stale.
    m_backButton->addAction(platform::ControlEvent::TouchUpInside, [] {
        if (platform::NavigationController* nav = CommonKit::currentNavigationViewController())
            nav->popViewController(true);
    });
    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Group_Join_Title")),
                                             platform::Fonts::system(rewards_metrics::kGroupCellTitleLabelFont, platform::FontWeight::Semibold), theme.titleColor,
                                             Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("groupTitle"));
    m_titleLabel->setParent(this);
    const double titleTop = ZQHDeviceInfo::safeAreaTopAdapter(kTitleTop);
    m_titleLabel->setFrame(QRectF(kSide, titleTop, width - 2 * kSide, kTitleHeight).toRect());
    platform::Label* desc = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Group_Join_Desc")),
                                                      platform::Fonts::system(rewards_metrics::kGroupCellDescFont), theme.titleColor, Qt::AlignLeft);
    desc->setObjectName(QStringLiteral("groupDesc"));
    desc->setNumberOfLines(0);
    desc->setParent(this);
    const double descWidth = width - 2 * kSide;
    // The text, font and unlimited line count must be set before this, because heightForWidth()
    // depends on them to give the wrapped height.
    desc->setFrame(QRectF(kSide, titleTop + kTitleHeight + kDescGap, descWidth, desc->heightForWidth(int(descWidth))).toRect());
    auto* sheet = new platform::View(this);
    sheet->setBackgroundColor(theme.backgroundColor);
    // The upper half of the sheet shows inside the header, and the corner radius equals that half.
    // With a kSheet of 30, the sheet would start 15 above the foot and its corners would curve
    // over exactly those 15.
    sheet->setFrame(QRectF(0, height - kSheet / 2, width, kSheet).toRect());
    qj_addRoundedCorners(sheet, platform::Corner::Top, QSizeF(kSheet / 2, kSheet / 2));
}
