// The conversation's rows: the local store first, then the server's catch-up (by the
// messages' places, ChatCatchUp), messages that arrive put in their places, older pages on
// pull-down (from the store while its synced span vouches for them, else from the server),
// the window around a located message, the read receipt and the unread reset. Every page
// the server answers is in the store before it shows.

#include "chat/screens/conversation/ChatConversationMetrics.h"
#include "chat/screens/conversation/OVRINChatViewControllerzqv.h"
#include "chat/core/service/ChatCatchUp.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "chat/core/store/ChatMessageStore.h"
#include "messages/core/center/MessageUnread.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/ui/list/TableView.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>
#include <memory>

using namespace chat_conversation_metrics;

namespace {

using Rows = chat_rows::Rows;

// A page of messages from an answer, newest first as the server sends them; none for a
// failed answer.
std::optional<Rows> chatHistoryPage(const OVRINResponseResultzqv& result) {
    return result.responseListOf<OVRINChatMessageDataModelzqv>();
}

OVRINModelClass chatMessageClass() { return OVRINModelClass::of<OVRINChatMessageDataModelzqv>(); }

// A page of a located window, kept in the store before it shows (outside the synced span:
// it vouches for nothing around it); false for an empty page.
bool keptPage(const Rows& page) {
    if (page.isEmpty())
        return false;
    if (!ChatMessageStore::shared().saveOrUpdate(page))
        platform::Log::warn(QStringLiteral("chat"), QStringLiteral("a page of history was not stored"));
    return true;
}

} // namespace

void OVRINChatViewControllerzqv::noteRows(const Rows& rows) {
    for (const OVRINChatMessageDataModelzqv& row : rows) {
        if (!row.id.isEmpty())
            m_rowIds.insert(row.id);
        if (!row.clientMsgId.isEmpty())
            m_rowClientIds.insert(row.clientMsgId);
    }
}

void OVRINChatViewControllerzqv::setRows(Rows rows, bool toBottom) {
    m_rows = std::move(rows);
    m_rowIds.clear();
    m_rowClientIds.clear();
    noteRows(m_rows);
    if (!m_tableView)
        return;
    m_tableView->reloadData();
    if (toBottom)
        scrollToBottom();
}

void OVRINChatViewControllerzqv::appendRows(const Rows& rows, bool scrollWhenNearBottom) {
    if (rows.isEmpty())
        return;
    noteRows(rows);
    if (!m_tableView) {
        chat_rows::appendJoined(m_rows, rows);
        return;
    }
    const bool nearBottom = ovrin_shouldScrollToBottom();
    const int before = int(m_rows.size());
    // Only the tail changes: the rows added (and a date row at the seam) go in without
    // copying or measuring the whole list again.
    const int added = chat_rows::appendJoined(m_rows, rows);
    QList<platform::IndexPath> paths;
    paths.reserve(added);
    for (int i = before; i < before + added; ++i)
        paths.append(platform::IndexPath{0, i});
    if (before == 0)
        m_tableView->reloadData();
    else
        m_tableView->insertRows(paths, false);
    if (!scrollWhenNearBottom || nearBottom)
        scrollToBottom();
}

void OVRINChatViewControllerzqv::prependRows(const Rows& older) {
    if (older.isEmpty())
        return;
    noteRows(older);
    if (!m_tableView) {
        m_rows = chat_rows::joined(older, m_rows);
        return;
    }
    // The view keeps what it shows: the content offset moves by the height added above.
    const double before = m_tableView->contentSize().height();
    const QPointF offset = m_tableView->contentOffset();
    m_rows = chat_rows::joined(older, m_rows);
    m_tableView->reloadData();
    m_tableView->layoutIfNeeded();
    const double added = m_tableView->contentSize().height() - before;
    m_tableView->setContentOffset(QPointF(offset.x(), offset.y() + added));
}

bool OVRINChatViewControllerzqv::ovrin_shouldScrollToBottom() const {
    if (!m_tableView)
        return false;
    return m_tableView->contentOffset().y() + m_tableView->height() >= m_tableView->contentSize().height() - kNearBottom;
}

void OVRINChatViewControllerzqv::scrollToBottom() {
    if (m_rows.isEmpty() || !m_tableView)
        return;
    m_tableView->scrollToRow(platform::IndexPath{0, int(m_rows.size()) - 1}, platform::TableView::ScrollPosition::Bottom,
                             false);
}

