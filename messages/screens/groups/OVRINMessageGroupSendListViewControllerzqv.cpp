/*
 * Lists the group sends of one category as cards, loaded page by page, and leads on to new sends.
 * m_paging requests the pages, and the rows sit in dataSourceArray() as std::any, which records()
 * and recordAt() turn back into records. Card taps come back with a record id: fold and delete
 * look up its current row through rowOf, while sending again fetches that record's chats and hands
 * them to group_send::openBatchChat. Fold state is kept in the stored record, so the height and
 * the cell built from it agree.
 */
#include "messages/screens/groups/OVRINMessageGroupSendListViewControllerzqv.h"

#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "messages/screens/groups/GroupSendOpener.h"
#include "messages/screens/groups/OVRINMessageGroupSendListCellzqv.h"
#include "messages/screens/groups/OVRINMessageGroupSendViewControllerzqv.h"
#include "messages/bases/centre/MessageCells.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {
constexpr int kGroupSendPageSize = 20;
}

// The page closure reads m_chatCategoryId when a request is made, not when it is created, so a
// category set after construction still counts.
OVRINMessageGroupSendListViewControllerzqv::OVRINMessageGroupSendListViewControllerzqv()
    : m_paging(*this, {.requestPage =
                           [this](unsigned page, kit::PagedList::Answer answer) {
                               OVRINChatNetServicezqv::ovrin_getBatchMsgRecordWithModelClass(
                                   OVRINModelClass::of<OVRINChatMulitiSendModelzqv>(), QString::number(m_chatCategoryId),
                                   OVRINUserManagerzqv::sharedManager().imUserId(), page, kGroupSendPageSize, std::move(answer));
                           },
                       .emptyConfig = [](std::function<void()> reload) { return OVRINPageLoadConfigzqv::emptyConfig(std::move(reload)); },
                       .waiting = kit::PagedList::Waiting::Nothing}) {
    // Has to be the type recordAt() casts to; a row holding something else would make that cast
    // throw std::bad_any_cast.
    setRowModel<OVRINChatMulitiSendModelzqv>();
}

// Replaces the rows without a request and tells m_paging that a first page is in place. It can be
// called before the view is loaded: the table is then left alone, and viewDidLoad reloads it
// later.
void OVRINMessageGroupSendListViewControllerzqv::setRecords(const QList<OVRINChatMulitiSendModelzqv>& records) {
    dataSourceArray().clear();
    for (const OVRINChatMulitiSendModelzqv& record : records)
        dataSourceArray().append(record);
    m_paging.shownFirstPage();
    if (platform::TableView* table = isViewLoaded() ? tableView() : nullptr)
        table->reloadData();
}

QList<OVRINChatMulitiSendModelzqv> OVRINMessageGroupSendListViewControllerzqv::records() const {
    QList<OVRINChatMulitiSendModelzqv> out;
    // The const_cast lets this const method call dataSourceArray(); the rows are only read here.
    // Rows of another type are skipped.
    for (const std::any& row : const_cast<OVRINMessageGroupSendListViewControllerzqv*>(this)->dataSourceArray())
        if (const auto* record = std::any_cast<OVRINChatMulitiSendModelzqv>(&row))
            out.append(*record);
    return out;
}

// Returns a reference into the stored row, so toggleFold changes the list itself and not a copy.
// The caller must pass a row that is in range.
OVRINChatMulitiSendModelzqv& OVRINMessageGroupSendListViewControllerzqv::recordAt(int row) {
    return std::any_cast<OVRINChatMulitiSendModelzqv&>(dataSourceArray()[row]);
}

// The index found in records() equals the table row as long as no row is skipped there. A record
// that is gone gives -1, which the callers take as nothing to do.
int OVRINMessageGroupSendListViewControllerzqv::rowOf(qint64 batchSendRecordId) const {
    const QList<OVRINChatMulitiSendModelzqv> list = records();
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).batchSendRecordId == batchSendRecordId)
            return i;
    return -1;
}

void OVRINMessageGroupSendListViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("Message_Group_Send")));
    setOvrin_background(view(), theme.lightBackgroundColor);
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("groupSendHistory"));
    setOvrin_background(table, theme.lightBackgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    // The button takes up the lowest 36 + 44 = 80, so a bottom inset of 100 lets the last card
    // scroll 20 clear of it.
    table->setContentInset(QMarginsF(0, 0, 0, 100));
    // cellForRow dequeues one of these four classes, so all of them are registered before the
    // table is reloaded.
    ovrin_registeCellWithClass<OVRINMessageGroupSendListCellzqv>(table);
    ovrin_registeCellWithClass<OVRINMessageGroupSendListTextCellzqv>(table);
    ovrin_registeCellWithClass<OVRINMessageGroupSendListImageCellzqv>(table);
    ovrin_registeCellWithClass<OVRINMessageGroupSendListVoiceCellzqv>(table);
    m_paging.installRefreshHandlers();
    m_newButton = normalStyle(NSLocalizedString(QStringLiteral("Message_Group_Send_New")));
    m_newButton->setObjectName(QStringLiteral("groupSendNew"));
    ovrin_add(view(), m_newButton);
    ovrin_makeLayouts(m_newButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(25);
        make.right().equalTo(view()).offset(-25);
        make.height().equalTo(44);
        make.bottom().equalTo(view()).offset(-36);
    });
    m_newButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>(platform::guarded(this, [this] { openNewSend(); })));
    table->reloadData();
}

