/*
 * Checks the caches that hold menus, banners and symbol lists per category, in memory and in
 * platform::UserDefaults. Plain lists go through get and set of OVRINCacheManager and are stored
 * as an array of JSON texts. The keyed cache works differently: get hands out a shared
 * OVRINCacheDictionary, and its setCache() writes one map with an entry per sub-key.
 * dropHeldValues() forces the next get to load from storage, so the tests call it wherever they
 * need to see what was really stored.
 */
#include "services/cache/OVRINCacheManager.h"
#include "market/core/manager/MarketCaches.h"
#include "services/menu/MenuCaches.h"
#include "platform/core/UserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Ask and bid get the same price, so a test has one number to follow from setting to reading back.
OVRINSymbolModelPtr listedSymbol(const QString& code, const QString& bid) {
    auto s = std::make_shared<OVRINSymbolModelzqv>();
    s->symbolCode = code;
    s->syncAsk(bid, bid);
    return s;
}

// No value and an empty list both come out as no codes. A test that cares about the difference
// must also check has_value().
QStringList listedCodes(const std::optional<QList<OVRINSymbolModelPtr>>& list) {
    QStringList codes;
    // value_or() returns a list by value, and the loop keeps that temporary alive until it ends.
    for (const OVRINSymbolModelPtr& s : list.value_or(QList<OVRINSymbolModelPtr>{}))
        codes.append(s->symbolCode);
    return codes;
}

class SharedCachesTest : public ::testing::Test {
protected:
    void SetUp() override { OVRINCacheManager::sharedManager().dropHeldValues(); }
    void TearDown() override { OVRINCacheManager::sharedManager().dropHeldValues(); }
    static OVRINCacheManager& cache() { return OVRINCacheManager::sharedManager(); }
};

TEST_F(SharedCachesTest, MenuAndBannerListsAreStoredAsJsonTextsAndCopied) {
    EXPECT_TRUE(cache().get(kHomeMenuCache).isEmpty());
    EXPECT_TRUE(cache().get(kMineServiceMenuCache).isEmpty());
    EXPECT_TRUE(cache().get(kMineBannerCache).isEmpty());

    QList<OVRINCommonMenuModelzqv> menus{OVRINCommonMenuModelzqv::settingModel(),
                                         OVRINCommonMenuModelzqv::switchToDemoAccountModel()};
    cache().set(kMineMenuCache, menus);
    // Empties only the caller's list. The cache must still answer with both menus, here from
    // memory and without a reload.
    menus.clear();
    EXPECT_EQ(cache().get(kMineMenuCache).size(), 2) << "the cache keeps its own copy";
    const QStringList stored = platform::UserDefaults::standard().object("OVRINCacheTypeMineMenu").toStringList();
    ASSERT_EQ(stored.size(), 2);
    const QJsonObject first = QJsonDocument::fromJson(stored.first().toUtf8()).object();
    EXPECT_EQ(first.value("menu").toString(), "SETTING");
    EXPECT_EQ(first.value("link").toString(), "tradix://qvx/app/setting");

    OVRINBannerModelzqv banner;
    banner.img = "http://127.0.0.1/assets/banner/cashback.png";
    banner.link = "ovrin://qvx/app/bonus";
    cache().set(kHomeBannerCache, {banner});

    // From here the menus and the banner have to be rebuilt from their stored texts, in the order
    // they were set.
    cache().dropHeldValues();
    ASSERT_EQ(cache().get(kMineMenuCache).size(), 2);
    EXPECT_EQ(cache().get(kMineMenuCache).at(1).menu, "SWITCH_DEMO");
    EXPECT_EQ(cache().get(kMineMenuCache).at(1).link, "ovrin://qvx/app/switch/demo");
    ASSERT_EQ(cache().get(kHomeBannerCache).size(), 1);
    EXPECT_EQ(cache().get(kHomeBannerCache).first().link, "ovrin://qvx/app/bonus");

    // Set to nothing: an empty array is stored, and an empty list read back.
    cache().set(kMineMenuCache, {});
    // Asks for the key itself, because reading an absent key would also give an empty list and
    // could not show that something was stored.
    EXPECT_TRUE(platform::UserDefaults::standard().contains("OVRINCacheTypeMineMenu"));
    cache().dropHeldValues();
    EXPECT_TRUE(cache().get(kMineMenuCache).isEmpty());
}

