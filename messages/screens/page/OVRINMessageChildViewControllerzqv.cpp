/*
 * Lists the chats of one category, or of all of them, in one of three modes: normal, edit (isEdit)
 * and forwarding (forwardModel set). The mode and groupModel must be set before the view loads,
 * since viewDidLoad decides by them on the header, the gestures, the refresh and the socket.
 * ovrin_request fetches the rows; socket messages, info notifications and ticks then change them
 * in place through chatAt, followed by a table reload. Server answers can arrive late, so their
 * handlers find rows by chat id, not by index.
 */
#include "messages/screens/page/OVRINMessageChildViewControllerzqv.h"

#include "chat/core/service/OVRINChatConversationScreen.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "chat/core/socket/OVRINChatSocketzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "messages/core/center/MessageUnread.h"
#include "messages/screens/page/OVRINMessageEditPagerViewControllerzqv.h"
#include "messages/bases/centre/MessageCells.h"
#include "messages/bases/centre/MessageChatOpener.h"
#include "messages/screens/page/MessageMetrics.h"
#include "messages/screens/page/OVRINChatMessageTableViewCellzqv.h"
#include "messages/screens/page/OVRINMessageCategoryTitleViewzqv.h"
#include "messages/screens/page/OVRINMessagePagerViewControllerzqv.h"
#include "messages/bases/centre/OVRINMessageSearchViewzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/base/OVRINNavigationControllerzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {
constexpr qint64 kSearchPermission = 0;
const QString kChatSearchScreenName = QStringLiteral("OVRINChatSearchViewControllerzqv");
} // namespace

// The row type is announced to the base class here; chatAt relies on the rows being stored as this
// type.
OVRINMessageChildViewControllerzqv::OVRINMessageChildViewControllerzqv() { setRowModel<OVRINChatListModelzqv>(); }

OVRINMessageChildViewControllerzqv::~OVRINMessageChildViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // Mirrors viewDidLoad, which joins the socket only outside edit mode, so isEdit must not
    // change during the page's life. The notification observer is added in both modes and so is
    // removed in both.
    if (!isEdit)
        OVRINChatSocketzqv::sharedInstance().removeDelegate(this);
}

QList<OVRINChatListModelzqv> OVRINMessageChildViewControllerzqv::chats() const {
    QList<OVRINChatListModelzqv> out;
    // The const_cast is needed because dataSourceArray() is not const; the rows are only read. The
    // result is a copy, so changing it does not touch the list.
    for (const std::any& row : const_cast<OVRINMessageChildViewControllerzqv*>(this)->dataSourceArray())
        if (const auto* chat = std::any_cast<OVRINChatListModelzqv>(&row))
            out.append(*chat);
    return out;
}

// Returns a reference into the stored row, so writes change the list itself. The row must be in
// range, and the reference must not be kept once the list is replaced. A row of another type
// throws std::bad_any_cast.
OVRINChatListModelzqv& OVRINMessageChildViewControllerzqv::chatAt(int row) {
    return std::any_cast<OVRINChatListModelzqv&>(dataSourceArray()[row]);
}

void OVRINMessageChildViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    ovrin_registeCellWithClass<OVRINChatMessageTableViewCellzqv>(table);
    table->setObjectName(groupModel.u_isAll ? QStringLiteral("allChatsList") : QStringLiteral("categoryChatsList"));
    table->setRowHeight(OVRINChatMessageTableViewCellzqv::rowHeight());
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorInset(QMargins(message_metrics::type_row::kSeparatorLeft, 0, 0, 0));
    table->setSeparatorColor(OVRINThemeManagerzqv::sharedManager().messages.hairline);
    if (!isEdit)
        ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] { ovrin_request(); }));
    // The search field heads just the full list in normal mode. The forwarding title below uses
    // the same table header slot, and the test on forwardModel keeps the two from replacing each
    // other.
    if (!isEdit && !forwardModel && groupModel.u_isAll && OVRINUserManagerzqv::sharedManager().support(kSearchPermission)) {
        m_searchView = new OVRINMessageSearchViewzqv;
        m_searchView->setCanEdit(false);
        setOvrin_background(m_searchView->field(), QColor(message_metrics::chat_row::kSearchFieldColor));
        // Starting to edit opens the search screen instead of typing in place.
        m_searchView->setBeginEditBlock(platform::guarded(this, [this] {
            // The screen is created by its registered name, so this file needs no header for it.
            // The result is tested because there may be nothing to push.
            std::unique_ptr<platform::ViewController> search =
                platform::TypeRegistry::shared().create<platform::ViewController>(kChatSearchScreenName);
            platform::NavigationController* navigation = CommonKit::currentNavigationViewController();
            // Ownership passes from the unique_ptr to the controller pointer only when there is a
            // navigation controller to push on; otherwise the new screen is destroyed at the end
            // of the block.
            if (search && navigation)
                navigation->pushViewController(platform::ViewController::Ptr(search.release()), true);
        }));
        table->setTableHeaderView(m_searchView);
    }
    if (forwardModel) {
        setTitle(NSLocalizedString(QStringLiteral("Btn_Forward")));
        const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
        auto* header = new platform::View;
        header->setObjectName(QStringLiteral("forwardHeader"));
        header->setFrame(QRect(0, 0, int(qj_shorterSide()), 44));
        setOvrin_background(header, theme.backgroundColor);
        auto* label = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Btn_Forward")),
                                                platform::Fonts::system(message_metrics::kMessageChildPageLabelFont, platform::FontWeight::Medium), theme.titleColor, Qt::AlignLeft);
        label->setParent(header);
        // The label is inset by 17 on both sides, hence 34 less than the full width: 341 on a
        // screen 375 wide.
        label->setFrame(QRect(17, 0, int(qj_shorterSide()) - 34, 44));
        table->setTableHeaderView(header);
    }
    if (!isEdit && !forwardModel) {
        auto* press = new platform::LongPressGestureRecognizer(table);
        connect(press, &platform::GestureRecognizer::action, this, [this, press] {
            // The recognizer also reports later states of the same press; acting on Began alone
            // opens the editor once.
            if (press->state() == platform::GestureRecognizer::State::Began)
                openEditMode();
        });
    }
    ovrin_request();
    if (!isEdit)
        OVRINChatSocketzqv::sharedInstance().addDelegate(this);
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kMessageChatInfoChangedNotification,
        platform::guarded(this, [this](const platform::Notification& note) { chatInfoChanged(note.userInfo); }));
}

void OVRINMessageChildViewControllerzqv::chatInfoChanged(const QVariantMap& info) {
    // The id travels as text and is turned back into a number to compare with the rows.
    const qint64 chatId = info.value(QStringLiteral("chatId")).toString().toLongLong();
    const QString name = info.value(QStringLiteral("name")).toString();
    const QString avatar = info.value(QStringLiteral("avatar")).toString();
    bool changed = false;
    for (int i = 0; i < dataSourceArray().size(); ++i) {
        OVRINChatListModelzqv& chat = chatAt(i);
        if (chat.chatId != chatId)
            continue;
        // An empty name or avatar means that part did not change, so the old value stays.
        if (!name.isEmpty())
            chat.name = name;
        if (!avatar.isEmpty())
            chat.profilePhoto = avatar;
        changed = !name.isEmpty() || !avatar.isEmpty();
    }
    // The rows are updated whether or not the view is loaded; just the redraw needs a view.
    if (changed && isViewLoaded())
        tableView()->reloadData();
}