void OVRINChatViewControllerzqv::ovrin_handleDataSourceAndRefresh() {
    ++m_loadGeneration;
    platform::ScrollView* table = m_tableView;
    QPointer<OVRINChatViewControllerzqv> self(this);
    // One pull-down for both modes (the control keeps its first handler); the pull-up
    // exists from the first located load on and loads only while located.
    ovrin_addPullDownResreshHandler(table, [self] {
        if (!self || !self->m_tableView)
            return;
        if (!self->m_location) {
            self->ovrin_pullDown();
        } else if (const auto oldest = chat_rows::oldestMessage(self->m_rows)) {
            self->ovrin_getMoreBeforeTime(oldest->sendTime);
        } else {
            ovrin_stopPullDownRefresh(self->m_tableView);
        }
    });
    if (m_location && !m_isGroupSend) {
        ovrin_addPullInfiniteScrollingHandler(table, [self] {
            if (!self || !self->m_tableView)
                return;
            if (self->m_location)
                self->ovrin_getMoreAfterTime(self->m_rows.isEmpty() ? 0 : self->m_rows.last().sendTime);
            else
                ovrin_stopInfiniteScrolling(self->m_tableView);
        });
    }
    if (m_isGroupSend)
        return;
    if (m_location) {
        ovrin_locationRequest(m_location->sendTime);
        return;
    }
    if (m_chat.chatId != 0) {
        showStored(true);
        ovrin_handleHistoryCache();
    }
    ovrin_clearUnread();
}

void OVRINChatViewControllerzqv::showStored(bool toBottom) {
    // The newest stored messages the synced span vouches for (with those above it, whose
    // hole the catch-up fills); all the store has while it knows nothing of the chat.
    const ChatMessageStore& store = ChatMessageStore::shared();
    const double now = double(platform::Clock::nowMs());
    const std::optional<ChatMessageStore::SyncedSpan> span = store.syncedSpan(m_chat.chatId);
    const Rows stored = span ? store.findWithChatId(m_chat.chatId, now, kStorePage, span->low)
                             : OVRINChatMessageDataModelzqv::findWithChatId(m_chat.chatId, now, kStorePage);
    setRows(chat_rows::withDateRows(chat_rows::reversed(stored)), toBottom);
    showWaitingOfChat();
}

void OVRINChatViewControllerzqv::showWaitingOfChat() {
    // The visit's own messages the server has not confirmed yet (from an earlier visit
    // too) follow the history with their state.
    Rows waiting;
    for (const OVRINChatPendingMessagezqv& pending : ChatMessageStore::shared().pendingMessages(m_chat.chatId)) {
        if (rowIndexOfClient(pending.clientMsgId) >= 0)
            continue;
        // Sending while the outbox has it on its way; otherwise failed, with its retry.
        m_states.insert(pending.clientMsgId, ChatOutbox::shared().isSending(pending.clientMsgId)
                                                 ? MessageDeliveryState::Sending
                                                 : MessageDeliveryState::Failed);
        waiting.append(pending.record);
    }
    appendRows(waiting, false);
}

void OVRINChatViewControllerzqv::followCatchUp() {
    connect(&ChatCatchUp::shared(), &ChatCatchUp::caughtUp, this,
            [this](qint64 chatId, const ChatCatchUp::Records& messages, bool restarted) {
                // A located window shows its own pages; the newest come with the jump back.
                if (chatId == 0 || chatId != m_chat.chatId || m_isGroupSend || m_location)
                    return;
                if (restarted)
                    showStored(true);
                else
                    showArrived(messages);
            });
}

void OVRINChatViewControllerzqv::showArrived(const Rows& messages) {
    Rows fresh;
    bool ownArrived = false;
    for (const OVRINChatMessageDataModelzqv& message : messages) {
        if (message.chatId != m_chat.chatId || message.id.isEmpty() || rowIndexOfId(message.id) >= 0)
            continue;
        if (!message.clientMsgId.isEmpty() && rowIndexOfClient(message.clientMsgId) >= 0) {
            // An own message of the visit whose answer is still to come, or was lost: the
            // server has it.
            ownArrived = true;
            m_states.insert(message.clientMsgId, MessageDeliveryState::Sent);
            continue;
        }
        fresh.append(message);
    }
    if (fresh.isEmpty() && !ownArrived)
        return;
    std::stable_sort(fresh.begin(), fresh.end(), chat_rows::comesBefore);
    // The common case, messages newer than the newest shown while nothing is on its way,
    // is an append; anything else (a hole filled, a message above one still being sent)
    // puts every row in its place. The rows on their way are the last ones.
    const OVRINChatMessageDataModelzqv* newest = nullptr;
    bool waiting = false;
    for (auto row = m_rows.crbegin(); row != m_rows.crend() && !newest; ++row) {
        if (chat_rows::isDateRow(*row))
            continue;
        if (row->id.isEmpty())
            waiting = true;
        else
            newest = &*row;
    }
    const bool below = !newest || fresh.isEmpty() || !chat_rows::comesBefore(fresh.first(), *newest);
    if (!ownArrived && !waiting && below) {
        appendRows(chat_rows::withDateRows(fresh), true);
        return;
    }
    if (m_location)
        return; // a located window keeps its rows
    const bool nearBottom = ovrin_shouldScrollToBottom();
    setRows(chat_rows::merged(m_rows, messages), nearBottom);
}

