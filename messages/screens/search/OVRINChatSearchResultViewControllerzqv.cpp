/*
 * Lists the hits of a chat search for one of four kinds: users, groups, chats with matching
 * messages, or the messages of one chat. The chat id and type set by the caller decide the kind,
 * which in turn fixes the row type, the request and the paging. Rows are kept as std::any, and
 * both the cell and the tap handler find the kind again from the stored type. A tap on a user, a
 * chat or a message leads through the helpers at the top to a conversation, or to a second page of
 * this class that lists one chat's matches.
 */
#include "messages/screens/search/OVRINChatSearchResultViewControllerzqv.h"

#include "chat/core/model/OVRINChatListModelzqv.h"
#include "chat/core/model/OVRINChatSearchGroupListModelzqv.h"
#include "chat/core/model/OVRINChatSearchHistoryListModelzqv.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "messages/bases/centre/MessageChatOpener.h"
#include "messages/screens/search/OVRINChatSearchResultCellzqv.h"
#include "messages/screens/search/OVRINChatSearchViewControllerzqv.h"
#include "messages/bases/centre/SearchMetrics.h"
#include "messages/bases/centre/MessageCells.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/list/TableView.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>

using namespace search_metrics;

namespace chat_search_open {

// A user hit holds no conversation, so it is requested from the server first and opened in the
// answer. Until then the page shows a loading indicator.
void startSession(platform::ViewController* page, const OVRINChatSearchListModelzqv& user) {
    // The answer may come after the page has been closed. A QPointer turns null when its object is
    // destroyed, so the callback can tell, whereas a raw pointer would dangle.
    QPointer<platform::View> hud(page->view());
    showHUDLoading(hud);
    QPointer<platform::ViewController> from(page);
    OVRINChatNetServicezqv::ovrin_getChatWithModelClass(
        OVRINModelClass::of<OVRINChatListModelzqv>(), OVRINUserManagerzqv::sharedManager().imUserId(),
        QString::number(user.imUserId), QString::number(user.userId), [from, hud](const OVRINResponseResultzqv& result) {
            // The indicator is taken away before the checks that can return early, so a failed
            // request does not leave it on the screen.
            if (hud)
                dismissHUDLoading(hud);
            // The page is tested first, so once it is gone the failure is not reported either.
            if (!from || OVRINBaseNetServicezqv::tellIfFailed(result, hud))
                return;
            const auto* chat = result.responseDataAs<OVRINChatListModelzqv>();
            if (!chat)
                return;
            message_chat::openConversation(from->navigationController(), {.chat = *chat, .location = std::nullopt, .clearAndReload = {}});
        });
}

// No request is needed: the conversation is derived from the message, which is also passed on as
// the location to open at.
void openOnMessage(platform::ViewController* page, const OVRINChatMessageDataModelzqv& message) {
    message_chat::openConversation(page->navigationController(),
                                   {.chat = message_chat::conversationOfMessage(message), .location = message, .clearAndReload = {}});
}

// Used when a chat has a single match, whose message is not part of the chat's row. It runs the
// search within that chat, takes the first page and opens the first entry.
void openFirstMatch(platform::ViewController* page, const QString& keywords, qint64 chatId) {
    QPointer<platform::View> hud(page->view());
    showHUDLoading(hud);
    QPointer<platform::ViewController> from(page);
    OVRINChatNetServicezqv::ovrin_searchHistoryWithKeywords(
        keywords, OVRINUserManagerzqv::sharedManager().imUserId(), QString::number(chatId), 1, kPageSize,
        OVRINModelClass::of<OVRINChatMessageDataModelzqv>(), [from, hud](const OVRINResponseResultzqv& result) {
            if (hud)
                dismissHUDLoading(hud);
            if (!from || OVRINBaseNetServicezqv::tellIfFailed(result, hud))
                return;
            const auto* list = result.responseDataAs<QList<OVRINChatMessageDataModelzqv>>();
            // An empty answer ends here without opening anything, and it also keeps first() from
            // being called on an empty list, which Qt does not allow.
            if (!list || list->isEmpty())
                return;
            openOnMessage(from, list->first());
        });
}

} // namespace chat_search_open

