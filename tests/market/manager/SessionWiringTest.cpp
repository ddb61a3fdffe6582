// The market data core driven by the real user session: signing in and out moves the watch
// list and the market socket's trade-result topic with the user.

#include "services/cache/OVRINCacheManager.h"
#include "foundation/socket/OVRINWebSocketzqv.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "platform/core/AppState.h"
#include "market/MarketTestSupport.h"
#include "tests/user/UserTestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

using testing_support::spinUntil;

namespace {

class MarketSession : public usertest::UserSandboxSuite {
protected:
    void SetUp() override {
        UserSandboxSuite::SetUp();
        platform::AppState::shared().becomeActive();
        OVRINCacheManager::sharedManager().dropHeldValues();
    }
    void TearDown() override {
        OVRINQuotationSocketzqv::resetSharedInstance();
        OVRINQuotationManagerzqv::resetSharedInstance();
        OVRINCacheManager::sharedManager().dropHeldValues();
        UserSandboxSuite::TearDown();
    }
    // The users the server's market connections act for ("" for an anonymous one).
    static QStringList marketUsers() {
        QStringList users;
        for (const QJsonValue& connection : sandbox().sessions(QStringLiteral("/webSocket/market")))
            users.append(connection.toObject().value("userId").toString());
        return users;
    }
    static QStringList tradeTopics() {
        return markettest::marketSubscriptions(sandbox()).filter(QRegularExpression("^/topic/login_"));
    }
};

} // namespace

TEST_F(MarketSession, SignInAndOutMoveTheWatchListAndTheTradeTopic) {
    OVRINQuotationManagerzqv& manager = OVRINQuotationManagerzqv::sharedInstance();
    OVRINQuotationSocketzqv& socket = OVRINQuotationSocketzqv::sharedInstance();
    manager.config();
    socket.connect();
    ASSERT_TRUE(spinUntil([&] { return socket.priceStream().isSubscribed() && manager.categorySymbolList().size() == 6; }));
    EXPECT_TRUE(tradeTopics().isEmpty());

    signInNewUser(AccountKind::Email, newEmail());
    const QString userId = session().user()->userId;
    ASSERT_FALSE(userId.isEmpty());
    ASSERT_TRUE(spinUntil([&] { return tradeTopics() == QStringList{"/topic/login_" + userId}; }));
    EXPECT_EQ(marketUsers(), QStringList{userId}) << "the socket acts for the signed-in user";

    // A refreshed token: the socket connects again with the new one.
    const QString first = session().token();
    OVRINUserManagerzqv::refreshToken();
    ASSERT_TRUE(spinUntil([&] { return session().token() != first; }));
    const OVRINWebSocketzqv::Headers fresh{{"Authorization", "Bearer " + session().token()}};
    ASSERT_TRUE(spinUntil([&] {
        return socket.webSocket()->socketHeaderDic() == fresh && socket.connected()
               && tradeTopics() == QStringList{"/topic/login_" + userId} && marketUsers() == QStringList{userId};
    }));

    bool saved = false;
    manager.addWatch("NVDA", [&](bool ok) { saved = ok; });
    ASSERT_TRUE(spinUntil([&] { return saved; }));
    QStringList stored;
    for (const QJsonValue& code : sandbox().control("GET", "market/watchlist?userId=" + userId).toArray())
        stored.append(code.toString());
    EXPECT_EQ(stored.last(), "NVDA") << "kept for the signed-in user";

    session().logout();
    EXPECT_TRUE(manager.watchList().isEmpty()) << "signing out empties the list at once";
    ASSERT_TRUE(spinUntil([] { return tradeTopics().isEmpty() && marketUsers() == QStringList{""}; }));
    ASSERT_TRUE(spinUntil([&] { return !manager.watchList().isEmpty(); }));
    EXPECT_FALSE(manager.isWatchedWithSymbolCode("NVDA")) << "someone signed out sees the default list";
}