void OVRINChatViewControllerzqv::ovrin_handleHistoryCache() {
    if (m_chat.chatId == 0) {
        ovrin_stopPullDownRefresh(m_tableView);
        return;
    }
    QPointer<OVRINChatViewControllerzqv> self(this);
    const quint64 generation = m_loadGeneration;
    // What it brings shows through caughtUp (followCatchUp).
    ChatCatchUp::shared().catchUp(m_chat.chatId, [self, generation](bool reachedTheNewest) {
        if (!self || !self->m_tableView)
            return;
        ovrin_stopPullDownRefresh(self->m_tableView);
        if (reachedTheNewest && generation == self->m_loadGeneration && !self->m_location)
            self->ovrin_readAckRequest();
    });
}

void OVRINChatViewControllerzqv::ovrin_pullDown() {
    const std::optional<OVRINChatMessageDataModelzqv> oldest = chat_rows::oldestMessage(m_rows);
    if (!oldest) {
        ovrin_handleHistoryCache();
        return;
    }
    // The store answers while its synced span vouches that it misses nothing below the
    // oldest row; below the conversation's first place, with whatever it holds.
    const ChatMessageStore& store = ChatMessageStore::shared();
    const std::optional<ChatMessageStore::SyncedSpan> span = store.syncedSpan(m_chat.chatId);
    Rows stored;
    if (span && oldest->seq > span->low)
        stored = store.findWithChatId(m_chat.chatId, oldest->sendTime, kStorePage, span->low);
    else if (span && span->low <= 1)
        stored = OVRINChatMessageDataModelzqv::findWithChatId(m_chat.chatId, oldest->sendTime, kStorePage);
    if (!stored.isEmpty()) {
        prependRows(chat_rows::withDateRows(chat_rows::reversed(stored)));
        ovrin_stopPullDownRefresh(m_tableView);
        return;
    }
    ovrin_getHistoryBefore(*oldest);
}

void OVRINChatViewControllerzqv::ovrin_getHistoryBefore(const OVRINChatMessageDataModelzqv& oldest) {
    QPointer<OVRINChatViewControllerzqv> self(this);
    const qint64 chatId = m_chat.chatId;
    const qint64 anchorSeq = oldest.seq;
    OVRINChatNetServicezqv::ovrin_getHistoryMessageListWithModelClass(
        chatMessageClass(), chatIdText(), kOlderServerPage, oldest.sendTime,
        [self, chatId, anchorSeq](const OVRINResponseResultzqv& result) {
            if (!self || !self->m_tableView)
                return;
            ovrin_stopPullDownRefresh(self->m_tableView);
            const std::optional<Rows> page = chatHistoryPage(result);
            if (!page)
                return;
            if (!ChatCatchUp::shared().keepOlder(chatId, anchorSeq, *page, kOlderServerPage))
                platform::Log::warn(QStringLiteral("chat"), QStringLiteral("a page of history was not stored"));
            if (!page->isEmpty())
                self->prependRows(chat_rows::withDateRows(chat_rows::reversed(*page)));
        });
}

void OVRINChatViewControllerzqv::ovrin_locationRequest(double anchor) {
    showHUDLoading(view());
    struct Window {
        std::optional<Rows> older;
        std::optional<Rows> newer;
        int done = 0;
    };
    auto window = std::make_shared<Window>();
    QPointer<OVRINChatViewControllerzqv> self(this);
    const OVRINChatMessageDataModelzqv located = *m_location;
    const auto finish = [self, window, located] {
        if (++window->done < 2 || !self || !self->m_tableView)
            return;
        dismissHUDLoading(self->view());
        Rows rows = chat_rows::reversed(window->older.value_or(Rows{}));
        rows.append(located);
        rows.append(chat_rows::reversed(window->newer.value_or(Rows{})));
        self->setRows(chat_rows::withDateRows(rows), false);
        for (int i = 0; i < self->m_rows.size(); ++i) {
            if (self->m_rows[i].id == located.id && !chat_rows::isDateRow(self->m_rows[i])) {
                self->m_tableView->scrollToRow(platform::IndexPath{0, i}, platform::TableView::ScrollPosition::Middle, false);
                break;
            }
        }
    };
    OVRINChatNetServicezqv::ovrin_getHistoryMessageListWithModelClass(
        chatMessageClass(), chatIdText(), kLocatedPage, anchor, [window, finish](const OVRINResponseResultzqv& result) {
            if (auto page = chatHistoryPage(result); page && keptPage(*page))
                window->older = *page;
            finish();
        });
    OVRINChatNetServicezqv::ovrin_getHistoryMessageListReverseWithModelClass(
        chatMessageClass(), chatIdText(), kLocatedPage, anchor, [window, finish](const OVRINResponseResultzqv& result) {
            if (auto page = chatHistoryPage(result); page && keptPage(*page))
                window->newer = *page;
            finish();
        });
}

