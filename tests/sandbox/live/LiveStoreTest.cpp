// The live rooms' store: seeded records, pages of recordings, room tokens kept only as
// hashes, and microphone applications.

#include "sandbox/desks/live/LiveRewards.h"
#include "sandbox/desks/live/LiveRooms.h"
#include "sandbox/desks/live/LiveStore.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using sandbox::LiveStore;
using sandbox::SandboxDatabase;

namespace {

// The token test needs the path itself as well, because it reads the database file and its log as
// raw bytes.
QString liveDatabasePath() { return testing_support::testDataDir() + QStringLiteral("/live/sandbox.sqlite3"); }

} // namespace

TEST(SandboxLiveStore, AFreshDatabaseHasRoomsOnAirAnnouncedAndPast) {
    auto db = SandboxDatabase::open(liveDatabasePath());
    ASSERT_TRUE(db);
    // Constructing the store is what seeds an empty database; the test calls nothing else to fill
    // it.
    LiveStore store(*db);
    EXPECT_GE(store.records(sandbox::LiveStatus::Living).size(), 2);
    EXPECT_EQ(store.records(sandbox::LiveStatus::Notice).size(), 3);
    bool more = false;
    // An empty second argument means recordings of any column; passing 2 further down keeps only
    // that column's.
    const auto first = store.recordsPage(sandbox::LiveStatus::End, std::nullopt, 1, 20, &more);
    EXPECT_EQ(first.size(), 20);
    EXPECT_TRUE(more);
    // There are 45 past recordings: two full pages of 20, then 5 on the third, after which `more`
    // must be false.
    const auto third = store.recordsPage(sandbox::LiveStatus::End, std::nullopt, 3, 20, &more);
    EXPECT_EQ(third.size(), 5);
    EXPECT_FALSE(more);
    EXPECT_GT(first.first().liveTime, first.last().liveTime) << "newest first";
    const auto column = store.recordsPage(sandbox::LiveStatus::End, 2, 1, 50, &more);
    for (const auto& record : column)
        EXPECT_EQ(record.columnId, 2);
    // A second store on the same file seeds nothing more.
    LiveStore again(*db);
    EXPECT_EQ(again.records(sandbox::LiveStatus::Notice).size(), 3);
}

TEST(SandboxLiveStore, RoomTokensAreKeptOnlyAsHashesAndBelongToTheirUser) {
    const QString path = liveDatabasePath();
    QString token;
    {
        // The database and the store live only inside this block, so both are closed before the
        // files are read below.
        auto db = SandboxDatabase::open(path);
        ASSERT_TRUE(db);
        LiveStore store(*db);
        const qint64 now = 1'800'000'000'000;
        token = store.issueRoomToken(QStringLiteral("10000001"), QStringLiteral("Ada"), now);
        ASSERT_GE(token.size(), 40);
        // The first accepted use ties the token to room 7. This check must therefore come before
        // the one for room 8, which is refused although the token is still valid.
        EXPECT_EQ(store.roomTokenUser(token, 7, now + 1000).value_or(QString()), QStringLiteral("10000001"));
        EXPECT_EQ(store.roomTokenUser(token, 7, now + 2000).value_or(QString()), QStringLiteral("10000001"))
            << "the room it entered takes it again";
        EXPECT_FALSE(store.roomTokenUser(token, 8, now + 2000)) << "another room";
        // The limit is exclusive: at exactly the lifetime after issue the token has already
        // expired.
        EXPECT_FALSE(store.roomTokenUser(token, 7, now + LiveStore::kTokenLifetimeMs)) << "expired";
        EXPECT_FALSE(store.roomTokenUser(QStringLiteral("guess"), 7, now));
        EXPECT_FALSE(store.roomTokenUser(QString(), 7, now));
        // The same user, name and time give a different token, so a token can't be worked out from
        // those three values.
        EXPECT_NE(store.issueRoomToken(QStringLiteral("10000001"), QStringLiteral("Ada"), now), token);
    }
    // Neither the database nor its log holds the token itself.
    for (const QString& file : {path, path + QStringLiteral("-wal")}) {
        QFile f(file);
        // SQLite may remove its write-ahead log when the database closes, so a file that can't be
        // opened is skipped and doesn't fail the test.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        EXPECT_FALSE(f.readAll().contains(token.toUtf8())) << file.toStdString();
    }
}

