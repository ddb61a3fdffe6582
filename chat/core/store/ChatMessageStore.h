#pragma once

#include "chat/core/model/OVRINChatMessageDataModelzqv.h"
#include "chat/core/store/OVRINChatOwnerzqv.h"
#include "chat/core/store/OVRINChatPendingMessagezqv.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QThreadPool;

namespace chat_store {
class ChatDatabase;
}

// The local copy of the chat history, so that a conversation opens from disk before the
// network answers, and the outbox of messages the server has not confirmed yet.
//
// One SQLite file "BGFMDB.db" (write-ahead log) per owner (OVRINChatOwnerzqv): the signed-in
// user's IM identity, under Documents/Chat/<owner>/ of the app's data folder. The shared
// store follows the session: it opens the owner's file when the user or the identity
// changes and holds none while nobody with an IM identity is signed in (reads are then
// empty and writes fail). Messages live in the table "OVRINChatMessageDataModelzqv",
// each column named "BG_" + field, keyed by the message id and indexed by conversation and
// send time for the newest page. Rows are inserted or updated, and removed only when the
// user deletes the message. Beside them, each conversation's synced span: the places
// (`seq`) the store holds whole, which the catch-up (ChatCatchUp) extends.
//
// Every statement binds its values; the connection is one serial queue (a lock), used on
// the caller's thread; background saves run one after another on the store's own queue.
class ChatMessageStore : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kFileName = "BGFMDB.db";
    static constexpr const char* kTableName = "OVRINChatMessageDataModelzqv";

    // What a row holds besides the record.
    struct StoredRow {
        qint64 rowId = 0;        // BG_bg_id
        QString createTime;      // "yyyy-MM-dd HH:mm:ss.SSS", local time of the first write
        QString updateTime;      // the same for the last write
        OVRINChatMessageDataModelzqv record;
    };

    // The store of the signed-in owner, following the session.
    static ChatMessageStore& shared();
    // A store of its own on a file (benchmarks, tests); it does not follow the session.
    explicit ChatMessageStore(QObject* parent = nullptr);
    ~ChatMessageStore() override;

    // The file of the owner; false (and no file open) for an invalid owner or a file that
    // cannot be used.
    bool openForOwner(const OVRINChatOwnerzqv& owner);
    bool openAtPath(const QString& path);
    void close();
    bool isOpen() const { return bool(m_database); }
    OVRINChatOwnerzqv owner() const { return m_owner; }
    QString path() const;
    // The file an owner's messages are kept in.
    static QString pathForOwner(const OVRINChatOwnerzqv& owner);

    // The records of the conversation sent strictly before the bound (ms), newest first,
    // at most `count`.
    QList<OVRINChatMessageDataModelzqv> findWithChatId(qint64 chatId, double before, qint64 count) const;
    // The same of those whose place in the conversation (`seq`) is `lowestSeq` or above.
    QList<OVRINChatMessageDataModelzqv> findWithChatId(qint64 chatId, double before, qint64 count, qint64 lowestSeq) const;

    // The places of a conversation (`seq`) from `low` to `high` of which the store holds
    // every message the server keeps (a message deleted on the server is no hole); `high`
    // is `low` - 1 while the span holds none. What lies outside it may be stored too, but
    // nothing vouches that nothing is missing there.
    struct SyncedSpan {
        qint64 low = 1;
        qint64 high = 0;
    };
    // None while nothing is known of the conversation.
    std::optional<SyncedSpan> syncedSpan(qint64 chatId) const;
    bool setSyncedSpan(qint64 chatId, const SyncedSpan& span);
    // The highest place up to which every place from `seq` on is stored (`seq` - 1 when
    // `seq` itself is not).
    qint64 storedRunFrom(qint64 chatId, qint64 seq) const;
    // Writes each record by its id: an existing row is overwritten (its creation time kept),
    // any other inserted. One transaction; false when a record has no id or a write failed.
    bool saveOrUpdate(const QList<OVRINChatMessageDataModelzqv>& records);
    bool saveOrUpdate(const OVRINChatMessageDataModelzqv& record);
    // The same on the store's background queue; the completion gets the result on the main
    // thread. The records are the queue's from now on.
    void saveOrUpdateInBackground(QList<OVRINChatMessageDataModelzqv> records,
                                  std::function<void(bool success)> completion = {});
    // Waits until the background saves queued so far have run (tests, sign-out).
    void waitForBackgroundSaves();
    // Drops the stored message of the id (a message the user deleted), after the background
    // saves queued so far, so that none of them brings it back; false when none was stored.
    bool removeWithId(const QString& id);
    // The peer read the conversation: its stored messages are marked read ("READ"), after
    // the background saves queued so far, so that a reopened chat shows the marks.
    bool markChatRead(qint64 chatId);
    // The row of a message id, with its row number and times.
    std::optional<StoredRow> rowWithId(const QString& id) const;
    qint64 messageCount() const;

    // ---- the outbox --------------------------------------------------------------------
    bool savePending(const OVRINChatPendingMessagezqv& pending);
    bool removePending(const QString& clientMsgId);
    std::optional<OVRINChatPendingMessagezqv> pending(const QString& clientMsgId) const;
    // Oldest first; chatId 0 gives those of every conversation.
    QList<OVRINChatPendingMessagezqv> pendingMessages(qint64 chatId = 0) const;

signals:
    // Another owner's file was opened, or the file closed.
    void ownerChanged();

private:
    void followSession();
    bool prepare();

    std::shared_ptr<chat_store::ChatDatabase> m_database;
    OVRINChatOwnerzqv m_owner;
    QThreadPool* m_background;
    bool m_followsSession = false;
    bool m_following = false;
};
