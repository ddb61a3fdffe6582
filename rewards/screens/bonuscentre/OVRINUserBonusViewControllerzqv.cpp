/*
 * Loads a bonus summary and a set of rule texts and shows them in one tall header inside a scroll
 * view. The page keeps both models and passes them to the header, which fans them out to its tiles
 * and cards. On load the views are built first, then the requests start under a loading overlay,
 * and a dispatch group takes the overlay away once they have finished. The header's height comes
 * from its constraints, so it is measured again whenever the task list reports a change.
 */
#include "rewards/screens/bonuscentre/OVRINUserBonusViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "surfaces/bases/web/OVRINH5Url.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINFrontConfigManagerzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/core/bonus/OVRINUserBonusNetServicezqv.h"
#include "rewards/screens/bonuscentre/OVRINUserBonusCardViewzqv.h"
#include "rewards/screens/bonuscentre/OVRINUserBonusHistoryViewControllerzqv.h"
#include "rewards/screens/bonuscentre/RewardsMetrics.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"

#include <QResizeEvent>

using namespace rewards_metrics;

// ---- tile -----------------------------------------------------------------------------

OVRINUserBonusItemView::OVRINUserBonusItemView(const QImage& image, const QString& title)
    : m_image(image), m_title(title) {
    // The icon gets a fixed frame and the two labels are constrained to it, so moving or resizing
    // the icon carries the labels along.
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(palette::kTileBackground);
    setCorner(this, centre::kTileCorner);
    m_iconImageView = new platform::ImageView(m_image, this);
    m_iconImageView->setFrame(QRect(int(centre::kTileIconInset), int(centre::kTileIconInset), int(centre::kTileIcon),
                                    int(centre::kTileIcon)));
    m_titleLabel = ovrin_createLabelWithText(m_title, platform::Fonts::system(rewards_metrics::kUserBonusPageTitleLabelFont), theme.lightTitleColor, Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("tileTitle"));
    // Placeholder amount, visible until the header's setModel writes a real one; it also stays
    // when the summary request fails.
    m_amountLabel = ovrin_createLabelWithText(QStringLiteral("$0.00"), platform::Fonts::system(rewards_metrics::kUserBonusPageAmountLabelFont, platform::FontWeight::Bold),
                                              theme.themeTextColor, Qt::AlignLeft);
    m_amountLabel->setObjectName(QStringLiteral("tileAmount"));
    ovrin_add(this, m_titleLabel);
    ovrin_add(this, m_amountLabel);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_iconImageView).right).offset(centre::kTileTitleGap);
        make.centerY().equalTo(m_iconImageView);
        make.right().equalTo(-centre::kTileIconInset);
    });
    ovrin_makeLayouts(m_amountLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(centre::kTileIconInset);
        // Sharing the title's right edge gives the amount the same right margin, while its left
        // edge starts under the icon, so it has more room than the title.
        make.right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_iconImageView).bottom).offset(centre::kTileAmountGap);
    });
}

// ---- header ---------------------------------------------------------------------------

OVRINUserBonusViewzqv::OVRINUserBonusViewzqv() {
    setObjectName(QStringLiteral("bonusHeader"));
    ovrin_setupViews();
}

void OVRINUserBonusViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double s = qj_shorterSide();
    // Two tiles and three equal gaps (left, middle, right) fill the shorter screen side. With a
    // side of 375 and an inset of 15, each tile would be (375 - 45) / 2 = 165 wide.
    const double tileWidth = (s - 3 * centre::kInset) / 2;
    setBackgroundColor(palette::kHeaderBackground);

    m_avaliable = new OVRINUserBonusItemView(platform::Images::named(QStringLiteral("icon_bonus_cashback")),
                                             NSLocalizedString(QStringLiteral("Bonus_Available_Title")));
    m_avaliable->setObjectName(QStringLiteral("bonusAvailableTile"));
    m_redeem = new OVRINUserBonusItemView(platform::Images::named(QStringLiteral("icon_bonus_cash")),
                                          NSLocalizedString(QStringLiteral("Bonus_Received")));
    m_redeem->setObjectName(QStringLiteral("bonusReceivedTile"));
    ovrin_add(this, m_avaliable);
    ovrin_add(this, m_redeem);
    ovrin_makeLayouts(m_avaliable, [tileWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(centre::kInset);
        make.top().equalTo(centre::kTileTop);
        make.width().equalTo(tileWidth);
        make.height().equalTo(centre::kTileHeight);
    });
    ovrin_makeLayouts(m_redeem, [this, tileWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_avaliable).right).offset(centre::kInset);
        make.top().equalTo(centre::kTileTop);
        make.width().equalTo(tileWidth);
        make.height().equalTo(centre::kTileHeight);
        // Together with the fixed widths this pins the header to the full shorter side: inset,
        // tile, inset, tile, inset. Changing one of these values without tileWidth would make the
        // constraints contradict each other.
        make.right().equalTo(-centre::kInset);
    });

    m_rulesButton = createButtonWithText(QString(), theme.themeTextColor, platform::Fonts::system(rewards_metrics::kUserBonusPageRulesButtonFont));
    m_rulesButton->setObjectName(QStringLiteral("bonusRulesLink"));
    platform::TextAttributes underline;
    underline.underline = true;
    underline.font = platform::Fonts::system(rewards_metrics::kUserBonusPageUnderlineFont);
    underline.foregroundColor = theme.themeTextColor;
    m_rulesButton->setAttributedTitle(toAttrMWith(NSLocalizedString(QStringLiteral("Bonus_Rules")), underline));
    // The width has to be read after the attributed title is set. The button is created with an
    // empty text, so an earlier size hint would not include the link's words.
    m_rulesButton->adjustSize();
    const int rulesWidth = m_rulesButton->sizeHint().width();
    addEvents(m_rulesButton, platform::ControlEvent::TouchUpInside, [this](platform::Button*) { ovrin_ruleAction(); });
    ovrin_add(this, m_rulesButton);
    ovrin_makeLayouts(m_rulesButton, [this, rulesWidth](platform::ConstraintMaker& make) {
        // The link ends flush with the right tile, so its measured width makes it grow to the left
        // when a translation is longer.
        make.right().equalTo(m_redeem);
        make.top().equalTo(platform::anchors(m_redeem).bottom).offset(centre::kRulesGap);
        make.height().equalTo(centre::kRulesHeight);
        make.width().equalTo(rulesWidth);
    });

    m_container = new platform::View;
    m_container->setObjectName(QStringLiteral("bonusPanel"));
    m_container->setBackgroundColor(theme.backgroundColor);
    ovrin_add(this, m_container);
    ovrin_makeLayouts(m_container, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_rulesButton).bottom).offset(centre::kPanelGap);
        // The panel's bottom is the header's bottom. This ties the height of the panel's content
        // to the header's own height, which fitHeader on the page measures.
        make.left().right().bottom().equalTo(0);
    });

    m_cardView = new OVRINUserBonusCardViewzqv;
    m_mygotView = new OVRINUserBonusTypeCardViewzqv;
    m_taskView = new OVRINUserBonusTaskViewzqv;
    // The three cards are stacked by constraints, each one hanging below the one before, so a card
    // that grows pushes the later ones down.
    ovrin_add(m_container, m_cardView);
    ovrin_add(m_container, m_mygotView);
    ovrin_add(m_container, m_taskView);
    ovrin_makeLayouts(m_cardView, [s](platform::ConstraintMaker& make) {
        make.top().equalTo(0);
        make.width().equalTo(s - 2 * centre::kInset);
        make.left().equalTo(centre::kInset);
    });
    ovrin_makeLayouts(m_mygotView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(centre::kInset);
        make.right().equalTo(-centre::kInset);
        make.top().equalTo(platform::anchors(m_cardView).bottom).offset(centre::kMonthGap);
    });
    ovrin_makeLayouts(m_taskView, [this, s](platform::ConstraintMaker& make) {
        make.left().equalTo(0);
        make.width().equalTo(s);
        make.top().equalTo(platform::anchors(m_mygotView).bottom).offset(centre::kTasksGap);
        // Closes the vertical chain from the header's top through tiles, link, panel and cards to
        // its bottom. Without this last link the fitting height would not be determined by the
        // content.
        make.bottom().equalTo(-centre::kTasksBottom);
    });
}

