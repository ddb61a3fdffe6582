#pragma once

// The app's own services, as a test signs a new user in through them against its back end:
// a request waited for, the code the back end "sent", an account registered and the session
// signed in with it.
//
//   const QString userId = testing_support::signInNewUser(sandbox, AccountKind::Email, email);

#include "tests/support/SandboxFixture.h"
#include "tests/support/TestSupport.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QJsonObject>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

namespace testing_support {

// Runs a request and waits for its envelope (an answer that never comes fails the test).
template <class Start>
OVRINResponseResultzqv awaitAnswer(Start start) {
    std::optional<OVRINResponseResultzqv> answer;
    start([&answer](const OVRINResponseResultzqv& result) { answer = result; });
    EXPECT_TRUE(spinUntil([&] { return answer.has_value(); }, 10000));
    return answer.value_or(OVRINResponseResultzqv{});
}

// The code the back end last sent to the phone or address (its stand-in for SMS and e-mail).
inline QString lastSentCode(const SandboxFixture& sandbox, const QString& dest) {
    return sandbox.control("GET", QStringLiteral("user/code?dest=") + QString::fromLatin1(QUrl::toPercentEncoding(dest)))
        .toObject()
        .value(QStringLiteral("code"))
        .toString();
}

// Registers a new account for the phone or address through the user service, with the code
// the back end sent, and signs the app's session in with it; waits for the user's
// information. The user's id; empty, with the failure, when a step did not go through.
inline QString signInNewUser(const SandboxFixture& sandbox, AccountKind kind, const QString& dest,
                             const QString& password = QStringLiteral("Secret-123")) {
    const OVRINResponseResultzqv sent =
        awaitAnswer([&](auto done) { OVRINUserNetServicezqv::sendCodeWithdest(dest, kind, {}, done); });
    EXPECT_EQ(sent.responseCode, 200) << sent.responseMessage.toStdString();
    if (sent.responseCode != 200)
        return {};
    const QString code = lastSentCode(sandbox, dest);
    const OVRINResponseResultzqv made = awaitAnswer(
        [&](auto done) { OVRINUserNetServicezqv::ovrin_registerWithAccount(kind, dest, code, password, done); });
    EXPECT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
    if (made.responseCode != 200)
        return {};
    OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
    session.onUpdateToken(made.responseJson().toString());
    EXPECT_TRUE(spinUntil([&session] { return session.user() != nullptr; }));
    return session.user() ? session.user()->userId : QString();
}

} // namespace testing_support
