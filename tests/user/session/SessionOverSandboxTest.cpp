// The user session against the local back end: sign-in and sign-out, the token kept in the
// keychain only, the refresh of the user information, the unread counters, and a session
// the server ends.

#include "services/cache/OVRINCacheManager.h"
#include "config/ConfigNotifications.h"
#include "foundation/network/ZQHNetWorkManager.h"
#include "foundation/util/KeyChainManager.h"
#include "platform/core/Log.h"
#include "platform/core/UserDefaults.h"
#include "platform/sdk/CustomerChatWidget.h"
#include "tests/user/UserTestSupport.h"
#include "user/core/session/UserCaches.h"

#include <QFile>
#include <QDirIterator>

namespace {

using usertest::UserSandboxSuite;

class Session : public UserSandboxSuite {};

// A listener of the session that counts its calls.
class UnreadListener : public QObject, public QZRUserManagerDelegate {
public:
    void ovrin_userManagerOnUnReadMessageCountChanged() override { ++calls; }
    int calls = 0;
};

// Every file under the data folder (user defaults, caches) that holds the text.
QStringList filesHolding(const QString& text) {
    QStringList found;
    QDirIterator it(testing_support::testDataDir(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            found.append(file.fileName());
    }
    return found;
}

} // namespace

TEST_F(Session, SignInKeepsTheTokenInTheKeychainOnlyAndAnnouncesItOnce) {
    PostCounter login(kUserLoginStateChangeNotification);
    PostCounter info(kUserInfoChangeNotification);
    bool signedInWhenAnnounced = false;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(&observer, kUserLoginStateChangeNotification,
                                                              [&](const platform::Notification&) {
                                                                  signedInWhenAnnounced = session().isLogin();
                                                              });
    const QString phone = newPhone();
    const QString token = signInNewUser(AccountKind::Phone, phone);

    EXPECT_TRUE(session().isLogin());
    EXPECT_EQ(session().token(), token);
    EXPECT_EQ(login.count, 1);
    EXPECT_TRUE(signedInWhenAnnounced);
    EXPECT_GE(info.count, 1);
    ASSERT_TRUE(session().user());
    EXPECT_EQ(session().user()->mobile, phone);
    EXPECT_FALSE(session().user()->userId.isEmpty());
    EXPECT_EQ(storedToken().toString(), token);
    platform::UserDefaults::standard().synchronize();
    EXPECT_TRUE(filesHolding(token).isEmpty()) << filesHolding(token).join(' ').toStdString();

    // A new token of the same user is no new sign-in.
    const OVRINResponseResultzqv refreshed =
        await([](auto done) { OVRINUserNetServicezqv::ovrin_refreshTokenWithCompletionBlock(done); });
    ASSERT_EQ(refreshed.responseCode, 200);
    session().onUpdateToken(refreshed.responseJson().toString());
    EXPECT_EQ(login.count, 1);
    EXPECT_EQ(storedToken().toString(), refreshed.responseJson().toString());
}

TEST_F(Session, ARestartReadsTheTokenBackFromTheKeychainAndTheUserFromTheCache) {
    const QString token = signInNewUser(AccountKind::Email, newEmail());
    const QString userId = session().user()->userId;

    relaunchSession();
    EXPECT_TRUE(session().isLogin());
    EXPECT_EQ(session().token(), token);
    ASSERT_TRUE(session().user());
    EXPECT_EQ(session().user()->userId, userId);

    // The restored token is one the back end still knows.
    const OVRINResponseResultzqv info = await([](auto done) {
        OVRINUserNetServicezqv::ovrin_getUserInfoWithModelClass(OVRINModelClass::of<OVRINUserModelzqv>(), done);
    });
    EXPECT_EQ(info.responseCode, 200);
}

TEST_F(Session, AStoredProfileWithoutItsTokenIsNoSession) {
    signInNewUser(AccountKind::Phone, newPhone());
    // The keychain kept nothing (no secret service last run), the profile cache did.
    KeyChainManager::delete_(OVRINUserManagerzqv::kTokenKeychainKey);
    relaunchSession();
    EXPECT_FALSE(session().isLogin());
    EXPECT_FALSE(session().user());
    EXPECT_FALSE(platform::UserDefaults::standard()
                     .object(OVRINCacheManager::keyForType(OVRINCacheType::OVRINCacheTypeMineUserInfo))
                     .isValid());
}

// At launch the first screen is made before the keychain has answered: the mark in the
// defaults (or, in a store of an older build without it, the cached profile) says whether a
// token is kept; the keychain's answer then confirms it, signs in, or ends the session.
TEST_F(Session, TheStoredMarkTellsTheFirstScreenWhoIsSignedInUntilTheKeychainAnswers) {
    enum class Mark { Absent, Kept, NoneKept };
    struct Case {
        const char* name;
        Mark mark;
        bool tokenKept;
        bool profileKept;
        bool signedInBefore;   // what the first screen sees
        bool signedInAfter;    // once the keychain answered
        int loginPosts;
    };
    const Case cases[] = {
        {"marked, token kept", Mark::Kept, true, true, true, true, 0},
        {"marked, profile not yet fetched", Mark::Kept, true, false, true, true, 0},
        {"marked, keyring lost", Mark::Kept, false, true, true, false, 1},
        {"marked, keyring lost, no profile", Mark::Kept, false, false, true, false, 1},
        {"older store, token kept", Mark::Absent, true, true, true, true, 0},
        {"older store without profile, token kept", Mark::Absent, true, false, false, true, 1},
        {"older store, keyring lost", Mark::Absent, false, true, true, false, 1},
        {"signed out", Mark::NoneKept, false, false, false, false, 0},
    };
    auto& defaults = platform::UserDefaults::standard();
    const QString& markKey = OVRINUserManagerzqv::kTokenStoredKey;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString token = signInNewUser(AccountKind::Phone, newPhone());
        ASSERT_TRUE(defaults.boolean(markKey));
        const QString userId = session().user()->userId;
        if (!c.tokenKept)
            KeyChainManager::delete_(OVRINUserManagerzqv::kTokenKeychainKey);
        if (!c.profileKept)
            OVRINCacheManager::sharedManager().set(kMineUserInfoCache, nullptr);
        if (c.mark == Mark::Absent)
            defaults.remove(markKey);
        if (c.mark == Mark::NoneKept) {
            session().logout();
            EXPECT_FALSE(defaults.boolean(markKey));
            EXPECT_TRUE(defaults.contains(markKey));
        }

        OVRINUserManagerzqv::replaceSharedManager();
        PostCounter login(kUserLoginStateChangeNotification);
        bool restored = false;
        OVRINUserManagerzqv::restoreSession([&restored] { restored = true; });
        EXPECT_EQ(session().isLogin(), c.signedInBefore);
        EXPECT_TRUE(session().token().isEmpty());   // not known before the keychain answered
        ASSERT_TRUE(testing_support::spinUntil([&restored] { return restored; }, 10000));

        EXPECT_EQ(session().isLogin(), c.signedInAfter);
        EXPECT_EQ(session().token(), c.signedInAfter ? token : QString());
        EXPECT_EQ(login.count, c.loginPosts);
        EXPECT_EQ(defaults.boolean(markKey), c.signedInAfter);
        EXPECT_TRUE(defaults.contains(markKey));
        if (c.signedInAfter && c.profileKept) {
            ASSERT_TRUE(session().user());
            EXPECT_EQ(session().user()->userId, userId);
        } else if (!c.signedInAfter) {
            // The session ended: its profile, cached or not, and its mark are gone.
            EXPECT_FALSE(session().user());
            EXPECT_FALSE(storedToken().isValid());
        }
        session().logout();
    }
}