void OVRINUserBonusViewzqv::resizeEvent(QResizeEvent* event) {
    platform::View::resizeEvent(event);
    // The rounding depends on the panel's current size, so it is applied again at each resize. A
    // panel that does not exist yet or has no width is skipped.
    if (m_container && m_container->width() > 0)
        qj_addRoundedCorners(m_container, platform::Corner::TopLeft | platform::Corner::TopRight,
                             QSizeF(centre::kPanelCorner, centre::kPanelCorner));
}

void OVRINUserBonusViewzqv::setModel(const std::optional<OVRINUserBonusModelzqv>& model) {
    // The stored copy is replaced even by none, so after such a call m_model is empty while the
    // tiles still show the last amounts.
    m_model = model;
    if (!model)
        return;
    m_cardView->setModel(model);
    m_mygotView->setModel(model);
    // A bonus of "12.50" becomes "$ 12.50". The amount is inserted as text, without parsing or
    // rounding.
    m_avaliable->amountLabel()->setText(QStringLiteral("%1%2").arg(QStringLiteral("$ "), model->bonus));
    m_redeem->amountLabel()->setText(QStringLiteral("%1%2").arg(QStringLiteral("$ "), model->withdrawBonus));
}

void OVRINUserBonusViewzqv::setRulesModel(const std::optional<OVRINBonusRuleModelzqv>& rulesModel) {
    m_rulesModel = rulesModel;
    m_cardView->setRulesModel(rulesModel);
    m_mygotView->setRulesModel(rulesModel);
}

// Hands the page to the three cards as well. They are created in the constructor, so this can be
// called at any time after it.
void OVRINUserBonusViewzqv::setWeakSuperVC(OVRINUserBonusViewControllerzqv* page) {
    m_weakSuperVC = page;
    m_cardView->setWeakSuperVC(page);
    m_taskView->setWeakSuperViewController(page);
    m_mygotView->setWeakSuperVC(page);
}

void OVRINUserBonusViewzqv::ovrin_ruleAction() { OVRINRouterzqv::openURLString(OVRINH5Url::ovrin_cashBackUrl(), nullptr); }

// ---- page -----------------------------------------------------------------------------

OVRINUserBonusViewControllerzqv::OVRINUserBonusViewControllerzqv() { setHidesBottomBarWhenPushed(true); }

// May be called before the view is loaded: with no header yet the summary is just kept, and
// ovrin_setupViews passes it on when it creates the header.
void OVRINUserBonusViewControllerzqv::setModel(const std::optional<OVRINUserBonusModelzqv>& model) {
    m_model = model;
    if (m_header)
        m_header->setModel(model);
}

void OVRINUserBonusViewControllerzqv::setRulesModel(const std::optional<OVRINBonusRuleModelzqv>& rulesModel) {
    m_rulesModel = rulesModel;
    if (m_header)
        m_header->setRulesModel(rulesModel);
}

void OVRINUserBonusViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    // The views must exist before the requests start. ovrin_setupViews hands the header the
    // summary but not the rules, so rules that arrived earlier would be stored on the page and not
    // reach the cards.
    ovrin_setupViews();
    ovrin_request();
}

