/*
 * Checks what the message store keeps: one row per message id, pages read newest first, a separate
 * file per owner, and pending messages and synced spans that survive reopening. Most tests open a
 * store of their own for a fixed owner, save records built by storedMessage() and read them back.
 * Two tests go through the shared store, which opens and closes as the session changes, and two
 * look at or prepare the file with SQLite directly. Many reuse one owner and count its rows, so
 * they rely on starting without a file from an earlier test.
 */
#include "chat/core/store/ChatMessageStore.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/MainQueue.h"
#include "support/TestSupport.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

using testing_support::spinUntil;

namespace {

// Without a content argument the text is "m" plus the id, so id 10 reads "m10". The test is
// isNull(), so a caller passing an empty but non-null string gets a record with empty content.
OVRINChatMessageDataModelzqv storedMessage(const QString& id, qint64 chatId, double sendTime, const QString& content = {}) {
    OVRINChatMessageDataModelzqv record;
    record.id = id;
    record.chatId = chatId;
    record.sendTime = sendTime;
    record.content = content.isNull() ? QStringLiteral("m") + id : content;
    record.fileType = TypeText;
    record.imUserIdFrom = 50000001;
    return record;
}

class ChatStore : public ::testing::Test {
protected:
    // The frozen clock and the signed-in user are both process-wide, so they would leak into the
    // next test if they were not put back here.
    void TearDown() override {
        platform::Clock::reset();
        OVRINUserManagerzqv::replaceSharedManager();
    }

    static OVRINChatOwnerzqv owner(const QString& userId, qint64 imUserId) { return OVRINChatOwnerzqv{userId, imUserId}; }
    static QList<QString> ids(const QList<OVRINChatMessageDataModelzqv>& records) {
        QList<QString> out;
        for (const auto& r : records)
            out.append(r.id);
        return out;
    }
};

} // namespace

TEST_F(ChatStore, SavingAStoredMessageAgainUpdatesItsRowInPlace) {
    ChatMessageStore store;
    ASSERT_TRUE(store.openForOwner(owner("10000001", 50000001)));
    const QDateTime written = QDateTime(QDate(2024, 3, 21), QTime(9, 5, 7, 42));
    // With the clock standing still, the creation and update times of the first write can be
    // compared for equality and against a literal.
    platform::Clock::freeze(written);
    ASSERT_TRUE(store.saveOrUpdate({storedMessage("1", 7, 1000), storedMessage("2", 7, 2000)}));
    const auto first = store.rowWithId("2");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->createTime, first->updateTime);
    EXPECT_EQ(first->createTime, "2024-03-21 09:05:07.042") << "local time of the first write";
    platform::Clock::advance(5);
    OVRINChatMessageDataModelzqv edited = storedMessage("2", 7, 2000, QStringLiteral("edited"));
    edited.messageAckStatus = QStringLiteral("READ");
    edited.imageWidth = 12.5;
    // One save mixes a stored id with a new one: row 2 is updated and row 3 inserted, which gives
    // the count of 3 below.
    ASSERT_TRUE(store.saveOrUpdate({edited, storedMessage("3", 7, 3000)}));
    const auto second = store.rowWithId("2");
    ASSERT_TRUE(second);
    // An unchanged row id shows the row was updated in place. Deleting and inserting again would
    // give it a new row id and lose the creation time.
    EXPECT_EQ(second->rowId, first->rowId);
    EXPECT_EQ(second->createTime, first->createTime);
    // The times are text with zero-padded fields of fixed width, so text order is also time order.
    EXPECT_GT(second->updateTime, first->updateTime);
    EXPECT_EQ(second->record.content, "edited");
    EXPECT_TRUE(second->record.u_hasRead());
    EXPECT_EQ(second->record.imageWidth, 12.5);
    EXPECT_EQ(store.messageCount(), 3);
}

