/*
 * Builds the demo card's views, binds them to the shared capital and account values, and keeps the
 * amounts either readable or masked. A capital update is first turned into three stored strings,
 * which reach the labels only while the eye is unselected; the eye's selected flag is the card's
 * copy of the shared hiding setting. A tap on the eye and a change notification both end in
 * eyeButtonTapped, which rewrites the labels from those strings. The views have to exist before
 * the bindings are made, because the handlers use them without a null test.
 */
#include "trade/screens/accountcards/OVRINTradeDemoAccountCardzqv.h"

#include "trade/core/account/TradeAccounts.h"
#include "ui/base/LiveBinding.h"

#include "trade/core/account/OVRINTradeCapitalMath.h"

#include "services/router/OVRINRouterzqv.h"
#include "surfaces/bases/web/OVRINH5Url.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/TradeAmountSecurity.h"
#include "trade/screens/accountcards/AccountCardMetrics.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {

OVRINTradeAccountManagerzqv& cardManager() { return OVRINTradeAccountManagerzqv::shardManager(); }

// The demo account's management page, once its screen is registered.
void pushDemoAccountManagement() {
    // The page is created by its registered name, so this card does not depend on that screen's
    // header. Without a navigation controller or a registered type the tap does nothing.
    platform::NavigationController* nav = CommonKit::currentNavigationViewController();
    auto page = platform::TypeRegistry::shared().create<platform::ViewController>(
        QStringLiteral("OVRINDemoAccountManageViewController"));
    if (!nav || !page)
        return;
    page->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(platform::ViewController::Ptr(page.release()), true);
}

} // namespace

OVRINTradeDemoAccountCardzqv::OVRINTradeDemoAccountCardzqv(QWidget* parent) : OVRINTradeBaseAccountCardzqv(parent) {}

