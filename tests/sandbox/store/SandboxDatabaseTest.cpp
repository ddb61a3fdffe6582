// The sandbox's SQLite database: numbered migrations per area, transactions that keep
// all or nothing (with the work that waits for their commit), and a file that survives its
// process.

#include "sandbox/storage/SandboxDatabase.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using sandbox::SandboxDatabase;

namespace {

QString databasePath() { return testing_support::testDataDir() + QStringLiteral("/store/sandbox.sqlite3"); }

int rowCount(SandboxDatabase& db, const QString& table) {
    auto count = db.prepare(QStringLiteral("SELECT count(*) FROM ") + table);
    return count.next() ? int(count.integer(0)) : -1;
}

} // namespace

TEST(SandboxDatabase, OpensInWriteAheadModeAndAppliesEachMigrationOnce) {
    auto db = SandboxDatabase::open(databasePath());
    ASSERT_TRUE(db);
    {
        auto mode = db->prepare(QStringLiteral("PRAGMA journal_mode"));
        ASSERT_TRUE(mode.next());
        EXPECT_EQ(mode.text(0), "wal");
    }

    const QList<SandboxDatabase::Migration> first{
        {1, "CREATE TABLE watch (user_id TEXT NOT NULL, code TEXT NOT NULL)"},
    };
    ASSERT_TRUE(db->migrate(QStringLiteral("watchlist"), first));
    ASSERT_TRUE(db->query(QStringLiteral("INSERT INTO watch VALUES (?, ?)"), QStringLiteral("u1"), QStringLiteral("EURUSD")).run());
    // Running the same list again changes nothing; a later step is added on top, out of order.
    ASSERT_TRUE(db->migrate(QStringLiteral("watchlist"), first));
    const QList<SandboxDatabase::Migration> later{
        {2, "ALTER TABLE watch ADD COLUMN position INTEGER NOT NULL DEFAULT 0"},
        {1, "CREATE TABLE watch (user_id TEXT NOT NULL, code TEXT NOT NULL)"},
    };
    ASSERT_TRUE(db->migrate(QStringLiteral("watchlist"), later));
    EXPECT_EQ(db->version(QStringLiteral("watchlist")), 2);
    EXPECT_EQ(db->version(QStringLiteral("orders")), 0);
    EXPECT_EQ(rowCount(*db, QStringLiteral("watch")), 1);

    // Another area keeps its own numbering.
    ASSERT_TRUE(db->migrate(QStringLiteral("orders"), {{1, "CREATE TABLE orders (id INTEGER PRIMARY KEY)"}}));
    EXPECT_EQ(db->version(QStringLiteral("orders")), 1);

    // A new process finds the file as it was left.
    db.reset();
    auto reopened = SandboxDatabase::open(databasePath());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->version(QStringLiteral("watchlist")), 2);
    EXPECT_EQ(rowCount(*reopened, QStringLiteral("watch")), 1);
}

TEST(SandboxDatabase, AFailingMigrationStepLeavesNothingOfItself) {
    auto db = SandboxDatabase::open(databasePath());
    ASSERT_TRUE(db);
    const bool migrated = db->migrate(QStringLiteral("broken"), {
        {1, "CREATE TABLE kept (id INTEGER)"},
        {2, "CREATE TABLE half (id INTEGER); INSERT INTO missing VALUES (1)"},
    });
    EXPECT_FALSE(migrated);
    EXPECT_EQ(db->version(QStringLiteral("broken")), 1);
    EXPECT_EQ(rowCount(*db, QStringLiteral("kept")), 0);
    EXPECT_EQ(rowCount(*db, QStringLiteral("half")), -1);   // no such table
}

