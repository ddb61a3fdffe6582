/*
 * Shows one economic event and, when its loaded detail calls for it, a table of past releases
 * under a header view. Loading the view sets up the table and then asks for the detail, which
 * needs a list model with both identifiers filled. A successful answer updates m_model, builds the
 * header from both models and reloads the table; a failed one leaves the table alone and offers a
 * retry. The row count and section header height follow m_model, so both are zero until an answer
 * has come. Sharing reads the list model only and doesn't wait for the detail.
 */
#include "discover/screens/calendar/OVRINFinancialCalendarDetailViewControllerzqv.h"

#include "surfaces/bases/web/OVRINH5Url.h"
#include "config/OVRINBundleExzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarDetailHeaderzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarHistoryCellzqv.h"
#include "discover/core/events/OVRINFinancialCalendarNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+PageLoad.h"

OVRINFinancialCalendarDetailViewControllerzqv::OVRINFinancialCalendarDetailViewControllerzqv() = default;

void OVRINFinancialCalendarDetailViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Calendar_Financial_Data")));
    platform::Button* share = addNormalRightButtonWithImage(this, platform::Images::named(QStringLiteral("ovrin_image_share")),
                                                            platform::guarded(this, [this] { ovrin_share(); }));
    if (share)
        share->setObjectName(QStringLiteral("calendarShare"));
    // The table comes before the request so that the cell class is registered by the time an
    // answer calls reloadData.
    ovrin_setupTable();
    ovrin_requestDetail();
}

void OVRINFinancialCalendarDetailViewControllerzqv::ovrin_setupTable() {
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("calendarHistory"));
    table->setRowHeight(OVRINFinancialCalendarHistoryCellzqv::rowHeight());
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    ovrin_registeCellWithClass<OVRINFinancialCalendarHistoryCellzqv>(table);
}

// One test drives both the row count and the section header's height, so the two appear and vanish
// together. A null model counts as no history.
bool OVRINFinancialCalendarDetailViewControllerzqv::showsHistory() const { return m_model && m_model->u_showChart(); }

// Serves the first load and the retry alike. Each way out takes the loading view down before it
// puts up another state.
void OVRINFinancialCalendarDetailViewControllerzqv::ovrin_requestDetail() {
    ovrin_displayLoadingView(view());
    // An event from a link may lack an identifier: nothing to ask the server for.
    if (!m_listModel || m_listModel->id.isEmpty() || m_listModel->calendarEconomicId.isEmpty()) {
        ovrin_dismissLoadingView(view());
        ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::failedConfig());
        return;
    }
    OVRINFinancialCalendarNetServicezqv::ovrin_getFinancialCalendarDetailWithId<OVRINFinancialCalendarDetailModelPtr>(
        m_listModel->id, m_listModel->calendarEconomicId,
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            ovrin_dismissLoadingView(view());
            if (!result.isSuccess()) {
                ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig(
                                                     platform::guarded(this, [this] { ovrin_requestDetail(); })));
                return;
            }
            // Success without data of this type leaves m_model as it was, null on a first load,
            // and the header is still built and the table reloaded.
            if (const auto* detail = result.responseDataAs<OVRINFinancialCalendarDetailModelPtr>())
                m_model = *detail;
            ovrin_setupHeader();
            tableView()->reloadData();
        }));
}

void OVRINFinancialCalendarDetailViewControllerzqv::ovrin_setupHeader() {
    // Each successful answer makes a new header. m_header is a QPointer, so it turns null if that
    // widget is destroyed elsewhere.
    m_header = new OVRINFinancialCalendarDetailHeaderzqv(m_model, m_listModel);
    tableView()->setTableHeaderView(m_header);
}

QString OVRINFinancialCalendarDetailViewControllerzqv::shareTitle() const {
    if (m_listModel && !m_listModel->eventTitle.isEmpty())
        return m_listModel->eventTitle;
    return NSLocalizedString(QStringLiteral("Calendar_Financial_Calendar"));
}

QString OVRINFinancialCalendarDetailViewControllerzqv::shareLink() const {
    // Without a list model the link is empty, while shareTitle still falls back to the general
    // calendar title.
    return m_listModel ? OVRINH5Url::ovrin_calendarShareUrl(m_listModel->calendarEconomicId, m_listModel->id) : QString();
}

void OVRINFinancialCalendarDetailViewControllerzqv::ovrin_share() { shareWithTitle(this, shareTitle(), QImage(), shareLink()); }

int OVRINFinancialCalendarDetailViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINFinancialCalendarDetailViewControllerzqv::numberOfRows(platform::TableView&, int) {
    return showsHistory() ? int(m_model->u_calendarEconomicRecordList.size()) : 0;
}

platform::TableViewCell* OVRINFinancialCalendarDetailViewControllerzqv::cellForRow(platform::TableView& table,
                                                                                   const platform::IndexPath& path) {
    auto* row = static_cast<OVRINFinancialCalendarHistoryCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINFinancialCalendarHistoryCellzqv>(), path));
    row->setIndex(path.row);
    // m_model can be read directly because numberOfRows reports rows only when it is set. A row
    // past the end of the list would give value()'s default record.
    row->setModel(m_model->u_calendarEconomicRecordList.value(path.row));
    return row;
}

double OVRINFinancialCalendarDetailViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINFinancialCalendarHistoryCellzqv::rowHeight();
}

double OVRINFinancialCalendarDetailViewControllerzqv::heightForHeader(platform::TableView&, int) {
    return showsHistory() ? OVRINFinancialCalendarDetailSectionHeaderzqv::viewHeight() : 0;
}

QWidget* OVRINFinancialCalendarDetailViewControllerzqv::viewForHeader(platform::TableView&, int) {
    // An empty or missing record list still gets a view, a plain one, rather than null.
    if (m_model && !m_model->u_calendarEconomicRecordList.isEmpty())
        return new OVRINFinancialCalendarDetailSectionHeaderzqv;
    return new platform::View;
}