// A catch-up page is written many rows to a statement: a page of any length, with ids
// stored before or repeated within it, keeps one row per id holding its last values.
TEST_F(ChatStore, PagesOfAnyLengthKeepOneRowPerIdWithItsLastValues) {
    ChatMessageStore store;
    ASSERT_TRUE(store.openForOwner(owner("10000001", 50000001)));
    ASSERT_TRUE(store.saveOrUpdate({storedMessage("40", 7, 40000, QStringLiteral("before"))}));
    const qint64 rowBefore = store.rowWithId("40")->rowId;
    // Three repeats are added to each page, so a save holds length + 3 records: 4 for the shortest
    // page, 78 for the longest. The ids of earlier rounds are stored already, so each later page
    // mixes updates with inserts.
    for (const int length : {1, 31, 32, 33, 64, 75}) {
        QList<OVRINChatMessageDataModelzqv> page;
        for (int i = 0; i < length; ++i)
            page.append(storedMessage(QString::number(i), 7, i * 1000.0, QStringLiteral("v%1").arg(length)));
        // For 33 the repeated ids are 0, 16 and 32. For 1 all three are id 0, which then occurs
        // four times in a single save.
        for (const int again : {0, length / 2, length - 1})
            page.append(storedMessage(QString::number(again), 7, again * 1000.0, QStringLiteral("last%1").arg(length)));
        ASSERT_TRUE(store.saveOrUpdate(page)) << length;
        // Ids run from 0 to length - 1, and id 40 was stored beforehand. A page of 33 does not
        // contain it, so 34 rows are expected; a page of 64 does, so the count is 64.
        EXPECT_EQ(store.messageCount(), length + (length <= 40 ? 1 : 0)) << "the ids so far and 40";
        EXPECT_EQ(store.rowWithId(QString::number(length - 1))->record.content, QStringLiteral("last%1").arg(length));
        // Id 1 is not among the repeats for the lengths used (for 31 they are 0, 15 and 30), so it
        // keeps the plain value. This shows that repeats do not spill over to their neighbours.
        if (length > 2)
            EXPECT_EQ(store.rowWithId("1")->record.content, QStringLiteral("v%1").arg(length));
    }
    EXPECT_EQ(store.rowWithId("40")->rowId, rowBefore);
    // Id 40 was overwritten by the pages of 64 and 75 and was repeated in neither, so it ends with
    // the plain text of the last one, still in its first row.
    EXPECT_EQ(store.rowWithId("40")->record.content, "v75");
    EXPECT_EQ(store.findWithChatId(7, 1e15, 1000).size(), 75);
}

TEST_F(ChatStore, NewestPageIsStrictlyBeforeTheBoundNewestFirst) {
    ChatMessageStore store;
    ASSERT_TRUE(store.openForOwner(owner("10000001", 50000001)));
    QList<OVRINChatMessageDataModelzqv> page;
    for (int i = 1; i <= 10; ++i)
        page.append(storedMessage(QString::number(i), i % 2 ? 7 : 8, i * 1000.0));
    ASSERT_TRUE(store.saveOrUpdate(page));
    // Message 7 was sent at exactly 7000 and is left out, because the bound is exclusive. Moving
    // the bound to 7000.5 lets it in, and the limit of 2 then cuts the page to 7 and 5.
    EXPECT_EQ(ids(store.findWithChatId(7, 7000, 100)), QList<QString>({"5", "3", "1"}));
    EXPECT_EQ(ids(store.findWithChatId(7, 7000.5, 2)), QList<QString>({"7", "5"}));
    EXPECT_TRUE(store.findWithChatId(9, 1e15, 100).isEmpty());
    // A limit of 0 means no rows, not an unlimited read.
    EXPECT_TRUE(store.findWithChatId(7, 1e15, 0).isEmpty());
    const auto read = store.findWithChatId(8, 1e15, 1);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.first().content, "m10");
    EXPECT_EQ(read.first().imUserIdFrom, 50000001);
}

TEST_F(ChatStore, ValuesThatLookLikeSqlAreStoredAsText) {
    ChatMessageStore store;
    ASSERT_TRUE(store.openForOwner(owner("10000001", 50000001)));
    // The quote would end a text literal if the value were pasted into the statement. It serves as
    // both id and content, so writing the row and looking it up by id are both covered.
    const QString hostile = QStringLiteral("x'); DROP TABLE OVRINChatMessageDataModelzqv; --");
    ASSERT_TRUE(store.saveOrUpdate({storedMessage(hostile, 7, 1000, hostile)}));
    const auto row = store.rowWithId(hostile);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->record.content, hostile);
    EXPECT_EQ(store.messageCount(), 1);
}

