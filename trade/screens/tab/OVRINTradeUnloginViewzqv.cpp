/*
 * Builds the panel offered to a user who cannot trade and keeps its texts in step with the account
 * state. accountState() condenses the session, the live account and the identity check into one
 * value; applyTexts turns that value into titles, a status line and the first button's position.
 * Changes to the accounts or the identity check arrive through refreshAccountState, which redraws
 * and refits the frame only when something shown differs. Taps work out the state afresh instead
 * of using the one drawn.
 */
#include "trade/screens/tab/OVRINTradeUnloginViewzqv.h"

#include "trade/core/account/TradeAccounts.h"
#include "ui/base/LiveBinding.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/screens/tab/TradeTabMetrics.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

// The path is appended to the app's own scheme and host, so the router opens an in-app page; no
// completion handler or extra argument is passed.
void openUnloginRoute(const QString& path) {
    OVRINRouterzqv::openURLString(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), path),
                                  nullptr);
}

} // namespace

OVRINTradeUnloginViewzqv::OVRINTradeUnloginViewzqv(bool hiddenBg, QWidget* parent)
    : platform::View(parent), m_hiddenBg(hiddenBg) {
    ovrin_setupViews();
    // ovrin_setupViews has to run first, as it is what sets m_signedIn. A view built while signed
    // out gets no bindings and keeps its sign-in and register buttons for its whole life.
    if (m_signedIn) {
        m_shownDemo = OVRINTradeAccountManagerzqv::shardManager().demoAccount() != nullptr;
        // The accounts and the identity check as they stand, read again as the page shows.
        auto* live = new LiveBinding(static_cast<QWidget&>(*this));
        // Both bindings lead to the same refresh. It compares before it draws, so two notices for
        // one change redraw the view once at most.
        live->show(TradeAccounts::shared().accounts(), [this] { refreshAccountState(); });
        live->show(TradeAccounts::shared().identity(), [this] { refreshAccountState(); });
    }
}

void OVRINTradeUnloginViewzqv::ovrin_setupViews() {
    using namespace trade_tab_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int w = int(qj_shorterSide());
    setBackgroundColor(theme.backgroundColor);

    m_imageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_trade_unlogin_bg_1")));
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    m_imageView->setHidden(m_hiddenBg);
    m_container = new platform::View;
    m_container->setObjectName(QStringLiteral("unloginPanel"));
    m_container->setBackgroundColor(theme.backgroundColor);
    ovrin_add(this, m_imageView);
    ovrin_add(this, m_container);

    m_descriptionLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Trade_Unlogin_Description_New")),
                                                   platform::Fonts::bold(trade_tab_metrics::kTradeUnloginViewDescriptionLabelFont), theme.titleColor, Qt::AlignLeft);
    m_descriptionLabel->setNumberOfLines(0);
    // A label of unlimited lines needs a wrapping width before its height can be fitted: the
    // view's width less the padding on both sides. With a width of 375 and a padding of 20, text
    // would wrap at 335.
    m_descriptionLabel->setPreferredMaxLayoutWidth(w - 2 * kUnloginPadding);
    m_statusLabel = ovrin_createLabelWithText(QString(),
                                              platform::Fonts::system(trade_tab_metrics::kTradeUnloginViewIdentityStatusFont,
                                                                      platform::FontWeight::Medium),
                                              theme.subTitleColor, Qt::AlignLeft);
    m_statusLabel->setObjectName(QStringLiteral("identityStatus"));
    m_statusLabel->setNumberOfLines(0);
    m_statusLabel->setPreferredMaxLayoutWidth(w - 2 * kUnloginPadding);

    m_signedIn = OVRINUserManagerzqv::sharedManager().isLogin();
    // The state must be settled before applyTexts runs below, since the titles and the status line
    // depend on it.
    m_state = m_signedIn ? accountState() : AccountState::SignedOut;
    m_firstButton = blackNormalStyle(QString());
    m_firstButton->setObjectName(QStringLiteral("firstButton"));
    const QFont buttonFont = platform::Fonts::system(trade_tab_metrics::kTradeUnloginViewButtonFont, platform::FontWeight::Medium);
    m_secondButton = createButtonWithText(QString(), theme.titleColor, buttonFont);
    m_secondButton->setObjectName(QStringLiteral("secondButton"));
    m_secondButton->setBackgroundColor(Qt::transparent);
    makeBorder(m_secondButton, theme.titleColor, 1, 4);
    // What a tap does is read at the tap: the account state may have moved since.
    addEvents(m_firstButton, platform::ControlEvent::TouchUpInside, [this](platform::Button*) { firstButtonTapped(); });
    addEvents(m_secondButton, platform::ControlEvent::TouchUpInside, [this](platform::Button*) { secondButtonTapped(); });
    ovrin_add(m_container, m_descriptionLabel);
    ovrin_add(m_container, m_statusLabel);
    ovrin_add(m_container, m_firstButton);
    ovrin_add(m_container, m_secondButton);

    // Without the picture both values are zero: the image view stays in the layout with no height,
    // and the panel starts at the very top. With it, the panel's top is raised by kPanelOverlap to
    // cover the picture's lower edge.
    const int imageHeight = m_hiddenBg ? 0 : kUnloginImageHeight;
    const int overlap = m_hiddenBg ? 0 : kPanelOverlap;
    ovrin_makeLayouts(m_imageView, [this, w, imageHeight](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(this);
        make.width().equalTo(w);
        make.height().equalTo(imageHeight);
    });
    ovrin_makeLayouts(m_container, [this, overlap](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(m_imageView).bottom).offset(-overlap);
        // Together with the second button's bottom below, this closes the vertical chain from
        // picture to panel to view. The fitted height comes from that chain, so a break in it
        // would leave the height undetermined.
        make.bottom().equalTo(this).offset(-kPanelBottom);
    });
    ovrin_makeLayouts(m_descriptionLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kUnloginPadding);
        make.centerX().equalTo(m_container);
        make.top().equalTo(m_container).offset(kDescriptionTop);
    });
    ovrin_makeLayouts(m_statusLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_descriptionLabel);
        make.top().equalTo(platform::anchors(m_descriptionLabel).bottom).offset(kIdentityStatusTop);
    });
    // Besides the texts, this places the first button, which the second button's constraints and
    // the fitting below rely on.
    applyTexts();
    ovrin_makeLayouts(m_secondButton, [this](platform::ConstraintMaker& make) {
        // Side edges and height are taken from the first button, so the two stay alike when that
        // one is laid out again.
        make.left().right().height().equalTo(m_firstButton);
        make.top().equalTo(platform::anchors(m_firstButton).bottom).offset(kSecondButtonGap);
        make.bottom().equalTo(m_container);
    });
    // The width is fixed to the screen's shorter side and the height is left open, so the layout
    // decides it from the wrapped texts.
    setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(this, w, std::nullopt)));
}