void OVRINMessageGroupSendListViewControllerzqv::loadNextPage() { m_paging.loadMore(); }

void OVRINMessageGroupSendListViewControllerzqv::ovrin_request() { m_paging.load(pageNo()); }

void OVRINMessageGroupSendListViewControllerzqv::toggleFold(qint64 batchSendRecordId) {
    const int row = rowOf(batchSendRecordId);
    if (row < 0)
        return;
    // Changed in the stored record because heightForRow and cellForRow both read the flag there.
    recordAt(row).u_unfold = !recordAt(row).u_unfold;
    tableView()->reloadRows({platform::IndexPath(0, row)}, false);
}

// The card stays until the server has answered; on failure tellIfFailed ends the handler and the
// list is unchanged.
void OVRINMessageGroupSendListViewControllerzqv::ovrin_deleteAction(qint64 batchSendRecordId) {
    showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_deleteBatchMsgRecordWithBatchSendRecordId(
        QString::number(batchSendRecordId), platform::guarded(this, [this, batchSendRecordId](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
                return;
            // Looked up only now because the list may have changed while the request ran: a card
            // at row 3 moves to row 2 once one above it is deleted.
            const int row = rowOf(batchSendRecordId);
            if (row < 0)
                return;
            dataSourceArray().removeAt(row);
            tableView()->reloadData();
        }));
}

void OVRINMessageGroupSendListViewControllerzqv::ovrin_anotherAction(qint64 batchSendRecordId) {
    showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_getBatchMsgChatsWithModelClass(
        OVRINModelClass::of<OVRINChatListModelzqv>(), QString::number(batchSendRecordId),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
                return;
            // The pointer is null when the reply holds no such chat list; an empty list is then
            // passed on.
            const auto* chats = result.responseDataAs<QList<OVRINChatListModelzqv>>();
            group_send::openBatchChat(navigationController(), chats ? *chats : QList<OVRINChatListModelzqv>{}, m_chatCategoryId);
        }));
}

void OVRINMessageGroupSendListViewControllerzqv::openNewSend() {
    if (!navigationController())
        return;
    auto page = std::make_shared<OVRINMessageGroupSendViewControllerzqv>();
    // Set before the push, so the page has its category by the time it is shown.
    page->setChatCategoryId(m_chatCategoryId);
    navigationController()->pushViewController(page, true);
}

int OVRINMessageGroupSendListViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINMessageGroupSendListViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

double OVRINMessageGroupSendListViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    return OVRINMessageGroupSendListCellzqv::heightFor(recordAt(path.row));
}

platform::TableViewCell* OVRINMessageGroupSendListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                               const platform::IndexPath& path) {
    const OVRINChatMulitiSendModelzqv& record = recordAt(path.row);
    const QString& type = record.chatMessage.fileType;
    OVRINMessageGroupSendListCellzqv* cell = nullptr;
    // The file type picks the class here and the content height in heightFor, so a new type needs
    // a branch in both and a registration in viewDidLoad. Other types get the base cell with an
    // empty message area.
    if (type == QLatin1String("TEXT"))
        cell = message_cells::dequeue<OVRINMessageGroupSendListTextCellzqv>(table, path);
    else if (type == QLatin1String("IMAGE"))
        cell = message_cells::dequeue<OVRINMessageGroupSendListImageCellzqv>(table, path);
    else if (type == QLatin1String("AUDIO"))
        cell = message_cells::dequeue<OVRINMessageGroupSendListVoiceCellzqv>(table, path);
    else
        cell = message_cells::dequeue<OVRINMessageGroupSendListCellzqv>(table, path);
    // Copied out because record is a reference into the rows, and the handlers run later, when
    // that row may be gone.
    const qint64 id = record.batchSendRecordId;
    cell->setModel(record);
    // Bound to the record, not to the row: rows move when a card above is deleted.
    cell->block = platform::guarded(this, [this, id] { toggleFold(id); });
    cell->deleteBlock = platform::guarded(this, [this, id] { ovrin_deleteAction(id); });
    cell->anotherBlock = platform::guarded(this, [this, id] { ovrin_anotherAction(id); });
    return cell;
}
