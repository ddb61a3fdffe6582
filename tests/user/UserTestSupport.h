#pragma once

#include "user/core/session/OVRINUserInfoSources.h"
#include "user/core/session/OVRINUserModelzqv.h"

// What the tests of the sign-in area share: one local back end per test program, the
// network layer and the session pointed at it as the app's start-up does, a fresh session
// (signed out) before each test, and calls that wait for their
// answer. Destinations are made unique per test, since the back end lives across tests.

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "foundation/network/OVRINNetworkConfig.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "foundation/util/KeyChainManager.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/Animations.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"
#include "ui/popup/KitNoticePresenter.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"
#include "user/core/session/OVRINUserSessionHooks.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace usertest {

class UserSandboxSuite : public ::testing::Test {
protected:
    // The requests the areas above the session install for its information refresh and
    // unread recount (copy trading, chat, the message centre, coupons), made here as
    // those areas' services make them.
    static void installUserInfoSources() {
        auto get = [](const char* path, OVRINModelClass model) {
            return [path, model](OVRINBaseNetServicezqv::Completion done) {
                return OVRINBaseNetServicezqv::doRequestWithUrl(
                    OVRINBaseNetServicezqv::appendPathWithSuffix(QString::fromLatin1(path)), {}, HttpMethod::Get,
                    model, std::move(done));
            };
        };
        auto& sources = OVRINUserInfoSources::shared();
        sources.geniusInfoMine = get("/follow/master/mine", OVRINModelClass::of<OVRINMyGeniusModelzqv>());
        sources.lastImUserInfo = get("/chat/lastImUserInfo", OVRINModelClass::of<OVRINChatImUserInfoModelzqv>());
        sources.unreadMessages = get("/front/message/unread", OVRINModelClass{});
        sources.couponsCanReceive = get("/redpackage/canReceive", OVRINModelClass{});
    }

    static void SetUpTestSuite() {
        s_sandbox = std::make_unique<testing_support::SandboxFixture>(QStringList{QStringLiteral("--no-market")});
        ASSERT_TRUE(s_sandbox->start()) << s_sandbox->errorOutput().toStdString();
    }
    static void TearDownTestSuite() { s_sandbox.reset(); }

    void SetUp() override {
        ASSERT_TRUE(s_sandbox && s_sandbox->isRunning());
        s_sandbox->useForDeployment();
        // Every test asks for its codes afresh: the codes an earlier test left unused do not
        // count against this one's device.
        s_sandbox->control("DELETE", QStringLiteral("user/code"));
        platform::Animations::setEnabled(false);
        OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("en"));
        OVRINNetworkConfig::resetGeneralDeviceInfoHeaderFiled();
        installUserInfoSources();
        auto& network = OVRINNetworkHooks::shared();
        network = OVRINNetworkHooks{};
        network.localizedString = [](const QString& key) { return NSLocalizedString(key); };
        ovrin_installUserSessionHooks();
        // The cores' notices show as in the app.
        kit::installNoticePresenter();
        OVRINUserManagerzqv::replaceSharedManager();
    }
    void TearDown() override {
        OVRINUserManagerzqv::replaceSharedManager();
        OVRINNetworkHooks::shared() = OVRINNetworkHooks{};
        platform::Animations::setEnabled(true);
    }

    static testing_support::SandboxFixture& sandbox() { return *s_sandbox; }
    static OVRINUserManagerzqv& session() { return OVRINUserManagerzqv::sharedManager(); }

    // A new session as at the next launch, once it has read the stored token back.
    static void relaunchSession() {
        OVRINUserManagerzqv::replaceSharedManager();
        bool restored = false;
        OVRINUserManagerzqv::restoreSession([&restored] { restored = true; });
        EXPECT_TRUE(testing_support::spinUntil([&restored] { return restored; }, 10000));
    }
    // The token the keychain holds, waited for.
    static QVariant storedToken() {
        auto answer = std::make_shared<std::optional<QVariant>>();
        KeyChainManager::load(OVRINUserManagerzqv::kTokenKeychainKey,
                              [answer](const QVariant& value) { *answer = value; });
        EXPECT_TRUE(testing_support::spinUntil([answer] { return answer->has_value(); }, 10000));
        return answer->value_or(QVariant());
    }

    // A phone ("44-7700xxxxxx") or e-mail address no other test uses.
    static QString newPhone() {
        return QStringLiteral("44-77%1").arg(QRandomGenerator::global()->bounded(10000000, 99999999));
    }
    static QString newEmail() {
        return QStringLiteral("trader%1@example.com").arg(QRandomGenerator::global()->bounded(10000000, 99999999));
    }

    // Runs a request and waits for its envelope.
    template <class Start>
    static OVRINResponseResultzqv await(Start start) {
        std::optional<OVRINResponseResultzqv> answer;
        start([&answer](const OVRINResponseResultzqv& result) { answer = result; });
        EXPECT_TRUE(testing_support::spinUntil([&] { return answer.has_value(); }, 10000));
        return answer.value_or(OVRINResponseResultzqv{});
    }
    // The code the back end last sent to the destination (its stand-in for SMS and e-mail).
    static QString lastCode(const QString& dest) {
        return sandbox().control("GET", QStringLiteral("user/code?dest=") + QString::fromLatin1(QUrl::toPercentEncoding(dest)))
            .toObject()
            .value(QStringLiteral("code"))
            .toString();
    }
    static QString sendCode(const QString& dest, AccountKind kind) {
        const OVRINResponseResultzqv sent =
            await([&](auto done) { OVRINUserNetServicezqv::sendCodeWithdest(dest, kind, {}, done); });
        EXPECT_EQ(sent.responseCode, 200) << sent.responseMessage.toStdString();
        return lastCode(dest);
    }
    // A code the signed-in user asks for, sent to the mobile their account is registered
    // with (the session's, unless given; the code sent at registration is forgotten first,
    // so no minute has to pass).
    static QString sendCodeToOwnMobile(QString mobile = QString()) {
        if (mobile.isEmpty())
            mobile = session().user() ? session().user()->mobile : QString();
        EXPECT_FALSE(mobile.isEmpty()) << "the signed-in user has no mobile";
        sandbox().control("DELETE", QStringLiteral("user/code?dest=") + QString::fromLatin1(QUrl::toPercentEncoding(mobile)));
        return sendCode(mobile, AccountKind::Phone);
    }
    // Registers an account through the user service and answers its token.
    static QString registerAccount(AccountKind kind, const QString& dest, const QString& password = QStringLiteral("Secret-123")) {
        const QString code = sendCode(dest, kind);
        const OVRINResponseResultzqv made = await(
            [&](auto done) { OVRINUserNetServicezqv::ovrin_registerWithAccount(kind, dest, code, password, done); });
        EXPECT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
        return made.responseJson().toString();
    }
    // Registers and signs the session in; waits until the user information has come.
    static QString signInNewUser(AccountKind kind, const QString& dest) {
        const QString token = registerAccount(kind, dest);
        session().onUpdateToken(token);
        EXPECT_TRUE(testing_support::spinUntil([] { return session().user() != nullptr; }));
        return token;
    }

    // Counts the posts of a notification while it lives.
    struct PostCounter {
        explicit PostCounter(const QString& name) : owner(std::make_unique<QObject>()) {
            platform::NotificationCenter::defaultCenter().addObserver(owner.get(), name,
                                                                      [this](const platform::Notification&) { ++count; });
        }
        std::unique_ptr<QObject> owner;
        int count = 0;
    };

    static inline std::unique_ptr<testing_support::SandboxFixture> s_sandbox;
};

} // namespace usertest
