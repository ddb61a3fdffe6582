#include "messages/screens/lists/OVRINMessageQuotationViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "messages/core/center/OVRINMessageTypeModelzqv.h"
#include "messages/screens/lists/ListMetrics.h"
#include "messages/screens/lists/OVRINMessageWarningTableViewCellzqv.h"
#include "messages/screens/page/MessageCells.h"
#include "platform/ui/list/TableView.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/UITableView+Register.h"

using namespace message_list_metrics;

OVRINMessageQuotationViewControllerzqv::OVRINMessageQuotationViewControllerzqv()
    : TypedMessageList(OVRINMessageTypeModelzqv::kCodeQuotation) {}

void OVRINMessageQuotationViewControllerzqv::viewDidLoad() {
    TypedMessageList::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Market_Warning")));
    setOvrin_background(view(), QColor(notice::kPageColor));
    platform::TableView* table = tableView();
    ovrin_registeCellWithClass<OVRINMessageWarningTableViewCellzqv>(table);
    table->setAllowsSelection(false);
    setUpTypedTable(QStringLiteral("warningList"), QColor(notice::kPageColor), warning::kEstimatedHeight);
}

platform::TableViewCell* OVRINMessageQuotationViewControllerzqv::cellForRow(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    auto* cell = message_cells::dequeue<OVRINMessageWarningTableViewCellzqv>(table, path);
    cell->setModel(rowAt<OVRINMessageListModelzqv>(path.row));
    return cell;
}
