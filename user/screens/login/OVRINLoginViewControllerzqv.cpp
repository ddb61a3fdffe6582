/*
 * Signs a user in by password, by code or through a social provider; the three ways meet in
 * signInWithAnswer and log a "login" event when it returns true. m_usesCode decides which of two
 * stacked inputs shows and which request submit sends. The social buttons and signInWithPlatform
 * work from one table, so a button's image, its provider and the logged method come from the same
 * entry.
 */
#include "user/screens/login/OVRINLoginViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/sdk/SocialSignIn.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Layout.h"
#include "user/screens/input/OVRINPasswordTextFieldView.h"
#include "user/screens/input/OVRINSmsCodeTextFieldView.h"
#include "user/screens/login/UserFormMetrics.h"
#include "user/screens/login/UserRoutes.h"

namespace {

// Ties the platform value the user service takes to the provider value the social sign-in takes,
// along with the button's image.
struct LoginSocialEntry {
    ThirdPlatform platform;
    SocialSignIn::Provider provider;
    const char* image;
    const char* method;   // of the "login" event
};

// The order here is the order of the buttons from left to right. m_socialButtons follows it index
// by index, and socialButton relies on that.
constexpr LoginSocialEntry kLoginSocialEntries[] = {
    {ThirdPlatform::Google, SocialSignIn::Provider::Google, "ovrin_image_login_google", "google"},
    {ThirdPlatform::Facebook, SocialSignIn::Provider::Facebook, "ovrin_image_login_facebook", "facebook"},
    {ThirdPlatform::Apple, SocialSignIn::Provider::Apple, "ovrin_image_login_apple", "apple"},
};

} // namespace

OVRINLoginViewControllerzqv::OVRINLoginViewControllerzqv() = default;

// Tied to destruction and not to a way of closing, so the block runs however the page goes away.
// The members still exist at this point.
OVRINLoginViewControllerzqv::~OVRINLoginViewControllerzqv() {
    if (m_deallocBlock)
        m_deallocBlock();
}

void OVRINLoginViewControllerzqv::viewDidLoad() {
    UserFormPage::viewDidLoad();
    setTitle(QString());
    setHeading(NSLocalizedString(QStringLiteral("Login_Title")), NSLocalizedString(QStringLiteral("Login_Subtitle")));
    navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(
        NSLocalizedString(QStringLiteral("Login_Register")),
        platform::guarded(this, [this] { OVRINRouterzqv::openURLString(user_routes::kRegister, this); })));

    addAccountRows({AccountKind::Phone, AccountKind::Email});
    // The password and the code take the same row; one of them shows.
    auto* slot = new platform::View;
    m_passwordField = makePasswordField(NSLocalizedString(QStringLiteral("Login_Password_Placeholder")));
    m_passwordField->setObjectName(QStringLiteral("passwordField"));
    // A sign-in checks no rules: older passwords may not follow today's.
    m_passwordField->setTextLengthLimit(0);
    OVRINSmsCodeTextFieldView* code = makeCodeField();
    // Both inputs are pinned to all edges of the slot, so a change of mode swaps them in place and
    // moves no other row.
    for (QWidget* input : {static_cast<QWidget*>(m_passwordField), static_cast<QWidget*>(code)}) {
        input->setParent(slot);
        ovrin_makeLayouts(input, [slot](platform::ConstraintMaker& make) { make.edges().equalTo(slot); });
    }
    addRow(slot, user_form_metrics::kFieldHeight, user_form_metrics::kRowGap);
    buildLinks();
    addSubmitRow(NSLocalizedString(QStringLiteral("Login_Btn")));
    buildSocialRow();
    // Comes last because it writes to the password field, the code field and the mode button,
    // which the steps above create. It also gives the mode button its first title.
    setUsesCode(false);
}

void OVRINLoginViewControllerzqv::buildLinks() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    auto* row = new platform::View;
    const QFont font = platform::Fonts::system(user_form_metrics::kLoginPageFont);
    m_modeButton = createButtonWithText(QString(), theme.titleColor, font,
                                        platform::guarded(this, [this](platform::Button*) { setUsesCode(!m_usesCode); }));
    m_modeButton->setObjectName(QStringLiteral("loginModeButton"));
    m_forgetButton = createButtonWithText(
        NSLocalizedString(QStringLiteral("Login_Forget_Pwd")), theme.subTitleColor, font,
        platform::guarded(this, [this](platform::Button*) { OVRINRouterzqv::openURLString(user_routes::kForgetPassword, this); }));
    m_forgetButton->setObjectName(QStringLiteral("forgetPasswordButton"));
    row->addSubview(m_modeButton);
    row->addSubview(m_forgetButton);
    ovrin_makeLayouts(m_modeButton, [row](platform::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(row);
    });
    ovrin_makeLayouts(m_forgetButton, [row](platform::ConstraintMaker& make) {
        make.right().top().bottom().equalTo(row);
    });
    addRow(row, user_form_metrics::kLinkHeight, 12);
}