TEST_F(Session, SignOutClearsTokenUserCacheAndBadgeBeforeItIsAnnounced) {
    signInNewUser(AccountKind::Phone, newPhone());
    platform::UserDefaults::standard().set(kSetEmailOrMobileBadgeKey, true);
    UnreadListener listener;
    session().addDelegate(&listener);

    QStringList order;
    QObject observer;
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(&observer, kUserInfoChangeNotification, [&](const platform::Notification&) { order << "info"; });
    center.addObserver(&observer, kUserLoginStateChangeNotification, [&](const platform::Notification&) {
        order << "login";
        // Observers find the session already cleared.
        EXPECT_FALSE(session().isLogin());
        EXPECT_TRUE(session().token().isEmpty());
        EXPECT_FALSE(session().user());
        EXPECT_FALSE(storedToken().isValid());
    });
    session().logout();

    EXPECT_EQ(order, QStringList({"info", "login"}));
    EXPECT_FALSE(platform::UserDefaults::standard().object(kSetEmailOrMobileBadgeKey).isValid());
    EXPECT_FALSE(platform::UserDefaults::standard()
                     .object(OVRINCacheManager::keyForType(OVRINCacheType::OVRINCacheTypeMineUserInfo))
                     .isValid());
    EXPECT_EQ(session().unReadMessageCount(), 0);
    EXPECT_TRUE(testing_support::spinUntil([&] { return listener.calls > 0; }));

    // A later launch starts signed out.
    relaunchSession();
    EXPECT_FALSE(session().isLogin());
    EXPECT_FALSE(session().user());
}