void OVRINChatViewControllerzqv::ovrin_getMoreBeforeTime(double anchor) {
    if (m_chat.chatId == 0) {
        ovrin_stopPullDownRefresh(m_tableView);
        return;
    }
    QPointer<OVRINChatViewControllerzqv> self(this);
    OVRINChatNetServicezqv::ovrin_getHistoryMessageListWithModelClass(
        chatMessageClass(), chatIdText(), kLocatedPage, anchor, [self](const OVRINResponseResultzqv& result) {
            if (!self || !self->m_tableView)
                return;
            ovrin_stopPullDownRefresh(self->m_tableView);
            if (auto page = chatHistoryPage(result); page && keptPage(*page))
                self->prependRows(chat_rows::withDateRows(chat_rows::reversed(*page)));
        });
}

void OVRINChatViewControllerzqv::ovrin_getMoreAfterTime(double anchor) {
    if (m_chat.chatId == 0) {
        ovrin_stopInfiniteScrolling(m_tableView);
        return;
    }
    QPointer<OVRINChatViewControllerzqv> self(this);
    OVRINChatNetServicezqv::ovrin_getHistoryMessageListReverseWithModelClass(
        chatMessageClass(), chatIdText(), kLocatedPage, anchor, [self](const OVRINResponseResultzqv& result) {
            if (!self || !self->m_tableView)
                return;
            ovrin_stopInfiniteScrolling(self->m_tableView);
            if (auto page = chatHistoryPage(result); page && keptPage(*page))
                self->appendRows(chat_rows::withDateRows(chat_rows::reversed(*page)), true);
        });
}

void OVRINChatViewControllerzqv::ovrin_readAckRequest() {
    if (m_chat.type != OVRINChatListModelzqv::kTypePrivate || m_chat.chatId == 0)
        return;
    // A burst of incoming messages sends one receipt at once and one more at the end of
    // each second it lasts, not one per message.
    if (m_readAckTimer.isActive()) {
        m_readAckPending = true;
        return;
    }
    m_readAckPending = false;
    m_readAckTimer.start();
    OVRINChatNetServicezqv::ovrin_readAckWithChatId(chatIdText(), QString::number(m_chat.imUserIdTo),
                                                   QString::number(m_chat.userIdTo), [](const OVRINResponseResultzqv& result) {
                                                       if (!result.isSuccess())
                                                           platform::Log::info(QStringLiteral("chat"),
                                                                               QStringLiteral("read receipt not taken"));
                                                   });
}

void OVRINChatViewControllerzqv::ovrin_clearUnread() {
    QPointer<OVRINChatViewControllerzqv> self(this);
    OVRINChatNetServicezqv::ovrin_clearUnreadCountWithChatId(chatIdText(), OVRINUserManagerzqv::sharedManager().imUserId(),
                                                             [self](const OVRINResponseResultzqv& result) {
                                                                 if (!result.isSuccess())
                                                                     return; // background: the count is cleared again on the next visit
                                                                 if (self)
                                                                     self->m_chat.unreadCount = 0;
                                                                 message_unread::tellRead();
                                                             });
}

void OVRINChatViewControllerzqv::ovrin_dataSourceRemoveObjectAtIndex(int index) {
    const QList<int> removed = chat_rows::removeAt(m_rows, index);
    if (removed.isEmpty() || !m_tableView)
        return;
    QList<platform::IndexPath> paths;
    for (int row : removed)
        paths.append(platform::IndexPath{0, row});
    m_tableView->deleteRows(paths, false);
    // A date row that stays may have taken a new text.
    if (removed.first() > 0 && removed.first() - 1 < m_rows.size() && chat_rows::isDateRow(m_rows[removed.first() - 1]))
        m_tableView->reloadRows({platform::IndexPath{0, removed.first() - 1}}, false);
}

int OVRINChatViewControllerzqv::rowIndexOfId(const QString& id) const {
    if (id.isEmpty() || !m_rowIds.contains(id))
        return -1;
    for (int i = int(m_rows.size()) - 1; i >= 0; --i)
        if (m_rows[i].id == id)
            return i;
    return -1;
}

int OVRINChatViewControllerzqv::rowIndexOfClient(const QString& clientMsgId) const {
    if (clientMsgId.isEmpty() || !m_rowClientIds.contains(clientMsgId))
        return -1;
    // The own messages of a visit sit near the end.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i)
        if (m_rows[i].clientMsgId == clientMsgId)
            return i;
    return -1;
}