void OVRINUserBonusViewControllerzqv::ovrin_setupViews() {
    view()->setBackgroundColor(palette::kPageBackground);
    setTitle(NSLocalizedString(QStringLiteral("Bonus_CashBack")));
    // The button's handler holds a guarded pointer, so a tap handled after the page is gone does
    // nothing instead of using a dead object.
    QPointer<OVRINUserBonusViewControllerzqv> self(this);
    platform::Button* history = addNormalRightButtonWithImage(
        this, platform::Images::named(QStringLiteral("ovrin_image_deposit_history")), [self] {
            if (self && self->navigationController())
                self->navigationController()->pushViewController(std::make_shared<OVRINUserBonusHistoryViewControllerzqv>(), true);
        });
    if (history)
        history->setObjectName(QStringLiteral("bonusHistoryButton"));
    m_header = new OVRINUserBonusViewzqv;
    m_header->setWeakSuperVC(this);
    // With no summary yet this leaves the placeholder amounts in place; requetBonusInfo fills them
    // in later.
    m_header->setModel(m_model);
    m_scroll = new platform::ScrollView(view());
    m_scroll->setObjectName(QStringLiteral("bonusScroll"));
    // viewDidLayoutSubviews already moves the scroll view below the top safe area, so an automatic
    // inset would add that distance a second time.
    m_scroll->setContentInsetAdjustmentBehavior(platform::ScrollView::ContentInsetAdjustment::Never);
    m_scroll->setGeometry(view()->rect());
    m_header->setParent(m_scroll->contentView());
    // Giving a widget a new parent hides it in Qt, so it has to be shown again explicitly.
    m_header->show();
    const double width = qj_shorterSide();
    // Fixes the width, lets the constraints decide the height, then sizes both the header and the
    // scrollable area from it. A fitted height of 900 gives a content height of 900 plus the
    // bottom inset.
    const auto fitHeader = [self = QPointer<OVRINUserBonusViewControllerzqv>(this), width] {
        if (!self || !self->m_header || !self->m_scroll)
            return;
        const QSize fitted = platform::AutoLayout::fittingSize(self->m_header, int(width), std::nullopt);
        self->m_header->setGeometry(0, 0, int(width), fitted.height());
        self->m_scroll->setContentSize(QSizeF(width, fitted.height() + centre::kBottomInset));
    };
    fitHeader();
    // The task list changes its height when its tasks change; without a new fit the scroll area
    // would keep the old height. Passing the page as context ends the connection when the page is
    // destroyed.
    connect(m_header->taskView(), &OVRINUserBonusTaskViewzqv::tasksChanged, this, fitHeader);
}

// The page's view runs under the navigation bar: the scroll view starts below it.
void OVRINUserBonusViewControllerzqv::viewDidLayoutSubviews() {
    OVRINBaseViewControllerzqv::viewDidLayoutSubviews();
    if (!m_scroll)
        return;
    const int top = safeAreaInsets().top();
    // Only the top edge moves, so the bottom stays at the view's bottom: a view 812 high with a
    // top inset of 88 gives a scroll view at y 88 with height 724.
    const QRect frame = view()->rect().adjusted(0, top, 0, 0);
    if (m_scroll->geometry() != frame)
        m_scroll->setGeometry(frame);
}

void OVRINUserBonusViewControllerzqv::ovrin_request() {
    showHUDLoading(view());
    OVRINDispatchGroupzqv group;
    // A summary handed over by the pushing page is used as it is, and then the group waits for the
    // rules alone.
    if (!m_model)
        requetBonusInfo(group);
    ovrin_requestConfig(group);
    QPointer<OVRINUserBonusViewControllerzqv> self(this);
    // Registered after the requests have entered the group, so it cannot fire early on an empty
    // one. A failed request leaves the group too, so an error does not keep the overlay up.
    group.notify([self] {
        if (self)
            dismissHUDLoading(self->view());
    });
}

void OVRINUserBonusViewControllerzqv::requetBonusInfo(std::optional<OVRINDispatchGroupzqv> group) {
    if (group)
        group->enter();
    QPointer<OVRINUserBonusViewControllerzqv> self(this);
    OVRINUserBonusNetServicezqv::ovrin_getBonusInfoWithModelClass(
        OVRINModelClass::of<OVRINUserBonusModelzqv>(), [self, group](const OVRINResponseResultzqv& result) mutable {
            // A failed answer or one of another type keeps the summary that is already shown.
            if (self && result.isSuccess())
                if (const auto* summary = result.responseDataAs<OVRINUserBonusModelzqv>())
                    self->setModel(*summary);
            // Runs even when the page is gone, so that every enter is matched by a leave. Without
            // a group this call has to remove the overlay itself.
            if (group)
                group->leave();
            else if (self)
                dismissHUDLoading(self->view());
        });
}

void OVRINUserBonusViewControllerzqv::ovrin_requestConfig(OVRINDispatchGroupzqv group) {
    group.enter();
    QPointer<OVRINUserBonusViewControllerzqv> self(this);
    OVRINFrontConfigManagerzqv::sharedManager().ovrin_getResultWithType(104, [self, group](const QVariant& result) mutable {
        const int type = result.typeId();
        // Either list type is accepted and turned into strings; any other answer leaves the
        // current rules untouched.
        if (self && (type == QMetaType::QVariantList || type == QMetaType::QStringList))
            self->setRulesModel(OVRINBonusRuleModelzqv(result.toStringList()));
        group.leave();
    });
}
