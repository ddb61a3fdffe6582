/*
 * The table of this page has no rows: its header holds either the code field or the binding
 * summary, and its footer holds the coupon grid. A load sends two reads side by side, waits for
 * both in a dispatch group and then builds a new header and footer from the stored answers. A
 * successful bind does not touch the page directly; it posts a notification that the page
 * observes, and the page loads again. Claiming a coupon is lighter: the grid marks its own copy of
 * the coupon as received and redraws its cells without a new load. Views are laid out by hand from
 * the shorter screen side, so their sizes are settled when they are built.
 */
#include "rewards/screens/referral/OVRINInviteeViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Addition.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "foundation/util/UIImage+PureColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "rewards/core/coupons/OVRINCouponsNetServicezqv.h"
#include "rewards/core/invite/OVRINInviteNetServicezqv.h"
#include "rewards/screens/referral/InviteMetrics.h"
#include "rewards/screens/referral/OVRINInviteFlowViewzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

using namespace invite_metrics;

namespace {

// Picks the view of the controller now on screen, so that loading and messages cover the page and
// not just one part of it; the fallback serves when there is no current controller. Callers with a
// request under way keep the result in a QPointer, because the view can be gone when the answer
// comes.
QWidget* inviteeHudHost(QWidget* fallback) {
    platform::ViewController* current = CommonKit::currentViewController();
    return current ? static_cast<QWidget*>(current->view()) : fallback;
}

// Gives the button one fill per control state, so that setEnabled alone switches its colour and
// callers need no colour code of their own.
void inviteeFillButton(platform::Button* button) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    button->setBackgroundImage(qj_imageWithPureColor(theme.themeMainColor), platform::ControlState::Normal);
    button->setBackgroundImage(qj_imageWithPureColor(palette::kDisabledFill), platform::ControlState::Disabled);
}

} // namespace

// ---- code input -------------------------------------------------------------------------

OVRINInviteeInputViewzqv::OVRINInviteeInputViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Positions are computed once, here, from the shorter screen side, since the view has no frame
    // of its own yet. Nothing is laid out again on a later resize.
    const int width = int(qj_shorterSide());
    setObjectName(QStringLiteral("inviteeInput"));
    setBackgroundColor(theme.backgroundColor);
    auto* container = new platform::View(this);
    container->setBackgroundColor(theme.lightBackgroundColor);
    container->setCornerRadius(3);
    m_inputField = new platform::TextField(container);
    m_inputField->setObjectName(QStringLiteral("inviteeCodeField"));
    m_inputField->setBackgroundColor(theme.backgroundColor);
    m_inputField->setCornerRadius(3);
    m_inputField->setAttributedPlaceholder(platform::AttributedString(
        NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Bind_Fill_Code")),
        platform::TextAttributes().withFont(platform::Fonts::system(invite_metrics::kInviteePageBindFillCodeFont)).withColor(theme.lightTitleColor)));
    m_inputField->setTextColor(theme.titleColor);
    m_inputField->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("FZDHTJW--GB1-0"), invite_metrics::kInviteePageInputFieldFont));
    m_inputField->setTextAlignment(Qt::AlignCenter);
    // Centres the field, 193 wide, in the container, which is 24 narrower than the screen side:
    // for 375 this is (375 - 24 - 193) / 2 = 79. The submit button uses the same left edge and
    // width.
    const int fieldLeft = (width - 24 - 193) / 2;
    m_inputField->setGeometry(fieldLeft, 20, 193, 86);
    m_inputField->addAction(platform::ControlEvent::EditingChanged,
                            std::function<void()>(platform::guarded(this, [this] { ovrin_onFieldTextChanged(); })));
    m_submitButton = new platform::Button(container);
    m_submitButton->setObjectName(QStringLiteral("inviteeSubmit"));
    m_submitButton->setTitle(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Submit")));
    m_submitButton->setTitleColor(theme.themeTextColor);
    m_submitButton->setFont(platform::Fonts::system(invite_metrics::kInviteePageSubmitButtonFont, platform::FontWeight::Semibold));
    inviteeFillButton(m_submitButton);
    m_submitButton->setCornerRadius(21);
    m_submitButton->setClipsToBounds(true);
    m_submitButton->setGeometry(fieldLeft, 20 + 86 + 20, 193, 42);
    addEvents(m_submitButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_submitAction(); }));
    platform::Label* rule = ovrin_createLabelWithText(
        QStringLiteral("*%1\n*%2")
            .arg(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Fill_Tip")),
                 NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Bind_Tip"))),
        platform::Fonts::system(invite_metrics::kInviteePageRuleFont), theme.titleColor, Qt::AlignLeft);
    rule->setNumberOfLines(0);
    rule->setEdgeInsets(QMarginsF(12, 12, 12, 12));
    rule->setParent(container);
    const int ruleWidth = width - 24 - 24;
    // Measured only after the unlimited line count and the insets are set, because both change the
    // height the text needs.
    const int ruleHeight = rule->heightForWidth(ruleWidth);
    // QRect::bottom() is top + height - 1, so 1 is added to get the real edge. The button starts
    // at 126 and is 42 high: bottom() gives 167, the edge is 168 and the tips start at 180.
    rule->setGeometry(12, m_submitButton->geometry().bottom() + 1 + 12, ruleWidth, ruleHeight);
    const int containerHeight = rule->geometry().bottom() + 1 + 3;
    container->setGeometry(12, 12, width - 24, containerHeight);
    // The container's height follows the length of the translated tips, and the view's height
    // follows the container, with 12 above it and nothing below.
    setFrame(QRect(0, 0, width, 12 + containerHeight));
    // The field starts empty and no editing event has fired yet, so this call gives the button its
    // first, disabled state.
    ovrin_onFieldTextChanged();
}

