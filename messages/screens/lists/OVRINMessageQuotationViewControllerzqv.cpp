#include "messages/screens/lists/OVRINMessageQuotationViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "messages/core/center/OVRINMessageNetServicezqv.h"
#include "messages/core/center/OVRINMessageTypeModelzqv.h"
#include "messages/screens/lists/ListMetrics.h"
#include "messages/screens/lists/TypedMessagePaging.h"
#include "messages/screens/lists/OVRINMessageWarningTableViewCellzqv.h"
#include "messages/screens/page/MessageCells.h"
#include "platform/core/Guarded.h"
#include "platform/ui/list/TableView.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+PageLoad.h"

using namespace message_list_metrics;

OVRINMessageQuotationViewControllerzqv::OVRINMessageQuotationViewControllerzqv()
    : m_paging(*this, message_lists::typedPaging(*this, OVRINMessageTypeModelzqv::kCodeQuotation)) {
    setRowModel<OVRINMessageListModelzqv>();
}

QList<OVRINMessageListModelzqv> OVRINMessageQuotationViewControllerzqv::messages() const {
    QList<OVRINMessageListModelzqv> out;
    for (const std::any& row : const_cast<OVRINMessageQuotationViewControllerzqv*>(this)->dataSourceArray())
        if (const auto* message = std::any_cast<OVRINMessageListModelzqv>(&row))
            out.append(*message);
    return out;
}

void OVRINMessageQuotationViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Market_Warning")));
    setOvrin_background(view(), QColor(notice::kPageColor));
    platform::TableView* table = tableView();
    ovrin_registeCellWithClass<OVRINMessageWarningTableViewCellzqv>(table);
    table->setObjectName(QStringLiteral("warningList"));
    setOvrin_background(table, QColor(notice::kPageColor));
    table->setRowHeight(platform::TableView::AutomaticDimension);
    table->setEstimatedRowHeight(warning::kEstimatedHeight);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setAllowsSelection(false);
    m_paging.installRefreshHandlers();
    ovrin_request();
}

void OVRINMessageQuotationViewControllerzqv::ovrin_request() { m_paging.load(pageNo); }

int OVRINMessageQuotationViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINMessageQuotationViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

platform::TableViewCell* OVRINMessageQuotationViewControllerzqv::cellForRow(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    auto* cell = message_cells::dequeue<OVRINMessageWarningTableViewCellzqv>(table, path);
    cell->setModel(rowAt<OVRINMessageListModelzqv>(path.row));
    return cell;
}
