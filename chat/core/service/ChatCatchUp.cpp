/*
 * Keeps the local message store level with the server, conversation by conversation. The shared
 * state is the store's synced span, the range of `seq` places from low to high that the store
 * holds without a hole. Pushed messages enter through received, which starts catchUp when it finds
 * a hole; step then requests pages, keepNewest or keepAfter stores them and moves the span, and
 * finish ends or repeats the run. Records are saved before the span is moved, since the span must
 * not cover places the store lacks.
 */
#include "chat/core/service/ChatCatchUp.h"

#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "chat/core/store/ChatMessageStore.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace {

const QString kCatchUpCategory = QStringLiteral("chat");
using Records = ChatCatchUp::Records;
using SyncedSpan = ChatMessageStore::SyncedSpan;

// Records not yet placed (seq 0) are passed over: places 0, 7, 5 give 5. The result is 0 when no
// record has a place.
qint64 lowestSeqOf(const Records& records) {
    qint64 lowest = 0;
    for (const OVRINChatMessageDataModelzqv& record : records)
        if (lowest == 0 || (record.seq > 0 && record.seq < lowest))
            lowest = record.seq;
    return lowest;
}

qint64 highestSeqOf(const Records& records) {
    qint64 highest = 0;
    for (const OVRINChatMessageDataModelzqv& record : records)
        highest = std::max(highest, record.seq);
    return highest;
}

// Pages arrive newest first, while caughtUp hands them on in the order they are read.
Records oldestFirst(const Records& newestFirst) { return Records(newestFirst.crbegin(), newestFirst.crend()); }

OVRINModelClass catchUpMessageClass() { return OVRINModelClass::of<OVRINChatMessageDataModelzqv>(); }

// The span as far up as the store holds every place above it.
SyncedSpan grownOver(const ChatMessageStore& store, qint64 chatId, SyncedSpan span) {
    span.high = store.storedRunFrom(chatId, span.high + 1);
    return span;
}

} // namespace

ChatCatchUp& ChatCatchUp::shared() {
    // Never deleted, so the `this` held by the network callbacks in step stays valid for this
    // instance.
    static ChatCatchUp* catchUp = new ChatCatchUp();
    return *catchUp;
}

ChatCatchUp::ChatCatchUp(QObject* parent) : QObject(parent) {}

// True means the message was stored, even if a catch-up is still on its way to fill a hole before
// it.
bool ChatCatchUp::received(const OVRINChatMessageDataModelzqv& message) {
    ChatMessageStore& store = ChatMessageStore::shared();
    if (!store.isOpen() || message.id.isEmpty() || !store.saveOrUpdate(message)) {
        platform::Log::warn(kCatchUpCategory, QStringLiteral("a message that arrived was not stored"));
        return false;
    }
    if (message.seq <= 0 || message.chatId == 0)
        return true;
    // Nothing known of the conversation yet: it reads its newest page when it opens.
    const std::optional<SyncedSpan> span = store.syncedSpan(message.chatId);
    if (!span || message.seq <= span->high)
        return true;
    // With high at 10, message 11 raises it to 11. Message 13 leaves it at 10 while 11 and 12 are
    // absent, and since 10 is below 13 a catch-up starts.
    const SyncedSpan grown = grownOver(store, message.chatId, *span);
    if (grown.high > span->high)
        store.setSyncedSpan(message.chatId, grown);
    if (grown.high < message.seq)
        catchUp(message.chatId); // something came between: the hole is filled now
    return true;
}

void ChatCatchUp::catchUp(qint64 chatId, Done done) {
    if (chatId == 0 || !ChatMessageStore::shared().isOpen()) {
        if (done)
            done(false);
        return;
    }
    // One run per conversation at a time. A request made during a run may concern messages its
    // pending answer does not hold, so it causes another run and its callback waits for that one.
    if (const auto running = m_runs.find(chatId); running != m_runs.end()) {
        running->again = true;
        if (done)
            running->doneAgain.append(std::move(done));
        return;
    }
    Run run;
    if (done)
        run.done.append(std::move(done));
    // The run must be in the map before step, because finish looks it up there to find the
    // callbacks.
    m_runs.insert(chatId, std::move(run));
    step(chatId);
}