// Only emptiness is checked here; whether the code is valid is decided by the answer to the bind
// request.
void OVRINInviteeInputViewzqv::ovrin_onFieldTextChanged() { m_submitButton->setEnabled(!m_inputField->text().isEmpty()); }

void OVRINInviteeInputViewzqv::ovrin_submitAction() {
    m_inputField->clearFocus();
    QPointer<QWidget> host = inviteeHudHost(window());
    showHUDLoading(host);
    // The callback holds the host but not this view. A success makes the page load again and
    // replace its header, so this view need not outlive its own request.
    OVRINInviteNetServicezqv::ovrin_postToBindInviterWithInviteCode(
        m_inputField->text(), [host](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(host);
            // Success shows no message here; the page reacts to the notification. A failure leaves
            // the typed code in place, so the user can correct it and submit again.
            if (result.isSuccess())
                platform::NotificationCenter::defaultCenter().post(
                    OVRINInviteeViewControllerzqv::kInviterBindStatusUpdateNotification);
            else if (host)
                showHUDMessage(host, result.responseMessage);
        });
}

// ---- coupon cell ------------------------------------------------------------------------

namespace {
// kCouponFixed is the cell height without the condition text: 61 + 1 + 8 = 70 above it and 8 + 28
// + 12 = 48 below it, 118 together. These numbers stand in setModel too, so a change to the layout
// there must be made here as well.
constexpr double kCouponGap = 15, kCouponSide = 20, kCouponMinHeight = 181, kCouponFixed = 118;

// Two cells share what the side margins and the gap leave: for a side of 375, (375 - 40 - 15) / 2
// = 160.
double inviteeCouponWidth() { return (qj_shorterSide() - 2 * kCouponSide - kCouponGap) / 2; }
// Measures the text at the width setModel gives the condition label, the cell less 14 on each
// side, with a height limit too large to matter. The extra 1 makes up for the cell height being
// cut to an integer: a text of 70.6 gives 189.6, cut to 189, which leaves 71 for the label.
double inviteeConditionHeight(const OVRINCouponsModelzqv& model) {
    return boundingRectWithfont(model.conditionDescribe, platform::Fonts::system(invite_metrics::kInviteePageMeasuredModelFont), QSizeF(inviteeCouponWidth() - 28, 1e6))
               .height()
           + 1;
}
} // namespace