void OVRINMessageChildViewControllerzqv::openEditMode() {
    // The editor needs the pager's groups, so the press does nothing unless the pager is the
    // current controller.
    auto* centre = dynamic_cast<OVRINMessagePagerViewControllerzqv*>(CommonKit::currentViewController());
    if (!centre)
        return;
    auto editor = std::make_shared<OVRINMessageEditPagerViewControllerzqv>();
    editor->groups = centre->groups();
    // The editor opens on the tab the user was on. With no category bar, or with a selected index
    // of -1, it opens on the first.
    editor->defaultSelectIndex = centre->messageCategoryView() ? qMax(0, centre->messageCategoryView()->selectedIndex()) : 0;
    auto navigation = std::make_shared<OVRINNavigationControllerzqv>(editor);
    navigation->setModalPresentationStyle(platform::ModalPresentationStyle::OverFullScreen);
    centre->presentViewController(navigation, false);
}

void OVRINMessageChildViewControllerzqv::viewDidAppear(bool animated) {
    OVRINCommonPagerChildViewControllerzqv::viewDidAppear(animated);
    // Redraws the rows already held at once, while the request fetches newer ones. On the first
    // appearance this request follows the one from viewDidLoad, whose answer is dropped if it has
    // not arrived yet.
    tableView()->reloadData();
    ovrin_request();
}

void OVRINMessageChildViewControllerzqv::ovrin_request() {
    // An empty category asks for the chats of all categories.
    const QString category = groupModel.u_isAll ? QString() : QString::number(groupModel.chatCategoryId);
    const QString imUserId = OVRINUserManagerzqv::sharedManager().imUserId();
    // Taking a new ticket makes the earlier ones out of date. The user id is captured as well,
    // because a ticket alone would not notice a change of account while the request is under way.
    const platform::LatestRequest::Ticket ticket = m_latestRequest.next();
    OVRINChatNetServicezqv::ovrin_getChatListWithModelClass(
        OVRINModelClass::of<OVRINChatListModelzqv>(), category, imUserId,
        platform::guarded(this, [this, ticket, imUserId](const OVRINResponseResultzqv& result) {
            // Only the newest request's answer, for the identity still signed in, is shown:
            // an earlier one arriving late never overwrites the list.
            if (!ticket.isCurrent() || imUserId != OVRINUserManagerzqv::sharedManager().imUserId())
                return;
            // In edit mode the ticks stay on the chats still listed: a list answered after
            // the user ticked rows (the page coming back into sight asks again) keeps them.
            const QStringList ticked = isEdit ? selectedChatIds() : QStringList();
            // The ticks are collected before this call because it can replace the rows that hold
            // them.
            ovrin_handleResponseResult(result, platform::guarded(this, [this] { ovrin_request(); }));
            // Ticks are matched by chat id, so a new order does no harm: with 5 and 8 ticked and
            // an answer listing 8 and 9, only 8 stays ticked.
            if (!ticked.isEmpty()) {
                for (int i = 0; i < dataSourceArray().size(); ++i)
                    if (ticked.contains(QString::number(chatAt(i).chatId)))
                        chatAt(i).u_selectFlag = true;
                if (platform::TableView* table = tableView())
                    table->reloadData();
            }
            // Called even when nothing was ticked, since the list itself may have changed.
            if (isEdit && selectionBlock)
                selectionBlock();
        }));
}

void OVRINMessageChildViewControllerzqv::ovrin_socket_onReceiveNewMessage(
    const std::optional<OVRINChatMessageDataModelzqv>& message) {
    if (!message || isEdit)
        return;
    bool matched = false;
    for (int i = 0; i < dataSourceArray().size(); ++i) {
        // The row is changed where it stands. Its place in the list can change only with the next
        // request.
        OVRINChatListModelzqv& chat = chatAt(i);
        if (chat.chatId != message->chatId)
            continue;
        matched = true;
        chat.latestMessageContent = message->content;
        // The user's own message (from this device or another) is not unread.
        if (!message->u_isSender())
            chat.unreadCount += 1;
        chat.sendTime = message->sendTime;
    }
    // A message for a chat not in the list cannot build a row by itself, so the whole list is
    // fetched again.
    if (!matched)
        ovrin_request();
    else if (platform::TableView* table = tableView())
        table->reloadData();
}