TEST_F(Session, ATokenTheServerEndedSignsOutOnceWhateverNumberOfRequestsFail) {
    signInNewUser(AccountKind::Phone, newPhone());
    const QString userId = session().user()->userId;
    // Counted from before the revocation: a request the sign-in started may still be on its
    // way and be the first one refused.
    PostCounter login(kUserLoginStateChangeNotification);
    ASSERT_TRUE(sandbox().control("POST", "user/revoke", {{"userId", userId}}).isNull());

    int answered = 0;
    for (int i = 0; i < 3; ++i)
        OVRINUserNetServicezqv::ovrin_getUserInfoWithModelClass({}, [&](const OVRINResponseResultzqv& result) {
            EXPECT_EQ(result.responseCode, 401);
            // The session is already over when the caller hears of the refusal.
            EXPECT_FALSE(session().isLogin());
            ++answered;
        });
    ASSERT_TRUE(testing_support::spinUntil([&] { return answered == 3; }));
    EXPECT_EQ(login.count, 1);
    EXPECT_FALSE(session().isLogin());
    EXPECT_FALSE(storedToken().isValid());
}

TEST_F(Session, TheStartUpRefreshReplacesTheTokenAndTheOldOneStaysUsableForAWhile) {
    const QString old = signInNewUser(AccountKind::Email, newEmail());
    PostCounter login(kUserLoginStateChangeNotification);
    OVRINUserManagerzqv::refreshToken();
    ASSERT_TRUE(testing_support::spinUntil([&] { return session().token() != old; }));
    EXPECT_TRUE(session().isLogin());
    EXPECT_EQ(login.count, 0);
    EXPECT_EQ(storedToken().toString(), session().token());

    // A request still on its way with the old token passes.
    const QString fresh = session().token();
    OVRINNetworkHooks::shared().token = [old] { return old; };
    const OVRINResponseResultzqv withOld = await([](auto done) {
        OVRINUserNetServicezqv::ovrin_getUserInfoWithModelClass({}, done);
    });
    EXPECT_EQ(withOld.responseCode, 200);
    EXPECT_EQ(session().token(), fresh);
}

TEST_F(Session, ATokenRefreshAnsweredAfterASignOutDoesNotSignBackIn) {
    signInNewUser(AccountKind::Phone, newPhone());
    PostCounter login(kUserLoginStateChangeNotification);
    sandbox().control("DELETE", "api/requests");
    OVRINUserManagerzqv::refreshToken();
    session().logout();
    // Wait for the refresh's answer: the back end saw it, and the main loop delivered it.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        for (const QJsonValue& request : sandbox().control("GET", "api/requests").toArray())
            if (request.toObject().value("path").toString() == "/user/token/refresh")
                return true;
        return false;
    }));
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_FALSE(session().isLogin());
    EXPECT_EQ(login.count, 1);
    EXPECT_FALSE(storedToken().isValid());
}

