/*
 * Checks whose data a cache shows when users sign in and out. OVRINCacheManager builds the storage
 * key from the cache type plus, for some types, the user and the trading account, so a change of
 * session moves get and set to another key in platform::UserDefaults. Signing out also removes
 * what was stored under the user's watch list key, while shared caches such as the home menu stay.
 * The tests read the stored keys directly, because the lists alone do not show where they were
 * written.
 */
#include "services/cache/OVRINCacheManager.h"
#include "market/core/manager/MarketCaches.h"
#include "services/menu/MenuCaches.h"
#include "config/ConfigHooks.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "platform/core/UserDefaults.h"
#include "tests/user/UserTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

OVRINSymbolModelPtr cachedSymbol(const QString& code) {
    auto s = std::make_shared<OVRINSymbolModelzqv>();
    s->symbolCode = code;
    s->syncAsk("1.10", "1.09");
    return s;
}

// Keeps the order and any duplicates, so comparing the result also checks the order of the
// symbols.
QStringList codesOf(const QList<OVRINSymbolModelPtr>& list) {
    QStringList codes;
    for (const OVRINSymbolModelPtr& s : list)
        codes.append(s->symbolCode);
    return codes;
}

OVRINCommonMenuModelzqv menuEntry(const QString& code) {
    OVRINCommonMenuModelzqv entry;
    entry.menu = code;
    entry.menuName = code.toLower();
    entry.link = "ovrin://qvx/app/" + code.toLower();
    return entry;
}

// Gives each test a sandbox session and an empty memory cache. Held values are dropped after the
// base SetUp() and before the base TearDown(), so both drops run while the base suite is set up.
class UserCachesTest : public usertest::UserSandboxSuite {
protected:
    void SetUp() override {
        UserSandboxSuite::SetUp();
        cache().dropHeldValues();
    }
    void TearDown() override {
        cache().dropHeldValues();
        UserSandboxSuite::TearDown();
    }
    static OVRINCacheManager& cache() { return OVRINCacheManager::sharedManager(); }
    // Matches by prefix, so pass a base that is not the start of another type's name:
    // "OVRINCacheTypeTradePosition" would also find the keys of
    // "OVRINCacheTypeTradePositionHistory".
    static QStringList storedKeysOf(const QString& base) {
        QStringList keys;
        for (const QString& key : platform::UserDefaults::standard().keys())
            if (key.startsWith(base))
                keys.append(key);
        return keys;
    }
};

TEST_F(UserCachesTest, AUsersWatchListIsTheirsAndGoesAtSignOut) {
    // Nobody signed in: the device's own list.
    cache().set(kMarketsWatchListCache, {cachedSymbol("EURUSD")});
    EXPECT_EQ(storedKeysOf("OVRINCacheTypeMarketsWatchList"), QStringList{"OVRINCacheTypeMarketsWatchList_UNLOGIN"});

    signInNewUser(AccountKind::Email, newEmail());
    const QString first = session().user()->userId;
    // No values are dropped between the sign-in and this get. The list held for the signed-out key
    // must therefore not be handed to the new user.
    EXPECT_TRUE(cache().get(kMarketsWatchListCache).isEmpty()) << "a user who just signed in sees nobody else's list";
    cache().set(kMarketsWatchListCache, {cachedSymbol("XAUUSD"), cachedSymbol("BTCUSD")});
    EXPECT_TRUE(storedKeysOf("OVRINCacheTypeMarketsWatchList").contains("OVRINCacheTypeMarketsWatchList_" + first));
    cache().dropHeldValues();
    // EURUSD is still stored under the signed-out key, so getting the other two proves that the
    // reload used the user's own key.
    EXPECT_EQ(codesOf(cache().get(kMarketsWatchListCache)), (QStringList{"XAUUSD", "BTCUSD"})) << "read back after a restart";

    // Signing out removes what that user left on the device.
    session().logout();
    // Looks at storage rather than at get, which after the logout answers for another key and
    // could not show whether the entry is gone.
    EXPECT_FALSE(storedKeysOf("OVRINCacheTypeMarketsWatchList").contains("OVRINCacheTypeMarketsWatchList_" + first));
    EXPECT_EQ(codesOf(cache().get(kMarketsWatchListCache)), QStringList{"EURUSD"}) << "the signed-out list again";

    // A second user starts empty, and the first one's list does not come back with them.
    signInNewUser(AccountKind::Email, newEmail());
    EXPECT_NE(session().user()->userId, first);
    EXPECT_TRUE(cache().get(kMarketsWatchListCache).isEmpty());
    cache().set(kMarketsWatchListCache, {cachedSymbol("USDJPY")});
    session().logout();
    // Neither user has left a key behind, and the signed-out key has outlived two sign-ins and two
    // sign-outs.
    EXPECT_EQ(storedKeysOf("OVRINCacheTypeMarketsWatchList"), QStringList{"OVRINCacheTypeMarketsWatchList_UNLOGIN"});
}