void OVRINMessageChildViewControllerzqv::ovrin_socket_didSubscribe() {
    // A new subscription fetches the list, which brings in changes that no socket message reported
    // to this page.
    if (!isEdit && isViewLoaded())
        ovrin_request();
}

// The server is told first and the row follows only after success, so a failed call leaves the
// badge as it was.
void OVRINMessageChildViewControllerzqv::ovrin_clearThenRequest(const QString& chatId) {
    OVRINChatNetServicezqv::ovrin_clearUnreadCountWithChatId(
        chatId, OVRINUserManagerzqv::sharedManager().imUserId(),
        platform::guarded(this, [this, chatId](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess())
                return; // background: the count is cleared again on the next visit
            // The row is searched again when the answer comes, because the list may have been
            // replaced or reordered since the call.
            for (int i = 0; i < dataSourceArray().size(); ++i)
                if (chatAt(i).chatId == chatId.toLongLong()) {
                    chatAt(i).unreadCount = 0;
                    break;
                }
            if (platform::TableView* table = tableView())
                table->reloadData();
            // Sent after the local count is 0, so listeners that look at this list find it already
            // updated.
            message_unread::tellRead();
        }));
}

// Changes just the rows held here and sends nothing to the server, so the next answered request
// brings back the server's counts.
void OVRINMessageChildViewControllerzqv::clearUnreadCounts() {
    for (int i = 0; i < dataSourceArray().size(); ++i)
        chatAt(i).unreadCount = 0;
    if (isViewLoaded())
        tableView()->reloadData();
}

void OVRINMessageChildViewControllerzqv::openChat(int row) {
    if (row < 0 || row >= dataSourceArray().size())
        return;
    // A copy, because the stored row may be replaced while the conversation is open. The callback
    // keeps only the id for the same reason.
    const OVRINChatListModelzqv chat = chatAt(row);
    const QString chatId = QString::number(chat.chatId);
    message_chat::openConversation(CommonKit::currentNavigationViewController(),
                                   {.chat = chat, .location = std::nullopt, .clearAndReload = platform::guarded(this, [this, chatId] {
                                        ovrin_clearThenRequest(chatId);
                                    })});
}

int OVRINMessageChildViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINMessageChildViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

platform::TableViewCell* OVRINMessageChildViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    auto* cell = message_cells::dequeue<OVRINChatMessageTableViewCellzqv>(table, path);
    cell->setModel(chatAt(path.row));
    // This comes after setModel so that the cover ends up hidden whatever the model did. In edit
    // mode it stays as setModel left it.
    if (!isEdit)
        cell->iconImageViewCover()->setHidden(true);
    return cell;
}

void OVRINMessageChildViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    if (path.row < 0 || path.row >= dataSourceArray().size())
        return;
    // Edit mode is tested before forwarding, and both return before openChat, so a tap there never
    // opens a conversation. Here it flips the tick, redraws that one row and tells selectionBlock.
    if (isEdit) {
        chatAt(path.row).u_selectFlag = !chatAt(path.row).u_selectFlag;
        table.reloadRows({path}, false);
        if (selectionBlock)
            selectionBlock();
        return;
    }
    if (forwardModel) {
        chooseForwardTarget(path.row);
        return;
    }
    openChat(path.row);
}

// Call this before the view loads: viewDidLoad picks the forwarding header by it and leaves out
// search and the long press. Marking the group as "all" makes ovrin_request send an empty
// category, so every chat is offered as a target.
void OVRINMessageChildViewControllerzqv::setForwardModel(const OVRINChatMessageDataModelzqv& message, OpenCard openCard) {
    forwardModel = message;
    m_openCard = std::move(openCard);
    groupModel = OVRINChatCategoryInfoModelzqv{};
    groupModel.u_isAll = true;
    groupModel.name = NSLocalizedString(QStringLiteral("Messages_All_Chats"));
}