OVRINTradeDemoAccountCardzqv::~OVRINTradeDemoAccountCardzqv() {
    // The observer's lambda holds a plain this; left registered, a later notification would run on
    // a destroyed card.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// Runs from make() after the constructor, so virtual calls made in here already reach the live
// card's overrides. The live card runs this whole build first and then reshapes it, so it relies
// on the face, the eye, the columns and the wide button being created here.
void OVRINTradeDemoAccountCardzqv::onInitView() {
    using namespace account_card_metrics;
    // Comes first because the card colour set below replaces the background it sets; called later,
    // it would undo that colour.
    OVRINTradeBaseAccountCardzqv::onInitView();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kAmountSecurityChangedNotification, [this](const platform::Notification&) { ovrin_handleSecurity(); });
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double w = qj_shorterSide();
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.accountCard);
    // Handlers that need the card hold this guarded pointer, which turns null once the card is
    // destroyed, and test it before use.
    QPointer<OVRINTradeDemoAccountCardzqv> self(this);

    m_container = new platform::View;
    m_container->setObjectName(QStringLiteral("cardFace"));
    m_container->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.demoCardFace);
    makeBorder(m_container, OVRINThemeManagerzqv::sharedManager().trade.accountCardBorder, 0.5, kFaceRadius);
    ovrin_add(this, m_container);

    m_openLiveButton = createButtonWithText(NSLocalizedString(QStringLiteral("AccountList_OpenLiveTitle")), theme.titleColor,
                                            platform::Fonts::system(account_card_metrics::kTradeDemoAccountCardOpenLiveButtonFont, platform::FontWeight::Medium),
                                            [](platform::Button*) { cardManager().ovrin_doOpenLiveAccount(); });
    m_openLiveButton->setObjectName(QStringLiteral("openLiveButton"));
    m_openLiveButton->setBackgroundColor(Qt::white);
    setCorner(m_openLiveButton, kWideButtonRadius);
    ovrin_add(this, m_openLiveButton);

    // The right inset is 23 against 10 on the left, which leaves 13 more beside the text for the
    // info icon. The live card hides the icon and sets both sides to 10.
    m_titleView = OVRINLabelzqv::labelWithInset(QMarginsF(10, 0, 23, 0), kTradeAccountTypeDemo, theme.titleColor,
                                                platform::Fonts::system(account_card_metrics::kTradeDemoAccountCardTitleViewFont, platform::FontWeight::Medium), Qt::AlignCenter);
    m_titleView->setObjectName(QStringLiteral("cardTitle"));
    m_titleView->setCornerRadius(kPillRadius);
    m_titleView->setClipsToBounds(true);
    m_titleView->setUserInteractionEnabled(true);
    m_titleView->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.demoCardPill);
    ovrin_add(m_container, m_titleView);
    // The :: on the call below matters: inside a QWidget member function a plain addAction would
    // find QWidget::addAction instead of the free helper.
    m_titleImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_account_info")));
    ovrin_add(m_titleView, m_titleImageView);
    ::addAction(m_titleImageView, [self] {
        if (self)
            self->titleViewTapped();
    });

    m_settingButton = new platform::Button;
    m_settingButton->setObjectName(QStringLiteral("settingButton"));
    m_settingButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_setting_on_demo")));
    addEvents(m_settingButton, platform::ControlEvent::TouchUpInside, [](platform::Button*) { pushDemoAccountManagement(); });
    ovrin_add(m_container, m_settingButton);

    m_totalEquityLabel = new platform::Label;
    m_totalEquityLabel->setObjectName(QStringLiteral("totalEquityLabel"));
    m_totalEquityLabel->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), account_card_metrics::kTradeDemoAccountCardTotalEquityLabelFont));
    m_totalEquityLabel->setTextColor(Qt::white);
    m_totalEquityLabel->setAdjustsFontSizeToFitWidth(true);
    m_totalEquityLabel->setMinimumScaleFactor(0.6);
    ovrin_add(m_container, m_totalEquityLabel);

    m_eyeButton = new platform::Button;
    m_eyeButton->setObjectName(QStringLiteral("eyeButton"));
    m_eyeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_account_eye_open")));
    // Selected stands for hidden throughout the card, so the closed eye belongs to that state.
    m_eyeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_account_eye_close")),
                          platform::ControlState::Selected);
    // The button is flipped before the shared setting is written. If that write leads back to
    // ovrin_handleSecurity() on this card, eye and setting already agree and it returns. In the
    // reverse order it would flip the eye itself, and the flip here would then turn it back.
    addEvents(m_eyeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button* button) {
        if (!self)
            return;
        button->setSelected(!button->isSelected());
        amount_security::setHidden(button->isSelected());
        self->eyeButtonTapped(button);
    });
    ovrin_add(m_container, m_eyeButton);

    const QColor caption = OVRINThemeManagerzqv::sharedManager().trade.accountCardCaption;
    const QFont valueFont = CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), account_card_metrics::kTradeDemoAccountCardValueFont);
    m_profitView = OVRINTitleValueNewViewzqv::withDirection(1, NSLocalizedString(QStringLiteral("Capital_TotalProfit")),
                                                            platform::Fonts::system(account_card_metrics::kTradeDemoAccountCardProfitViewFont), caption, Qt::AlignHCenter,
                                                            QString(), valueFont, theme.themeTextColor, Qt::AlignHCenter);
    m_levelView = OVRINTitleValueNewViewzqv::withDirection(1, NSLocalizedString(QStringLiteral("Capital_MarginLevel")),
                                                           platform::Fonts::system(account_card_metrics::kTradeDemoAccountCardLevelViewFont), caption, Qt::AlignHCenter,
                                                           QString(), valueFont, theme.themeTextColor, Qt::AlignHCenter);
    m_profitView->setObjectName(QStringLiteral("profitView"));
    m_levelView->setObjectName(QStringLiteral("levelView"));
    for (OVRINTitleValueNewViewzqv* column : {m_profitView, m_levelView}) {
        column->setSpacing(2);
        ovrin_add(m_container, column);
    }

    // The card shows the current account's capital as it stands, read again as it shows.
    m_live = new LiveBinding(static_cast<QWidget&>(*this));
    // The handler is virtual, so on a live card it goes to the override, which can then run before
    // the bonus column exists.
    m_live->show(TradeAccounts::shared().capital(),
                 [this] { ovrin_onMTAccountManagerCapitalChanged(TradeAccounts::shared().capital().value()); });

    // Two equal columns share what is left of the face after a kColumnLeft margin on both sides
    // and one gap between them.
    const double columnWidth = (w - 2 * kCardInset - 2 * kColumnLeft - kColumnGap) / 2;
    ovrin_makeLayouts(m_container, [this, w](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kCardInset);
        make.right().equalTo(this).offset(-kCardInset);
        make.top().equalTo(this).offset(kCardInset);
        make.height().equalTo(kFaceHeight);
        // Together with the two side offsets this fixes the width of the card itself at w, not
        // just that of the face.
        make.width().equalTo(w - 2 * kCardInset);
    });
    ovrin_makeLayouts(m_openLiveButton, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_container);
        make.top().equalTo(platform::anchors(m_container).bottom).offset(kButtonGap);
        make.height().equalTo(kWideButtonHeight);
        // Tying the last view to the card's bottom edge gives the card its height: inset, face,
        // gap, button, gap. The live card, which has no button, ties the face to the bottom
        // instead.
        make.bottom().equalTo(this).offset(-kButtonGap);
    });
    ovrin_makeLayouts(m_titleView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kPillLeft);
        make.top().equalTo(m_container).offset(kPillTop);
        make.height().equalTo(kPillHeight);
    });
    ovrin_makeLayouts(m_titleImageView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kPillIcon, kPillIcon));
        make.centerY().equalTo(m_titleView);
        make.right().equalTo(m_titleView).offset(-kPillIconRight);
    });
    ovrin_makeLayouts(m_settingButton, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kSettingSize, kSettingSize));
        make.top().equalTo(m_container).offset(kSettingInset);
        make.right().equalTo(m_container).offset(-kSettingInset);
    });
    ovrin_makeLayouts(m_totalEquityLabel, [this, w](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleView);
        make.top().equalTo(platform::anchors(m_titleView).bottom).offset(kEquityGap);
        make.height().equalTo(kEquityHeight);
        // Only an upper limit, so the eye, placed at the label's right edge, moves with the length
        // of the amount. The limit keeps room for the gap, the eye and a right margin as wide as
        // the left one; a longer amount shrinks, down to 60% of its font size.
        make.width().lessThanOrEqualTo(w - 2 * kCardInset - kPillLeft - kEquityGap - kEyeSize - kPillLeft);
    });
    ovrin_makeLayouts(m_eyeButton, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kEyeSize, kEyeSize));
        make.left().equalTo(platform::anchors(m_totalEquityLabel).right).offset(kEquityGap);
        make.bottom().equalTo(m_totalEquityLabel).offset(-kEyeLift);
    });
    ovrin_makeLayouts(m_profitView, [this, columnWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kColumnLeft);
        make.top().equalTo(platform::anchors(m_totalEquityLabel).bottom).offset(kColumnTop);
        make.width().equalTo(columnWidth);
    });
    ovrin_makeLayouts(m_levelView, [this, columnWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_profitView).right).offset(kColumnGap);
        make.top().equalTo(m_profitView);
        make.width().equalTo(columnWidth);
    });
    // A card built while amounts are already hidden gets its eye selected and its labels masked
    // here, so the figures are not left readable on it.
    ovrin_handleSecurity();
    m_live->show(TradeAccounts::shared().accounts(), [this] { ovrin_onMTAccountManagerCurrentAccountChanged(); });
}