TEST_F(ChatStore, ARecordWithoutIdFailsTheWholeSave) {
    ChatMessageStore store;
    ASSERT_TRUE(store.openForOwner(owner("10000001", 50000001)));
    // The valid record comes first on purpose: a count of 0 afterwards shows that a save is all or
    // nothing and that the good record was not left behind.
    EXPECT_FALSE(store.saveOrUpdate({storedMessage("1", 7, 1000), storedMessage(QString(), 7, 2000)}));
    EXPECT_EQ(store.messageCount(), 0);
}

// Another user of the device, or another IM identity, never sees the stored messages.
TEST_F(ChatStore, EachOwnerHasAFileOfItsOwnNamedByADigest) {
    ChatMessageStore first;
    ASSERT_TRUE(first.openForOwner(owner("10000001", 50000001)));
    ASSERT_TRUE(first.saveOrUpdate({storedMessage("1", 7, 1000)}));
    ChatMessageStore otherUser;
    ASSERT_TRUE(otherUser.openForOwner(owner("10000002", 50000002)));
    EXPECT_TRUE(otherUser.findWithChatId(7, 1e15, 100).isEmpty());
    ChatMessageStore otherIdentity;
    // Same user id with a different IM identity. The owner is the pair, so this must lead to
    // another file as well.
    ASSERT_TRUE(otherIdentity.openForOwner(owner("10000001", 50000009)));
    EXPECT_TRUE(otherIdentity.findWithChatId(7, 1e15, 100).isEmpty());
    EXPECT_NE(first.path(), otherUser.path());
    EXPECT_FALSE(first.path().contains("10000001"));
    EXPECT_TRUE(first.path().endsWith("/BGFMDB.db"));
    EXPECT_TRUE(first.path().startsWith(platform::AppPaths::dataDir()));

    ChatMessageStore nobody;
    // An owner needs both halves: an IM id of 0 or an empty user id is refused. The store then
    // stays closed, where saves return false and reads return nothing.
    EXPECT_FALSE(nobody.openForOwner(owner("10000001", 0)));
    EXPECT_FALSE(nobody.openForOwner(owner(QString(), 50000001)));
    EXPECT_FALSE(nobody.saveOrUpdate({storedMessage("1", 7, 1000)}));
    EXPECT_TRUE(nobody.findWithChatId(7, 1e15, 100).isEmpty());
}

TEST_F(ChatStore, TheSharedStoreFollowsTheSession) {
    auto user = std::make_shared<OVRINUserModelzqv>();
    user->userId = QStringLiteral("10000005");
    OVRINUserManagerzqv::sharedManager().onUpdateToken(QStringLiteral("token-a"));
    OVRINUserManagerzqv::sharedManager().updateUserInfo(user);
    EXPECT_FALSE(ChatMessageStore::shared().isOpen()); // signed in without an IM identity

    OVRINChatImUserInfoModelzqv identity;
    identity.imUserId = 50000005;
    // The test still shares this object with the manager and fills it in place. Passing it to
    // updateUserInfo() again is what reports the change.
    user->imUserInfo = identity;
    OVRINUserManagerzqv::sharedManager().updateUserInfo(user);
    ASSERT_TRUE(ChatMessageStore::shared().isOpen());
    EXPECT_EQ(ChatMessageStore::shared().owner(), owner("10000005", 50000005));
    ASSERT_TRUE(ChatMessageStore::shared().saveOrUpdate({storedMessage("1", 7, 1000)}));
    // The static lookup on the record type reads through the shared store, so it finds the message
    // now and nothing after the logout.
    EXPECT_EQ(OVRINChatMessageDataModelzqv::findWithChatId(7, 1e15, 100).size(), 1);

    OVRINUserManagerzqv::sharedManager().logout();
    EXPECT_FALSE(ChatMessageStore::shared().isOpen());
    EXPECT_TRUE(OVRINChatMessageDataModelzqv::findWithChatId(7, 1e15, 100).isEmpty());
}

