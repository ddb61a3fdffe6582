/*
 * Builds the demo account page as one table header view and refills it as account data arrives.
 * Loading the view runs setupHeader, which creates the widgets from the account manager's present
 * state, then handleData, which registers for account broadcasts and writes the capital figures. A
 * capital broadcast rewrites only the texts in the card, while an account change goes through
 * rebuild and replaces the whole header. The extend, bind and reset requests end in rebuild too,
 * once the data they changed has been fetched again. The widget members point into the header
 * built last.
 */
#include "trade/screens/settings/OVRINDemoAccountManageViewController.h"

#include "trade/core/account/OVRINTradeCapitalMath.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Clock.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/TradeAccounts.h"
#include "trade/screens/settings/OVRINResetAssetsAlert.h"
#include "trade/screens/settings/SettingsMetrics.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/guards/OVRINBindContactPage.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QTimer>

namespace {

// Shown for every figure while no capital model is available; it is also handed to the currency
// formatter as its second argument.
const QString kDemoEmpty = QStringLiteral("-- --");
// These two amounts are display text only. The equity check in setupHeader compares against
// kDemoEquityThreshold, so a changed threshold needs its text changed here as well.
const QString kDemoRuleEquity = QStringLiteral("USD 50,000.00");
const QString kDemoRuleFunds = QStringLiteral("USD 100,000.00");
constexpr std::chrono::milliseconds kDemoLeaveDelay{500};

// Builds one title-over-value row of the card. The value starts as a placeholder, because
// ovrin_updateCard fills it later through valueLabel(). The localization key doubles as the object
// name, so a row can be looked up whatever the language.
OVRINTitleValueNewViewzqv* demoCapitalRow(const char* titleKey, double valueSize) {
    using namespace settings_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* row = OVRINTitleValueNewViewzqv::withDirection(
        1, NSLocalizedString(QLatin1String(titleKey)), platform::Fonts::system(kDemoTitleFont), theme.lightTitleColor,
        Qt::AlignLeft, QStringLiteral("--"), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), valueSize),
        theme.titleColor, Qt::AlignLeft);
    row->setObjectName(QLatin1String(titleKey));
    return row;
}

// Centred text that may wrap over several lines. The caller still has to set the preferred layout
// width, since the height of wrapped text depends on it.
platform::Label* demoRuleLabel(const QString& text, const QFont& font, double lineSpacing) {
    platform::ParagraphStyle paragraph;
    paragraph.alignment = Qt::AlignHCenter;
    paragraph.lineSpacing = lineSpacing;
    auto* label = new platform::Label;
    label->setNumberOfLines(0);
    label->setAttributedText(platform::AttributedString(
        text, platform::TextAttributes{}.withFont(font).withColor(OVRINThemeManagerzqv::sharedManager().titleColor).withParagraph(paragraph)));
    return label;
}

// A missing user counts as having no e-mail, so the page then offers binding instead of extending
// or resetting.
bool demoUserHasEmail() {
    const OVRINUserManagerzqv::UserPtr user = OVRINUserManagerzqv::sharedManager().user();
    return user && !user->email.isEmpty();
}

} // namespace

OVRINDemoAccountManageViewController::OVRINDemoAccountManageViewController() = default;

// The rows must exist before handleData runs, because it writes the capital into them straight
// away.
void OVRINDemoAccountManageViewController::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setupViews();
    handleData();
}

void OVRINDemoAccountManageViewController::setupViews() {
    setTitle(NSLocalizedString(QStringLiteral("Demo_Account_Manager")));
    setupHeader();
}

QString OVRINDemoAccountManageViewController::expiryDateText(double expireTimeMs) {
    return OVRINDateFormatterzqv::stringFromTimeInteval(expireTimeMs, QStringLiteral("dd MMM yyyy"), true);
}