// Asks for one page: the newest when no span is recorded, otherwise what follows the span's top.
// The owner is noted now and compared when the answer arrives.
void ChatCatchUp::step(qint64 chatId) {
    const ChatMessageStore& store = ChatMessageStore::shared();
    const OVRINChatOwnerzqv owner = store.owner();
    const std::optional<SyncedSpan> span = store.syncedSpan(chatId);
    // An answer for a store that is no longer open (another user, another identity) is
    // dropped.
    const auto stillOwned = [owner] { return ChatMessageStore::shared().owner() == owner; };
    if (!span) {
        OVRINChatNetServicezqv::ovrin_getHistoryMessageWithModelClass(
            catchUpMessageClass(), QString::number(chatId), 1, kNewestPage,
            [this, chatId, stillOwned](const OVRINResponseResultzqv& result) {
                const std::optional<Records> page = result.responseListOf<OVRINChatMessageDataModelzqv>();
                if (page && stillOwned())
                    keepNewest(chatId, *page);
                finish(chatId, page && stillOwned());
            });
        return;
    }
    const qint64 after = span->high;
    OVRINChatNetServicezqv::getHistoryMessageListAfterSeq(
        catchUpMessageClass(), QString::number(chatId), kPage, after,
        [this, chatId, after, stillOwned](const OVRINResponseResultzqv& result) {
            const std::optional<Records> page = result.responseListOf<OVRINChatMessageDataModelzqv>();
            if (!page || !stillOwned()) {
                finish(chatId, false);
                return;
            }
            keepAfter(chatId, after, *page);
            // A full page may not be the last. step reads the span afresh, so the next request
            // starts from its top as it then stands.
            if (page->size() >= kPage)
                step(chatId);
            else
                finish(chatId, true);
        });
}

void ChatCatchUp::keepNewest(qint64 chatId, const Records& newestFirst) {
    ChatMessageStore& store = ChatMessageStore::shared();
    if (!newestFirst.isEmpty() && !store.saveOrUpdate(newestFirst)) {
        platform::Log::warn(kCatchUpCategory, QStringLiteral("a conversation's newest messages were not stored"));
        return;
    }
    // A short page is the whole conversation.
    SyncedSpan span;
    // A full page with places 12 to 40 gives the span 12 to 40; a short one reaches down to 1. An
    // empty page records the default span.
    if (!newestFirst.isEmpty())
        span = SyncedSpan{newestFirst.size() < kNewestPage ? 1 : lowestSeqOf(newestFirst), highestSeqOf(newestFirst)};
    // Messages pushed while the request ran were stored without a span to extend, so the run above
    // the page is added here.
    store.setSyncedSpan(chatId, grownOver(store, chatId, span));
    emit caughtUp(chatId, oldestFirst(newestFirst), true);
}

void ChatCatchUp::keepAfter(qint64 chatId, qint64 afterSeq, const Records& newestFirst) {
    if (newestFirst.isEmpty())
        return;
    ChatMessageStore& store = ChatMessageStore::shared();
    if (!store.saveOrUpdate(newestFirst)) {
        platform::Log::warn(kCatchUpCategory, QStringLiteral("the messages of a catch-up were not stored"));
        return;
    }
    // The answer holds every message after the place it was asked from.
    if (const std::optional<SyncedSpan> span = store.syncedSpan(chatId); span && span->high >= afterSeq) {
        const SyncedSpan grown =
            grownOver(store, chatId, SyncedSpan{span->low, std::max(span->high, highestSeqOf(newestFirst))});
        if (grown.high > span->high)
            store.setSyncedSpan(chatId, grown);
    }
    emit caughtUp(chatId, oldestFirst(newestFirst), false);
}

// Extends the span downwards with a page of older messages read from an anchor. False means the
// page could not be stored; a page that does not join the span is still stored and gives true.
bool ChatCatchUp::keepOlder(qint64 chatId, qint64 anchorSeq, const Records& newestFirst, int asked) {
    ChatMessageStore& store = ChatMessageStore::shared();
    if (!newestFirst.isEmpty() && !store.saveOrUpdate(newestFirst))
        return false;
    const std::optional<SyncedSpan> span = store.syncedSpan(chatId);
    // The anchor must lie in the span or just above it, or a hole could remain between the page
    // and the span.
    if (!span || anchorSeq < span->low || anchorSeq > span->high + 1)
        return true;
    // Every message before the anchor, down to the page's oldest; all of them when the
    // page was short.
    const qint64 low = newestFirst.size() < asked ? 1 : lowestSeqOf(newestFirst);
    // With span 20 to 60, anchor 20 and a full page down to 5, the span becomes 5 to 60. A full
    // page without places gives 0 and changes nothing.
    if (low >= 1 && low < span->low)
        store.setSyncedSpan(chatId, SyncedSpan{low, span->high});
    return true;
}

void ChatCatchUp::finish(qint64 chatId, bool reachedTheNewest) {
    const auto run = m_runs.find(chatId);
    if (run == m_runs.end())
        return;
    // The callbacks are moved out first, since the run may be refilled or erased below. They are
    // called last, when the map is settled, so a callback may itself call catchUp.
    const QList<Done> done = std::move(run->done);
    if (run->again) {
        run->again = false;
        run->done = std::move(run->doneAgain);
        run->doneAgain.clear();
        step(chatId);
    } else {
        m_runs.erase(run);
    }
    for (const Done& each : done)
        each(reachedTheNewest);
}