void OVRINLoginViewControllerzqv::buildSocialRow() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    platform::Label* tip = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Login_Third_Tip")),
                                                     platform::Fonts::system(user_form_metrics::kLoginPageTipFont), theme.lightTitleColor, Qt::AlignCenter);
    addRow(tip, 20, 40);
    auto* row = new platform::View;
    const int count = int(std::size(kLoginSocialEntries));
    const int total = count * user_form_metrics::kSocialButton + (count - 1) * user_form_metrics::kSocialGap;
    for (int i = 0; i < count; ++i) {
        const LoginSocialEntry& entry = kLoginSocialEntries[i];
        auto* button = new platform::Button;
        button->setObjectName(QStringLiteral("social_") + QLatin1String(entry.method));
        button->setImage(platform::Images::named(QLatin1String(entry.image)));
        button->setBackgroundColor(theme.lightBackgroundColor);
        button->setCornerRadius(user_form_metrics::kSocialButton / 2.0);
        // The local shares its name with the namespace. Before "::" the language looks up only
        // namespaces, types and templates, so platform::ControlEvent below still resolves.
        const ThirdPlatform platform = entry.platform;
        addEvents(button, platform::ControlEvent::TouchUpInside,
                  platform::guarded(this, [this, platform](platform::Button*) { signInWithPlatform(platform); }));
        row->addSubview(button);
        // Left edge of a button, counted from the row's centre. If buttons were 40 wide with gaps
        // of 20, the total would be 160 and the edges would lie at -80, -20 and 40, which centres
        // the three.
        const int offset = -total / 2 + i * (user_form_metrics::kSocialButton + user_form_metrics::kSocialGap);
        ovrin_makeLayouts(button, [row, offset](platform::ConstraintMaker& make) {
            make.top().equalTo(row);
            make.width().height().equalTo(user_form_metrics::kSocialButton);
            make.left().equalTo(platform::anchors(row).centerX).offset(offset);
        });
        m_socialButtons.append(button);
    }
    addRow(row, user_form_metrics::kSocialButton, 16);
}

// Null for a platform without a table entry, and also before buildSocialRow has run, which is what
// the size test covers.
platform::Button* OVRINLoginViewControllerzqv::socialButton(ThirdPlatform platform) const {
    for (int i = 0; i < int(std::size(kLoginSocialEntries)); ++i)
        if (kLoginSocialEntries[i].platform == platform && i < m_socialButtons.size())
            return m_socialButtons[i];
    return nullptr;
}

// Neither input is cleared here; only their visibility changes. The button's title names the mode
// a tap leads to, not the current one: while the code shows, it reads Login_Use_Password.
void OVRINLoginViewControllerzqv::setUsesCode(bool usesCode) {
    m_usesCode = usesCode;
    m_passwordField->setHidden(usesCode);
    codeField()->setHidden(!usesCode);
    m_modeButton->setTitle(NSLocalizedString(usesCode ? QStringLiteral("Login_Use_Password")
                                                      : QStringLiteral("Login_Use_Code")));
    formChanged();
}

void OVRINLoginViewControllerzqv::submit() {
    const std::optional<QString> account = validatedAccount();
    if (!account)
        return;
    // Read now and captured, so the request and the logged method match the account as submitted,
    // even if the user switches the kind while the request runs.
    const AccountKind kind = accountKind();
    if (m_usesCode) {
        const QString code = codeField()->text().trimmed();
        runRequest(
            [kind, account, code](auto done) { OVRINUserNetServicezqv::ovrin_loginWithCode(kind, *account, code, done); },
            [this](const OVRINResponseResultzqv& result) {
                // Only password sign-ins name their kind.
                if (signInWithAnswer(result))
                    OVRINAnalyticszqv::logEvent(QStringLiteral("login"), {{QStringLiteral("method"), QStringLiteral("")}});
            });
        return;
    }
    // Not trimmed here, unlike the code: spaces at the ends count as part of a password.
    const QString password = m_passwordField->text();
    runRequest(
        [kind, account, password](auto done) {
            OVRINUserNetServicezqv::ovrin_loginWithPassword(kind, *account, password, done);
        },
        [this, kind](const OVRINResponseResultzqv& result) {
            if (signInWithAnswer(result))
                OVRINAnalyticszqv::logEvent(QStringLiteral("login"),
                                            {{QStringLiteral("method"), kind == AccountKind::Phone ? QStringLiteral("phone")
                                                                                                   : QStringLiteral("email")}});
        });
}

// Works in two steps: the provider hands over an ID token, then that token goes to the user
// service as the sign-in. A cancelled provider step ends silently, while a failed one shows the
// provider's text, or Net_Error if that is empty.
void OVRINLoginViewControllerzqv::signInWithPlatform(ThirdPlatform platform) {
    const LoginSocialEntry* entry = nullptr;
    for (const LoginSocialEntry& e : kLoginSocialEntries)
        if (e.platform == platform)
            entry = &e;
    // Holds for a platform that comes from a button, because the buttons are built from the same
    // table.
    Q_ASSERT(entry);
    const QString method = QLatin1String(entry->method);
    SocialSignIn::shared().authorize(
        entry->provider, [self = QPointer<OVRINLoginViewControllerzqv>(this), platform, method](
                             SocialSignIn::Outcome outcome, const SocialSignIn::Account& account, const QString& error) {
            // The QPointer turns null once the page is destroyed, so an answer that comes after
            // that is dropped before anything touches the page.
            if (!self || outcome == SocialSignIn::Outcome::Cancelled)
                return;
            if (outcome == SocialSignIn::Outcome::Failed) {
                self->showMessage(error.isEmpty() ? NSLocalizedString(QStringLiteral("Net_Error")) : error);
                return;
            }
            // Copied because account is a reference that need not outlive this callback, while the
            // request block may run later.
            const QString idToken = account.idToken;
            self->runRequest(
                [platform, idToken](auto done) { OVRINUserNetServicezqv::ovrin_loginWithThirdPlatform(platform, idToken, done); },
                [self, method](const OVRINResponseResultzqv& result) {
                    // Checked again, as the page can also go away while the request is running.
                    if (self && self->signInWithAnswer(result))
                        OVRINAnalyticszqv::logEvent(QStringLiteral("login"), {{QStringLiteral("method"), method}});
                });
        });
}