// Creates the parts without placing them; setModel does that from the cell's frame.
OVRINInviteeCouponsCellzqv::OVRINInviteeCouponsCellzqv(QWidget* parent) : platform::View(parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("inviteeCoupon"));
    auto* background = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_invitee_coupon_bg")), this);
    // setModel finds the background by this name and uses the result unchecked, so both places
    // must keep the same name.
    background->setObjectName(QStringLiteral("couponBackground"));
    background->setBackgroundColor(theme.lightBackgroundColor);
    background->setCornerRadius(6);
    m_titleLabel = ovrin_createLabelWithText(QString(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Bold"), invite_metrics::kInviteePageTitleLabelFont),
                                             theme.titleColor, Qt::AlignCenter);
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setParent(this);
    m_subtitleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kInviteePageSubtitleLabelFont), theme.titleColor, Qt::AlignCenter);
    m_subtitleLabel->setNumberOfLines(0);
    m_subtitleLabel->setParent(this);
    m_button = new platform::Button(this);
    m_button->setObjectName(QStringLiteral("inviteeCouponButton"));
    m_button->setTitleColor(theme.themeTextColor);
    m_button->setFont(platform::Fonts::system(invite_metrics::kInviteePageButtonFont, platform::FontWeight::Medium));
    inviteeFillButton(m_button);
    m_button->setCornerRadius(14);
    m_button->setClipsToBounds(true);
    addEvents(m_button, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { actionBtnTapped(); }));
}

// The taller condition decides, so both cells of a row are equally high. Conditions of 40 and 80
// give 118 + 80 = 198; conditions of 40 and 50 give 168, which is raised to the minimum of 181.
QSizeF OVRINInviteeCouponsCellzqv::ovrin_itemSizeWithModel1(const OVRINCouponsModelzqv& model1,
                                                            const OVRINCouponsModelzqv& model2) {
    double height = kCouponFixed + std::max(inviteeConditionHeight(model1), inviteeConditionHeight(model2));
    if (height < kCouponMinHeight)
        height = kCouponMinHeight;
    return QSizeF(inviteeCouponWidth(), height);
}

// Needs the cell's frame to be set beforehand, since the parts are placed from width() and
// height(). It can be called again for a changed coupon, as happens after a claim.
void OVRINInviteeCouponsCellzqv::setModel(const OVRINCouponsModelzqv& model) {
    m_model = model;
    // This name stays for a receive type that matches neither of the two below.
    QString kind = NSLocalizedString(QStringLiteral("First_Deposit_Cash"));
    if (model.receiveType == QLatin1String("CASH_BONUS"))
        kind = NSLocalizedString(QStringLiteral("Ranking_Bonus"));
    else if (model.receiveType == QLatin1String("CASH_BACK"))
        kind = NSLocalizedString(QStringLiteral("Bonus_CashBack"));
    m_titleLabel->setText(QStringLiteral("$%1\n%2").arg(model.rewardMoney, kind));
    m_subtitleLabel->setText(model.conditionDescribe);
    m_button->setTitle(model.u_titleForStatus());
    m_button->setEnabled(model.u_isEnabled());
    const int w = width();
    findChild<platform::ImageView*>(QStringLiteral("couponBackground"))->setGeometry(rect());
    m_titleLabel->setGeometry(14, 8, w - 28, 61 - 16);
    m_button->setGeometry((w - 80) / 2, height() - 12 - 28, 80, 28);
    // The condition gets what is left between the title area and the button, which is the cell
    // height less 118.
    m_subtitleLabel->setGeometry(14, 61 + 1 + 8, w - 28, m_button->y() - 8 - (61 + 1 + 8));
}

// Acts on the model last set, and does nothing when the matching block was not supplied.
void OVRINInviteeCouponsCellzqv::actionBtnTapped() {
    // Every enabled button does what its title says, as the coupon centre's do: "Use" acts as
    // the coupon's first step, a loss protection to claim is claimed.
    switch (m_model.statusType()) {
    case OVRINCouponsModelzqv::StatusType::Init:
    case OVRINCouponsModelzqv::StatusType::ToUse:
        if (initBlock)
            initBlock();
        break;
    case OVRINCouponsModelzqv::StatusType::CanReceive:
    case OVRINCouponsModelzqv::StatusType::LossProtectionCanReceive:
        if (receiveBlock)
            receiveBlock();
        break;
    default:
        break;
    }
}

// ---- coupon section ---------------------------------------------------------------------

