/*
 * Runs OVRINQuotationManagerzqv against a sandbox server and checks how its category list and
 * watch list are loaded, cached, changed and shared. The manager starts from the caches, then
 * replaces both lists with the server's answers and stores them. An edit of the watch list shows
 * at once and is taken back if the server refuses it. Answers arrive through the event loop, so
 * what is checked right after a call is its immediate effect, and what follows spinUntil() is the
 * effect of the answer. Listeners learn of changes through kWatchListChangedNotification, which
 * the fixture counts.
 */
#include "services/cache/OVRINCacheManager.h"
#include "market/core/manager/MarketCaches.h"
#include "config/ConfigHooks.h"
#include "config/ConfigNotifications.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/core/manager/OVRINQuotationNetService.h"
#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressHUD.h"
#include "market/MarketTestSupport.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using testing_support::SandboxFixture;
using testing_support::spinFor;
using testing_support::spinUntil;

namespace {

using markettest::codesOf;

// The list the sandbox serves when nobody is signed in, and to a user who has saved none. The
// order matters, because the tests compare it whole.
const QStringList kDefaultWatchList{"EURUSD", "XAUUSD", "USOIL", "US30", "AAPL", "BTCUSD"};

// Ties the login state to one string: the token hook returns m_token, and isLogin is true while it
// is not empty. Changing m_token alone tells the manager nothing. A test must also post the login
// notification or call a method that loads.
class QuotationManager : public markettest::MarketSandboxSuite<kittest::KitScreenFixture> {
protected:
    void SetUp() override {
        kittest::KitScreenFixture::SetUp();
        ASSERT_TRUE(sandbox().reset());
        // Clears the sandbox's request log, so requestsTo() counts only what this test causes.
        sandbox().control("DELETE", QStringLiteral("api/requests"));
        sandbox().useForDeployment();
        OVRINCacheManager::sharedManager().dropHeldValues();
        OVRINNetworkHooks::shared().token = [this] { return m_token; };
        ConfigHooks::shared().isLogin = [this] { return !m_token.isEmpty(); };
        platform::NotificationCenter::defaultCenter().addObserver(
            &m_observer, kWatchListChangedNotification, [this](const platform::Notification&) { ++m_changes; });
    }
    void TearDown() override {
        // Goes first, so that nothing done while the manager is taken down is counted. The manager
        // is then reset to give the next test a new one that has loaded nothing.
        platform::NotificationCenter::defaultCenter().removeObserver(&m_observer);
        OVRINQuotationManagerzqv::resetSharedInstance();
        OVRINCacheManager::sharedManager().dropHeldValues();
        // This hook and isLogin capture the fixture object, which is destroyed after the test.
        // They must not stay installed.
        OVRINNetworkHooks::shared().token = nullptr;
        ConfigHooks::shared() = ConfigHooks{};
        kittest::KitScreenFixture::TearDown();
    }

    static OVRINQuotationManagerzqv& manager() { return OVRINQuotationManagerzqv::sharedInstance(); }

    void signIn(const QString& userId) {
        m_token = sandbox().control("POST", QStringLiteral("api/session"), {{"userId", userId}}).toObject().value("token").toString();
        // An ASSERT inside a helper returns from the helper only. The calling test goes on even if
        // no token came.
        ASSERT_FALSE(m_token.isEmpty());
    }
    // The API requests of a path the sandbox saw.
    static int requestsTo(const QString& path) {
        int count = 0;
        for (const QJsonValue& r : sandbox().control("GET", QStringLiteral("api/requests")).toArray())
            count += r.toObject().value("path").toString() == path;
        return count;
    }
    // Asks the sandbox directly, so it shows what the server has stored, whatever the manager
    // believes.
    static QStringList storedWatchList(const QString& userId) {
        QStringList codes;
        for (const QJsonValue& c : sandbox().control("GET", QStringLiteral("market/watchlist?userId=") + userId).toArray())
            codes.append(c.toString());
        return codes;
    }
    // Asks for the category list and waits for the answer. It returns true on a failed load too,
    // since the manager answers then as well. Adding a symbol needs this first, because codes are
    // looked up in the categories.
    bool loaded() {
        bool done = false;
        manager().ovrin_syncMarketSymbolListOnCompletionBlock([&](const auto&) { done = true; });
        return spinUntil([&] { return done; });
    }
    // The message the HUD over the window shows, if any.
    QString hudMessage() const {
        // Returns the first text that is not empty, so a HUD without a message does not hide
        // another one that has it.
        for (platform::ProgressHUD* hud : window->findChildren<platform::ProgressHUD*>())
            if (hud->label() && !hud->label()->text().isEmpty())
                return hud->label()->text();
        return QString();
    }

    QString m_token;
    QObject m_observer;
    int m_changes = 0;
};

} // namespace

