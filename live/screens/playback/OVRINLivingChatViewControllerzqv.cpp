/*
 * Keeps the chat messages behind the table and switches two panels over it, an open strip and its
 * badge. Data enters through update(), which may run before the view is loaded; viewDidLoad() then
 * picks up what was stored. The first record available with a loaded view starts requestHistory(),
 * whose answer fills m_messages, scrolls to the end and calls followRoom(). That hooks the shared
 * socket to the same list, and its later changes are shown through reload().
 */
#include "live/screens/playback/OVRINLivingChatViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/core/chatroom/OVRINChatroomSocketzqv.h"
#include "live/screens/playback/OVRINLivingAnswerUnfoldViewzqv.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "live/screens/playback/OVRINLivingChatroomInputViewzqv.h"
#include "live/screens/playback/OVRINLivingChatroomNormalCollectionViewCellzqv.h"
#include "live/screens/playback/OVRINLivingListEmptyCellzqv.h"
#include "live/screens/playback/OVRINLivingViewControllerzqv.h"
#include "platform/ui/list/TableViewCell.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/helpers/CommonKit.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "ui/list/UITableView+Register.h"


namespace {

constexpr int kPlaybackPanelTop = 8;
// Lowest result of the distance computed in reload() that still counts as the end; the distance is
// negative while rows remain below the visible part.
constexpr double kPlaybackFollowSlack = -20;

// The row class of a message: the badges its sender's rank shows.
enum class PlaybackChatRow { Tag, TagAndMaster, Normal };

// The first matching test wins, so TagAndMaster needs isHostOrVip() and isMaster() to be both
// false. heightForRow() and cellForRow() share this choice, which keeps a row's height matched to
// its cell class.
PlaybackChatRow playbackChatRowOf(const OVRINChatModelzqv& message) {
    if (message.isHostOrVip() || message.isMaster())
        return PlaybackChatRow::Tag;
    if (message.isVipAndMaster())
        return PlaybackChatRow::TagAndMaster;
    return PlaybackChatRow::Normal;
}

} // namespace

OVRINLivingChatViewControllerzqv::OVRINLivingChatViewControllerzqv() = default;

OVRINLivingChatViewControllerzqv::~OVRINLivingChatViewControllerzqv() {
    // The account manager is shared, so it must not keep a pointer to this tab once the tab is
    // gone.
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
}

void OVRINLivingChatViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    table->setShowsVerticalScrollIndicator(false);
    // Room for the room's input bar under the last row.
    table->setContentInset(QMarginsF(0, 10, 0, OVRINLivingChatroomInputViewzqv::kHeight));
    registerRows(*table);
    unfoldView()->setParent(view());
    foldView()->setParent(view());
    applyPanels();
    // For a record that came before the view was loaded, update() held the request back, so it is
    // made here.
    if (m_model)
        requestHistory();
    requestIsHoster();
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
}

void OVRINLivingChatViewControllerzqv::ovrin_onMTAccountManagerCurrentAccountChanged() { requestIsHoster(); }

// Without a login, or when the request fails, m_isHoster keeps its last value.
void OVRINLivingChatViewControllerzqv::requestIsHoster() {
    if (!OVRINUserManagerzqv::sharedManager().isLogin())
        return;
    OVRINLivingNetServicezqv::getIsHoster(platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
        if (result.isSuccess())
            setIsHoster(result.responseJson().toBool());
    }));
}

void OVRINLivingChatViewControllerzqv::setIsHoster(bool hoster) {
    // Stored first, so isHoster() reports the new value even when another page is on top; the cast
    // below then gives null and no bar is told.
    m_isHoster = hoster;
    // The room's input bar follows while the room is the page on top.
    if (auto* room = qobject_cast<OVRINLivingViewControllerzqv*>(CommonKit::currentViewController()))
        if (OVRINLivingChatroomInputViewzqv* bar = room->inputView())
            bar->setIsHoster(hoster);
}

// Made on first use. The fold block reaches m_fold directly, so foldView() must have run before
// the strip can be folded; viewDidLoad() and applyPanels() call both getters.
OVRINLivingAnswerUnfoldViewzqv* OVRINLivingChatViewControllerzqv::unfoldView() {
    if (!m_unfold) {
        m_unfold = new OVRINLivingAnswerUnfoldViewzqv;
        m_unfold->setHidden(true);
        m_unfold->foldBlock = platform::guarded(this, [this] {
            m_unfold->setHidden(true);
            m_fold->setHidden(false);
            m_fold->raise();
        });
    }
    return m_unfold;
}