TEST_F(UserCachesTest, AccountCachesAreKeyedByUserAndAccountAndSharedOnesByNobody) {
    auto& network = OVRINNetworkHooks::shared();
    QString account = "DEMO-7";
    // The hook reads the variable at each call, so changing account later in the test changes the
    // key without installing the hook again.
    network.currentAccountId = [&account] { return account; };

    EXPECT_EQ(OVRINCacheManager::storageKeyForType(OVRINCacheType::OVRINCacheTypeTradePosition),
              "OVRINCacheTypeTradePosition_UNLOGIN_DEMO-7");
    signInNewUser(AccountKind::Email, newEmail());
    const QString user = session().user()->userId;
    // Three shapes of key: the first five types carry user and account, the account list and the
    // watch list carry the user only, and the last three carry neither. The user information is in
    // the last group, so its key is the same for everyone.
    const std::pair<OVRINCacheType, QString> keys[] = {
        {OVRINCacheType::OVRINCacheTypeTradeCapital, "OVRINCacheTypeTradeCapital_" + user + "_DEMO-7"},
        {OVRINCacheType::OVRINCacheTypeTradePosition, "OVRINCacheTypeTradePosition_" + user + "_DEMO-7"},
        {OVRINCacheType::OVRINCacheTypeTradePending, "OVRINCacheTypeTradePending_" + user + "_DEMO-7"},
        {OVRINCacheType::OVRINCacheTypeTradePositionHistory, "OVRINCacheTypeTradePositionHistory_" + user + "_DEMO-7"},
        {OVRINCacheType::OVRINCacheTypeTradeCapitalFlow, "OVRINCacheTypeTradeCapitalFlow_" + user + "_DEMO-7"},
        {OVRINCacheType::OVRINCacheTypeTradeAccountList, "OVRINCacheTypeTradeAccountList_" + user},
        {OVRINCacheType::OVRINCacheTypeMarketsWatchList, "OVRINCacheTypeMarketsWatchList_" + user},
        {OVRINCacheType::OVRINCacheTypeHomeMenu, "OVRINCacheTypeHomeMenu"},
        {OVRINCacheType::OVRINCacheTypeMarketsCategoryList, "OVRINCacheTypeMarketsCategoryList"},
        {OVRINCacheType::OVRINCacheTypeMineUserInfo, "OVRINCacheTypeMineUserInfo"},
    };
    for (const auto& [type, key] : keys)
        EXPECT_EQ(OVRINCacheManager::storageKeyForType(type), key) << key.toStdString();
    // Signed in but with no account chosen, the key keeps its second part as a fixed word, so it
    // cannot be mistaken for a key made of the user alone.
    account.clear();
    EXPECT_EQ(OVRINCacheManager::storageKeyForType(OVRINCacheType::OVRINCacheTypeTradePosition),
              "OVRINCacheTypeTradePosition_" + user + "_NOACCOUNT");

    // Shared content stays for whoever comes next.
    cache().set(kHomeMenuCache, {menuEntry("DEPOSIT")});
    session().logout();
    // Drops the menu held since the set, so the entry found next must come from storage and has
    // outlived the logout.
    cache().dropHeldValues();
    ASSERT_EQ(cache().get(kHomeMenuCache).size(), 1);
    EXPECT_EQ(cache().get(kHomeMenuCache).first().menu, "DEPOSIT");
}

TEST_F(UserCachesTest, ASignedInUserWhoseIdHasNotArrivedReadsAndStoresNothing) {
    cache().set(kMarketsWatchListCache, {cachedSymbol("EURUSD")});
    // Signed in by token, before the user's information came.
    OVRINUserManagerzqv::replaceSharedManager();
    ConfigHooks::shared().isLogin = [] { return true; };
    ConfigHooks::shared().userId = [] { return QString(); };
    // With a login but no id there is no owner to name, so the key is empty. Get and set take that
    // as nothing to read and nowhere to write. Using the signed-out key instead would show the
    // device's list to a user.
    EXPECT_TRUE(OVRINCacheManager::storageKeyForType(OVRINCacheType::OVRINCacheTypeMarketsWatchList).isEmpty());
    EXPECT_TRUE(cache().get(kMarketsWatchListCache).isEmpty()) << "not the signed-out list";
    cache().set(kMarketsWatchListCache, {cachedSymbol("GBPUSD")});
    // The set of GBPUSD added no key to storage. The only watch list stored is still the
    // signed-out one.
    EXPECT_EQ(storedKeysOf("OVRINCacheTypeMarketsWatchList"), QStringList{"OVRINCacheTypeMarketsWatchList_UNLOGIN"});
    EXPECT_EQ(platform::UserDefaults::standard().object("OVRINCacheTypeMarketsWatchList_UNLOGIN").toStringList().size(), 1);
    // Comes last because the checks above depend on the two replaced hooks, which sit in a shared
    // object and would otherwise stay in place after this body ends.
    ovrin_installUserSessionHooks();
}

} // namespace