OVRINTradeUnloginViewzqv::~OVRINTradeUnloginViewzqv() {
    if (m_signedIn)
        OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
}

// The checks go from broad to narrow: session, then live account, then identity status. The status
// counts only for a live account under review; a live account that is not under review gives
// NoAccount, just as a missing one does.
OVRINTradeUnloginViewzqv::AccountState OVRINTradeUnloginViewzqv::accountState() {
    if (!OVRINUserManagerzqv::sharedManager().isLogin())
        return AccountState::SignedOut;
    const OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    const OVRINTradeAccountModelPtr live = manager.liveAccount();
    if (!live || !live->underReview)
        return AccountState::NoAccount;
    switch (manager.openInfoStatus()) {
    case OVRINOpenInfoStatus::PendingReview: return AccountState::IdentityInReview;
    case OVRINOpenInfoStatus::Rejected: return AccountState::IdentityNotPassed;
    // These two statuses leave the switch and share IdentityNotSent, whose first button goes on to
    // the live account's opening step.
    case OVRINOpenInfoStatus::NotSubmitted:
    case OVRINOpenInfoStatus::Approved: break;
    }
    return AccountState::IdentityNotSent;
}

void OVRINTradeUnloginViewzqv::applyTexts() {
    const auto text = [](const char* key) { return NSLocalizedString(QLatin1String(key)); };
    // Holding a demo account changes only the second button's title, and the signed-out page
    // ignores it.
    const bool demo = m_state != AccountState::SignedOut && OVRINTradeAccountManagerzqv::shardManager().demoAccount();
    QString status;
    switch (m_state) {
    case AccountState::SignedOut:
        m_firstButton->setTitle(text("Login_Now"));
        m_secondButton->setTitle(text("To_Register"));
        break;
    case AccountState::NoAccount:
    case AccountState::IdentityNotSent:
        m_firstButton->setTitle(text("AccountList_OpenLiveTitle"));
        break;
    case AccountState::IdentityInReview:
        status = text("Open_Review_Title");
        m_firstButton->setTitle(text("Mine_Kyc_Review"));
        break;
    case AccountState::IdentityNotPassed: {
        // Why the check was not passed, as the reviewer wrote it, under the verdict.
        status = text("Mine_Kyc_Review_Error");
        const OVRINKycInfoModelPtr kyc = OVRINTradeAccountManagerzqv::shardManager().kycInfo();
        // A reason that is absent or only blanks leaves the verdict alone on its line. A reason of
        // "  Photo unclear " is added as a second line reading "Photo unclear".
        if (kyc && !kyc->rejectReason.trimmed().isEmpty())
            status += QLatin1Char('\n') + kyc->rejectReason.trimmed();
        m_firstButton->setTitle(text("Mine_Kyc"));
        break;
    }
    }
    // The title must agree with what secondButtonTapped does. With a demo account and
    // IdentityInReview it offers the switch; with a demo account and NoAccount it still offers
    // opening a demo account. The signed-out title was set in the switch above.
    if (m_state != AccountState::SignedOut)
        m_secondButton->setTitle(text(demo && m_state != AccountState::NoAccount ? "Switch_To_Demo_Account"
                                                                                 : "AccountList_OpenDemoTitle"));
    m_statusLabel->setText(status);
    m_statusLabel->setHidden(status.isEmpty());
    // The first button sits under the status line while one shows, else under the description.
    using namespace trade_tab_metrics;
    QWidget* above = status.isEmpty() ? static_cast<QWidget*>(m_descriptionLabel) : m_statusLabel;
    // The constraints are remade, not added to, because the view above can change between calls; a
    // leftover tie to the former one would conflict with the new one.
    ovrin_remakeLayouts(m_firstButton, [this, above](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kUnloginPadding);
        make.right().equalTo(m_container).offset(-kUnloginPadding);
        make.top().equalTo(platform::anchors(above).bottom).offset(kFirstButtonGap);
        make.height().equalTo(kUnloginButtonHeight);
    });
}

