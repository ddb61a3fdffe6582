#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

namespace platform {
class HttpClient;
class View;
}

// Stand-in for the sign-in side of the social share-and-login service (Google, Facebook,
// Apple). authorize() shows the service's own sheet over the key window, where the person
// names the account to use; the service then vouches for that account with an identity
// token, which the app hands to its back end. The service lives at the deployment's
// "socialSignInDomain" (the front domain when not set): GET /social/authorize with the
// platform, e-mail and name answers {idToken, uid, email, name} in the usual envelope.
class SocialSignIn {
public:
    enum class Provider { Google, Facebook, Apple };
    enum class Outcome { Success, Cancelled, Failed };
    struct Account {
        QString uid;
        QString idToken;
        QString email;
        QString name;
    };
    using Completion = std::function<void(Outcome outcome, const Account& account, const QString& error)>;

    static SocialSignIn& shared();
    ~SocialSignIn();

    // "GOOGLE", "FACEBOOK", "APPLE".
    static QString providerName(Provider provider);
    // Shows the sheet of the provider; the completion runs once, on the main thread. A
    // second call while a sheet is up cancels the first.
    void authorize(Provider provider, Completion completion);
    // The sheet on screen, or none.
    platform::View* sheet() const { return m_sheet.data(); }

private:
    SocialSignIn();
    void finish(Outcome outcome, const Account& account, const QString& error);
    void confirm(Provider provider, const QString& email, const QString& name);

    QPointer<platform::View> m_sheet;
    Completion m_completion;
    std::unique_ptr<platform::HttpClient> m_http;
};