// The paging helper fetches through the callback, which captures this page and hands the request
// to requestPage together with the answer to call.
OVRINChatSearchResultViewControllerzqv::OVRINChatSearchResultViewControllerzqv()
    : m_paging(*this, {.requestPage = [this](unsigned page, kit::PagedList::Answer answer) { requestPage(page, std::move(answer)); },
                       .emptyConfig = [](std::function<void()> reload) { return OVRINPageLoadConfigzqv::emptyConfig(std::move(reload)); },
                       .waiting = kit::PagedList::Waiting::Nothing}) {}

unsigned OVRINChatSearchResultViewControllerzqv::ovrin_qzr_navigationBarStyle() const { return kSearchNavigationStyle; }

QColor OVRINChatSearchResultViewControllerzqv::ovrin_qzr_navigationBarBackgroundColor() const { return QColor(kPageColor); }

// The chat id wins over the type: with chatId 5 and type 0 the page lists messages, not users. A
// type other than 0 or 1 falls through to chats. Both values have to be set before the page loads,
// since viewDidLoad picks the row type from them.
OVRINChatSearchResultViewControllerzqv::Mode OVRINChatSearchResultViewControllerzqv::mode() const {
    if (chatId != 0)
        return Mode::Messages;
    if (type == 0)
        return Mode::Users;
    if (type == 1)
        return Mode::Groups;
    return Mode::Chats;
}

void OVRINChatSearchResultViewControllerzqv::viewDidLoad() {
    // The row type must be the one requestPage asks for in the same mode, so a new mode needs a
    // case in both switches and a branch in cellForRow.
    switch (mode()) {
    case Mode::Messages: setRowModel<OVRINChatMessageDataModelzqv>(); break;
    case Mode::Users: setRowModel<OVRINChatSearchListModelzqv>(); break;
    case Mode::Groups: setRowModel<OVRINChatSearchGroupListModelzqv>(); break;
    case Mode::Chats: setRowModel<OVRINChatSearchHistoryListModelzqv>(); break;
    }
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    m_field = chat_search_bar::makeField();
    // The field is just a display of the keywords on this page. Being its delegate lets the page
    // catch a tap in shouldBeginEditing.
    m_field->setDelegate(this);
    m_field->setText(keywords);
    navigationItem()->setTitleView(m_field);
    // The callback is guarded by the page, because it uses the page's view and navigation
    // controller.
    navigationItem()->setRightBarButtonItem(
        new platform::BarButtonItem(NSLocalizedString(QStringLiteral("Btn_Cancel")), platform::guarded(this, [this] {
                                        platform::TextInput::endEditing(view());
                                        if (navigationController())
                                            navigationController()->popViewController(true);
                                    })));
    platform::TableView* table = tableView();
    ovrin_registeCellWithClass<OVRINChatSearchResultCellzqv>(table);
    table->setObjectName(QStringLiteral("searchResultList"));
    setOvrin_background(view(), QColor(kPageColor));
    setOvrin_background(table, QColor(kPageColor));
    table->setSeparatorColor(OVRINThemeManagerzqv::sharedManager().messages.hairline);
    table->setSeparatorInset(QMargins(kSeparatorLeft, 0, kSeparatorRight, 0));
    table->setRowHeight(OVRINChatSearchResultCellzqv::rowHeight());
    // The request for chats takes no page number and brings its result in one answer, so there is
    // no further page to load by pulling.
    if (mode() != Mode::Chats) {
        m_paging.installRefreshHandlers();
    }
    // Comes last, when the row type, the cell class and the refresh handlers are in place for the
    // answer.
    ovrin_request();
}

// A tap on the field goes back to the previous page instead of starting to type. Returning false
// keeps the keyboard from opening while this page is leaving.
bool OVRINChatSearchResultViewControllerzqv::shouldBeginEditing(platform::TextField&) {
    if (navigationController())
        navigationController()->popViewController(true);
    return false;
}

void OVRINChatSearchResultViewControllerzqv::ovrin_request() { m_paging.load(pageNo()); }