OVRINInviteeCouponsViewzqv::OVRINInviteeCouponsViewzqv(bool isBind, const QList<OVRINCouponsModelzqv>& coupons)
    : m_isBind(isBind), m_datas(coupons) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    setObjectName(QStringLiteral("inviteeCoupons"));
    setBackgroundColor(theme.backgroundColor);
    auto* image = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_invitee_coupon")), this);
    image->setGeometry(20, 12 + 16, 23, 16);
    platform::Label* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Avaliable_Coupons")),
                                                       platform::Fonts::system(invite_metrics::kInviteePageTitleFont, platform::FontWeight::Semibold),
                                                       theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    title->setParent(this);
    title->setGeometry(20 + 23 + 4, 12 + 16 - 4, width - 60, 24);
    // The first row starts 12 below the icon, which sits at 28 and is 16 high: 56.
    double y = 12 + 16 + 16 + 12;
    for (int row = 0; row * 2 < m_datas.size(); ++row) {
        const OVRINCouponsModelzqv& first = m_datas.at(row * 2);
        // With an odd number of coupons the last one is paired with itself, just for measuring.
        // For three coupons, row 1 measures index 2 twice, and the loop below then stops after one
        // cell.
        const OVRINCouponsModelzqv& second = row * 2 + 1 < m_datas.size() ? m_datas.at(row * 2 + 1) : first;
        const QSizeF size = OVRINInviteeCouponsCellzqv::ovrin_itemSizeWithModel1(first, second);
        for (int column = 0; column < 2 && row * 2 + column < m_datas.size(); ++column) {
            const int index = row * 2 + column;
            auto* cell = new OVRINInviteeCouponsCellzqv(this);
            cell->setGeometry(int(kCouponSide + column * (size.width() + kCouponGap)), int(y), int(size.width()),
                              int(size.height()));
            // The block keeps the index and not the coupon, so it reads the list as it is at the
            // time of the tap. Whether the user is bound is fixed for the life of this view; a
            // bind leads to a new one.
            cell->initBlock = platform::guarded(this, [this, index] {
                if (m_isBind)
                    OVRINRouterzqv::openURLString(m_datas.at(index).actionAddress, nullptr);
                else
                    showHUDMessage(inviteeHudHost(window()), NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Bind_First")));
            });
            cell->receiveBlock = platform::guarded(this, [this, index] { ovrin_receive(index); });
            // Cells are added in the order of the coupons, so cell i belongs to coupon i.
            // reloadCells relies on this.
            m_cells.append(cell);
        }
        y += size.height() + kCouponGap;
    }
    // Runs after the cells have their frames, because setModel lays out from them.
    reloadCells();
    // The loop leaves one gap too many below the last row, so it is taken off before the bottom
    // margin of 24. One row of 181 ends with y = 56 + 181 + 15 = 252 and a height of 252 - 15 + 24
    // = 261.
    setFrame(QRect(0, 0, width, int(y - kCouponGap + 12 + 12)));
}

void OVRINInviteeCouponsViewzqv::reloadCells() {
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells.at(i)->setModel(m_datas.at(i));
}

void OVRINInviteeCouponsViewzqv::ovrin_receive(int index) {
    if (index < 0 || index >= m_datas.size())
        return;
    // One claim at a time, with the key of the tap (the same for a claim sent again after no answer).
    if (m_claimKey.isWaiting())
        return;
    const QString key = m_claimKey.take(m_datas.at(index).redPackageId);
    QPointer<QWidget> host = inviteeHudHost(window());
    showHUDLoading(host);
    OVRINCouponsNetServicezqv::ovrin_getRedPacketWithId(
        m_datas.at(index).redPackageId,
        [self = QPointer(this), host, index](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(host);
            // The key learns of the answer before the failure check returns, so a failed claim is
            // reported to it as well.
            if (self)
                self->m_claimKey.answered(result);
            // If this view is gone, the test stops before tellIfFailed and no message is shown.
            if (!self || OVRINBaseNetServicezqv::tellIfFailed(result, host))
                return;
            // The new status changes the button's title and enabled state through setModel,
            // without asking the server again.
            self->m_datas[index].status = QStringLiteral("RECEIVED");
            self->reloadCells();
        },
        key);
}

// ---- page -------------------------------------------------------------------------------

OVRINInviteeViewControllerzqv::OVRINInviteeViewControllerzqv() { setHidesBottomBarWhenPushed(true); }

OVRINInviteeViewControllerzqv::~OVRINInviteeViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// The content lives in the table's header and footer, so there are no rows to supply.
int OVRINInviteeViewControllerzqv::numberOfRows(platform::TableView&, int) { return 0; }