TEST_F(ChatStore, AnOwnersFileThatWillNotOpenLeavesTheStoreClosedWithoutAskingAgainAndAgain) {
    // The owner's folder cannot be made: a file stands where it would be.
    const QString path = ChatMessageStore::pathForOwner(owner("10000006", 50000006));
    const QString folder = QFileInfo(path).absolutePath();
    // The parent folder must exist, because opening a file for writing does not create folders.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Whoever hears of the change asks for the store again, as the chat outbox does.
    int heard = 0;
    const QMetaObject::Connection listening =
        QObject::connect(&ChatMessageStore::shared(), &ChatMessageStore::ownerChanged, [&heard] {
            // Asking isOpen() from inside the notification enters the store again while the change
            // is being reported. If each failed opening announced a change of its own, the two
            // would call each other without end.
            ++heard;
            (void)ChatMessageStore::shared().isOpen();
        });
    auto user = std::make_shared<OVRINUserModelzqv>();
    user->userId = QStringLiteral("10000006");
    OVRINChatImUserInfoModelzqv identity;
    identity.imUserId = 50000006;
    user->imUserInfo = identity;
    OVRINUserManagerzqv::sharedManager().onUpdateToken(QStringLiteral("token-b"));
    OVRINUserManagerzqv::sharedManager().updateUserInfo(user);
    EXPECT_FALSE(ChatMessageStore::shared().isOpen());
    // The listener must hear of the change at least once. The upper bound is loose: it tells a few
    // notifications from a loop without fixing their exact number.
    EXPECT_GE(heard, 1);
    EXPECT_LE(heard, 8);
    // The lambda holds a reference to a local variable, and the shared store outlives this test,
    // so the connection has to go before the function returns.
    QObject::disconnect(listening);
    OVRINUserManagerzqv::sharedManager().logout();
}

TEST_F(ChatStore, BackgroundSavesRunInOrderAndReportOnTheMainThread) {
    ChatMessageStore store;
    ASSERT_TRUE(store.openForOwner(owner("10000001", 50000001)));
    QList<bool> results;
    bool onMain = true;
    // All three saves write the same id, with v0, v1 and v2. The row can end as v2 only if v2 was
    // written last.
    for (int round = 0; round < 3; ++round)
        store.saveOrUpdateInBackground({storedMessage("1", 7, 1000, QStringLiteral("v%1").arg(round))}, [&](bool ok) {
            results.append(ok);
            onMain = onMain && platform::MainQueue::isMainThread();
        });
    // A record without an id makes this save fail. Its false must come fourth, so failures are
    // reported in the same order as successes.
    store.saveOrUpdateInBackground({storedMessage(QString(), 7, 1000)}, [&](bool ok) { results.append(ok); });
    ASSERT_TRUE(spinUntil([&] { return results.size() == 4; }));
    EXPECT_EQ(results, QList<bool>({true, true, true, false}));
    EXPECT_TRUE(onMain);
    EXPECT_EQ(store.rowWithId("1")->record.content, "v2");
}