TEST_F(SharedCachesTest, KeyedListsKeepEverySubKeyAndLoseEmptyOnesAtRestart) {
    // The test keeps this object to the end, so the dictionary created after the drop cannot reuse
    // its address and the comparison of the two pointers below means something.
    auto symbols = cache().get(kMarketsSymbolListCache);
    EXPECT_EQ(symbols->mainKey(), "OVRINCacheTypeMarketsSymbolList");
    EXPECT_FALSE(symbols->cacheForKey("FOREX").has_value());

    symbols->setCache(QList<OVRINSymbolModelPtr>{listedSymbol("EURUSD", "1.08"), listedSymbol("GBPUSD", "1.27")}, "FOREX");
    symbols->setCache(QList<OVRINSymbolModelPtr>{listedSymbol("XAUUSD", "2331.4")}, "METAL");
    symbols->setCache(QList<OVRINSymbolModelPtr>{}, "ENERGY");
    EXPECT_EQ(listedCodes(symbols->cacheForKey("ENERGY")), QStringList{}) << "empty, but there in this run";
    // The codes alone cannot tell an empty list from a missing one, so the presence of a value is
    // checked separately.
    EXPECT_TRUE(symbols->cacheForKey("ENERGY").has_value());

    // A restart: every stored sub-key loads, the empty one does not.
    cache().dropHeldValues();
    auto reloaded = cache().get(kMarketsSymbolListCache);
    EXPECT_NE(reloaded, symbols);
    EXPECT_EQ(listedCodes(reloaded->cacheForKey("FOREX")), (QStringList{"EURUSD", "GBPUSD"}));
    EXPECT_EQ(reloaded->cacheForKey("METAL").value().first()->bid, "2331.4");
    EXPECT_FALSE(reloaded->cacheForKey("ENERGY").has_value());

    // Writing one sub-key keeps the others stored; none removes it.
    reloaded->setCache(std::nullopt, "METAL");
    cache().dropHeldValues();
    // Of the three sub-keys set, ENERGY was lost at the first reload and METAL was removed, which
    // leaves FOREX.
    EXPECT_EQ(cache().get(kMarketsSymbolListCache)->keys(), QStringList{"FOREX"});

    // The setter only replaces the object held.
    auto other = std::make_shared<OVRINCacheDictionary<OVRINSymbolModelPtr>>("OVRINCacheTypeMarketsSymbolList");
    cache().set(kMarketsSymbolListCache, other);
    // Equal pointers: the manager holds the very object it was given and does not copy its entries
    // into the old one.
    EXPECT_EQ(cache().get(kMarketsSymbolListCache), other);
}

TEST_F(SharedCachesTest, KeyedListIsStoredOnlyWhenItsTextsChange) {
    auto& defaults = platform::UserDefaults::standard();
    const QString key = "OVRINCacheTypeMarketsSymbolList";
    // Must come before the get below, which loads whatever the key holds. With leftovers, the
    // exact key lists checked later could fail.
    defaults.remove(key);
    auto symbols = cache().get(kMarketsSymbolListCache);
    const QList<OVRINSymbolModelPtr> forex{listedSymbol("EURUSD", "1.08"), listedSymbol("GBPUSD", "1.27")};
    symbols->setCache(forex, "FOREX");
    symbols->setCache(QList<OVRINSymbolModelPtr>{listedSymbol("XAUUSD", "2331.4")}, "METAL");
    ASSERT_EQ(defaults.map(key).keys(), (QStringList{"FOREX", "METAL"}));

    // A marker in the stored map shows whether the map was stored again.
    QVariantMap marked = defaults.map(key);
    marked.insert("MARK", QStringList{});
    defaults.set(key, marked);

    // The same prices again (a price answer that moved nothing): nothing is stored.
    symbols->setCache(forex, "FOREX");
    symbols->setCache(QList<OVRINSymbolModelPtr>{listedSymbol("XAUUSD", "2331.4")}, "METAL");
    // Removing a sub-key that was never there changes nothing, so it must not cause a store
    // either.
    symbols->setCache(std::nullopt, "CRYPTO");
    EXPECT_TRUE(defaults.map(key).contains("MARK"));

    // A price changed in place on the models held (as a price answer does): stored, with
    // the other sub-key as it was.
    forex.at(1)->syncAsk("1.28", "1.28");
    // The list holds the same pointers as at the first set, and only the price behind the second
    // one moved from 1.27 to 1.28. The change is visible only by comparing texts.
    symbols->setCache(forex, "FOREX");
    const QVariantMap stored = defaults.map(key);
    // An exact match: the map was written whole from the dictionary's own entries, so MARK is gone
    // and METAL is kept although only FOREX was set.
    EXPECT_EQ(stored.keys(), (QStringList{"FOREX", "METAL"}));
    cache().dropHeldValues();
    auto reloaded = cache().get(kMarketsSymbolListCache);
    EXPECT_EQ(reloaded->cacheForKey("FOREX").value().at(1)->bid, "1.28");
    EXPECT_EQ(reloaded->cacheForKey("METAL").value().first()->bid, "2331.4");

    // Removing a sub-key that is stored stores the map without it.
    reloaded->setCache(std::nullopt, "METAL");
    // Read from UserDefaults without a drop, so the removal has already reached storage when
    // setCache() returns.
    EXPECT_EQ(defaults.map(key).keys(), QStringList{"FOREX"});
}

} // namespace
