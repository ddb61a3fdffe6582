// The live rooms' store: seeded records, pages of recordings, room tokens kept only as
// hashes, and microphone applications.

#include "sandbox/live/LiveStore.h"
#include "sandbox/store/SandboxDatabase.h"
#include "support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using sandbox::LiveStore;
using sandbox::SandboxDatabase;

namespace {

QString liveDatabasePath() { return testing_support::testDataDir() + QStringLiteral("/live/sandbox.sqlite3"); }

} // namespace

TEST(SandboxLiveStore, AFreshDatabaseHasRoomsOnAirAnnouncedAndPast) {
    auto db = SandboxDatabase::open(liveDatabasePath());
    ASSERT_TRUE(db);
    LiveStore store(*db);
    EXPECT_GE(store.records(QStringLiteral("LIVING")).size(), 2);
    EXPECT_EQ(store.records(QStringLiteral("NOTICE")).size(), 3);
    bool more = false;
    const auto first = store.recordsPage(QStringLiteral("END"), std::nullopt, 1, 20, &more);
    EXPECT_EQ(first.size(), 20);
    EXPECT_TRUE(more);
    const auto third = store.recordsPage(QStringLiteral("END"), std::nullopt, 3, 20, &more);
    EXPECT_EQ(third.size(), 5);
    EXPECT_FALSE(more);
    EXPECT_GT(first.first().liveTime, first.last().liveTime) << "newest first";
    const auto column = store.recordsPage(QStringLiteral("END"), 2, 1, 50, &more);
    for (const auto& record : column)
        EXPECT_EQ(record.columnId, 2);
    // A second store on the same file seeds nothing more.
    LiveStore again(*db);
    EXPECT_EQ(again.records(QStringLiteral("NOTICE")).size(), 3);
}

TEST(SandboxLiveStore, RoomTokensAreKeptOnlyAsHashesAndBelongToTheirUser) {
    const QString path = liveDatabasePath();
    QString token;
    {
        auto db = SandboxDatabase::open(path);
        ASSERT_TRUE(db);
        LiveStore store(*db);
        const qint64 now = 1'800'000'000'000;
        token = store.issueRoomToken(QStringLiteral("10000001"), QStringLiteral("Ada"), now);
        ASSERT_GE(token.size(), 40);
        EXPECT_EQ(store.roomTokenUser(token, now + 1000).value_or(QString()), QStringLiteral("10000001"));
        EXPECT_FALSE(store.roomTokenUser(token, now + LiveStore::kTokenLifetimeMs)) << "expired";
        EXPECT_FALSE(store.roomTokenUser(QStringLiteral("guess"), now));
        EXPECT_FALSE(store.roomTokenUser(QString(), now));
        EXPECT_NE(store.issueRoomToken(QStringLiteral("10000001"), QStringLiteral("Ada"), now), token);
    }
    // Neither the database nor its log holds the token itself.
    for (const QString& file : {path, path + QStringLiteral("-wal")}) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        EXPECT_FALSE(f.readAll().contains(token.toUtf8())) << file.toStdString();
    }
}

TEST(SandboxLiveStore, OneOpenApplicationPerUserAndRoom) {
    auto db = SandboxDatabase::open(liveDatabasePath());
    ASSERT_TRUE(db);
    LiveStore store(*db);
    const auto mic = store.addMicRecord(1001, QStringLiteral("u1"));
    ASSERT_TRUE(mic);
    EXPECT_EQ(mic->status, QStringLiteral("WAITING"));
    EXPECT_EQ(store.waitingMicCount(1001), 1);
    EXPECT_EQ(store.openMicRecord(1001, QStringLiteral("u1"))->id, mic->id);
    EXPECT_FALSE(store.openMicRecord(1002, QStringLiteral("u1")));
    ASSERT_TRUE(store.setMicStatus(mic->id, QStringLiteral("ON_MIC")));
    EXPECT_EQ(store.waitingMicCount(1001), 0);
    ASSERT_TRUE(store.setMicStatus(mic->id, QStringLiteral("ENDED")));
    EXPECT_FALSE(store.openMicRecord(1001, QStringLiteral("u1")));
}