TEST(SandboxDatabase, TransactionsKeepAllOrNothingAndNest) {
    auto db = SandboxDatabase::open(databasePath());
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->execute(QStringLiteral("CREATE TABLE t (v INTEGER UNIQUE)")));

    EXPECT_TRUE(db->transaction([&] {
        return db->query(QStringLiteral("INSERT INTO t VALUES (?)"), 1).run()
               && db->query(QStringLiteral("INSERT INTO t VALUES (?)"), 2).run();
    }));
    EXPECT_EQ(rowCount(*db, QStringLiteral("t")), 2);

    // The second insert breaks the unique rule: the first is undone with it.
    EXPECT_FALSE(db->transaction([&] {
        return db->query(QStringLiteral("INSERT INTO t VALUES (?)"), 3).run()
               && db->query(QStringLiteral("INSERT INTO t VALUES (?)"), 1).run();
    }));
    EXPECT_EQ(rowCount(*db, QStringLiteral("t")), 2);

    // An inner step that fails is undone alone when the outer one goes on.
    EXPECT_TRUE(db->transaction([&] {
        const bool outer = db->query(QStringLiteral("INSERT INTO t VALUES (?)"), 4).run();
        const bool inner = db->transaction([&] { return db->query(QStringLiteral("INSERT INTO t VALUES (?)"), 5).run() && false; });
        return outer && !inner;
    }));
    auto values = db->prepare(QStringLiteral("SELECT v FROM t ORDER BY v"));
    QList<qint64> seen;
    while (values.next())
        seen.append(values.integer(0));
    EXPECT_EQ(seen, (QList<qint64>{1, 2, 4}));
}

TEST(SandboxDatabase, TextBindsKeepNoneApartFromEmpty) {
    auto db = SandboxDatabase::open(databasePath());
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->execute(QStringLiteral("CREATE TABLE t (a TEXT, b TEXT)")));
    ASSERT_TRUE(db->query(QStringLiteral("INSERT INTO t VALUES (?, ?)"), QString(), QStringLiteral("")).run());
    auto row = db->prepare(QStringLiteral("SELECT a, b, a IS NULL, b IS NULL FROM t"));
    ASSERT_TRUE(row.next());
    EXPECT_TRUE(row.isNull(0));
    EXPECT_FALSE(row.isNull(1));
    EXPECT_EQ(row.integer(2), 1);
    EXPECT_EQ(row.integer(3), 0);
}

TEST(SandboxDatabase, WorkAfterACommitRunsOnceTheTransactionIsKeptOncePerKeyAndNotWhenUndone) {
    auto db = SandboxDatabase::open(databasePath());
    ASSERT_TRUE(db);
    QStringList ran;
    const auto note = [&](const QString& what) { return [&ran, what] { ran.append(what); }; };

    // Kept: after the commit, once per key, in the order given; a nested step's work joins it.
    ASSERT_TRUE(db->transaction([&] {
        db->afterCommit(QStringLiteral("a"), note(QStringLiteral("a")));
        db->afterCommit(QStringLiteral("a"), note(QStringLiteral("a again")));
        EXPECT_TRUE(db->transaction([&] {
            db->afterCommit(QStringLiteral("b"), note(QStringLiteral("b")));
            db->afterCommit(QStringLiteral("a"), note(QStringLiteral("a in the step")));
            return true;
        }));
        EXPECT_TRUE(ran.isEmpty()) << "nothing before the commit";
        return true;
    }));
    EXPECT_EQ(ran, QStringList({QStringLiteral("a"), QStringLiteral("b")}));

    // Undone, whole or a nested step: its work is dropped.
    ran.clear();
    EXPECT_FALSE(db->transaction([&] {
        db->afterCommit(QStringLiteral("c"), note(QStringLiteral("c")));
        return false;
    }));
    ASSERT_TRUE(db->transaction([&] {
        EXPECT_FALSE(db->transaction([&] {
            db->afterCommit(QStringLiteral("d"), note(QStringLiteral("d")));
            return false;
        }));
        db->afterCommit(QStringLiteral("e"), note(QStringLiteral("e")));
        return true;
    }));
    EXPECT_EQ(ran, QStringList({QStringLiteral("e")}));

    // Outside a transaction: at once.
    ran.clear();
    db->afterCommit(QStringLiteral("f"), note(QStringLiteral("f")));
    EXPECT_EQ(ran, QStringList({QStringLiteral("f")}));
}
