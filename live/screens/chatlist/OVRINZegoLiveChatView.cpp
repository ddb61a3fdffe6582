/*
 * Shows a growing message list through a table that is told of new rows in batches. m_chatDatas
 * holds the listed messages received so far, and m_shownRows how many of them the table knows.
 * Socket messages are appended and queue a reload, which inserts just the rows between the two.
 * History and blocked notices change earlier rows, so they reload the whole table and bring both
 * counts level. numberOfRows answers m_shownRows rather than the list's size, which keeps the
 * table's count in step with the inserts.
 */
#include "live/screens/chatlist/OVRINZegoLiveChatView.h"

#include "live/screens/chatlist/LiveChatMetrics.h"
#include "live/screens/chatlist/OVRINZegoLiveChatCell.h"
#include "live/core/chatroom/OVRINChatroomSocketzqv.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/list/TableView.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>
#include <QSet>
#include <QTimer>

using namespace live_chat_m;

OVRINZegoLiveChatView::OVRINZegoLiveChatView(OVRINLivingPlaybackModelPtr detailModel)
    : m_detailModel(std::move(detailModel)) {
    // The table has to exist first, because the callbacks of the two calls below reload it or
    // insert into it. Both calls also need m_detailModel, already set above, for the room id.
    setupViews();
    request();
    connectWebSocket();
}

OVRINZegoLiveChatView::~OVRINZegoLiveChatView() {
    // A room opened after this one may hold the socket now: its topics stay.
    OVRINChatroomSocketzqv::sharedInstance().release(this);
}

const QStringList& OVRINZegoLiveChatView::showedMessageTypes() {
    static const QStringList types{chat_message_type::kText, chat_message_type::kShare, chat_message_type::kFollow,
                                   chat_message_type::kJoin};
    return types;
}

// Used for history and live messages alike, so both follow the same rule. A message without a type
// passes.
bool OVRINZegoLiveChatView::isShowMessage(const OVRINChatModelzqv& message) {
    return message.messageType.isEmpty() || showedMessageTypes().contains(message.messageType);
}

QString OVRINZegoLiveChatView::roomId() const { return m_detailModel ? QString::number(m_detailModel->id) : QString(); }

void OVRINZegoLiveChatView::setupViews() {
    setBackgroundColor(Qt::transparent);
    m_table = new platform::TableView;
    m_table->setBackgroundColor(Qt::transparent);
    m_table->setShowsVerticalScrollIndicator(false);
    m_table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_table->setAllowsSelection(false);
    m_table->setRowHeight(platform::TableView::AutomaticDimension);
    m_table->setEstimatedRowHeight(kChatEstimatedRow);
    // An empty header that keeps the first messages 272 below the top of the list's content.
    auto* header = new platform::View;
    header->setGeometry(0, 0, 0, kChatHeaderHeight);
    m_table->setTableHeaderView(header);
    m_table->setTableFooterView(new platform::View);
    m_table->registerCell<OVRINZegoLiveChatCell>(OVRINZegoLiveChatCell::cellID);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    addSubview(m_table);
}

void OVRINZegoLiveChatView::layoutSubviews() {
    platform::View::layoutSubviews();
    m_table->setGeometry(rect());
}

void OVRINZegoLiveChatView::request() {
    OVRINLivingNetServicezqv::ovrin_lastChatListWithModelClass<OVRINChatModelzqv>(
        roomId(), QStringLiteral("100"), platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess())
                return; // background: the room's chat history; new messages still come
            QList<OVRINChatModelzqv> listed;
            // Without a list in the answer, listed stays empty and the merge below simply puts the
            // live messages back.
            if (const auto* history = result.responseDataAs<QList<OVRINChatModelzqv>>())
                for (const OVRINChatModelzqv& message : *history)
                    if (isShowMessage(message))
                        listed.append(message);
            // The history goes first; what the socket brought while it was on its way
            // stays after it, unless the history holds it already.
            QSet<QString> known;
            for (const OVRINChatModelzqv& message : std::as_const(listed))
                if (!message.id.isEmpty())
                    known.insert(message.id);
            // History 1, 2, 3 and live 3, 4 become 1, 2, 3, 4. A message without an id can't be
            // compared, so it is kept.
            for (const OVRINChatModelzqv& message : std::as_const(m_chatDatas))
                if (message.id.isEmpty() || !known.contains(message.id))
                    listed.append(message);
            m_chatDatas = listed;
            // Set before reloadData, because the table takes its row count from here. Clearing the
            // flag as well turns a reload already queued into a no-op, since its rows are included
            // now.
            m_shownRows = int(m_chatDatas.size());
            m_reloadQueued = false;
            m_table->reloadData();
            if (m_chatDatas.isEmpty())
                return;
            // The list is checked again when the timer fires, as a blocked notice may have emptied
            // it meanwhile. With this view as context, the timer does not fire once the view is
            // gone.
            QTimer::singleShot(kHistoryScrollDelay, this, [this] {
                if (!m_chatDatas.isEmpty())
                    scrollToEnd(false);
            });
        }));
}