OVRINLivingAnswerFoldViewzqv* OVRINLivingChatViewControllerzqv::foldView() {
    if (!m_fold) {
        m_fold = new OVRINLivingAnswerFoldViewzqv;
        m_fold->setHidden(true);
        m_fold->foldBlock = platform::guarded(this, [this] {
            m_fold->setHidden(true);
            m_unfold->setHidden(false);
            m_unfold->raise();
        });
    }
    return m_fold;
}

void OVRINLivingChatViewControllerzqv::update(const std::optional<OVRINLivingRewardProgressModelzqv>& progress,
                                              const OVRINLivingPlaybackModelPtr& model) {
    m_progress = progress;
    m_model = model;
    if (isViewLoaded()) {
        applyPanels();
        if (!m_historyAsked && m_model)
            requestHistory();
    }
}

void OVRINLivingChatViewControllerzqv::applyPanels() {
    OVRINLivingAnswerUnfoldViewzqv* strip = unfoldView();
    OVRINLivingAnswerFoldViewzqv* badge = foldView();
    // Hiding both panels also forgets a fold: when the status returns to 1 and progress is
    // present, the strip comes back open.
    if (!m_model || m_model->u_status() != 1) {
        strip->setHidden(true);
        badge->setHidden(true);
        return;
    }
    if (!m_progress)
        return;
    // Opens the strip only when neither panel shows. A visible badge means the user folded the
    // strip, and new progress must not reopen it; the hidden strip is still updated below, so it
    // is current when unfolded.
    if (strip->isHidden() && badge->isHidden())
        strip->setHidden(false);
    strip->updateStrip(*m_progress, m_model->answerTime.toDouble());
    layoutPanels();
    strip->raise();
    badge->raise();
}

void OVRINLivingChatViewControllerzqv::viewDidLayoutSubviews() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLayoutSubviews();
    layoutPanels();
}

// Creates no panel, hence the null checks. With a shorter side of 390 and a badge 40 wide, the
// badge lands at x = 390 - 40 - 15 = 335 and y = 8 + 20 = 28.
void OVRINLivingChatViewControllerzqv::layoutPanels() {
    if (m_unfold)
        m_unfold->setGeometry(0, kPlaybackPanelTop, int(qj_shorterSide()), OVRINLivingAnswerUnfoldViewzqv::kHeight);
    if (m_fold)
        m_fold->move(int(qj_shorterSide()) - m_fold->width() - 15, kPlaybackPanelTop + 20);
}

void OVRINLivingChatViewControllerzqv::requestHistory() {
    // Set before the request goes out, so an update arriving while the answer is pending does not
    // ask twice. Both callers test m_model first, as the next line needs it.
    m_historyAsked = true;
    m_roomId = QString::number(m_model->id);
    OVRINLivingNetServicezqv::ovrin_lastChatListWithModelClass<OVRINChatModelzqv>(
        m_roomId, QStringLiteral("100"), platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            if (result.isSuccess())
                if (const auto* list = result.responseDataAs<QList<OVRINChatModelzqv>>()) {
                    // History goes in front of messages already held, since newer ones are
                    // appended: history A, B with C held gives A, B, C.
                    QList<OVRINChatModelzqv> history = *list;
                    history.append(m_messages);
                    m_messages = history;
                }
            tableView()->reloadData();
            if (!m_messages.isEmpty())
                tableView()->scrollToRow(platform::IndexPath(0, int(m_messages.size()) - 1),
                                         platform::TableView::ScrollPosition::Bottom, false);
            // Stands outside the success test, so live messages are followed even when the history
            // did not load. Starting only now keeps them below the older ones.
            followRoom();
        }));
}

void OVRINLivingChatViewControllerzqv::reload() {
    platform::TableView* table = tableView();
    // Measured before reloadData(), because a new row raises the content height and a reader at
    // the end would seem to have scrolled up. With height 600, bottom inset 60 and content 1450,
    // an offset of 900 gives 900 + 600 - 60 - 1450 = -10 and the table follows; an offset of 870
    // gives -40 and the reader's place is kept.
    const bool atEnd = table->contentOffset().y() + table->height() - table->contentInset().bottom()
                           - table->contentSize().height()
                       >= kPlaybackFollowSlack;
    table->reloadData();
    if (atEnd && !m_messages.isEmpty())
        table->scrollToRow(platform::IndexPath(0, int(m_messages.size()) - 1), platform::TableView::ScrollPosition::Bottom,
                           true);
}