TEST_F(ChatStore, TheFileIsInWriteAheadLogModeAndIndexedForTheNewestPage) {
    ChatMessageStore store;
    ASSERT_TRUE(store.openForOwner(owner("10000001", 50000001)));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(store.path()).constData(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // Write-ahead logging is recorded in the database file itself, so a second connection can see
    // the mode the store chose.
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_prepare_v2(db,
                       "EXPLAIN QUERY PLAN SELECT * FROM OVRINChatMessageDataModelzqv WHERE BG_chatId = 1 AND BG_sendTime < 5"
                       " ORDER BY BG_sendTime DESC LIMIT 100",
                       -1, &statement, nullptr);
    QString plan;
    // Column 3 of a query plan row is the readable detail, where SQLite names the index it uses.
    while (sqlite3_step(statement) == SQLITE_ROW)
        plan += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    EXPECT_TRUE(plan.contains("OVRINChatMessageDataModelzqv_chat_time")) << plan.toStdString();
    // SQLite mentions a temporary B-tree when it must sort for ORDER BY. Without one, the index
    // already yields the newest messages first and the read can stop at its limit.
    EXPECT_FALSE(plan.contains("TEMP B-TREE")) << plan.toStdString();
}

TEST_F(ChatStore, PendingMessagesOutliveTheStoreAndKeepTheirOrder) {
    QString path;
    {
        // The inner scope closes this store before the file is opened again, so what is read later
        // comes from the file and not from memory.
        ChatMessageStore store;
        ASSERT_TRUE(store.openForOwner(owner("10000001", 50000001)));
        path = store.path();
        for (int i = 0; i < 3; ++i) {
            OVRINChatPendingMessagezqv pending;
            pending.clientMsgId = QStringLiteral("c%1").arg(i);
            // The middle message belongs to conversation 8 although its record says 7. The
            // filtered read further down finds exactly one, so it goes by the conversation and not
            // by the record.
            pending.conversation.chatId = i == 1 ? 8 : 7;
            // An unsent message has no message id yet, which saveOrUpdate() would refuse. Pending
            // messages are told apart by clientMsgId instead.
            pending.record = storedMessage(QString(), 7, 1000 + i, QStringLiteral("text %1").arg(i));
            pending.extra = {{"imageWidth", 3}};
            pending.createdMs = 100 + i;
            ASSERT_TRUE(store.savePending(pending));
        }
    }
    ChatMessageStore reopened;
    ASSERT_TRUE(reopened.openForOwner(owner("10000001", 50000001)));
    EXPECT_EQ(reopened.path(), path);
    const auto all = reopened.pendingMessages();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all.at(0).clientMsgId, "c0");
    EXPECT_EQ(all.at(2).record.content, "text 2");
    EXPECT_EQ(all.at(0).extra.value("imageWidth").toInt(), 3);
    EXPECT_EQ(reopened.pendingMessages(8).size(), 1);
    EXPECT_TRUE(reopened.removePending("c1"));
    EXPECT_FALSE(reopened.pending("c1"));
    EXPECT_EQ(reopened.pendingMessages().size(), 2);
}

// A message the user deleted leaves the store, also when a background save of it was still
// queued: it does not come back on the next read.
TEST_F(ChatStore, ARemovedMessageStaysGoneAfterTheQueuedSaves) {
    ChatMessageStore store;
    ASSERT_TRUE(store.openForOwner(owner("10000001", 50000001)));
    ASSERT_TRUE(store.saveOrUpdate({storedMessage("1", 7, 1000), storedMessage("2", 7, 2000)}));
    // Not waited for, so this save may still be queued when the removal runs. If it were written
    // afterwards, it would bring row 2 back with the text "again".
    store.saveOrUpdateInBackground({storedMessage("2", 7, 2000, QStringLiteral("again"))});
    EXPECT_TRUE(store.removeWithId("2"));
    // Without this wait, the checks below could pass simply because the queued save had not run
    // yet.
    store.waitForBackgroundSaves();
    EXPECT_FALSE(store.rowWithId("2").has_value());
    EXPECT_EQ(ids(store.findWithChatId(7, 1e15, 100)), QList<QString>({"1"}));
    // The result says whether a row was really removed, so a second call for the same id returns
    // false.
    EXPECT_FALSE(store.removeWithId("2")) << "nothing left to remove";
    EXPECT_FALSE(store.removeWithId(QString()));
}

