/*
 * Saves ordered symbol lists per user, reads them back through a second store on the reopened
 * file, and tells never-saved, emptied and refused lists apart.
 */
#include "sandbox/desks/market/MarketSymbols.h"
#include "sandbox/desks/market/WatchListStore.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace sandbox;

TEST(WatchListStore, EachUserKeepsAnOrderedListAcrossRestarts) {
    const QString path = testing_support::testDataDir() + QStringLiteral("/watch/sandbox.sqlite3");
    {
        auto db = SandboxDatabase::open(path);
        ASSERT_TRUE(db);
        WatchListStore store(*db);
        EXPECT_EQ(store.of("1"), defaultWatchList()) << "never saved: the default list";
        EXPECT_EQ(store.of(QString()), defaultWatchList());
        // Unlike of(), stored() doesn't fall back to the default list: it has no value until a
        // save succeeds.
        EXPECT_FALSE(store.stored("1"));

        ASSERT_TRUE(store.save("1", {"XAUUSD", "EURUSD", "BTCUSD"}));
        ASSERT_TRUE(store.save("2", {}));
        // A second save replaces the whole list, order included, so EURUSD is gone.
        ASSERT_TRUE(store.save("1", {"BTCUSD", "XAUUSD"}));
        EXPECT_EQ(store.of("1"), (QStringList{"BTCUSD", "XAUUSD"}));
        EXPECT_EQ(store.of("2"), QStringList{}) << "an emptied list stays empty";
    }
    auto db = SandboxDatabase::open(path);
    ASSERT_TRUE(db);
    WatchListStore store(*db);
    EXPECT_EQ(store.of("1"), (QStringList{"BTCUSD", "XAUUSD"}));
    EXPECT_EQ(store.stored("2"), QStringList{});
    EXPECT_FALSE(store.save("3", {"EURUSD", "EURUSD"})) << "a code twice is refused whole";
    EXPECT_FALSE(store.stored("3"));
}