TEST_F(QuotationManager, StartsFromTheCachesThenTakesTheServersListsAndCachesThem) {
    auto cached = std::make_shared<OVRINSymbolModelzqv>();
    // The server has no such symbol, so finding it later proves that the lists came from the
    // caches.
    cached->symbolCode = "CACHED";
    OVRINCategorySymbolModelzqv category;
    category.categoryCode = "OLD";
    category.symbolList = {cached};
    OVRINCacheManager::sharedManager().set(kMarketsCategoryListCache, {category});
    OVRINCacheManager::sharedManager().set(kMarketsWatchListCache, {cached});
    OVRINCacheManager::sharedManager().dropHeldValues(); // as after a restart

    manager().config();
    // Checked with no spin after config(), so the cached lists must be in place before any answer
    // can arrive.
    ASSERT_EQ(manager().categorySymbolList().size(), 1);
    EXPECT_EQ(manager().categorySymbolList().first().categoryCode, "OLD");
    EXPECT_EQ(codesOf(manager().watchList()), QStringList{"CACHED"});

    ASSERT_TRUE(spinUntil([] { return manager().categorySymbolList().size() == 6; }));
    ASSERT_TRUE(spinUntil([] { return codesOf(manager().watchList()) == kDefaultWatchList; }));
    // Taking the list from the cache posted nothing. The one notification belongs to the server's
    // list replacing it.
    EXPECT_EQ(m_changes, 1);
    QStringList categories;
    for (const OVRINCategorySymbolModelzqv& c : manager().categorySymbolList())
        categories.append(c.categoryCode);
    EXPECT_EQ(categories, (QStringList{"FOREX", "METAL", "ENERGY", "INDEX", "SHARE", "CRYPTO"}));

    OVRINCacheManager::sharedManager().dropHeldValues();
    EXPECT_EQ(OVRINCacheManager::sharedManager().get(kMarketsCategoryListCache).size(), 6);
    EXPECT_EQ(codesOf(OVRINCacheManager::sharedManager().get(kMarketsWatchListCache)), kDefaultWatchList);
    // Index 4 is SHARE in the order checked above, so the nine symbols show that each category is
    // stored with its contents.
    EXPECT_EQ(OVRINCacheManager::sharedManager().get(kMarketsCategoryListCache).at(4).symbolList.size(), 9);

    // A rebuild empties both lists and their caches, then loads them again.
    manager().reset();
    EXPECT_TRUE(manager().categorySymbolList().isEmpty());
    EXPECT_TRUE(manager().watchList().isEmpty());
    // No event loop has run since reset(), so the new answers cannot have filled the cache again.
    // The drop makes the get look at storage, which must already be emptied.
    OVRINCacheManager::sharedManager().dropHeldValues();
    EXPECT_TRUE(OVRINCacheManager::sharedManager().get(kMarketsWatchListCache).isEmpty());
    ASSERT_TRUE(spinUntil([] { return manager().categorySymbolList().size() == 6 && manager().watchList().size() == 6; }));
}

TEST_F(QuotationManager, CallersAskingDuringALoadShareItsAnswer) {
    QList<int> answers;
    // All three calls are made before the event loop runs, so the second and third find the first
    // load still under way and join it.
    for (int i = 0; i < 3; ++i)
        manager().ovrin_syncMarketSymbolListOnCompletionBlock(
            [&](const QList<OVRINCategorySymbolModelzqv>& list) { answers.append(int(list.size())); });
    ASSERT_TRUE(spinUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers, (QList<int>{6, 6, 6}));
    // Three answers of six categories each, from one request.
    EXPECT_EQ(requestsTo("/symbol/category/list"), 1);

    // A failed load answers with the list held before.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/symbol/category/list"}}));
    QList<int> after;
    manager().ovrin_syncMarketSymbolListOnCompletionBlock(
        [&](const QList<OVRINCategorySymbolModelzqv>& list) { after.append(int(list.size())); });
    ASSERT_TRUE(spinUntil([&] { return !after.isEmpty(); }));
    // The 503 brought no list, so the six categories of the earlier load are handed out instead of
    // an empty list.
    EXPECT_EQ(after, QList<int>{6});

    const auto shares = manager().ovrin_filterSymbolsWithCategoryCode("SHARE");
    ASSERT_TRUE(shares);
    EXPECT_EQ(shares->first()->symbolCode, "AAPL");
    // An empty or unknown code gives no list at all, so a caller must test the result before using
    // it.
    EXPECT_FALSE(manager().ovrin_filterSymbolsWithCategoryCode(""));
    EXPECT_FALSE(manager().ovrin_filterSymbolsWithCategoryCode("NOPE"));
}