// Three things decide what is drawn: the state, whether a demo account exists and the rejection's
// reason. If all equal the remembered values, nothing is laid out and the owner is not told.
void OVRINTradeUnloginViewzqv::refreshAccountState() {
    if (!m_signedIn)
        return;
    const AccountState now = accountState();
    const bool demo = OVRINTradeAccountManagerzqv::shardManager().demoAccount() != nullptr;
    const OVRINKycInfoModelPtr kyc = OVRINTradeAccountManagerzqv::shardManager().kycInfo();
    const QString reason = kyc ? kyc->rejectReason : QString();
    if (now == m_state && demo == m_shownDemo && reason == m_shownReason)
        return;
    m_state = now;
    m_shownDemo = demo;
    m_shownReason = reason;
    applyTexts();
    // The frame is fitted before the callback, because the owner hands this view to its table as a
    // header and needs the final height by then.
    setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(this, int(qj_shorterSide()), std::nullopt)));
    if (onContentChanged)
        onContentChanged();
}

// m_signedIn keeps a view built signed out on the login route, whatever the session has become.
// For one built signed in, accountState() checks the session again, so a session that has ended
// since also leads to login.
void OVRINTradeUnloginViewzqv::firstButtonTapped() {
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    switch (m_signedIn ? accountState() : AccountState::SignedOut) {
    case AccountState::SignedOut: openUnloginRoute(QStringLiteral("/app/login")); return;
    case AccountState::NoAccount:
    case AccountState::IdentityNotSent: manager.ovrin_doOpenLiveAccount(); return;
    case AccountState::IdentityInReview: OVRINTradeAccountManagerzqv::ovrin_showOpenLiveReviewSheet(); return;
    case AccountState::IdentityNotPassed: manager.kycOnController(CommonKit::currentNavigationViewController()); return;
    }
}

// Register when signed out; otherwise switch to the demo account or open one. As with the first
// button, the state is taken at the tap, so the action can be newer than the title if the accounts
// have just moved.
void OVRINTradeUnloginViewzqv::secondButtonTapped() {
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    const AccountState state = m_signedIn ? accountState() : AccountState::SignedOut;
    if (state == AccountState::SignedOut) {
        openUnloginRoute(QStringLiteral("/app/login/register"));
        return;
    }
    // An account under review with a demo account beside it: the demo account to trade with.
    if (state != AccountState::NoAccount && manager.demoAccount()) {
        manager.selectDemo();
        return;
    }
    manager.ovrin_doOpenDemoAccount();
}

void OVRINTradeUnloginViewzqv::resizeEvent(QResizeEvent* event) {
    platform::View::resizeEvent(event);
    // Without the picture the panel overlaps nothing, so its top corners stay square.
    if (m_hiddenBg)
        return;
    // The panel must have its new geometry before the corners are applied, as they are made for
    // its size at that moment.
    layoutIfNeeded();
    const double corner = trade_tab_metrics::kPanelCorner;
    qj_addRoundedCorners(m_container, platform::Corner::Top, QSizeF(corner, corner));
}
