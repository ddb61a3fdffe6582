/*
 * Lists the watched geniuses and lets a row's toggle change the watch state. Rows arrive through
 * m_paging, which fetches a page from the network service and answers into the base controller's
 * data source; the table methods read them back through itemAt. A toggle travels from the cell's
 * block to ovrin_request, which moves the flag on the shared row models and reloads the table so
 * that the buttons match.
 */
#include "genius/screens/orders/OVRINGeniusMyFocusedViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "genius/screens/cells/GeniusNavigation.h"
#include "genius/screens/cells/GeniusPagedList.h"
#include "genius/screens/cells/OVRINGeniusMyFocusedCellzqv.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>

namespace {

constexpr int kFocusPageSize = 20;
constexpr int kFocusSeparatorLeft = 62;
constexpr int kFocusSeparatorRight = 15;

} // namespace

// The paging object gets a fetch function instead of calling the service itself: it supplies the
// page number and the answer callback, and the lambda adds the model class and the page size of
// 20.
OVRINGeniusMyFocusedViewControllerzqv::OVRINGeniusMyFocusedViewControllerzqv()
    : m_paging(*this, genius_lists::pagedOptions(
                          [](unsigned page, kit::PagedList::Answer answer) {
                              OVRINGeniusNetServicezqv::ovrin_focusListWithModelClass(OVRINModelClass::of<Item>(), page,
                                                                                     kFocusPageSize, std::move(answer));
                          },
                          true)) {
    // The same Item type is parsed by the fetch above and cast back in itemAt; if they differed,
    // the cast would give null for the rows.
    setRowModel<OVRINGeniusMyFocusedViewControllerzqv::Item>();
    setHidesBottomBarWhenPushed(true);
}

// The cell class and the refresh handlers are in place before the first page is requested, so the
// answer finds a table ready to show it.
void OVRINGeniusMyFocusedViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
    ovrin_request();
}

void OVRINGeniusMyFocusedViewControllerzqv::ovrin_setupViews() {
    setTitle(NSLocalizedString(QStringLiteral("Genius_Focused_On")));
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("geniusWatchList"));
    table->setSeparatorInset(QMargins(kFocusSeparatorLeft, 0, kFocusSeparatorRight, 0));
    table->registerCell<OVRINGeniusMyFocusedCellzqv>(cellID<OVRINGeniusMyFocusedCellzqv>());
    table->setTableFooterView(new platform::View);
    m_paging.installRefreshHandlers();
}

void OVRINGeniusMyFocusedViewControllerzqv::ovrin_request() { m_paging.load(pageNo()); }

// Worked case: a tap on Watch arrives with followFlag true, so the rows go back to false while the
// request runs. Success sets them to true; a refusal leaves them false, and the reload shows Watch
// again.
void OVRINGeniusMyFocusedViewControllerzqv::ovrin_request(bool followFlag, const QString& masterUseId) {
    // The row has set its flag to the new state already: it stays as the server holds it
    // until the server has taken the change.
    setWatchFlag(masterUseId, !followFlag);
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        // Without this the tapped button would keep showing the new state behind the login page,
        // although nothing was sent.
        tableView()->reloadData();
        OVRINRouterzqv::openURLString(
            OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login")),
            this);
        return;
    }
    showHUDLoading(view());
    // The answer may come after the page was closed; the guarded pointer is then null and the
    // callback leaves before touching the view.
    QPointer<OVRINGeniusMyFocusedViewControllerzqv> self(this);
    OVRINGeniusNetServicezqv::ovrin_focusGeniusWithfollowFlag(
        followFlag, masterUseId, [self, followFlag, masterUseId](const OVRINResponseResultzqv& result) {
            if (!self)
                return;
            dismissHUDLoading(self->view());
            if (result.isSuccess())
                self->setWatchFlag(masterUseId, followFlag);
            // A change taken is said in the app's words; a refusal in the server's.
            showHUDMessage(self->view(), result.isSuccess() ? NSLocalizedString(followFlag ? QStringLiteral("Genius_Watched_Done")
                                                                                           : QStringLiteral("Genius_Unwatched_Done"))
                                                            : result.responseMessage);
            // Runs on both outcomes: a refusal also needs it, because the cell has to be redrawn
            // from the flag that was put back.
            self->tableView()->reloadData();
        });
}

// Goes through the whole list without stopping at the first match, so a genius who appears in more
// than one row has the same flag in each. The rows hold shared pointers, so the models change in
// place.
void OVRINGeniusMyFocusedViewControllerzqv::setWatchFlag(const QString& masterId, bool followFlag) {
    for (int row = 0; row < dataSourceArray().size(); ++row)
        if (const Item item = itemAt(row); item && item->masterId == masterId)
            item->followFlag = followFlag;
}

// Null for a row outside the list or an element of another type. With 3 rows, 0 to 2 are looked
// up, while -1 and 3 give null; callers have to allow for that.
OVRINGeniusMyFocusedViewControllerzqv::Item OVRINGeniusMyFocusedViewControllerzqv::itemAt(int row) {
    const QList<std::any>& rows = dataSourceArray();
    if (row < 0 || row >= rows.size())
        return nullptr;
    const auto* item = std::any_cast<Item>(&rows.at(row));
    return item ? *item : nullptr;
}

int OVRINGeniusMyFocusedViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

double OVRINGeniusMyFocusedViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINGeniusMyFocusedCellzqv::rowHeight();
}

platform::TableViewCell* OVRINGeniusMyFocusedViewControllerzqv::cellForRow(platform::TableView& table,
                                                                          const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINGeniusMyFocusedCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINGeniusMyFocusedCellzqv>(), path));
    cell->setModel(itemAt(path.row));
    QPointer<OVRINGeniusMyFocusedViewControllerzqv> self(this);
    cell->followBlock = [self](bool followFlag, const QString& masterId) {
        if (self)
            self->ovrin_request(followFlag, masterId);
    };
    return cell;
}

void OVRINGeniusMyFocusedViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    if (const Item item = itemAt(path.row))
        genius_navigation::pushGeniusProfile(navigationController(), item->masterId);
}