// Creates every widget afresh, reading the account manager and the user once. Nothing built here
// is revised later except the five value texts, so a change in e-mail, expiry or available action
// shows only after another call. The new rows hold placeholders until ovrin_updateCard runs, which
// is why rebuild follows this with handleData.
void OVRINDemoAccountManageViewController::setupHeader() {
    using namespace settings_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    const double s = qj_shorterSide();
    const double cardWidth = s - 2 * kDemoInset;
    // Width of each of the two columns below the equity row. The equity row is s - 2 * kDemoInset
    // - 2 * kDemoCardPadding wide and the columns are pinned to its outer edges, so the gap
    // between them is kDemoColumnLoss - 2 * kDemoInset - 2 * kDemoCardPadding. Changing one of
    // these constants moves that gap.
    const double columnWidth = (s - kDemoColumnLoss) / 2;

    auto* header = new platform::View;
    header->setBackgroundColor(theme.backgroundColor);
    auto* card = new platform::View;
    card->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.demoManageCard);
    card->setBorderWidth(1);
    card->setBorderColor(OVRINThemeManagerzqv::sharedManager().trade.demoManageCardBorder);
    card->setCornerRadius(kDemoCardRadius);
    auto* watermark = ovrin_createLabelWithText(QStringLiteral("DEMO"), platform::Fonts::system(kDemoWatermarkFont, platform::FontWeight::Heavy),
                                                theme.titleColor, Qt::AlignRight);
    QColor faint = theme.titleColor;
    faint.setAlphaF(kDemoWatermarkAlpha);
    watermark->setTextColor(faint);
    m_equityView = demoCapitalRow("Capital_TotalEquity", kDemoEquityFont);
    m_totalProfitView = demoCapitalRow("Capital_TotalProfit", kDemoValueFont);
    m_marginView = demoCapitalRow("Capital_Margin", kDemoValueFont);
    m_freeMarginView = demoCapitalRow("Capital_FreeMargin", kDemoValueFont);
    m_marginLevelView = demoCapitalRow("Capital_MarginLevel", kDemoValueFont);
    ovrin_add(header, card);
    // The watermark goes in first, so the capital rows added after it are stacked above it.
    for (QWidget* child : {static_cast<QWidget*>(watermark), static_cast<QWidget*>(m_equityView),
                           static_cast<QWidget*>(m_totalProfitView), static_cast<QWidget*>(m_marginView),
                           static_cast<QWidget*>(m_freeMarginView), static_cast<QWidget*>(m_marginLevelView)})
        ovrin_add(card, child);
    ovrin_makeLayouts(card, [header, cardWidth](platform::ConstraintMaker& make) {
        make.top().left().equalTo(header).offset(kDemoInset);
        make.width().equalTo(cardWidth);
    });
    ovrin_makeLayouts(watermark, [card](platform::ConstraintMaker& make) {
        make.right().equalTo(card);
        make.top().equalTo(card).offset(kDemoWatermarkTop);
    });
    ovrin_makeLayouts(m_equityView, [card](platform::ConstraintMaker& make) {
        make.left().top().equalTo(card).offset(kDemoCardPadding);
        make.right().equalTo(card).offset(-kDemoCardPadding);
    });
    ovrin_makeLayouts(m_totalProfitView, [this, columnWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(m_equityView);
        make.width().equalTo(columnWidth);
        make.top().equalTo(platform::anchors(m_equityView).bottom).offset(kDemoRowGap);
    });
    ovrin_makeLayouts(m_marginView, [this, columnWidth](platform::ConstraintMaker& make) {
        make.right().equalTo(m_equityView);
        make.width().equalTo(columnWidth);
        make.top().equalTo(m_totalProfitView);
    });
    ovrin_makeLayouts(m_freeMarginView, [this, card, columnWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(m_equityView);
        make.width().equalTo(columnWidth);
        make.top().equalTo(platform::anchors(m_totalProfitView).bottom).offset(kDemoRowGap2);
        // This bottom pin closes the chain from the card's top through equity, profit and free
        // margin, and so gives the card its height. The margin and margin level rows only align
        // with their left neighbours and add nothing to it.
        make.bottom().equalTo(card).offset(-kDemoInset);
    });
    ovrin_makeLayouts(m_marginLevelView, [this, columnWidth](platform::ConstraintMaker& make) {
        make.right().equalTo(m_equityView);
        make.width().equalTo(columnWidth);
        make.top().equalTo(m_freeMarginView);
    });

    const bool hasEmail = demoUserHasEmail();
    // Tracks the lowest widget so far: the card, then the expiry label, then the expiry button.
    // The band further down hangs from whichever it ends on, so the optional widgets leave no hole
    // when absent.
    QWidget* lowest = card;
    // Both widgets are optional, so the pointers are cleared first. Otherwise a rebuild that skips
    // them would leave the accessors returning widgets of the previous header.
    m_expiredLabel = nullptr;
    m_expiryButton = nullptr;
    const OVRINTradeAccountModelPtr demo = manager.demoAccount();
    // The expiry line needs a demo account with a positive expiry time and no live account; once a
    // live account exists, neither the line nor its button is built.
    if (!manager.liveAccount() && demo && demo->expireTime > 0) {
        m_expiredLabel = ovrin_createLabelWithText(
            NSLocalizedString(QStringLiteral("Vouchers_Expired_Date")).replace(QStringLiteral("%@"), expiryDateText(demo->expireTime)),
            platform::Fonts::system(kDemoExpiryFont, platform::FontWeight::Medium), theme.titleColor, Qt::AlignHCenter);
        m_expiredLabel->setObjectName(QStringLiteral("expiredLabel"));
        ovrin_add(header, m_expiredLabel);
        ovrin_makeLayouts(m_expiredLabel, [card](platform::ConstraintMaker& make) {
            make.left().right().equalTo(card);
            make.top().equalTo(platform::anchors(card).bottom).offset(kDemoExpiryTop);
        });
        lowest = m_expiredLabel;
        // Both times are cut from milliseconds to whole seconds before subtracting: an expiry of
        // 10,000,500 ms at a present time of 9,000,900 ms gives 10,000 - 9,000 = 1,000 seconds. An
        // expiry already in the past gives a negative number, which is below the window, so the
        // button is still offered.
        const qint64 secondsLeft = qint64(demo->expireTime / 1000) - platform::Clock::nowMs() / 1000;
        // Without an e-mail the button appears however much time is left, and it binds. With one
        // it appears only inside the window, and it extends.
        if (!hasEmail || secondsLeft < kDemoExtendWindowSeconds) {
            m_expiryButton = blackNormalStyle(NSLocalizedString(hasEmail ? QStringLiteral("Extend_Duration") : QStringLiteral("Bind_Email")));
            m_expiryButton->setObjectName(QStringLiteral("expiryButton"));
            addEvents(m_expiryButton, platform::ControlEvent::TouchUpInside,
                      platform::guarded(this, [this, hasEmail](platform::Button*) {
                          // Uses the e-mail state captured when the title was chosen, so the tap
                          // does what the button says even if the user data has changed since.
                          if (hasEmail)
                              requestToExtendDuration();
                          else
                              bindEmail();
                      }));
            ovrin_add(header, m_expiryButton);
            ovrin_makeLayouts(m_expiryButton, [this, card](platform::ConstraintMaker& make) {
                make.left().right().equalTo(card);
                make.height().equalTo(kDemoButtonHeight);
                make.top().equalTo(platform::anchors(m_expiredLabel).bottom).offset(kDemoButtonTop);
            });
            lowest = m_expiryButton;
        }
    }

    auto* band = new platform::View;
    band->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.demoManageBand);
    auto* picture = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_demo_account_manage")));
    auto* rule1 = demoRuleLabel(NSLocalizedString(QStringLiteral("Demo_Account_Adjust_Rule")).replace(QStringLiteral("%@"), kDemoRuleEquity),
                                platform::Fonts::system(kDemoExpiryFont, platform::FontWeight::Semibold), 4);
    auto* rule2 = demoRuleLabel(
        NSLocalizedString(QStringLiteral("Complte_Information_To_Adjust_Assets")).replace(QStringLiteral("%@"), kDemoRuleFunds),
        platform::Fonts::system(settings_metrics::kDemoAccountManagePageRule2Font), 3);
    // Both rules can wrap, so they need a width before the header is measured; the card's width is
    // used because they are pinned to its left and right edges.
    rule1->setPreferredMaxLayoutWidth(cardWidth);
    rule2->setPreferredMaxLayoutWidth(cardWidth);

    QString actionTitle;
    // Each branch below sets this, which matters because the button calls it without a check, and
    // calling an empty std::function throws.
    std::function<void()> action;
    const OVRINTradeCapitalModelPtr capital = manager.capitalModel();
    // No capital model, or an equity string that does not parse as a number, counts as 0. A user
    // with an e-mail then falls through to the reset action.
    const double equity = capital ? capital->equity.toDouble() : 0;
    // The order decides: a missing e-mail wins over any equity, so neither trading nor resetting
    // is offered before binding. An equity exactly at the threshold already leads to trading.
    if (!hasEmail) {
        actionTitle = QStringLiteral("Bind_Email");
        action = platform::guarded(this, [this] { bindEmail(); });
    } else if (equity >= kDemoEquityThreshold) {
        actionTitle = QStringLiteral("Go_To_Trading");
        action = platform::guarded(this, [this] {
            OVRINRouterzqv::openURLString(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                                                        QStringLiteral("/app/main")) +
                                              QStringLiteral("?tab=quotation"),
                                          nullptr);
            // The page leaves the stack half a second after the route was opened, and without
            // animation. The timer has this page as its context object, so Qt drops the call if
            // the page is destroyed first.
            QTimer::singleShot(kDemoLeaveDelay, this, [this] {
                if (platform::NavigationController* nav = navigationController())
                    nav->popViewController(false);
            });
        });
    } else {
        actionTitle = QStringLiteral("Reset_Funds");
        action = platform::guarded(this, [this] { resetFund(); });
    }
    m_actionButton = createButtonWithText(NSLocalizedString(actionTitle), OVRINThemeManagerzqv::sharedManager().trade.demoManageAction,
                                          platform::Fonts::system(kDemoExpiryFont, platform::FontWeight::Semibold),
                                          [action](platform::Button*) { action(); });
    m_actionButton->setObjectName(QStringLiteral("actionButton"));
    m_actionButton->setBorderWidth(1);
    m_actionButton->setBorderColor(OVRINThemeManagerzqv::sharedManager().trade.demoManageActionBorder);
    m_actionButton->setCornerRadius(kDemoActionRadius);
    // The button must be fitted to its title before its width is read on the next line, because
    // the three possible titles differ in length. The extra width then becomes padding around the
    // text.
    m_actionButton->sizeToFit();
    const double actionWidth = m_actionButton->width() + kDemoActionExtra;

    for (QWidget* child : {static_cast<QWidget*>(band), static_cast<QWidget*>(picture), static_cast<QWidget*>(rule1),
                           static_cast<QWidget*>(rule2), static_cast<QWidget*>(m_actionButton)})
        ovrin_add(header, child);
    ovrin_makeLayouts(band, [header, lowest](platform::ConstraintMaker& make) {
        make.left().right().equalTo(header);
        make.height().equalTo(kDemoBandHeight);
        make.top().equalTo(platform::anchors(lowest).bottom).offset(kDemoBandTop);
    });
    ovrin_makeLayouts(picture, [header, band](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kDemoPictureWidth, kDemoPictureHeight));
        make.centerX().equalTo(header);
        make.top().equalTo(platform::anchors(band).bottom).offset(kDemoPictureTop);
    });
    ovrin_makeLayouts(rule1, [card, picture](platform::ConstraintMaker& make) {
        make.left().right().equalTo(card);
        make.top().equalTo(platform::anchors(picture).bottom).offset(kDemoRuleTop);
    });
    ovrin_makeLayouts(rule2, [card, rule1](platform::ConstraintMaker& make) {
        make.left().right().equalTo(card);
        make.top().equalTo(platform::anchors(rule1).bottom).offset(kDemoRule2Top);
    });
    ovrin_makeLayouts(m_actionButton, [this, header, rule2, actionWidth](platform::ConstraintMaker& make) {
        make.width().equalTo(actionWidth);
        make.height().equalTo(kDemoActionHeight);
        make.centerX().equalTo(header);
        make.top().equalTo(platform::anchors(rule2).bottom).offset(kDemoActionTop);
        // The last link of the vertical chain. Pinning the header's bottom to the button lets the
        // fitting call below work out a height; a widget added under the button has to take over
        // this pin.
        make.bottom().equalTo(header).offset(-kDemoActionBottom);
    });
    // Measured with a fixed width and an open height, after all constraints are in place. The
    // frame is set before the header is handed to the table, so the table receives it at its final
    // size.
    const QSize fitted = platform::AutoLayout::fittingSize(header, int(s), std::nullopt);
    header->setFrame(QRect(0, 0, int(s), fitted.height()));
    tableView()->setTableHeaderView(header);
}