TEST_F(QuotationManager, ANetworkComingBackLoadsMissingCategories) {
    // Set before config(), so the first category load fails while the watch list, which has
    // another path, still loads.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/symbol/category/list"}}));
    manager().config();
    ASSERT_TRUE(spinUntil([] { return manager().watchList().size() == 6; }));
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_TRUE(manager().categorySymbolList().isEmpty());
    ASSERT_TRUE(sandbox().clearHttpFaults());
    // The trigger in this test is the app becoming active. The manager then asks again because its
    // category list is empty.
    platform::NotificationCenter::defaultCenter().post(platform::kAppDidBecomeActiveNotification);
    ASSERT_TRUE(spinUntil([] { return manager().categorySymbolList().size() == 6; }));
    // Taken as a starting value because the failed load was counted too. The next check needs the
    // difference, not a fixed number.
    const int loads = requestsTo("/symbol/category/list");
    platform::NotificationCenter::defaultCenter().post(platform::kAppDidBecomeActiveNotification);
    // Leaves time for a request to go out and be logged. Without the wait, the count below would
    // match even if one had been started.
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_EQ(requestsTo("/symbol/category/list"), loads) << "nothing is loaded again while the list is there";
}

TEST_F(QuotationManager, AddAndRemoveSaveTheWholeListAndAlwaysAnswer) {
    signIn("501");
    ASSERT_TRUE(loaded());
    bool synced = false;
    manager().ovrin_syncWatchListFromServer([&](bool ok) { synced = ok; });
    ASSERT_TRUE(spinUntil([&] { return synced; }));
    // Loading the lists may have posted already, so later checks count from here.
    const int changes = m_changes;

    QList<bool> answers;
    manager().addWatch("GBPUSD", [&](bool ok) { answers.append(ok); });
    EXPECT_TRUE(manager().isWatchedWithSymbolCode("GBPUSD")) << "shown before the server answers";
    EXPECT_EQ(m_changes, changes + 1);
    // Compares pointers: index 1 of FOREX is GBPUSD, and the watch list must share that object so
    // a price set on it shows in both lists.
    EXPECT_EQ(manager().watchList().last(), manager().ovrin_filterSymbolsWithCategoryCode("FOREX")->at(1))
        << "the category list's own symbol object";
    ASSERT_TRUE(spinUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers, QList<bool>{true});
    EXPECT_EQ(storedWatchList("501"), QStringList(kDefaultWatchList) + QStringList{"GBPUSD"});

    manager().removeWatch("XAUUSD", [&](bool ok) { answers.append(ok); });
    ASSERT_TRUE(spinUntil([&] { return answers.size() == 2; }));
    EXPECT_TRUE(answers.last());
    EXPECT_FALSE(manager().isWatchedWithSymbolCode("XAUUSD"));
    // Seven symbols were stored after the add. Taking out XAUUSD leaves six in their old order,
    // with the new one still last.
    EXPECT_EQ(storedWatchList("501"), (QStringList{"EURUSD", "USOIL", "US30", "AAPL", "BTCUSD", "GBPUSD"}));

    // Nothing to do still answers, at once and without a request.
    const int saves = requestsTo("/market/watchlist/update");
    const int before = m_changes;
    manager().addWatch("GBPUSD", [&](bool ok) { answers.append(ok); });
    manager().removeWatch("XAUUSD", [&](bool ok) { answers.append(ok); });
    manager().addWatch("NOPE", [&](bool ok) { answers.append(ok); });
    manager().addWatch("", [&](bool ok) { answers.append(ok); });
    // No spin comes before this check, so the callbacks ran inside the calls. mid(2) skips the
    // answers of the add and remove above. Adding what is there and removing what is not count as
    // success, while an unknown or empty code is a failure.
    EXPECT_EQ(answers.mid(2), (QList<bool>{true, true, false, false}));
    EXPECT_EQ(m_changes, before);
    ASSERT_TRUE(testing_support::answersIn());
    // The answersIn() wait above gives a wrongly sent save time to appear in the log.
    EXPECT_EQ(requestsTo("/market/watchlist/update"), saves);
    EXPECT_FALSE(manager().isWatchedWithSymbolCode(""));
}