void OVRINZegoLiveChatView::connectWebSocket() {
    // The socket is shared and has one slot for each kind of event, so a view that connects later
    // replaces these receivers with its own.
    OVRINChatroomSocketzqv& socket = OVRINChatroomSocketzqv::sharedInstance();
    socket.newMessageBlock = platform::guarded(this, [this](const OVRINChatModelzqv& message) { onNewMessage(message); });
    socket.blockedMessageBlock =
        platform::guarded(this, [this](const OVRINChatModelzqv& message) { onBlockedMessage(message); });
    socket.micMessageBlock = platform::guarded(this, [this](const OVRINChatroomMicModel& event) { onMicMessage(event); });
    // Comes after the receivers are set, so that a message delivered straight after joining finds
    // them in place.
    socket.connect(roomId(), this);
}

void OVRINZegoLiveChatView::onNewMessage(const OVRINChatModelzqv& message) {
    if (isShowMessage(message)) {
        m_chatDatas.append(message);
        scheduleReload();
    }
    // Gift and microphone count messages are not among the showed types, so they go to the room's
    // receivers without adding a row.
    if (message.messageType == chat_message_type::kGift && receivedGiftMessageBlock)
        receivedGiftMessageBlock(message);
    if (message.messageType == chat_message_type::kMicCount && receivedMicCountMessageBlock)
        receivedMicCountMessageBlock(message);
}

void OVRINZegoLiveChatView::onBlockedMessage(const OVRINChatModelzqv& blocked) {
    // The notice names one message: that message goes, and nothing else of the room.
    if (blocked.id.isEmpty())
        return;
    // This also takes out a message still waiting to be shown. When nothing matches, the table and
    // any queued reload are left alone.
    const qsizetype removed =
        m_chatDatas.removeIf([&blocked](const OVRINChatModelzqv& message) { return message.id == blocked.id; });
    if (removed == 0)
        return;
    m_shownRows = int(m_chatDatas.size());
    m_reloadQueued = false;
    // Read before reloadData, while offset and content size still describe the list the reader
    // sees.
    const bool follow = needAutoScrollToBottom();
    m_table->reloadData();
    if (follow && !m_chatDatas.isEmpty())
        scrollToEnd(true);
}

void OVRINZegoLiveChatView::onMicMessage(const OVRINChatroomMicModel& event) {
    if (!receivedMicMessageBlock)
        return;
    const auto user = OVRINUserManagerzqv::sharedManager().user();
    bool numeric = false;
    // The flag matters as much as the number: an id that isn't numeric converts to 0, which could
    // otherwise match an event addressed to 0. With nobody signed in it stays false too.
    const qint64 userId = user ? user->userId.toLongLong(&numeric) : 0;
    if (numeric && event.toUserId == userId)
        receivedMicMessageBlock(event);
}

void OVRINZegoLiveChatView::scheduleReload() {
    // The first message of a burst starts the timer and the others only lengthen the list, so 300
    // messages in one turn cost one insert.
    if (m_reloadQueued)
        return;
    m_reloadQueued = true;
    QTimer::singleShot(0, this, [this] {
        // A full reload or a direct call of reload may have shown the rows since the timer was
        // set; the flag is then down.
        if (m_reloadQueued)
            reload();
    });
}

// With content 1000, height 600 and no inset, offset 400 gives 0, 350 gives -50 and still follows,
// 349 gives -51 and does not. Content shorter than the view gives a positive result at offset 0,
// so a short list follows.
bool OVRINZegoLiveChatView::needAutoScrollToBottom() const {
    const double offset = m_table->contentOffset().y();
    const double visible = m_table->height();
    const double inset = m_table->contentInset().bottom();
    const double content = m_table->contentSize().height();
    return offset + visible - inset - content >= kFollowEndSlack;
}

void OVRINZegoLiveChatView::reload() {
    m_reloadQueued = false;
    const int total = int(m_chatDatas.size());
    // Removals bring m_shownRows level at once, so the total is not below it here and the
    // difference is the number of new rows.
    if (total == m_shownRows)
        return;
    // Where the reader stands is judged on the list as it was shown: a burst of rows
    // arriving at once follows the end as one row after another would, and so do rows
    // arriving while the list still glides to its end.
    const bool follow = needAutoScrollToBottom() || (m_glidingToEnd && m_table->isScrollAnimating());
    QList<platform::IndexPath> added;
    added.reserve(total - m_shownRows);
    for (int row = m_shownRows; row < total; ++row)
        added.append(platform::IndexPath(0, row));
    // Raised before insertRows, so that the table's count equals the old rows plus the inserted
    // ones. With 40 shown and 43 in the list, rows 40 to 42 are inserted and the count becomes 43.
    m_shownRows = total;
    m_table->insertRows(added, false);
    if (follow)
        scrollToEnd(true);
}

// Aims at the last row the table knows, not the last message received, which may still be waiting
// for its insert.
void OVRINZegoLiveChatView::scrollToEnd(bool animated) {
    if (m_shownRows == 0)
        return;
    m_table->scrollToRow(platform::IndexPath(0, m_shownRows - 1), platform::TableView::ScrollPosition::Bottom, animated);
    // During a glide the offset can lag far behind the end; this lets reload tell that from a
    // reader who scrolled up. A jump clears it.
    m_glidingToEnd = animated;
}

int OVRINZegoLiveChatView::numberOfRows(platform::TableView&, int) { return m_shownRows; }

platform::TableViewCell* OVRINZegoLiveChatView::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    // The cast relies on setupViews registering this class under cellID.
    auto* cell = static_cast<OVRINZegoLiveChatCell*>(table.dequeueReusableCell(OVRINZegoLiveChatCell::cellID, path));
    if (path.row >= 0 && path.row < m_chatDatas.size())
        cell->setModel(m_chatDatas.at(path.row));
    return cell;
}