// Searched for on each call, since every load replaces the header and a stored pointer would go
// stale. The check keeps a mere query from loading the view. The result is null before the first
// load ends and while the binding summary is shown.
OVRINInviteeInputViewzqv* OVRINInviteeViewControllerzqv::inputView() const {
    return isViewLoaded() ? const_cast<OVRINInviteeViewControllerzqv*>(this)->view()->findChild<OVRINInviteeInputViewzqv*>()
                          : nullptr;
}

// Null as well when there are no coupons, because the footer is then a plain view.
OVRINInviteeCouponsViewzqv* OVRINInviteeViewControllerzqv::couponsView() const {
    return isViewLoaded() ? const_cast<OVRINInviteeViewControllerzqv*>(this)->view()->findChild<OVRINInviteeCouponsViewzqv*>()
                          : nullptr;
}

void OVRINInviteeViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Invitee")));
    tableView()->setObjectName(QStringLiteral("inviteeTable"));
    request();
    // The observer stays until the destructor removes it, so a bind is noticed even while another
    // page covers this one.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kInviterBindStatusUpdateNotification,
        platform::guarded(this, [this](const platform::Notification&) { request(); }));
}

// Takes the focus from the code field when the page goes away, so that typing does not stay
// directed at it.
void OVRINInviteeViewControllerzqv::viewWillDisappear(bool animated) {
    OVRINBaseTableViewControllerzqv::viewWillDisappear(animated);
    if (QWidget* focused = view()->focusWidget())
        focused->clearFocus();
}

// Can be called again at any time. Each read enters the group before it is sent and leaves it in
// its callback, so the drawing waits for both answers, in whichever order they come.
void OVRINInviteeViewControllerzqv::request() {
    ovrin_displayLoadingView(view());
    OVRINDispatchGroupzqv group;
    group.enter();
    OVRINInviteNetServicezqv::ovrin_getInviteBindInfoWithModelClass(
        OVRINModelClass::of<OVRINInviteBindInfoModelzqv>(),
        [self = QPointer(this), group](const OVRINResponseResultzqv& result) mutable {
            // A failed read keeps the value from the load before. A success without binding data
            // clears it, and the page then shows the code field.
            if (self && result.isSuccess()) {
                const auto* info = result.responseDataAs<OVRINInviteBindInfoModelzqv>();
                self->m_bindInfoModel = info ? std::optional(*info) : std::nullopt;
            }
            // Stands outside the check on purpose: the group must be left after a failure too, or
            // the loading view would never be removed.
            group.leave();
        });
    group.enter();
    OVRINInviteNetServicezqv::ovrin_getInviteRedPackageWithModelClass(
        OVRINModelClass::of<OVRINCouponsModelzqv>(),
        [self = QPointer(this), group](const OVRINResponseResultzqv& result) mutable {
            if (self && result.isSuccess()) {
                const auto* list = result.responseDataAs<QList<OVRINCouponsModelzqv>>();
                // A success without a list counts as no coupons, while a failure keeps the earlier
                // list.
                self->m_redpackages = list ? *list : QList<OVRINCouponsModelzqv>{};
            }
            group.leave();
        });
    // Runs after both reads have ended, whether or not they succeeded, so the page is drawn once
    // per load with whatever is stored.
    group.notify(platform::guarded(this, [this] {
        ovrin_dismissLoadingView(view());
        ovrin_setupViews();
        ++m_loads;
    }));
}

// Builds both views anew each time; text typed in an earlier code field is not carried over.
void OVRINInviteeViewControllerzqv::ovrin_setupViews() {
    platform::TableView* table = tableView();
    table->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    if (m_bindInfoModel)
        table->setTableHeaderView(new OVRINInviteeDisplayViewzqv(*m_bindInfoModel));
    else
        table->setTableHeaderView(new OVRINInviteeInputViewzqv);
    // An empty view is set, rather than nothing, so that a coupon grid from an earlier load is
    // replaced. The grid is thus never built with an empty list.
    if (m_redpackages.isEmpty())
        table->setTableFooterView(new platform::View);
    else
        table->setTableFooterView(new OVRINInviteeCouponsViewzqv(m_bindInfoModel.has_value(), m_redpackages));
}
