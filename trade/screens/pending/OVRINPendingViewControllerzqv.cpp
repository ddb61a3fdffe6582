/*
 * Shows the pending orders of the shared TradeBook and keeps their prices live. Two paths change
 * the list: the live binding and the refreshes call drawOrders, which rebuilds all rows from the
 * book, while the quotation socket updates records in place and redraws only the visible cards of
 * that symbol. The rows hold the book's own record pointers, so a price written by the socket path
 * is the one the sheets and detail page receive. Card taps come back through blocks set in
 * cellForRow.
 */
#include "trade/screens/pending/OVRINPendingViewControllerzqv.h"

#include "trade/core/records/OrderDetailPages.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "trade/core/book/TradeBook.h"
#include "trade/screens/pending/OVRINPendingCancelViewzqv.h"
#include "trade/screens/pending/OVRINPendingEditViewzqv.h"
#include "trade/screens/pending/OVRINPendingListTableViewCellzqv.h"
#include "ui/base/LiveBinding.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"

#include <QPointer>
#include <algorithm>

namespace {
// The Markets tab of the root tab bar.
constexpr int kPendingMarketsTabTag = 100;
} // namespace

// Rows are stored as std::any, and the casts below succeed only for exactly this pointer type. A
// row of another type is skipped or read as null.
OVRINPendingViewControllerzqv::OVRINPendingViewControllerzqv() { setRowModel<OVRINTradePendingModelPtr>(); }

OVRINPendingViewControllerzqv::~OVRINPendingViewControllerzqv() {
    // The socket was given a plain pointer to this object in viewDidLoad, so it has to be
    // withdrawn before the object goes away.
    OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this);
}

void OVRINPendingViewControllerzqv::viewDidLoad() {
    OVRINTradeBaseStatusViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    view()->setBackgroundColor(theme.backgroundColor);
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("pendingList"));
    table->setBackgroundColor(theme.backgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    ovrin_registeCellWithClass<OVRINPendingListTableViewCellzqv>(table);
    SkeletonPlaceholder::configure(table, SkeletonConfiguration{.rowCount = 6,
                                                                .rowHeights = {OVRINPendingListTableViewCellzqv::rowHeight()}});
    QPointer<OVRINPendingViewControllerzqv> self(this);
    ovrin_addPullDownResreshHandler(table, [self] {
        // The refresh may finish after the page is gone, hence the second check of the weak
        // pointer. Its result flag is not used, since drawOrders hands over both an empty and a
        // failed state whatever the outcome.
        if (self && self->hasAccess())
            TradeBook::shared().pending().refresh(RefreshCause::OwnAction, [self](bool) {
                if (self)
                    self->drawOrders();
            });
    });
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
    m_live = new LiveBinding(*this);
    m_live->show(TradeBook::shared().pending(), [this] { drawOrders(); });
}

void OVRINPendingViewControllerzqv::loadListData() {
    // A call before the view and its binding exist is dropped; nothing is lost, as viewDidLoad
    // binds to the book itself.
    if (!isViewLoaded() || !hasAccess() || !m_live)
        return;
    // The placeholder appears only while the book has no known content, so reloading a known list
    // leaves its rows in view.
    if (!TradeBook::shared().pending().isKnown())
        showSkeleton();
    m_live->readAgain();
}

void OVRINPendingViewControllerzqv::drawOrders() {
    // Signed out or without a usable account the page shows its account's state instead.
    if (!hasAccess()) {
        // The array and the table change together: numberOfRows reads this array, and without the
        // reload the table would still count the old rows.
        dataSourceArray().clear();
        tableView()->reloadData();
        return;
    }
    QPointer<OVRINPendingViewControllerzqv> self(this);
    OVRINPageLoadConfigzqv::Ptr empty = OVRINPageLoadConfigzqv::ovrin_noPositionConfig([self] {
        if (self)
            self->ovrin_selectRootTabBarWithItemTag(kPendingMarketsTabTag);
    });
    empty->buttonTitle = NSLocalizedString(QStringLiteral("Empty_Btn_OpenPosition"));
    // Only a quarter of the adapted height is used, with the sign turned: an adapted value of 100
    // gives an offset of -25.
    empty->offsetY = -ZQHDeviceInfo::safeAreaTopAdapter(pending_style::kEmptyRaise) / 4;
    OVRINPageLoadConfigzqv::Ptr failed = OVRINPageLoadConfigzqv::netErrorConfig([self] {
        if (self)
            TradeBook::shared().pending().refresh(RefreshCause::OwnAction, [self](bool) {
                if (self)
                    self->drawOrders();
            });
    });
    QList<std::any> rows;
    // Copying the pointer into the row shares the record and does not duplicate it, which is what
    // lets the socket handler change prices without touching the book.
    for (const OVRINTradePendingModelPtr& order : TradeBook::shared().pending().items())
        rows.append(order);
    // The list is moved away here, so rows must not be read after this call.
    ovrin_showLiveRows(TradeBook::shared().pending(), std::move(rows), empty, failed);
}