void OVRINDemoAccountManageViewController::handleData() {
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    // rebuild calls this method again and again, so the flag keeps the page from registering as a
    // delegate more than once. The card is refreshed on each call, since a new header starts with
    // placeholders.
    if (!m_listening) {
        m_listening = true;
        manager.addDelegate(this);
    }
    ovrin_updateCard(manager.capitalModel());
}

// The order matters: setupHeader replaces the row pointers, then handleData fills the new rows
// from the manager's present capital.
void OVRINDemoAccountManageViewController::rebuild() {
    setupHeader();
    handleData();
}

// Writes the five figures and touches no layout. A null capital resets all of them to the
// placeholder, so figures of an earlier account do not linger.
void OVRINDemoAccountManageViewController::ovrin_updateCard(const OVRINTradeCapitalModelPtr& capital) {
    // setupHeader creates the five rows together, so testing one is enough to tell whether the
    // card has been built.
    if (!m_equityView)
        return;
    const auto money = [&](const QString& value) { return OVRINQuotationUtilzqv::currencyString(value, kDemoEmpty); };
    m_equityView->valueLabel()->setText(capital ? money(capital->equity) : kDemoEmpty);
    m_totalProfitView->valueLabel()->setText(capital ? money(capital->floatProfitLoss) : kDemoEmpty);
    m_marginView->valueLabel()->setText(capital ? money(capital->margin) : kDemoEmpty);
    m_freeMarginView->valueLabel()->setText(capital ? money(capital->freeMargin) : kDemoEmpty);
    // The margin level is not an amount of money, so it has its own formatter instead of the
    // currency one.
    m_marginLevelView->valueLabel()->setText(capital ? trade_capital::marginLevelText(capital->marginLevel)
                                                     : kDemoEmpty);
}

