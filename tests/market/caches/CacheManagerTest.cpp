/*
 * Checks that market lists set through OVRINCacheManager survive a restart, which each test
 * imitates with dropHeldValues(). A set reaches both the value held in memory and
 * platform::UserDefaults, where a list is an array of JSON texts, one per model. A get after the
 * drop has to rebuild its models from those texts, so its result proves what was stored, while a
 * get without the drop may answer from memory. The fixture drops held values on both sides of a
 * test, so none passes from one test to the next.
 */
#include "services/cache/OVRINCacheManager.h"
#include "market/core/manager/MarketCaches.h"
#include "platform/core/UserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Builds a new object at each call, so two calls with the same code give equal content at
// different addresses. One syncAsk() also fills h and u_max, both read back below as "1.09", the
// bid. The single minute point adds nested data that has to survive storage too.
OVRINSymbolModelPtr symbol(const QString& code) {
    auto s = std::make_shared<OVRINSymbolModelzqv>();
    s->symbolCode = code;
    s->syncAsk("1.10", "1.09");
    s->yc = "1.05";
    OVRINMinuteModelzqv point;
    point.c = "1.08";
    point.t = 1700000000000;
    s->u_selectKlineCache = {point};
    return s;
}

class FirstScreenCaches : public ::testing::Test {
protected:
    // Only memory is emptied. Texts already in UserDefaults stay there, and the next get reads
    // them.
    void SetUp() override { OVRINCacheManager::sharedManager().dropHeldValues(); }
    void TearDown() override { OVRINCacheManager::sharedManager().dropHeldValues(); }
};

} // namespace

TEST_F(FirstScreenCaches, ListsAreStoredAsJsonTextsAndReadBackAfterARestart) {
    EXPECT_TRUE(OVRINCacheManager::sharedManager().get(kMarketsWatchListCache).isEmpty()) << "never written: empty";

    QList<OVRINSymbolModelPtr> list{symbol("EURUSD"), symbol("XAUUSD")};
    OVRINCacheManager::sharedManager().set(kMarketsWatchListCache, list);
    // The set above saw two entries, so a third one added to the caller's list must not reach the
    // cache: 2, not 3.
    list.append(symbol("BTCUSD"));
    EXPECT_EQ(OVRINCacheManager::sharedManager().get(kMarketsWatchListCache).size(), 2) << "the cache keeps its own list";

    // Signed out, the watch list is the device's own ("UNLOGIN").
    const QStringList stored = platform::UserDefaults::standard().object("OVRINCacheTypeMarketsWatchList_UNLOGIN").toStringList();
    ASSERT_EQ(stored.size(), 2);
    const QJsonObject first = QJsonDocument::fromJson(stored.first().toUtf8()).object();
    EXPECT_EQ(first.value("symbolCode").toString(), "EURUSD");
    EXPECT_EQ(first.value("h").toString(), "1.09");

    OVRINCacheManager::sharedManager().dropHeldValues();
    const QList<OVRINSymbolModelPtr> read = OVRINCacheManager::sharedManager().get(kMarketsWatchListCache);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read.at(1)->symbolCode, "XAUUSD");
    EXPECT_EQ(read.at(1)->bid, "1.09");
    EXPECT_EQ(read.at(1)->yc, "1.05");
    EXPECT_EQ(read.at(1)->u_max, "1.09");
    ASSERT_EQ(read.at(1)->u_selectKlineCache.size(), 1);
    EXPECT_EQ(read.at(1)->u_selectKlineCache.first().c, "1.08");

    OVRINCacheManager::sharedManager().set(kMarketsWatchListCache, {});
    // An absent key would also read as an empty list here, so this shows only that the two old
    // texts are gone.
    EXPECT_EQ(platform::UserDefaults::standard().object("OVRINCacheTypeMarketsWatchList_UNLOGIN").toStringList(), QStringList{});
    OVRINCacheManager::sharedManager().dropHeldValues();
    EXPECT_TRUE(OVRINCacheManager::sharedManager().get(kMarketsWatchListCache).isEmpty());
}

TEST_F(FirstScreenCaches, CategoriesKeepTheirSymbolsAndBadEntriesAreLeftOut) {
    OVRINCategorySymbolModelzqv forex;
    forex.categoryCode = "FOREX";
    forex.categoryName = "Forex";
    forex.symbolList = {symbol("EURUSD"), symbol("GBPUSD")};
    OVRINCacheManager::sharedManager().set(kMarketsCategoryListCache, {forex});
    QStringList stored = platform::UserDefaults::standard().object("OVRINCacheTypeMarketsCategoryList").toStringList();
    // The unreadable text goes in front, so a reader that gave up at the first failure would
    // return nothing. Two texts are stored and one category comes back.
    stored.prepend("not a model");
    platform::UserDefaults::standard().set("OVRINCacheTypeMarketsCategoryList", stored);

    // The extra text was written straight to UserDefaults. The value still held knows nothing of
    // it, so it must be dropped before the get.
    OVRINCacheManager::sharedManager().dropHeldValues();
    const QList<OVRINCategorySymbolModelzqv> read = OVRINCacheManager::sharedManager().get(kMarketsCategoryListCache);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.first().categoryName, "Forex");
    ASSERT_EQ(read.first().symbolList.size(), 2);
    EXPECT_EQ(read.first().symbolList.at(1)->symbolCode, "GBPUSD");
}

