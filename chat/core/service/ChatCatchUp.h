#pragma once

#include "chat/core/model/OVRINChatMessageDataModelzqv.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <functional>

// Keeps each conversation's stored history whole, in the server's order. Every message the
// app receives (pushed by the chat socket, the answer to the user's own send, a page of
// history) is written to the message store (ChatMessageStore) before anything shows it, and
// the store's synced span of the conversation says which places (`seq`) it holds whole. A
// message right above the span extends it; one further up shows a hole, which is filled at
// once: the server is asked for everything after the span, by place, never by time. A
// conversation also catches up when it opens and after every fresh subscription of the
// chat socket (every reconnect, whatever made it), so that nothing sent meanwhile is
// missed; a message is known by its id, so nothing comes twice.
//
// Main thread only.
class ChatCatchUp : public QObject {
    Q_OBJECT
public:
    using Records = QList<OVRINChatMessageDataModelzqv>;
    using Done = std::function<void(bool reachedTheNewest)>;

    // Messages per request after the span; a full answer is followed by the next one.
    static constexpr int kPage = 10000;
    // The newest messages asked for of a conversation the store knows nothing of.
    static constexpr int kNewestPage = 20;

    static ChatCatchUp& shared();
    explicit ChatCatchUp(QObject* parent = nullptr);

    // A message that arrived (pushed, or the server's answer to the user's own send), written
    // to the store; the span grows, or the hole the message shows is filled. False when it
    // could not be stored (no store, no id).
    bool received(const OVRINChatMessageDataModelzqv& message);
    // Asks the server for what came after the span, page after page; of a conversation the
    // store knows nothing of, for its newest page, which starts the span. One run at a time
    // per conversation: one asked for meanwhile follows it. `done` runs when the run that
    // answers this call ends.
    void catchUp(qint64 chatId, Done done = {});
    bool isCatchingUp(qint64 chatId) const { return m_runs.contains(chatId); }
    // A page the server answered of the messages sent before the one at place `anchorSeq`
    // (newest first, `asked` at most): stored, and when the anchor was at the span's
    // bottom the span reaches down over it (to the first place when the page was short).
    // False when it could not be stored.
    bool keepOlder(qint64 chatId, qint64 anchorSeq, const Records& newestFirst, int asked);

signals:
    // Messages a catch-up brought, stored already, oldest first. `restarted`: the span began
    // anew with them, and stored messages of the conversation below it may have holes
    // between them and these.
    void caughtUp(qint64 chatId, const ChatCatchUp::Records& messages, bool restarted);

private:
    struct Run {
        QList<Done> done;
        bool again = false;
        QList<Done> doneAgain;
    };
    void step(qint64 chatId);
    void keepNewest(qint64 chatId, const Records& newestFirst);
    void keepAfter(qint64 chatId, qint64 afterSeq, const Records& newestFirst);
    void finish(qint64 chatId, bool reachedTheNewest);

    QHash<qint64, Run> m_runs;
};