// Runs three calls in a row: extend, reload the account list, reload positions and capital. Only
// then is the header rebuilt, from the refreshed manager. A failed extension stops after the first
// call and leaves the header as it was.
void OVRINDemoAccountManageViewController::requestToExtendDuration() {
    showHUDLoading(view());
    TradeAccounts::shared().extendDemo(platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
        // The indicator goes before the result is examined, so it is removed on failure as well as
        // on success.
        dismissHUDLoading(view());
        if (OVRINBaseNetServicezqv::tellIfFailed(result, view())) {
            return;
        }
        // The new expiry lives in the account list: it is reloaded before the header.
        OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
        // The arguments of the list callback are not used: the capital request and the rebuild
        // follow whatever it reports.
        manager.ovrin_getMTAccountList(platform::guarded(this, [this](bool, const QString&) {
            OVRINTradeAccountManagerzqv::shardManager().asyncPositionAndCapital(platform::guarded(this, [this] { rebuild(); }));
        }));
    }));
}

// Opens the binding page and does nothing if there is no navigation controller or no page could be
// made. After a binding the user data is fetched again before rebuild, because demoUserHasEmail
// reads the stored user and decides both buttons.
void OVRINDemoAccountManageViewController::bindEmail() {
    platform::NavigationController* nav = CommonKit::currentNavigationViewController();
    if (!nav)
        return;
    platform::ViewController::Ptr bind = OVRINBindContactPage::make(OVRINBindContactPage::kChoose, platform::guarded(this, [this] {
        // The binding page is popped first, since the loading indicator is placed on this page's
        // own view.
        if (platform::NavigationController* own = navigationController())
            own->popViewController(true);
        showHUDLoading(view());
        OVRINUserManagerzqv::ovrin_updateUserInfoOnCompletionBlock(
            platform::guarded(this, [this](const OVRINUserManagerzqv::UserPtr&, bool) {
                // Neither the user nor the flag from the update is looked at; rebuild reads the
                // user manager itself, so an update that brought no e-mail shows the bind buttons
                // again.
                dismissHUDLoading(view());
                rebuild();
            }));
    }));
    if (!bind)
        return;
    // Has to be set before the push, which is when the navigation controller takes it into
    // account.
    bind->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(bind, true);
}