void OVRINMessageChildViewControllerzqv::chooseForwardTarget(int row) {
    if (row < 0 || row >= dataSourceArray().size() || !m_openCard)
        return;
    const OVRINChatListModelzqv chat = chatAt(row);
    // A chat with one person opens the card at once. A group first asks the server whether the
    // user is banned there, and the card opens only if the call succeeds and the answer is not
    // true.
    if (!chat.u_isGroup()) {
        m_openCard(chat, this);
        return;
    }
    // The chat is captured by value, so the card gets the one that was tapped even if the list
    // changes before the answer.
    OVRINChatNetServicezqv::ovrin_getBannedStatusWithGroupId(
        QString::number(chat.groupId), OVRINUserManagerzqv::sharedManager().imUserId(),
        platform::guarded(this, [this, chat](const OVRINResponseResultzqv& result) {
            if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
                return;
            if (result.responseJson().toBool()) {
                showHUDMessage(view(), NSLocalizedString(QStringLiteral("Living_Banned")));
                return;
            }
            m_openCard(chat, this);
        }));
}

void OVRINMessageChildViewControllerzqv::selectAll() {
    // Sets each tick instead of flipping it, so calling this twice leaves the rows ticked.
    for (int i = 0; i < dataSourceArray().size(); ++i)
        chatAt(i).u_selectFlag = true;
    tableView()->reloadData();
    if (selectionBlock)
        selectionBlock();
}

// The ids come in list order, as the strings the removal calls take. The ticks live in the rows,
// so there is no separate selection to keep in step.
QStringList OVRINMessageChildViewControllerzqv::selectedChatIds() const {
    QStringList ids;
    for (const OVRINChatListModelzqv& chat : chats())
        if (chat.u_selectFlag)
            ids.append(QString::number(chat.chatId));
    return ids;
}

void OVRINMessageChildViewControllerzqv::deleteSelection() { runRemoval(false); }

void OVRINMessageChildViewControllerzqv::removeSelection() { runRemoval(true); }

// With fromCategory true the ticked chats are taken out of this page's category; with false the
// chats themselves are deleted. Both ways share the loading indicator and the handling of the
// answer.
void OVRINMessageChildViewControllerzqv::runRemoval(bool fromCategory) {
    platform::ViewController* top = CommonKit::currentViewController();
    // The indicator goes on the view of the controller in front, or on this page's own view if
    // there is none. That view may be gone when the answer arrives, hence the QPointer.
    QPointer<platform::View> hudView(top ? top->view() : view());
    showHUDLoading(hudView);
    // The page is held by a QPointer and tested inside instead of wrapping the handler with
    // platform::guarded, because the indicator sits on another view and must be dismissed even if
    // this page is gone.
    auto done = [self = QPointer<OVRINMessageChildViewControllerzqv>(this), hudView, fromCategory](const OVRINResponseResultzqv& result) {
        if (hudView)
            dismissHUDLoading(hudView);
        if (!self || OVRINBaseNetServicezqv::tellIfFailed(result, hudView))
            return;
        // Reached only after success. The rows are not removed by hand: the new list comes without
        // them, and their ticks go with them.
        self->ovrin_request();
        if (!fromCategory)
            platform::NotificationCenter::defaultCenter().post(kMessageChatCategorySortUpdateNotification);
    };
    if (fromCategory)
        OVRINChatNetServicezqv::ovrin_deleteChatWithChatCategoryId(QString::number(groupModel.chatCategoryId), selectedChatIds(),
                                                                  std::move(done));
    else
        OVRINChatNetServicezqv::ovrin_deleteChatWithChatIds(selectedChatIds(), std::move(done));
}
