/*
 * Lets the user tick chats from the full list, starting from those in sourceList, and then either
 * hands the ticked chats to a callback or saves them as the content of a group. Ticks live in the
 * u_selectFlag of m_chats, and the bottom bar is given a new list after each change. The caller
 * fills in sourceList before the view loads, and the mode, category id or callback before the user
 * confirms. The tick and cell handling comes from the chat_ticks helpers.
 */
#include "messages/screens/groups/OVRINMessageGroupAddSessionViewControllerzqv.h"

#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "messages/screens/groups/ChatTickList.h"
#include "messages/screens/groups/GroupMetrics.h"
#include "messages/screens/groups/OVRINMessageAddGroupBottomSelectViewzqv.h"
#include "messages/screens/groups/OVRINMessageAddGroupSelectCellzqv.h"
#include "messages/screens/settings/OVRINMessageSettingViewControllerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/list/TableView.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>
#include <chrono>

OVRINMessageGroupAddSessionViewControllerzqv::OVRINMessageGroupAddSessionViewControllerzqv() = default;

unsigned OVRINMessageGroupAddSessionViewControllerzqv::ovrin_qzr_navigationBarStyle() const {
    return group_metrics::kCustomColorNavigationStyle;
}

QColor OVRINMessageGroupAddSessionViewControllerzqv::ovrin_qzr_navigationBarBackgroundColor() const {
    return QColor(group_metrics::kPageColor);
}

void OVRINMessageGroupAddSessionViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("Message_Add_Sessions")));
    setOvrin_background(view(), QColor(group_metrics::kPageColor));
    navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(
        NSLocalizedString(QStringLiteral("Message_Select_All")), platform::guarded(this, [this] { selectAll(); })));
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("addSessionsTable"));
    setOvrin_background(table, theme.backgroundColor);
    table->setCornerRadius(group_metrics::kListRadius);
    table->setContentInset(QMarginsF(0, 0, 0, group_metrics::kListBottomInset));
    table->setSeparatorColor(OVRINThemeManagerzqv::sharedManager().messages.hairline);
    table->setRowHeight(group_metrics::picker_row::kListRowHeight);
    ovrin_registeCellWithClass<OVRINMessageAddGroupSelectCellzqv>(table);

    m_bottomView = new OVRINMessageAddGroupBottomSelectViewzqv;
    // The bar starts with the chats passed in, before the load has answered. From the first toggle
    // or Select All on, it gets the ticked chats of the loaded list instead.
    m_bottomView->setList(sourceList);
    m_bottomView->confirmBlock = platform::guarded(this, [this] { confirm(); });
    chat_ticks::placeConfirmBar(*view(), *table, m_bottomView);
    ovrin_request();
}

// Loads the chats of all categories, not just the group's, since the user picks from everything.
// It also serves as the retry action of the error and empty pages.
void OVRINMessageGroupAddSessionViewControllerzqv::ovrin_request() {
    ovrin_displayLoadingView(view());
    OVRINChatNetServicezqv::ovrin_getChatListWithModelClass(
        OVRINModelClass::of<OVRINChatListModelzqv>(), QString(), OVRINUserManagerzqv::sharedManager().imUserId(),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            ovrin_dismissLoadingView(view());
            if (!result.isSuccess()) {
                ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::netErrorConfig(platform::guarded(this, [this] { ovrin_request(); })));
                return;
            }
            const auto* list = result.responseDataAs<QList<OVRINChatListModelzqv>>();
            // Data of an unexpected type gives a null pointer and is handled like an empty list.
            // Old rows are cleared and the table reloaded before the empty page goes up, so no
            // stale chats remain under it.
            if (!list || list->isEmpty()) {
                m_chats.clear();
                tableView()->reloadData();
                ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::emptyConfig(platform::guarded(this, [this] { ovrin_request(); })));
                return;
            }
            m_chats = *list;
            // The loaded models know nothing about this group, so the starting ticks are found by
            // chatId. This runs after each successful load and before the reload, so the first
            // cells drawn already show their ticks.
            for (OVRINChatListModelzqv& chat : m_chats)
                for (const OVRINChatListModelzqv& chosen : std::as_const(sourceList))
                    if (chosen.chatId == chat.chatId)
                        chat.u_selectFlag = true;
            tableView()->reloadData();
        }));
}

QList<OVRINChatListModelzqv> OVRINMessageGroupAddSessionViewControllerzqv::tickedChats() const {
    return chat_ticks::ticked(m_chats);
}