QList<OVRINTradePendingModelPtr> OVRINPendingViewControllerzqv::orders() {
    // The caller gets its own list, but the records in it are the shared ones.
    QList<OVRINTradePendingModelPtr> list;
    for (const std::any& row : dataSourceArray())
        if (const auto* order = std::any_cast<OVRINTradePendingModelPtr>(&row))
            list.append(*order);
    return list;
}

OVRINTradePendingModelPtr OVRINPendingViewControllerzqv::orderAt(int row) {
    const QList<std::any>& rows = dataSourceArray();
    // With three rows, 3 and -1 both give null. Callers have to check, because a tap can arrive
    // with an index the array no longer has.
    if (row < 0 || row >= rows.size())
        return nullptr;
    const auto* order = std::any_cast<OVRINTradePendingModelPtr>(&rows.at(row));
    return order ? *order : nullptr;
}

int OVRINPendingViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINPendingViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

double OVRINPendingViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINPendingListTableViewCellzqv::rowHeight();
}

platform::TableViewCell* OVRINPendingViewControllerzqv::cellForRow(platform::TableView& table,
                                                                   const platform::IndexPath& path) {
    auto* cell = qobject_cast<OVRINPendingListTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINPendingListTableViewCellzqv>(), path));
    if (!cell)
        return nullptr;
    const OVRINTradePendingModelPtr order = orderAt(path.row);
    cell->setPendingModel(order);
    QPointer<OVRINPendingViewControllerzqv> self(this);
    // Both blocks are replaced each time the cell is handed out, since a reused cell still carries
    // those of its former row. They capture the order and not the row number, so a tap acts on the
    // order shown even if rows have shifted since.
    cell->onClosePendingBlock = [self, order] {
        if (self)
            self->ovrin_cancelPendingModel(order);
    };
    cell->onUpdatePendingBlock = [self, order] {
        if (self)
            self->ovrin_updatePending(order);
    };
    return cell;
}

void OVRINPendingViewControllerzqv::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    if (!isViewLoaded())
        return;
    const QList<std::any>& rows = dataSourceArray();
    // The loop does not stop at the first match, because several orders can share a symbol: a
    // quotation for the symbol of rows 0 and 2 updates both.
    for (int row = 0; row < rows.size(); ++row) {
        const auto* order = std::any_cast<OVRINTradePendingModelPtr>(&rows.at(row));
        // A failed cast is tested first, then a null record, and only then is the symbol read;
        // another order would dereference null.
        if (!order || !*order || (*order)->symbol != quotation.s)
            continue;
        (*order)->syncAsk(quotation.a, quotation.b);
        // The record is already updated at this point. A row without a cell on screen is just not
        // redrawn, and picks up the new price when cellForRow next fills a card for it.
        if (auto* cell = qobject_cast<OVRINPendingListTableViewCellzqv*>(tableView()->cellForRow(platform::IndexPath(0, row))))
            cell->setPendingModel(*order);
    }
}

void OVRINPendingViewControllerzqv::ovrin_updatePending(const OVRINTradePendingModelPtr& order) {
    if (!order)
        return;
    // While the market is closed the user sees the next opening time and no sheet opens;
    // cancelling below has the same gate.
    if (!order->tradeOpen) {
        OVRINQuotationUtilzqv::ovrin_showNextOpenTimeAlert(qint64(order->nextOpenTime), this);
        return;
    }
    // No callback is needed for the new values: the sheet works on this same record and writes
    // them into it once the server has accepted.
    OVRINPendingEditViewzqv::showPendingEdit(order, this, {});
}

void OVRINPendingViewControllerzqv::ovrin_cancelPendingModel(const OVRINTradePendingModelPtr& order) {
    if (!order)
        return;
    if (!order->tradeOpen) {
        OVRINQuotationUtilzqv::ovrin_showNextOpenTimeAlert(qint64(order->nextOpenTime), this);
        return;
    }
    // The cancel drops the order from the book, and the list follows.
    OVRINPendingCancelViewzqv::ovrin_showCancelPending(order, this, {});
}

void OVRINPendingViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // Deselecting comes before the early returns, so the row does not stay highlighted when no
    // page opens. There is no tradeOpen check here, so details open while the market is closed
    // too.
    table.deselectRow(path, false);
    const OVRINTradePendingModelPtr order = orderAt(path.row);
    if (!order)
        return;
    platform::ViewController::Ptr page = order_detail_pages::pendingPage(order);
    if (!page)
        return;
    // This is set before the push so that the page already carries it when it appears.
    page->setHidesBottomBarWhenPushed(true);
    platform::NavigationController* nav = navigationController();
    // If this page has no navigation controller of its own, the current one is used; with neither,
    // the tap does nothing.
    if (!nav)
        nav = CommonKit::currentNavigationViewController();
    if (nav)
        nav->pushViewController(page, true);
}