TEST_F(Session, ARefreshSignedOutMeanwhileLeavesNoUserBehind) {
    signInNewUser(AccountKind::Phone, newPhone());
    std::optional<bool> success;
    OVRINUserManagerzqv::UserPtr given;
    OVRINUserManagerzqv::ovrin_updateUserInfoOnCompletionBlock([&](const OVRINUserManagerzqv::UserPtr& user, bool ok) {
        given = user;
        success = ok;
    });
    session().logout();
    ASSERT_TRUE(testing_support::spinUntil([&] { return success.has_value(); }));
    EXPECT_FALSE(*success);
    EXPECT_FALSE(given);
    EXPECT_FALSE(session().user());
    EXPECT_FALSE(platform::UserDefaults::standard()
                     .object(OVRINCacheManager::keyForType(OVRINCacheType::OVRINCacheTypeMineUserInfo))
                     .isValid());

    // Signed out from the start: at once, none and false.
    success.reset();
    OVRINUserManagerzqv::ovrin_updateUserInfoOnCompletionBlock([&](const OVRINUserManagerzqv::UserPtr& user, bool ok) {
        EXPECT_FALSE(user);
        success = ok;
    });
    ASSERT_TRUE(success.has_value());
    EXPECT_FALSE(*success);
}

TEST_F(Session, TheUserRefreshAppliesVipInSecondsGeniusFlagsAndKeepsTheSameUserForCallers) {
    signInNewUser(AccountKind::Phone, newPhone());
    const QString userId = session().user()->userId;
    const double trialEndMs = double(QDateTime::currentMSecsSinceEpoch() + 3600 * 1000);
    ASSERT_TRUE(sandbox().control("POST", "user/vip", {{"userId", userId}, {"vip", false}, {"trial", true},
                                                        {"trialEndTime", trialEndMs}})
                    .isNull());
    PostCounter info(kUserInfoChangeNotification);
    std::optional<bool> success;
    OVRINUserManagerzqv::UserPtr given;
    OVRINUserManagerzqv::ovrin_updateUserInfoOnCompletionBlock([&](const OVRINUserManagerzqv::UserPtr& user, bool ok) {
        given = user;
        success = ok;
    });
    ASSERT_TRUE(testing_support::spinUntil([&] { return success.has_value(); }));
    ASSERT_TRUE(*success);
    ASSERT_TRUE(given);
    EXPECT_EQ(given, session().user());
    EXPECT_EQ(info.count, 1);
    EXPECT_TRUE(given->trial);
    EXPECT_NEAR(given->trialEndTime, trialEndMs / 1000.0, 0.001);
    EXPECT_TRUE(given->u_trail());
    ASSERT_TRUE(given->geniusInfo);
    EXPECT_FALSE(given->master());
    // The refresh brought the IM identity the chat server keeps for the user, with a
    // member's permissions.
    const qint64 identity =
        qint64(sandbox().control("GET", "chat/identity?userId=" + userId).toObject().value("imUserId").toDouble());
    ASSERT_NE(identity, 0);
    EXPECT_EQ(session().imUserId(), QString::number(identity));
    EXPECT_TRUE(session().support(0));
    EXPECT_FALSE(session().support(3)) << "switching IM accounts is for staff";

    // The cached form carries the derived flags and reads back as the same user.
    const QString cached = platform::UserDefaults::standard()
                               .object(OVRINCacheManager::keyForType(OVRINCacheType::OVRINCacheTypeMineUserInfo))
                               .toString();
    const QJsonObject json = QJsonDocument::fromJson(cached.toUtf8()).object();
    EXPECT_EQ(json.value("id").toString(), userId);
    EXPECT_TRUE(json.value("u_trail").toBool());
    EXPECT_FALSE(json.value("master").toBool());
}