void OVRINMessageGroupAddSessionViewControllerzqv::toggleRow(int row) {
    // The bar is refreshed only when the helper reports a change.
    if (chat_ticks::toggle(m_chats, *tableView(), row))
        m_bottomView->setList(tickedChats());
}

void OVRINMessageGroupAddSessionViewControllerzqv::selectAll() {
    chat_ticks::tickAll(m_chats, *tableView());
    m_bottomView->setList(tickedChats());
}

// With isCreate set, the ticked chats go to the caller through block and the page closes without a
// server call. Otherwise the page saves to the group itself and closes only after the save
// succeeds.
void OVRINMessageGroupAddSessionViewControllerzqv::confirm() {
    if (!isCreate) {
        ovrin_updateSession();
        return;
    }
    if (block)
        block(tickedChats());
    if (navigationController())
        navigationController()->popViewController(true);
}

// Builds the complete list of chats the group is to hold. Say the group had 1, 2 and 9, and the
// loaded list is 1, 2, 3 and 4. After unticking 2 and ticking 3, the ticked ids are 1 and 3; 2 was
// listed, so it stays out, while 9 was not and is added. The call sends 1, 3, 9.
void OVRINMessageGroupAddSessionViewControllerzqv::ovrin_updateSession() {
    QStringList chatIds;
    for (const OVRINChatListModelzqv& chat : tickedChats())
        chatIds.append(QString::number(chat.chatId));
    // A chat of the group that the loaded list does not hold could not be unticked here:
    // it stays in the group instead of being dropped by the save.
    for (const OVRINChatListModelzqv& chosen : std::as_const(sourceList)) {
        const bool listed = std::any_of(m_chats.cbegin(), m_chats.cend(),
                                        [&](const OVRINChatListModelzqv& chat) { return chat.chatId == chosen.chatId; });
        // The contains check keeps an id from being sent twice if sourceList holds the same chat
        // more than once.
        if (!listed && !chatIds.contains(QString::number(chosen.chatId)))
            chatIds.append(QString::number(chosen.chatId));
    }
    // With no ids at all there is no call, and the page stays open.
    if (chatIds.isEmpty())
        return;
    showHUDLoading(view());
    // The user may leave before the answer comes. The QPointer then reads null and the page's own
    // steps are skipped, but the notification is still posted, so the edit page reloads its chats.
    QPointer<OVRINMessageGroupAddSessionViewControllerzqv> self(this);
    OVRINChatNetServicezqv::ovrin_updateChatWithChatCategoryId(
        chatCategoryId, chatIds, [self](const OVRINResponseResultzqv& result) {
            if (self)
                dismissHUDLoading(self->view());
            // Failure ends here: no notification is posted and the page stays open with its ticks,
            // ready for another try.
            if (OVRINBaseNetServicezqv::tellIfFailed(result, self ? self->view() : nullptr))
                return;
            platform::NotificationCenter::defaultCenter().post(kMessageChatCategoryInfoUpdateNotification);
            if (!self)
                return;
            showHUDSuccess(self->view(), NSLocalizedString(QStringLiteral("Msg_Successful")));
            // The half-second delay leaves the success message readable before the page closes.
            platform::MainQueue::after(std::chrono::milliseconds(500), [self] {
                // During the delay the user may have gone back or opened another page. Popping
                // only while this page is on top keeps the timer from closing a different one.
                if (self && self->navigationController() && self->navigationController()->topViewController() == self.data())
                    self->navigationController()->popViewController(true);
            });
        });
}

int OVRINMessageGroupAddSessionViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

// This page has no search, so a row is a direct index into m_chats, in the cells as well as in
// toggleRow.
int OVRINMessageGroupAddSessionViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_chats.size()); }

platform::TableViewCell* OVRINMessageGroupAddSessionViewControllerzqv::cellForRow(platform::TableView& table,
                                                                                 const platform::IndexPath& path) {
    return chat_ticks::cell(table, path, m_chats.at(path.row));
}

void OVRINMessageGroupAddSessionViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // Clears the table's own selection, since the visible tick comes from the chat's flag.
    table.deselectRow(path, false);
    toggleRow(path.row);
}

double OVRINMessageGroupAddSessionViewControllerzqv::heightForHeader(platform::TableView&, int) {
    return group_metrics::picker_row::kAllChatsHeaderHeight;
}

QWidget* OVRINMessageGroupAddSessionViewControllerzqv::viewForHeader(platform::TableView&, int) {
    return chat_ticks::allChatsHeader(chat_ticks::HeaderCorners::Square);
}