TEST(SandboxLiveStore, SigningOutEndsTheUsersRoomTokensAndGuestsTokensAreBounded) {
    auto db = SandboxDatabase::open(liveDatabasePath());
    ASSERT_TRUE(db);
    LiveStore store(*db);
    const qint64 now = 1'800'000'000'000;
    const QString ada = store.issueRoomToken(QStringLiteral("10000001"), QStringLiteral("Ada"), now);
    const QString bob = store.issueRoomToken(QStringLiteral("10000002"), QStringLiteral("Bob"), now);
    // Ends one user's tokens at once. The checks one millisecond after issue rule out expiry as
    // the cause of Ada's refusal, and Bob's token must still work.
    ASSERT_TRUE(store.endRoomTokensOf(QStringLiteral("10000001")));
    EXPECT_FALSE(store.roomTokenUser(ada, 7, now + 1));
    EXPECT_EQ(store.roomTokenUser(bob, 7, now + 1).value_or(QString()), QStringLiteral("10000002")) << "only Ada's";

    // As many guests as one likes: the stored tokens stay bounded, the newest stay good.
    QString first;
    QString last;
    // Issues 50 guest tokens more than the cap, each for its own guest and one millisecond later
    // than the last, so that their ages differ. Issuing must go on succeeding past the cap.
    for (int i = 0; i < LiveStore::kMaxGuestTokens + 50; ++i) {
        last = store.issueRoomToken(QStringLiteral("guest_%1").arg(i), QStringLiteral("Guest"), now + i, true);
        ASSERT_FALSE(last.isEmpty());
        if (i == 0)
            first = last;
    }
    // The count sits exactly at the cap: each of the 50 extra tokens pushed out an old one,
    // beginning with guest_0.
    EXPECT_EQ(store.guestTokenCount(now + 100), LiveStore::kMaxGuestTokens);
    EXPECT_FALSE(store.roomTokenUser(first, 7, now + 2000)) << "the oldest gave way";
    EXPECT_TRUE(store.roomTokenUser(last, 7, now + 2000));
    // The last token was issued at now + kMaxGuestTokens + 49, not at now. The added 2000 has to
    // cover that offset, so it must grow if the cap is ever raised beyond it.
    EXPECT_FALSE(store.roomTokenUser(last, 7, now + LiveStore::kGuestTokenLifetimeMs + 2000)) << "a guest's is short-lived";
    EXPECT_EQ(store.roomTokenUser(bob, 7, now + 3000).value_or(QString()), QStringLiteral("10000002"))
        << "a user's token never gives way to guests";
}

TEST(SandboxLiveStore, OneOpenApplicationPerUserAndRoom) {
    auto db = SandboxDatabase::open(liveDatabasePath());
    ASSERT_TRUE(db);
    LiveStore store(*db);
    // A new application starts as Waiting, and openMicRecord then finds that same record, but only
    // for its own room: 1002 has none.
    const auto mic = store.addMicRecord(1001, QStringLiteral("u1"));
    ASSERT_TRUE(mic);
    EXPECT_EQ(mic->status, sandbox::MicStatus::Waiting);
    EXPECT_EQ(store.waitingMicCount(1001), 1);
    EXPECT_EQ(store.openMicRecord(1001, QStringLiteral("u1"))->id, mic->id);
    EXPECT_FALSE(store.openMicRecord(1002, QStringLiteral("u1")));
    // Going on the microphone takes the application out of the waiting count; only ending it is
    // expected to leave the user without an open one.
    ASSERT_TRUE(store.setMicStatus(mic->id, sandbox::MicStatus::OnMic));
    EXPECT_EQ(store.waitingMicCount(1001), 0);
    ASSERT_TRUE(store.setMicStatus(mic->id, sandbox::MicStatus::Ended));
    EXPECT_FALSE(store.openMicRecord(1001, QStringLiteral("u1")));
}