void OVRINLivingChatViewControllerzqv::followRoom() {
    // The socket is shared, so assigning these blocks replaces the ones set before. They are set
    // ahead of connect() so that the first messages find a handler.
    OVRINChatroomSocketzqv& socket = OVRINChatroomSocketzqv::sharedInstance();
    socket.newMessageBlock = platform::guarded(this, [this](const OVRINChatModelzqv& message) {
        if (message.roomId != m_roomId)
            return;
        m_messages.append(message);
        reload();
    });
    // A blocked notice names one message: that message goes, nothing else of the room.
    socket.blockedMessageBlock = platform::guarded(this, [this](const OVRINChatModelzqv& blocked) {
        // An empty id would match, and remove, all messages that have no id themselves.
        if (blocked.id.isEmpty())
            return;
        if (m_messages.removeIf([&blocked](const OVRINChatModelzqv& message) { return message.id == blocked.id; }) > 0)
            reload();
    });
    socket.connect(m_roomId, this);
}

int OVRINLivingChatViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINLivingChatViewControllerzqv::numberOfRows(platform::TableView&, int) {
    // An empty list still needs one row to hold the empty cell: 0 messages give 1 row, 3 give 3.
    return std::max(1, int(m_messages.size()));
}

double OVRINLivingChatViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    // Keeps at() from being called with an index past the end. cellForRow() makes the same test,
    // so the empty cell also gets its own height.
    if (m_messages.isEmpty() || path.row >= m_messages.size())
        return OVRINLivingListEmptyCellzqv::itemSize().height();
    const OVRINChatModelzqv& message = m_messages.at(path.row);
    switch (playbackChatRowOf(message)) {
    case PlaybackChatRow::Tag:
        return OVRINLivingChatroomTagCollectionViewCellzqv::ovrin_itemSizeWithModel(message).height();
    case PlaybackChatRow::TagAndMaster:
        return OVRINLivingChatroomTagAndMasterCollectionViewCellzqv::ovrin_itemSizeWithModel(message).height();
    case PlaybackChatRow::Normal:
        break;
    }
    return OVRINLivingChatroomNormalCollectionViewCellzqv::ovrin_itemSizeWithModel(message).height();
}

void OVRINLivingChatViewControllerzqv::registerRows(platform::TableView& table) {
    // Before the first row is asked for (the base's table asks while it is made), so that
    // no stand-in is kept for a row class.
    if (m_rowsRegistered)
        return;
    m_rowsRegistered = true;
    ovrin_registeCellWithClass<OVRINLivingChatroomTagCollectionViewCellzqv>(&table);
    ovrin_registeCellWithClass<OVRINLivingChatroomTagAndMasterCollectionViewCellzqv>(&table);
    ovrin_registeCellWithClass<OVRINLivingChatroomNormalCollectionViewCellzqv>(&table);
    ovrin_registeCellWithClass<OVRINLivingListEmptyCellzqv>(&table);
}

platform::TableViewCell* OVRINLivingChatViewControllerzqv::cellForRow(platform::TableView& table,
                                                                      const platform::IndexPath& path) {
    registerRows(table);
    if (m_messages.isEmpty() || path.row >= m_messages.size())
        return table.dequeueReusableCell(cellID<OVRINLivingListEmptyCellzqv>(), path);
    const OVRINChatModelzqv& message = m_messages.at(path.row);
    QString identifier = cellID<OVRINLivingChatroomNormalCollectionViewCellzqv>();
    if (playbackChatRowOf(message) == PlaybackChatRow::Tag)
        identifier = cellID<OVRINLivingChatroomTagCollectionViewCellzqv>();
    else if (playbackChatRowOf(message) == PlaybackChatRow::TagAndMaster)
        identifier = cellID<OVRINLivingChatroomTagAndMasterCollectionViewCellzqv>();
    platform::TableViewCell* cell = table.dequeueReusableCell(identifier, path);
    // A cell that is neither this class nor derived from it makes the cast null and gets no
    // message.
    if (auto* row = qobject_cast<OVRINLivingChatroomNormalCollectionViewCellzqv*>(cell))
        row->setModel(message);
    return cell;
}
