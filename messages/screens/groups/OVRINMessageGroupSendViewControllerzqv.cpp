/*
 * Lets the user tick private chats and hand them to the batch conversation screen. Loading the
 * view sets up the table and the confirm bar, then sends the request whose answer fills m_chats.
 * The rows are drawn from that list, and the chat_ticks helpers read and change the marks through
 * it. After a load or a change of marks, ovrin_selection() passes the marked chats to the bar, so
 * the bar must exist before the first answer is handled. Confirming collects the marked chats
 * afresh instead of reading them back from the bar.
 */
#include "messages/screens/groups/OVRINMessageGroupSendViewControllerzqv.h"

#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "messages/screens/groups/ChatTickList.h"
#include "messages/screens/groups/GroupMetrics.h"
#include "messages/screens/groups/GroupSendOpener.h"
#include "messages/screens/groups/OVRINMessageAddGroupBottomSelectViewzqv.h"
#include "messages/screens/groups/OVRINMessageAddGroupSelectCellzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/list/TableView.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserManagerzqv.h"

OVRINMessageGroupSendViewControllerzqv::OVRINMessageGroupSendViewControllerzqv() = default;

unsigned OVRINMessageGroupSendViewControllerzqv::ovrin_qzr_navigationBarStyle() const {
    return group_metrics::kCustomColorNavigationStyle;
}

QColor OVRINMessageGroupSendViewControllerzqv::ovrin_qzr_navigationBarBackgroundColor() const {
    return QColor(group_metrics::kPageColor);
}

void OVRINMessageGroupSendViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Message_Group_Send")));
    setOvrin_background(view(), QColor(group_metrics::kPageColor));
    navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(
        NSLocalizedString(QStringLiteral("Message_Select_All")), platform::guarded(this, [this] { selectAll(); })));
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("groupSendTable"));
    setOvrin_background(table, QColor(group_metrics::kPageColor));
    table->setSeparatorColor(OVRINThemeManagerzqv::sharedManager().messages.hairline);
    table->setRowHeight(group_metrics::picker_row::kListRowHeight);
    // The cell class is registered before the request goes out, so the table knows it by the time
    // rows arrive.
    ovrin_registeCellWithClass<OVRINMessageAddGroupSelectCellzqv>(table);
    m_bottomView = new OVRINMessageAddGroupBottomSelectViewzqv;
    m_bottomView->confirmBlock = platform::guarded(this, [this] { confirm(); });
    chat_ticks::placeConfirmBar(*view(), *table, m_bottomView);
    // Sent last: the answer reloads the table and writes to m_bottomView, so both have to be in
    // place.
    ovrin_request();
}

void OVRINMessageGroupSendViewControllerzqv::ovrin_request() {
    OVRINChatNetServicezqv::ovrin_getChatListWithModelClass(
        OVRINModelClass::of<OVRINChatListModelzqv>(), QString::number(m_chatCategoryId), OVRINUserManagerzqv::sharedManager().imUserId(),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess())
                return; // the list loads on opening; it stays as it was
            m_chats.clear();
            // A successful answer that carries no list of this type leaves m_chats empty, and the
            // empty page below is shown.
            if (const auto* list = result.responseDataAs<QList<OVRINChatListModelzqv>>())
                for (const OVRINChatListModelzqv& chat : *list)
                    if (!chat.u_isGroup())
                        m_chats.append(chat);
            tableView()->reloadData();
            // The bar would otherwise keep showing chats marked in the list that was just
            // replaced.
            ovrin_selection();
            // The action given to the empty page sends the same request again.
            if (m_chats.isEmpty())
                ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::emptyConfig(platform::guarded(this, [this] { ovrin_request(); })));
        }));
}

QList<OVRINChatListModelzqv> OVRINMessageGroupSendViewControllerzqv::markedChats() const {
    return chat_ticks::ticked(m_chats);
}

void OVRINMessageGroupSendViewControllerzqv::ovrin_selection() { m_bottomView->setList(markedChats()); }

void OVRINMessageGroupSendViewControllerzqv::toggleRow(int row) {
    // The bar is refreshed only when the helper reports a change; a false result leaves it as it
    // is.
    if (chat_ticks::toggle(m_chats, *tableView(), row))
        ovrin_selection();
}

void OVRINMessageGroupSendViewControllerzqv::selectAll() {
    chat_ticks::tickAll(m_chats, *tableView());
    ovrin_selection();
}

void OVRINMessageGroupSendViewControllerzqv::confirm() {
    // With nothing marked the tap does nothing, so the batch screen is not opened without
    // recipients.
    const QList<OVRINChatListModelzqv> marked = markedChats();
    if (!marked.isEmpty())
        group_send::openBatchChat(navigationController(), marked, m_chatCategoryId);
}

int OVRINMessageGroupSendViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINMessageGroupSendViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_chats.size()); }

platform::TableViewCell* OVRINMessageGroupSendViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    // The row must lie inside m_chats, which is why a change in the list's length has to be
    // followed by reloadData().
    return chat_ticks::cell(table, path, m_chats.at(path.row));
}

void OVRINMessageGroupSendViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // The table's own selection is dropped at once, because a pick is shown by the tick and must
    // survive the next tap.
    table.deselectRow(path, false);
    toggleRow(path.row);
}

double OVRINMessageGroupSendViewControllerzqv::heightForHeader(platform::TableView&, int) {
    return group_metrics::picker_row::kAllChatsHeaderHeight;
}

QWidget* OVRINMessageGroupSendViewControllerzqv::viewForHeader(platform::TableView&, int) {
    return chat_ticks::allChatsHeader(chat_ticks::HeaderCorners::RoundedTop);
}
