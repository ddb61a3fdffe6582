#include "trade/screens/pending/OVRINPendingViewControllerzqv.h"

#include "app/services/cache/OVRINCacheManager.h"
#include "trade/core/records/OrderDetailPages.h"
#include "trade/core/account/TradeCaches.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "trade/core/records/TradeCacheOwner.h"
#include "trade/screens/pending/OVRINPendingCancelViewzqv.h"
#include "trade/screens/pending/OVRINPendingEditViewzqv.h"
#include "trade/screens/pending/OVRINPendingListTableViewCellzqv.h"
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

OVRINPendingViewControllerzqv::OVRINPendingViewControllerzqv() { setRowModel<OVRINTradePendingModelPtr>(); }

OVRINPendingViewControllerzqv::~OVRINPendingViewControllerzqv() {
    OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this);
}

void OVRINPendingViewControllerzqv::viewDidLoad() {
    OVRINTradeBaseStatusViewControllerzqv::viewDidLoad();
    for (const OVRINTradePendingModelPtr& order : OVRINCacheManager::sharedManager().get(kTradePendingCache))
        dataSourceArray().append(order);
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
        if (!self)
            return;
        self->loadListData();
    });
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
    table->reloadData();
}

void OVRINPendingViewControllerzqv::loadListData() {
    if (!isViewLoaded() || !hasAccess())
        return;
    if (dataSourceArray().isEmpty())
        showSkeleton();
    QPointer<OVRINPendingViewControllerzqv> self(this);
    const QString owner = trade_cache::currentOwner();
    OVRINTradeAccountManagerzqv::shardManager().ovrin_asyncPendingList([self, owner, ticket = m_latest.next()](
                                                                           const OVRINResponseResultzqv& result) {
        // The list of an account that is no longer current is not shown, nor an answer
        // overtaken by a newer request.
        if (!self || !ticket.isCurrent() || owner != trade_cache::currentOwner())
            return;
        self->showAnswer(result);
    });
}

void OVRINPendingViewControllerzqv::showAnswer(const OVRINResponseResultzqv& result) {
    QPointer<OVRINPendingViewControllerzqv> self(this);
    OVRINPageLoadConfigzqv::Ptr empty = OVRINPageLoadConfigzqv::ovrin_noPositionConfig([self] {
        if (self)
            self->ovrin_selectRootTabBarWithItemTag(kPendingMarketsTabTag);
    });
    empty->buttonTitle = NSLocalizedString(QStringLiteral("Empty_Btn_OpenPosition"));
    empty->offsetY = -ZQHDeviceInfo::safeAreaTopAdapter(pending_style::kEmptyRaise) / 4;
    OVRINPageLoadConfigzqv::Ptr failed = OVRINPageLoadConfigzqv::netErrorConfig([self] {
        if (self)
            self->loadListData();
    });
    ovrin_handleResponseResult(result, {}, empty, failed);
    closeSheetsOfEndedOrders();
}

void OVRINPendingViewControllerzqv::ovrin_onMTAccountManagerPendingListChanged(const QList<OVRINTradePendingModelPtr>&) {
    if (!isViewLoaded() || !hasAccess())
        return;
    // The list as the manager holds it now, which may be newer than the call.
    OVRINResponseResultzqv current;
    current.responseCode = 200;
    current.responseData = OVRINTradeAccountManagerzqv::shardManager().pendingArray();
    showAnswer(current);
}

void OVRINPendingViewControllerzqv::closeSheetsOfEndedOrders() {
    const QList<OVRINTradePendingModelPtr> held = orders();
    const auto ended = [&held](const OVRINTradePendingModelPtr& order) {
        return order && std::none_of(held.begin(), held.end(), [&order](const OVRINTradePendingModelPtr& row) {
                   return row && row->orderId == order->orderId;
               });
    };
    if (m_cancelSheet && ended(m_cancelSheet->pendingModel()))
        m_cancelSheet->doDismissAlertAndSheetView();
    if (m_editSheet && ended(m_editSheet->positionModel()))
        m_editSheet->doDismissAlertAndSheetView();
}

QList<OVRINTradePendingModelPtr> OVRINPendingViewControllerzqv::orders() {
    QList<OVRINTradePendingModelPtr> list;
    for (const std::any& row : dataSourceArray())
        if (const auto* order = std::any_cast<OVRINTradePendingModelPtr>(&row))
            list.append(*order);
    return list;
}

OVRINTradePendingModelPtr OVRINPendingViewControllerzqv::orderAt(int row) {
    const QList<std::any>& rows = dataSourceArray();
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
    for (int row = 0; row < rows.size(); ++row) {
        const auto* order = std::any_cast<OVRINTradePendingModelPtr>(&rows.at(row));
        if (!order || !*order || (*order)->symbol != quotation.s)
            continue;
        (*order)->syncAsk(quotation.a, quotation.b);
        if (auto* cell = qobject_cast<OVRINPendingListTableViewCellzqv*>(tableView()->cellForRow(platform::IndexPath(0, row))))
            cell->setPendingModel(*order);
    }
}

void OVRINPendingViewControllerzqv::ovrin_updatePending(const OVRINTradePendingModelPtr& order) {
    if (!order)
        return;
    if (!order->tradeOpen) {
        OVRINQuotationUtilzqv::ovrin_showNextOpenTimeAlert(qint64(order->nextOpenTime), this);
        return;
    }
    QPointer<OVRINPendingViewControllerzqv> self(this);
    m_editSheet = OVRINPendingEditViewzqv::showPendingEdit(order, this, [self, order](const OVRINTradePendingModelPtr& edited) {
        if (!self || !edited)
            return;
        order->sl = edited->sl;
        order->tp = edited->tp;
        order->pendingPrice = edited->pendingPrice;
        self->tableView()->reloadData();
    });
}

void OVRINPendingViewControllerzqv::ovrin_cancelPendingModel(const OVRINTradePendingModelPtr& order) {
    if (!order)
        return;
    if (!order->tradeOpen) {
        OVRINQuotationUtilzqv::ovrin_showNextOpenTimeAlert(qint64(order->nextOpenTime), this);
        return;
    }
    QPointer<OVRINPendingViewControllerzqv> self(this);
    m_cancelSheet = OVRINPendingCancelViewzqv::ovrin_showCancelPending(order, this, [self, order] {
        if (self)
            self->removeOrder(order);
    });
}

void OVRINPendingViewControllerzqv::removeOrder(const OVRINTradePendingModelPtr& order) {
    if (order)
        OVRINTradeAccountManagerzqv::shardManager().removePending(order->orderId);
    dataSourceArray().removeIf([&order](const std::any& row) {
        const auto* held = std::any_cast<OVRINTradePendingModelPtr>(&row);
        return held && *held == order;
    });
    tableView()->reloadData();
}

void OVRINPendingViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    const OVRINTradePendingModelPtr order = orderAt(path.row);
    if (!order)
        return;
    QPointer<OVRINPendingViewControllerzqv> self(this);
    platform::ViewController::Ptr page = order_detail_pages::pendingPage(
        order,
        [self, order] {
            if (self)
                self->removeOrder(order);
        },
        [self] {
            if (self)
                self->tableView()->reloadData();
        });
    if (!page)
        return;
    page->setHidesBottomBarWhenPushed(true);
    platform::NavigationController* nav = navigationController();
    if (!nav)
        nav = CommonKit::currentNavigationViewController();
    if (nav)
        nav->pushViewController(page, true);
}