TEST_F(FirstScreenCaches, SymbolListsOnePerCategoryKeptApartAndReadBackAsNewObjects) {
    OVRINCacheManager& cache = OVRINCacheManager::sharedManager();
    // A category never set gives no value at all, which callers can tell apart from a list that is
    // empty.
    EXPECT_FALSE(cache.get(kMarketsSymbolListCache)->cacheForKey("FOREX").has_value());

    auto eur = symbol("EURUSD");
    eur->syncAsk("1.08530", "1.08520");
    auto gold = symbol("XAUUSD");
    cache.get(kMarketsSymbolListCache)->setCache(QList{eur}, "FOREX");
    // The same object twice stays two entries, since nothing merges duplicates. The size of 2 is
    // checked after the reload.
    cache.get(kMarketsSymbolListCache)->setCache(QList{gold, gold}, "METAL");
    eur->bid = "9"; // the cache holds what was set, not the live object

    cache.dropHeldValues(); // as after a restart
    const auto forex = cache.get(kMarketsSymbolListCache)->cacheForKey("FOREX");
    ASSERT_TRUE(forex.has_value());
    ASSERT_EQ(forex->size(), 1);
    // Compares addresses, not content: the models read are rebuilt from text and share nothing
    // with the caller's object.
    EXPECT_NE(forex->first(), eur);
    EXPECT_EQ(forex->first()->bid, "1.08520");
    EXPECT_EQ(forex->first()->bidRiseType, 2); // the bid fell from 1.09
    EXPECT_EQ(forex->first()->u_selectKlineCache.size(), 1);
    EXPECT_EQ(cache.get(kMarketsSymbolListCache)->cacheForKey("METAL")->size(), 2);
    EXPECT_FALSE(cache.get(kMarketsSymbolListCache)->cacheForKey("CRYPTO").has_value());

    // Replacing one list keeps the others.
    cache.get(kMarketsSymbolListCache)->setCache(QList{gold}, "FOREX");
    cache.dropHeldValues();
    EXPECT_EQ(cache.get(kMarketsSymbolListCache)->cacheForKey("FOREX")->first()->symbolCode, "XAUUSD");
    EXPECT_EQ(cache.get(kMarketsSymbolListCache)->cacheForKey("METAL")->size(), 2);
}

TEST_F(FirstScreenCaches, AListIsStoredOnlyWhenItsTextsChange) {
    auto& caches = OVRINCacheManager::sharedManager();
    auto& defaults = platform::UserDefaults::standard();
    const QString key = "OVRINCacheTypeMarketsWatchList_UNLOGIN";
    const QList<OVRINSymbolModelPtr> list{symbol("EURUSD"), symbol("XAUUSD")};
    caches.set(kMarketsWatchListCache, list);
    ASSERT_EQ(defaults.object(key).toStringList().size(), 2);

    // A marker in the stored texts shows whether the list was stored again.
    const QStringList marked{"MARK"};
    // Written past the cache, which still remembers the texts of its own last store. A set
    // compares with those, not with what UserDefaults now contains, so the marker survives an
    // unchanged set.
    defaults.set(key, marked);
    // The same list again, also as other objects with the same content: nothing is stored.
    caches.set(kMarketsWatchListCache, list);
    // These models differ from the held ones in address only, so comparing pointers would store
    // them again.
    caches.set(kMarketsWatchListCache, QList<OVRINSymbolModelPtr>{symbol("EURUSD"), symbol("XAUUSD")});
    EXPECT_EQ(defaults.object(key).toStringList(), marked);

    // A price changed in place on a model held (as a price answer does): stored.
    list.at(1)->syncAsk("2331.5", "2331.4");
    // Here the pointers are the same ones as before and only the content moved. The cache must
    // compare with texts kept from the last store, because the models it was given have already
    // changed.
    caches.set(kMarketsWatchListCache, list);
    const QStringList stored = defaults.object(key).toStringList();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_TRUE(stored.at(1).contains("2331.4"));

    // Read back from storage at a restart, then set as read: the texts read count as stored.
    caches.dropHeldValues();
    const QList<OVRINSymbolModelPtr> read = caches.get(kMarketsWatchListCache);
    ASSERT_EQ(read.size(), 2);
    defaults.set(key, marked);
    // This holds only if get remembers the texts it read and a model turns back into exactly the
    // text it came from. Otherwise each first set after a start would write again.
    caches.set(kMarketsWatchListCache, read);
    EXPECT_EQ(defaults.object(key).toStringList(), marked);
    // An emptied list is stored as an empty array.
    caches.set(kMarketsWatchListCache, QList<OVRINSymbolModelPtr>{});
    EXPECT_TRUE(defaults.object(key).toStringList().isEmpty());
}