// Each conversation's synced span: none until set, refused when it makes no sense, kept in
// the file; the run of stored places from a place on stops at the first one missing; the
// page of a span holds only the places from its bottom on.
TEST_F(ChatStore, TheSyncedSpanAndTheStoredRunOfPlaces) {
    const OVRINChatOwnerzqv me = owner("10000001", 50000001);
    {
        ChatMessageStore store;
        ASSERT_TRUE(store.openForOwner(me));
        EXPECT_FALSE(store.syncedSpan(7));
        QList<OVRINChatMessageDataModelzqv> page;
        // The places form two runs, 3 to 5 and 7 to 8, with 6 missing. Place 0 stands for a
        // message without a known place.
        for (const qint64 seq : {0, 3, 4, 5, 7, 8}) {
            OVRINChatMessageDataModelzqv record = storedMessage(QStringLiteral("s%1").arg(seq), 7, 1000.0 + seq);
            record.seq = seq;
            page.append(record);
        }
        ASSERT_TRUE(store.saveOrUpdate(page));
        EXPECT_EQ(store.storedRunFrom(7, 3), 5);
        // When the starting place is missing, the answer is the place before it: 5 for a start at
        // 6, and 0 for a start at 1 in the next conversation but one check down. An empty run thus
        // ends just below its start.
        EXPECT_EQ(store.storedRunFrom(7, 6), 5) << "6 is not stored";
        EXPECT_EQ(store.storedRunFrom(7, 7), 8);
        EXPECT_EQ(store.storedRunFrom(8, 1), 0) << "another conversation";
        // The fourth argument is the lowest place to include, so s3 and the unplaced s0 drop out.
        // Without it all six come back, whether they have a place or not.
        EXPECT_EQ(ids(store.findWithChatId(7, 1e15, 100, 4)), QList<QString>({"s8", "s7", "s5", "s4"}));
        EXPECT_EQ(ids(store.findWithChatId(7, 1e15, 100)).size(), 6);

        EXPECT_FALSE(store.setSyncedSpan(7, {0, 4})) << "places start at 1";
        EXPECT_FALSE(store.setSyncedSpan(7, {5, 3}));
        EXPECT_FALSE(store.setSyncedSpan(0, {1, 4}));
        // A top one below the bottom describes an empty span and is accepted, whereas {5, 3} above
        // is refused.
        EXPECT_TRUE(store.setSyncedSpan(9, {1, 0})) << "a conversation known to hold nothing";
        ASSERT_TRUE(store.setSyncedSpan(7, {3, 5}));
        // Setting a span replaces the one before, so the reopened store must report 3 to 8 and not
        // 3 to 5.
        ASSERT_TRUE(store.setSyncedSpan(7, {3, 8}));
    }
    ChatMessageStore again;
    ASSERT_TRUE(again.openForOwner(me));
    ASSERT_TRUE(again.syncedSpan(7));
    EXPECT_EQ(again.syncedSpan(7)->low, 3);
    EXPECT_EQ(again.syncedSpan(7)->high, 8);
    ASSERT_TRUE(again.syncedSpan(9));
    EXPECT_EQ(again.syncedSpan(9)->high, 0);
}

// A file an earlier version wrote, without the column of a message's place, opens with
// its messages and takes places from then on.
TEST_F(ChatStore, AFileWithoutThePlaceColumnGetsIt) {
    const OVRINChatOwnerzqv me = owner("10000001", 50000001);
    const QString path = ChatMessageStore::pathForOwner(me);
    // SQLite creates a missing file but not its folder, and the store has not been opened yet to
    // make it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    // This table has no column for clientMsgId either, so opening the file must add more than the
    // place column for the last check to hold.
    const char* earlier =
        "CREATE TABLE OVRINChatMessageDataModelzqv (BG_bg_id INTEGER PRIMARY KEY AUTOINCREMENT, BG_bg_createTime TEXT,"
        " BG_bg_updateTime TEXT, BG_id TEXT UNIQUE, BG_chatId INTEGER, BG_content TEXT, BG_fileType TEXT,"
        " BG_sendTime REAL);"
        "INSERT INTO OVRINChatMessageDataModelzqv (BG_id, BG_chatId, BG_content, BG_fileType, BG_sendTime)"
        " VALUES ('old-1', 7, 'kept', 'TEXT', 1000);";
    ASSERT_EQ(sqlite3_exec(db, earlier, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    ChatMessageStore store;
    ASSERT_TRUE(store.openForOwner(me));
    const auto kept = store.findWithChatId(7, 1e15, 100);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().content, "kept");
    // The existing row gets no invented place: it reads as 0, the value for a message without one.
    EXPECT_EQ(kept.first().seq, 0);
    OVRINChatMessageDataModelzqv placed = storedMessage("new-2", 7, 2000);
    placed.seq = 2;
    placed.clientMsgId = QStringLiteral("c-2");
    ASSERT_TRUE(store.saveOrUpdate(placed));
    EXPECT_EQ(store.rowWithId("new-2")->record.seq, 2);
    EXPECT_EQ(store.rowWithId("new-2")->record.clientMsgId, "c-2");
}