// Sends the request for the current mode and passes the paging helper's answer on as the callback.
// The keywords are read at each call, so later pages belong to the same search as long as the
// field is left unchanged.
void OVRINChatSearchResultViewControllerzqv::requestPage(unsigned page, kit::PagedList::Answer done) {
    const QString imUserId = OVRINUserManagerzqv::sharedManager().imUserId();
    switch (mode()) {
    case Mode::Messages:
        OVRINChatNetServicezqv::ovrin_searchHistoryWithKeywords(keywords, imUserId, QString::number(chatId), page, kPageSize,
                                                               OVRINModelClass::of<OVRINChatMessageDataModelzqv>(), done);
        break;
    case Mode::Users:
        OVRINChatNetServicezqv::ovrin_searchUserWithModelClass(OVRINModelClass::of<OVRINChatSearchListModelzqv>(), keywords,
                                                              page, kPageSize, done);
        break;
    case Mode::Groups:
        OVRINChatNetServicezqv::ovrin_searchGroupsWithKeywords(keywords, imUserId, page, kPageSize,
                                                              OVRINModelClass::of<OVRINChatSearchGroupListModelzqv>(), done);
        break;
    case Mode::Chats:
        // This overload has neither chat id nor page: it searches across chats and returns one
        // entry per chat, so the page argument goes unused.
        OVRINChatNetServicezqv::ovrin_searchHistoryWithKeywords(keywords, imUserId,
                                                               OVRINModelClass::of<OVRINChatSearchHistoryListModelzqv>(), done);
        break;
    }
}

int OVRINChatSearchResultViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINChatSearchResultViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

platform::TableViewCell* OVRINChatSearchResultViewControllerzqv::cellForRow(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    auto* cell = message_cells::dequeue<OVRINChatSearchResultCellzqv>(table, path);
    // Set before the model, because the cell's setters colour the text with it at once; a reused
    // cell would otherwise mark the former search.
    cell->keywords = keywords;
    const std::any& row = dataSourceArray().at(path.row);
    // The pointer form of any_cast gives null instead of throwing when the type differs, so the
    // chain finds the one setter that fits. The match is on the exact type; a derived model would
    // fit no branch.
    if (const auto* user = std::any_cast<OVRINChatSearchListModelzqv>(&row))
        cell->setModel(*user);
    else if (const auto* group = std::any_cast<OVRINChatSearchGroupListModelzqv>(&row))
        cell->setGroupModel(*group);
    else if (const auto* history = std::any_cast<OVRINChatSearchHistoryListModelzqv>(&row))
        cell->setHistoryModel(*history);
    else if (const auto* message = std::any_cast<OVRINChatMessageDataModelzqv>(&row))
        cell->setDataModel(*message);
    const int count = int(dataSourceArray().size());
    // With three rows, row 0 gets the top corners, row 1 none and row 2 the bottom ones. A single
    // row is first and last at once and gets both.
    unsigned corners = path.row == 0 ? unsigned(platform::Corner::Top) : 0u;
    if (path.row == count - 1)
        corners |= unsigned(platform::Corner::Bottom);
    cell->setCardCorners(corners);
    return cell;
}

void OVRINChatSearchResultViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    // The list can change between the tap and this call, so the index is checked before the row is
    // read.
    if (path.row < 0 || path.row >= dataSourceArray().size())
        return;
    const std::any& row = dataSourceArray().at(path.row);
    if (const auto* user = std::any_cast<OVRINChatSearchListModelzqv>(&row)) {
        chat_search_open::startSession(this, *user);
    } else if (const auto* history = std::any_cast<OVRINChatSearchHistoryListModelzqv>(&row)) {
        // With a single match a list would hold just one row, so the message is opened directly.
        // From 2 matches on, a second page of this class lists them.
        if (history->count < 2) {
            chat_search_open::openFirstMatch(this, keywords, history->chatId);
        } else {
            auto results = std::make_shared<OVRINChatSearchResultViewControllerzqv>();
            // The chat id puts the new page into message mode, whatever its type is. It has to be
            // set before the push, as the mode is read when the page loads.
            results->chatId = history->chatId;
            results->keywords = keywords;
            if (navigationController())
                navigationController()->pushViewController(results, true);
        }
    } else if (const auto* message = std::any_cast<OVRINChatMessageDataModelzqv>(&row)) {
        chat_search_open::openOnMessage(this, *message);
    }
}