TEST(SandboxLiveStore, WatchTimeIsEarnedOnOneRecordingAtATime) {
    auto db = SandboxDatabase::open(liveDatabasePath());
    ASSERT_TRUE(db);
    LiveStore store(*db);
    sandbox::LiveRewards rewards(*db);
    const QString user = QStringLiteral("10000001");
    const QString other = QStringLiteral("10000002");
    const qint64 t = 1'800'000'000'000;
    // The user keeps two recordings "open" at once, reporting on both every 30 s for two
    // minutes; another user watches only the first.
    for (int i = 0; i <= 4; ++i) {
        const QString direction = i == 0 ? QStringLiteral("IN") : QStringLiteral("HEARTBEAT");
        ASSERT_TRUE(store.addPresence(user, QStringLiteral("101"), direction, QString::number(t), t + i * 30'000));
        // The second recording reports one second after the first in each round, so the two take
        // turns as the one reported last.
        ASSERT_TRUE(store.addPresence(user, QStringLiteral("102"), direction, QString::number(t), t + i * 30'000 + 1'000));
        ASSERT_TRUE(store.addPresence(other, QStringLiteral("101"), direction, QString::number(t), t + i * 30'000));
    }
    // Each stretch of time belongs to the recording reported last: the two minutes and a
    // second the reports span, once.
    EXPECT_EQ(rewards.watchedMs(user, 101), 5 * 1'000);
    // In seconds, the first recording holds 0-1, 30-31, 60-61, 90-91 and 120-121, which makes 5.
    // The second holds 1-30, 31-60, 61-90 and 91-120, four stretches of 29, or 116. Together that
    // is the 121 seconds the reports span, with nothing counted twice.
    EXPECT_EQ(rewards.watchedMs(user, 102), 4 * 29'000);
    // With one recording there is no taking turns, so the time from the first to the last report
    // counts in full.
    EXPECT_EQ(rewards.watchedMs(other, 101), 2 * 60'000) << "one recording watched on its own";

    // Leaving the first does not end the second, which earns on alone.
    ASSERT_TRUE(store.addPresence(user, QStringLiteral("101"), QStringLiteral("OUT"), QString::number(t), t + 122'000));
    // The second recording's previous report was at 121 seconds, so this one adds 29. The first
    // one's OUT at 122 neither takes over that time nor cuts it short.
    ASSERT_TRUE(store.addPresence(user, QStringLiteral("102"), QStringLiteral("HEARTBEAT"), QString::number(t), t + 150'000));
    EXPECT_EQ(rewards.watchedMs(user, 101), 5 * 1'000);
    EXPECT_EQ(rewards.watchedMs(user, 102), 4 * 29'000 + 29'000);
    // Leaving the second ends its time too.
    ASSERT_TRUE(store.addPresence(user, QStringLiteral("102"), QStringLiteral("OUT"), QString::number(t), t + 160'000));
    // By now both recordings have been left. The 30 seconds since the second one's OUT at 160
    // belong to neither, so only the 10 seconds from 150 to 160 are added.
    ASSERT_TRUE(store.addPresence(user, QStringLiteral("101"), QStringLiteral("OUT"), QString::number(t), t + 190'000));
    EXPECT_EQ(rewards.watchedMs(user, 102), 4 * 29'000 + 29'000 + 10'000);
    EXPECT_EQ(rewards.watchedMs(user, 101), 5 * 1'000);
}

// The rooms of a back end that starts again are empty: the applications an earlier run
// kept open (its app went with it) end, so that the viewer's app applies afresh.
TEST(SandboxLiveStore, ApplicationsLeftOpenByAnEarlierRunEndWhenTheRoomsStart) {
    // Room 1001 and user u1 also appear in the application test above; a database of its own keeps
    // the records apart.
    auto db = SandboxDatabase::open(testing_support::testDataDir() + QStringLiteral("/live-restart/sandbox.sqlite3"));
    ASSERT_TRUE(db);
    LiveStore store(*db);
    const auto waiting = store.addMicRecord(1001, QStringLiteral("u1"));
    const auto onMic = store.addMicRecord(1001, QStringLiteral("u2"));
    const auto over = store.addMicRecord(1001, QStringLiteral("u3"));
    // All three results are optional, so they are checked together before their ids are used.
    ASSERT_TRUE(waiting && onMic && over);
    ASSERT_TRUE(store.setMicStatus(onMic->id, sandbox::MicStatus::OnMic));
    ASSERT_TRUE(store.setMicStatus(over->id, sandbox::MicStatus::Rejected));

    // Constructing the rooms does the clean-up by itself, with no further call. A waiting
    // application becomes Cancelled, one on the microphone becomes Ended, and a rejected one keeps
    // its status. This has to happen after the records are written, as only then is there
    // something left open.
    sandbox::LiveRooms rooms(store);
    EXPECT_EQ(store.micRecord(waiting->id)->status, sandbox::MicStatus::Cancelled);
    EXPECT_EQ(store.micRecord(onMic->id)->status, sandbox::MicStatus::Ended);
    EXPECT_EQ(store.micRecord(over->id)->status, sandbox::MicStatus::Rejected) << "a decided application stays as it was";
    EXPECT_FALSE(store.openMicRecord(1001, QStringLiteral("u2")));
    EXPECT_EQ(store.waitingMicCount(1001), 0);
}
