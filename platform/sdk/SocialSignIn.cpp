#include "platform/sdk/SocialSignIn.h"

#include "platform/core/DeploymentConfig.h"
#include "platform/network/HttpClient.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/overlay/OverlayLayer.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int kSocialSheetWidth = 320;
constexpr int kSocialSheetHeight = 290;
constexpr int kSocialSheetInset = 20;

QString socialDisplayName(SocialSignIn::Provider provider) {
    switch (provider) {
    case SocialSignIn::Provider::Google:
        return QStringLiteral("Google");
    case SocialSignIn::Provider::Facebook:
        return QStringLiteral("Facebook");
    case SocialSignIn::Provider::Apple:
        return QStringLiteral("Apple");
    }
    return {};
}

QString socialServiceDomain() {
    const QString own = platform::DeploymentConfig::string(QStringLiteral("socialSignInDomain"));
    return own.isEmpty() ? platform::DeploymentConfig::string(QStringLiteral("frontDomain")) : own;
}

} // namespace

SocialSignIn& SocialSignIn::shared() {
    static SocialSignIn signIn;
    return signIn;
}

SocialSignIn::SocialSignIn() = default;
SocialSignIn::~SocialSignIn() = default;

QString SocialSignIn::providerName(Provider provider) { return socialDisplayName(provider).toUpper(); }

void SocialSignIn::authorize(Provider provider, Completion completion) {
    if (m_sheet)
        finish(Outcome::Cancelled, {}, {});
    m_completion = std::move(completion);
    platform::Window* window = platform::Window::keyWindow();
    if (!window) {
        finish(Outcome::Failed, {}, QStringLiteral("no window to show the sign-in in"));
        return;
    }

    // A dimmed cover with the service's card in the middle.
    auto* cover = new platform::View;
    cover->setObjectName(QStringLiteral("socialSignInSheet"));
    cover->setBackgroundColor(QColor(0, 0, 0, 110));
    cover->setGeometry(window->rect());
    auto* card = new platform::View(cover);
    card->setBackgroundColor(Qt::white);
    card->setCornerRadius(12);
    card->setGeometry((window->width() - kSocialSheetWidth) / 2, (window->height() - kSocialSheetHeight) / 2,
                      kSocialSheetWidth, kSocialSheetHeight);
    const int inner = kSocialSheetWidth - 2 * kSocialSheetInset;

    auto* title = new platform::Label(QStringLiteral("Sign in with %1").arg(socialDisplayName(provider)), card);
    title->setFont(platform::Fonts::system(18, platform::FontWeight::Semibold));
    title->setGeometry(kSocialSheetInset, 20, inner, 26);
    auto* note = new platform::Label(QStringLiteral("Choose the %1 account to continue with.").arg(socialDisplayName(provider)), card);
    note->setObjectName(QStringLiteral("socialNoteLabel"));
    note->setFont(platform::Fonts::system(13));
    note->setTextColor(QColor(0x6B, 0x6B, 0x6B));
    note->setGeometry(kSocialSheetInset, 50, inner, 20);

    auto makeField = [&](const QString& name, const QString& placeholder, int top) {
        auto* field = new platform::TextField(card);
        field->setObjectName(name);
        field->setPlaceholder(placeholder);
        field->setFont(platform::Fonts::system(15));
        field->setBackgroundColor(QColor(0xF4, 0xF4, 0xF4));
        field->setCornerRadius(6);
        field->setGeometry(kSocialSheetInset, top, inner, 40);
        auto* inset = new platform::View;
        inset->resize(10, 40);
        field->setLeftView(inset);
        field->setLeftViewMode(platform::FieldViewMode::Always);
        return field;
    };
    platform::TextField* email = makeField(QStringLiteral("socialEmailField"), QStringLiteral("Email"), 84);
    email->setKeyboardType(platform::KeyboardType::EmailAddress);
    platform::TextField* name = makeField(QStringLiteral("socialNameField"), QStringLiteral("Name (optional)"), 134);

    auto* cancel = new platform::Button(QStringLiteral("Cancel"), card);
    cancel->setObjectName(QStringLiteral("socialCancelButton"));
    cancel->setTitleColor(QColor(0x6B, 0x6B, 0x6B));
    cancel->setGeometry(kSocialSheetInset, 220, inner / 2 - 6, 44);
    auto* go = new platform::Button(QStringLiteral("Continue"), card);
    go->setObjectName(QStringLiteral("socialContinueButton"));
    go->setTitleColor(Qt::white);
    go->setBackgroundColor(QColor(0x1A, 0x73, 0xE8), platform::ControlState::Normal);
    go->setCornerRadius(6);
    go->setGeometry(kSocialSheetInset + inner / 2 + 6, 220, inner / 2 - 6, 44);

    cancel->addAction(platform::ControlEvent::TouchUpInside, [this] { finish(Outcome::Cancelled, {}, {}); });
    go->addAction(platform::ControlEvent::TouchUpInside, [this, provider, email, name] {
        confirm(provider, email->text().trimmed(), name->text().trimmed());
    });
    // Put on screen once built, so that every part shows with it.
    window->overlayLayer()->addSubview(cover);
    m_sheet = cover;
}

void SocialSignIn::confirm(Provider provider, const QString& email, const QString& name) {
    if (!m_http)
        m_http = std::make_unique<platform::HttpClient>();
    platform::HttpRequest request;
    request.url = QUrl(socialServiceDomain() + QStringLiteral("/social/authorize"));
    request.parameters = {{QStringLiteral("platform"), providerName(provider)},
                          {QStringLiteral("email"), email},
                          {QStringLiteral("name"), name}};
    if (m_sheet)
        m_sheet->setEnabled(false);
    m_http->send(request, [this](const platform::HttpResponse& response) {
        const QJsonObject envelope = QJsonDocument::fromJson(response.body).object();
        const QJsonObject data = envelope.value(QStringLiteral("data")).toObject();
        if (!response.isSuccess()) {
            finish(Outcome::Failed, {}, response.errorString);
            return;
        }
        if (envelope.value(QStringLiteral("code")).toInt() != 200 || data.value(QStringLiteral("idToken")).toString().isEmpty()) {
            // The service's own sheet stays, telling what it did not accept.
            if (m_sheet) {
                m_sheet->setEnabled(true);
                if (auto* note = m_sheet->findChild<platform::Label*>(QStringLiteral("socialNoteLabel"))) {
                    note->setText(envelope.value(QStringLiteral("msg")).toString());
                    note->setTextColor(QColor(0xD9, 0x30, 0x25));
                }
            }
            return;
        }
        finish(Outcome::Success,
               {data.value(QStringLiteral("uid")).toString(), data.value(QStringLiteral("idToken")).toString(),
                data.value(QStringLiteral("email")).toString(), data.value(QStringLiteral("name")).toString()},
               {});
    });
}

void SocialSignIn::finish(Outcome outcome, const Account& account, const QString& error) {
    if (m_sheet)
        m_sheet->deleteLater();
    m_sheet.clear();
    Completion completion = std::move(m_completion);
    m_completion = {};
    if (completion)
        completion(outcome, account, error);
}