TEST_F(QuotationManager, ARefusedSaveIsUndoneAndShown) {
    ASSERT_TRUE(loaded());
    bool synced = false;
    manager().ovrin_syncWatchListFromServer([&](bool ok) { synced = ok; });
    ASSERT_TRUE(spinUntil([&] { return synced; }));
    // Signed out: the server refuses to store a watch list.
    QList<bool> answers;
    const int changes = m_changes;
    manager().addWatch("GBPUSD", [&](bool ok) { answers.append(ok); });
    // The refusal has not arrived yet, so the symbol is shown for now.
    EXPECT_TRUE(manager().isWatchedWithSymbolCode("GBPUSD"));
    ASSERT_TRUE(spinUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers, QList<bool>{false});
    EXPECT_FALSE(manager().isWatchedWithSymbolCode("GBPUSD"));
    EXPECT_EQ(m_changes, changes + 2) << "the change and its undoing";
    // The user saw the symbol appear and vanish, so the manager has to show a message as well.
    EXPECT_FALSE(hudMessage().isEmpty());

    manager().removeWatch("USOIL", [&](bool ok) { answers.append(ok); });
    EXPECT_FALSE(manager().isWatchedWithSymbolCode("USOIL"));
    ASSERT_TRUE(spinUntil([&] { return answers.size() == 2; }));
    // USOIL was third of six. Adding it again at the end would keep the same symbols but fail
    // here, since the order is compared.
    EXPECT_EQ(codesOf(manager().watchList()), kDefaultWatchList) << "back in its place";

    QList<OVRINSymbolModelPtr> reordered = manager().watchList();
    // Reverses a copy, so the manager still has its own order to return to when the save fails.
    std::reverse(reordered.begin(), reordered.end());
    manager().ovrin_updateWatchListWithSymbols(reordered, [&](bool ok) { answers.append(ok); });
    EXPECT_EQ(codesOf(manager().watchList()).first(), "BTCUSD");
    ASSERT_TRUE(spinUntil([&] { return answers.size() == 3; }));
    EXPECT_FALSE(answers.last());
    EXPECT_EQ(codesOf(manager().watchList()), kDefaultWatchList);
}

TEST_F(QuotationManager, ARefusedSaveLeavesTheListTheServerHolds) {
    signIn("503");
    ASSERT_TRUE(loaded());
    bool synced = false;
    manager().ovrin_syncWatchListFromServer([&](bool ok) { synced = ok; });
    ASSERT_TRUE(spinUntil([&] { return synced; }));
    // Another device of the user's saved a list meanwhile.
    bool stored = false;
    // Calls the service directly, so the server now holds two symbols while the manager still has
    // its six.
    OVRINQuotationNetService::updateWatchList({"XAUUSD", "BTCUSD"}, [&](const OVRINResponseResultzqv& result) {
        stored = result.isSuccess();
    });
    ASSERT_TRUE(spinUntil([&] { return stored; }));
    // With a count of 1 the fault hits one request, the save made by addWatch() below.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", "/market/watchlist/update"}, {"count", 1}}));
    bool answered = false;
    manager().addWatch("GBPUSD", [&](bool) { answered = true; });
    ASSERT_TRUE(spinUntil([&] { return answered; }));
    // Undoing the edit locally would bring back the old six symbols. Getting these two shows that
    // the server's list is read again after a failed save. That answer may come after the
    // callback, hence the second wait.
    EXPECT_TRUE(spinUntil([] { return codesOf(manager().watchList()) == QStringList{"XAUUSD", "BTCUSD"}; }))
        << codesOf(manager().watchList()).join(u',').toStdString();
}

TEST_F(QuotationManager, SignInLoadsTheUsersListAndSignOutEmptiesIt) {
    signIn("502");
    ASSERT_TRUE(loaded());
    QList<OVRINSymbolModelPtr> mine;
    // Bare symbols with only a code are enough, because the server keeps the list as codes.
    for (const char* code : {"XAUUSD", "BTCUSD"}) {
        mine.append(std::make_shared<OVRINSymbolModelzqv>());
        mine.last()->symbolCode = code;
    }
    bool saved = false;
    manager().ovrin_updateWatchListWithSymbols(mine, [&](bool ok) { saved = ok; });
    ASSERT_TRUE(spinUntil([&] { return saved; }));
    // Counts from the start of the test, so loading the categories posted nothing either.
    EXPECT_EQ(m_changes, 0) << "a reorder posts nothing";
    m_token.clear();
    // The token was cleared without a notification, so config() is what loads the signed-out list.
    // The manager must hold something other than the user's two symbols, or the next wait would
    // prove nothing.
    manager().config();
    ASSERT_TRUE(spinUntil([] { return codesOf(manager().watchList()) == kDefaultWatchList; }));

    signIn("502");
    platform::NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    ASSERT_TRUE(spinUntil([] { return codesOf(manager().watchList()) == QStringList{"XAUUSD", "BTCUSD"}; }));

    m_token.clear();
    const int changes = m_changes;
    platform::NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    // Checked before the event loop runs: the user's symbols must be gone at once, not only when
    // the signed-out list arrives.
    EXPECT_TRUE(manager().watchList().isEmpty());
    // Emptying the list counts as one change. The default list comes later, with the answer
    // awaited below.
    EXPECT_EQ(m_changes, changes + 1);
    ASSERT_TRUE(spinUntil([] { return codesOf(manager().watchList()) == kDefaultWatchList; }));
}