TEST_F(Session, UnreadRecountTellsListenersAndCountsTheCustomerChat) {
    signInNewUser(AccountKind::Email, newEmail());
    UnreadListener listener;
    session().addDelegate(&listener);
    CustomerChatWidget::shared().markAllRead();
    CustomerChatWidget::shared().deliverMessage();
    session().ovrin_checkHasUnReadMessageAndNotice();
    ASSERT_TRUE(testing_support::spinUntil([&] { return listener.calls > 0; }));
    // The counts come back one by one; the coupons' answer may be the last.
    ASSERT_TRUE(testing_support::spinUntil([&] { return session().unReceivedCouponsCount() == 1; }))
        << "the new user's welcome cashback can be claimed";
    EXPECT_EQ(session().unReadServiceCount(), 1);
    EXPECT_EQ(session().unReadMessageCount(), 0);
    EXPECT_EQ(session().unreadSum(), 2);

    const int before = listener.calls;
    session().ovrin_updateUnReadMessageCount(1);
    ASSERT_TRUE(testing_support::spinUntil([&] { return listener.calls > before; }));
    EXPECT_EQ(session().unreadSum(), 3);

    // Signed out, nothing of that user's counts is left to show on the Me tab.
    const int beforeSignOut = listener.calls;
    session().logout();
    EXPECT_TRUE(testing_support::spinUntil([&] { return listener.calls > beforeSignOut; }));
    EXPECT_EQ(session().unreadSum(), 0);
    EXPECT_EQ(session().unReceivedCouponsCount(), 0);
    EXPECT_EQ(session().unReadServiceCount(), 0);

    // The next user on the device counts none of the last one's customer-chat messages.
    signInNewUser(AccountKind::Email, newEmail());
    ASSERT_TRUE(testing_support::spinUntil([&] { return session().unReceivedCouponsCount() == 1; }))
        << "the next user's counts came";
    EXPECT_EQ(session().unReadServiceCount(), 0);
    EXPECT_EQ(session().unreadSum(), 1);
    CustomerChatWidget::shared().markAllRead();
}

namespace {
QStringList& capturedLogLines() {
    static QStringList lines;
    return lines;
}
} // namespace

TEST_F(Session, PasswordsCodesAndTokensTravelOnlyInTheEncryptedBodyAndNeverReachTheLog) {
    capturedLogLines().clear();
    platform::Log::setSink([](const QString& line) { capturedLogLines().append(line); });
    OVRINBaseNetServicezqv::load();
    ZQHNetWorkManager::sharedInstance().setLogEnable(true);
    const QString email = newEmail();
    const QString code = sendCode(email, AccountKind::Email);
    const OVRINResponseResultzqv made = await([&](auto done) {
        OVRINUserNetServicezqv::ovrin_registerWithAccount(AccountKind::Email, email, code, QStringLiteral("Hidden-pass-42"), done);
    });
    ASSERT_EQ(made.responseCode, 200);
    const QString token = made.responseJson().toString();
    session().onUpdateToken(token);
    ASSERT_TRUE(testing_support::spinUntil([] { return session().user() != nullptr; }));
    session().logout();
    ZQHNetWorkManager::sharedInstance().setLogEnable(false);
    platform::Log::setSink(nullptr);

    EXPECT_FALSE(capturedLogLines().isEmpty());   // the requests were logged, by path
    for (const QString& line : capturedLogLines()) {
        EXPECT_FALSE(line.contains(QStringLiteral("Hidden-pass-42"))) << line.toStdString();
        EXPECT_FALSE(line.contains(token)) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("code=") + code)) << line.toStdString();
    }
    // The back end received the registration encrypted.
    bool seen = false;
    for (const QJsonValue& request : sandbox().control("GET", "api/requests").toArray()) {
        const QJsonObject entry = request.toObject();
        if (entry.value("path").toString() != "/user/register")
            continue;
        seen = true;
        EXPECT_TRUE(entry.value("encrypted").toBool());
        EXPECT_EQ(entry.value("params").toObject().value("password").toString(), "(hidden)");
    }
    EXPECT_TRUE(seen);
}
