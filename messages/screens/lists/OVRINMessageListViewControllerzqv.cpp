#include "messages/screens/lists/OVRINMessageListViewControllerzqv.h"

#include "app/services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "messages/core/center/OVRINMessageNetServicezqv.h"
#include "messages/screens/lists/ListMetrics.h"
#include "messages/screens/lists/OVRINMessageHeaderViewzqv.h"
#include "messages/screens/lists/OVRINMessageListTableViewCellzqv.h"
#include "messages/screens/page/MessageCells.h"
#include "platform/core/Guarded.h"
#include "platform/ui/list/TableView.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"

using namespace message_list_metrics;

OVRINMessageListViewControllerzqv::OVRINMessageListViewControllerzqv() : OVRINMessageListViewControllerzqv(QString(), QString()) {}

OVRINMessageListViewControllerzqv::OVRINMessageListViewControllerzqv(const QString& msgType, const QString& typeDesc)
    : m_msgType(msgType.isNull() ? QStringLiteral("") : msgType),
      m_paging(*this, kit::PagedList::Options{
                          .requestPage = [this](unsigned page, kit::PagedList::Answer answer) { requestPage(page, answer); },
                          .emptyConfig = [](const std::function<void()>&) { return OVRINPageLoadConfigzqv::noMessageConfig(); },
                          .failedConfig = [](const std::function<void()>&) { return OVRINPageLoadConfigzqv::failedConfig(); },
                          .waiting = kit::PagedList::Waiting::Nothing,
                          // The tip card when rows are shown.
                          .answered =
                              [this](const OVRINResponseResultzqv&) {
                                  if (!dataSourceArray().isEmpty())
                                      ovrin_checkShouldShowHeader();
                              },
                      }) {
    setRowModel<OVRINMessageListModelzqv>();
    setTitle(typeDesc);
}

platform::ViewController::Ptr OVRINMessageListViewControllerzqv::instanceWithParms(const QVariantMap& parms) {
    return std::make_shared<OVRINMessageListViewControllerzqv>(parms.value(QStringLiteral("msgType")).toString(),
                                                               parms.value(QStringLiteral("typeDesc")).toString());
}

QList<OVRINMessageListModelzqv> OVRINMessageListViewControllerzqv::messages() const {
    QList<OVRINMessageListModelzqv> out;
    for (const std::any& row : const_cast<OVRINMessageListViewControllerzqv*>(this)->dataSourceArray())
        if (const auto* message = std::any_cast<OVRINMessageListModelzqv>(&row))
            out.append(*message);
    return out;
}

void OVRINMessageListViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    ovrin_registeCellWithClass<OVRINMessageListTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINMessageMoreListTableViewCellzqv>(table);
    table->setObjectName(QStringLiteral("messageList"));
    setOvrin_background(table, QColor(notice::kPageColor));
    setOvrin_background(view(), QColor(notice::kPageColor));
    table->setRowHeight(platform::TableView::AutomaticDimension);
    table->setEstimatedRowHeight(notice::kEstimatedHeight);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] { loadFirstPage(); }));
    ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(this, [this] { loadNextPage(); }));
    loadFirstPage();
}

void OVRINMessageListViewControllerzqv::loadFirstPage() { m_paging.reload(); }

void OVRINMessageListViewControllerzqv::loadNextPage() { m_paging.loadMore(); }

void OVRINMessageListViewControllerzqv::requestPage(unsigned page, kit::PagedList::Answer answer) {
    OVRINMessageNetServicezqv::getMessageListWithType(m_msgType, page, kPageSize,
                                                      OVRINModelClass::of<OVRINMessageListModelzqv>(), std::move(answer));
}

void OVRINMessageListViewControllerzqv::ovrin_checkShouldShowHeader() {
    // A page whose view is already gone (its answer came late) has no list to show it on.
    platform::TableView* table = tableView();
    if (!table || OVRINMessageHeaderViewzqv::ovrin_shouldShowMessageHeader())
        return;
    auto* tip = new OVRINMessageHeaderViewzqv;
    tip->onCloseBlock = platform::guarded(this, [this] {
        if (platform::TableView* shown = tableView())
            shown->setTableHeaderView(nullptr);
    });
    table->setTableHeaderView(tip);
}

int OVRINMessageListViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINMessageListViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

platform::TableViewCell* OVRINMessageListViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    const OVRINMessageListModelzqv& message = rowAt<OVRINMessageListModelzqv>(path.row);
    OVRINMessageListTableViewCellzqv* cell =
        message.link.isEmpty() ? message_cells::dequeue<OVRINMessageListTableViewCellzqv>(table, path)
                               : message_cells::dequeue<OVRINMessageMoreListTableViewCellzqv>(table, path);
    cell->setMsgListModel(message);
    return cell;
}

void OVRINMessageListViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    openMessage(path.row);
}

bool OVRINMessageListViewControllerzqv::openMessage(int row) {
    if (row < 0 || row >= dataSourceArray().size())
        return false;
    const QString link = rowAt<OVRINMessageListModelzqv>(row).link;
    if (link.isEmpty())
        return false;
    // App routes run their guards; web addresses open in the in-app browser, whose script
    // bridge answers only the app's own web pages.
    return OVRINRouterzqv::openURLString(link, this);
}

OVRINMessageNoticeListViewControllerzqv::OVRINMessageNoticeListViewControllerzqv() {
    setTitle(NSLocalizedString(QStringLiteral("Message_Type_Announcement")));
}

void OVRINMessageNoticeListViewControllerzqv::requestPage(unsigned page, kit::PagedList::Answer answer) {
    OVRINMessageNetServicezqv::getNoticeListWithPageNo(page, kPageSize, OVRINModelClass::of<OVRINMessageListModelzqv>(),
                                                       std::move(answer));
}