// Only asks. The request is sent from resetBlock, which passes on the choice about keeping the
// history; the block is set before the alert is shown.
void OVRINDemoAccountManageViewController::resetFund() {
    auto* alert = new OVRINResetAssetsAlert;
    alert->resetBlock = platform::guarded(this, [this](bool retainHistory) { requestToResetCapital(retainHistory); });
    alert->showAlertViewStyleOnParentController(nullptr);
}

// The capital is fetched again before the rebuild, because the equity decides which action the new
// header offers. A failure shows its message and keeps the present header.
void OVRINDemoAccountManageViewController::requestToResetCapital(bool retainHistory) {
    showHUDLoading(view());
    TradeAccounts::shared().resetDemoCapital(retainHistory, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
        dismissHUDLoading(view());
        if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
            return;
        OVRINTradeAccountManagerzqv::shardManager().asyncPositionAndCapital(platform::guarded(this, [this] { rebuild(); }));
    }));
}

// Updates the texts alone, which keeps frequent broadcasts cheap; the action button stays as
// chosen at the last build.
void OVRINDemoAccountManageViewController::ovrin_onMTAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr& capital) {
    ovrin_updateCard(capital);
}

// The expiry line and the action depend on the account as well as the figures, so refreshing the
// card would not be enough here.
void OVRINDemoAccountManageViewController::ovrin_onMTAccountManagerCurrentAccountChanged() { rebuild(); }