// With the setting hidden and the eye unselected the test is true == false, so the eye is flipped
// to selected and the masks are written. When both agree it returns and leaves the labels alone.
// As the two differ past the test, flipping is the same as copying the setting.
void OVRINTradeDemoAccountCardzqv::ovrin_handleSecurity() {
    if (amount_security::isHidden() == m_eyeButton->isSelected())
        return;
    m_eyeButton->setSelected(!m_eyeButton->isSelected());
    ovrin_configSecurity();
}

// Goes through the virtual method, so a live card masks its bonus as well.
void OVRINTradeDemoAccountCardzqv::ovrin_configSecurity() { eyeButtonTapped(m_eyeButton); }

// Only draws the state: it neither flips the button nor writes the shared setting, so callers set
// the selected flag first. The figures come from the last capital update, so uncovering them needs
// no new one.
void OVRINTradeDemoAccountCardzqv::eyeButtonTapped(platform::Button* button) {
    const bool hidden = button->isSelected();
    m_totalEquityLabel->setText(hidden ? kMaskedAmount : m_equity);
    m_profitView->valueLabel()->setText(hidden ? kMaskedAmount : m_profit);
    m_levelView->valueLabel()->setText(hidden ? kMaskedAmount : m_level);
}

void OVRINTradeDemoAccountCardzqv::titleViewTapped() {
    OVRINRouterzqv::openURLString(OVRINH5Url::ovrin_demoUrl(), nullptr);
}

// A null capital still overwrites the stored strings, with a formatted zero for profit and equity,
// so figures from an earlier capital do not stay on the card.
void OVRINTradeDemoAccountCardzqv::ovrin_onMTAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr& capital) {
    if (capital) {
        m_profit = OVRINQuotationUtilzqv::currencyString(capital->floatProfitLoss);
        m_equity = OVRINQuotationUtilzqv::currencyString(capital->equity);
        m_level = trade_capital::marginLevelText(capital->marginLevel);
    } else {
        m_profit = OVRINQuotationUtilzqv::currencyString(QStringLiteral("0"));
        m_equity = m_profit;
        m_level = trade_capital::marginLevelText(QString());
    }
    // While the eye is selected the new strings are only stored, since writing them would uncover
    // the amounts. If the equity changes behind the mask, the label stays masked and the next tap
    // on the eye shows the new value.
    if (!m_eyeButton->isSelected()) {
        m_profitView->valueLabel()->setText(m_profit);
        m_totalEquityLabel->setText(m_equity);
        m_levelView->valueLabel()->setText(m_level);
    }
}

void OVRINTradeDemoAccountCardzqv::ovrin_onMTAccountManagerCurrentAccountChanged() {
    // With only a demo account the button offers to open a live one; with the demo account current
    // beside a live one it offers to switch. Other statuses leave the button as it was.
    switch (cardManager().status()) {
    case OVRINTradeAccountStatus::DemoOnly:
        m_openLiveButton->setTitle(NSLocalizedString(QStringLiteral("AccountList_OpenLiveTitle")));
        addEvents(m_openLiveButton, platform::ControlEvent::TouchUpInside,
                  [](platform::Button*) { cardManager().ovrin_doOpenLiveAccount(); });
        break;
    case OVRINTradeAccountStatus::DemoCurrent:
        m_openLiveButton->setTitle(NSLocalizedString(QStringLiteral("Switch_To_Live_Account")));
        addEvents(m_openLiveButton, platform::ControlEvent::TouchUpInside,
                  [](platform::Button*) { cardManager().selectLive(); });
        break;
    default: break;
    }
}
