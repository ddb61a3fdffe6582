#include "trade/history/OVRINHistoryLists.h"

#include "app/cache/OVRINCacheManager.h"
#include "trade/account/TradeCaches.h"
#include "trade/records/OVRINClosePositionUnreadManager.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Button.h"
#include "trade/account/OVRINTradeQueryNetServicezqv.h"
#include "trade/detail/OVRINClosePositionDetailViewControllerzqv.h"
#include "trade/history/OVRINCapitalListTableViewCellzqv.h"
#include "trade/history/OVRINClosePositionTableViewCellzqv.h"
#include "trade/records/OVRINClosePositionUnreadManager.h"
#include "trade/records/TradeCacheOwner.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"

#include <QPointer>

namespace {

namespace style = history_style;

// The Markets tab of the root tab bar.
constexpr int kHistoryMarketsTabTag = 100;

double historyEmptyOffset() { return -ZQHDeviceInfo::safeAreaTopAdapter(style::kEmptyRaise) / 4; }

template <class Model>
QList<Model> historyRows(QList<std::any>& rows) {
    QList<Model> list;
    for (const std::any& row : rows)
        if (const auto* model = std::any_cast<Model>(&row))
            list.append(*model);
    return list;
}

} // namespace

// ---- closed deals ----------------------------------------------------------------------------

OVRINClosePositionViewControllerzqv::OVRINClosePositionViewControllerzqv() {
    setRowModel<OVRINTradeClosePositionModelzqv>();
}

OVRINClosePositionViewControllerzqv::~OVRINClosePositionViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void OVRINClosePositionViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    for (const OVRINTradeClosePositionModelzqv& deal :
         OVRINCacheManager::sharedManager().get(kTradePositionHistoryCache))
        dataSourceArray().append(deal);
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("closedDealList"));
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::SingleLine);
    ovrin_registeCellWithClass<OVRINClosePositionTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINClosePositionUnreadTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINClosePositionProtectionTableViewCellzqv>(table);
    QPointer<OVRINClosePositionViewControllerzqv> self(this);
    ovrin_addPullDownResreshHandler(table, [self] {
        if (self)
            self->pullToRefresh();
    });
    ovrin_addPullInfiniteScrollingHandler(table, [self] {
        if (!self)
            return;
        ++self->pageNo;
        self->loadListData();
    });
    SkeletonPlaceholder::configure(table, SkeletonConfiguration{.rowCount = 8, .rowHeights = {style::kDealRowHeight}});
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kClosePositionChangedNotification, [this](const platform::Notification&) { ovrin_handClosePositionChanged(); });
    table->reloadData();
}

void OVRINClosePositionViewControllerzqv::viewDidAppear(bool animated) {
    OVRINCommonPagerChildViewControllerzqv::viewDidAppear(animated);
    pageNo = 1;
    loadListData();
}

void OVRINClosePositionViewControllerzqv::pullToRefresh() {
    pageNo = 1;
    OVRINClosePositionUnreadManager& unread = OVRINClosePositionUnreadManager::sharedManager();
    unread.setHaveUnread(false);
    const QList<OVRINTradeClosePositionModelzqv> shown = deals();
    if (!shown.isEmpty())
        unread.setLastReadId(shown.first().dealId);
    loadListData();
}

void OVRINClosePositionViewControllerzqv::ovrin_handClosePositionChanged() {
    if (platform::TableView* table = isViewLoaded() ? tableView() : nullptr)
        table->reloadData();
}

void OVRINClosePositionViewControllerzqv::loadListData() {
    if (!isViewLoaded())
        return;
    if (dataSourceArray().isEmpty())
        showSkeleton();
    const quint64 serial = ++m_requestSerial;
    const unsigned page = pageNo;
    const QString owner = trade_cache::currentOwner();
    QPointer<OVRINClosePositionViewControllerzqv> self(this);
    OVRINTradeQueryNetServicezqv::getClosePositionListFrom<OVRINTradeClosePositionModelzqv>(
        0, page, style::kPageSize, 0, [self, serial, page, owner](const OVRINResponseResultzqv& result) {
            // Only the answer to the latest request, for the account it asked about.
            if (!self || serial != self->m_requestSerial || owner != trade_cache::currentOwner())
                return;
            self->pageNo = page;
            OVRINPageLoadConfigzqv::Ptr empty = OVRINPageLoadConfigzqv::emptyConfig([self] {
                if (self)
                    self->ovrin_selectRootTabBarWithItemTag(kHistoryMarketsTabTag);
            });
            empty->buttonTitle = NSLocalizedString(QStringLiteral("Empty_Btn_OpenPosition"));
            empty->offsetY = historyEmptyOffset();
            OVRINPageLoadConfigzqv::Ptr failed = OVRINPageLoadConfigzqv::netErrorConfig([self] {
                if (self)
                    self->loadListData();
            });
            self->ovrin_handleResponseResult(result, {}, empty, failed);
            if (result.isSuccess())
                OVRINCacheManager::sharedManager().set(kTradePositionHistoryCache, self->deals());
        });
}

QList<OVRINTradeClosePositionModelzqv> OVRINClosePositionViewControllerzqv::deals() {
    return historyRows<OVRINTradeClosePositionModelzqv>(dataSourceArray());
}

bool OVRINClosePositionViewControllerzqv::isUnread(const OVRINTradeClosePositionModelzqv& deal) {
    return deal.dealId > OVRINClosePositionUnreadManager::sharedManager().lastReadId() && deal.u_show_unread_flags();
}

int OVRINClosePositionViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINClosePositionViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

double OVRINClosePositionViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    const auto* deal = std::any_cast<OVRINTradeClosePositionModelzqv>(&dataSourceArray()[path.row]);
    return deal && deal->hasLossProtectionMark() ? OVRINClosePositionProtectionTableViewCellzqv::rowHeight()
                                                 : OVRINClosePositionTableViewCellzqv::rowHeight();
}

platform::TableViewCell* OVRINClosePositionViewControllerzqv::cellForRow(platform::TableView& table,
                                                                         const platform::IndexPath& path) {
    const auto* deal = path.row < dataSourceArray().size()
                           ? std::any_cast<OVRINTradeClosePositionModelzqv>(&dataSourceArray()[path.row])
                           : nullptr;
    if (!deal)
        return nullptr;
    const bool unread = isUnread(*deal);
    QString identifier = cellID<OVRINClosePositionTableViewCellzqv>();
    if (deal->hasLossProtectionMark())
        identifier = cellID<OVRINClosePositionProtectionTableViewCellzqv>();
    else if (unread)
        identifier = cellID<OVRINClosePositionUnreadTableViewCellzqv>();
    auto* cell = qobject_cast<OVRINClosePositionTableViewCellzqv*>(table.dequeueReusableCell(identifier, path));
    if (!cell)
        return nullptr;
    cell->setClosePositionModel(*deal);
    if (auto* protection = qobject_cast<OVRINClosePositionProtectionTableViewCellzqv*>(cell))
        protection->messageButton()->setHidden(!unread);
    return cell;
}

void OVRINClosePositionViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    const auto* deal = std::any_cast<OVRINTradeClosePositionModelzqv>(&dataSourceArray()[path.row]);
    if (!deal)
        return;
    auto page = std::make_shared<OVRINClosePositionDetailViewControllerzqv>(*deal);
    page->setHidesBottomBarWhenPushed(true);
    platform::NavigationController* nav = navigationController();
    if (!nav)
        nav = CommonKit::currentNavigationViewController();
    if (nav)
        nav->pushViewController(page, true);
}

// ---- fund flow -----------------------------------------------------------------------------

OVRINCapitalFlowViewControllerzqv::OVRINCapitalFlowViewControllerzqv() { setRowModel<OVRINCapitalFlowModelzqv>(); }

void OVRINCapitalFlowViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    for (const OVRINCapitalFlowModelzqv& flow : OVRINCacheManager::sharedManager().get(kTradeCapitalFlowCache))
        dataSourceArray().append(flow);
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("fundFlowList"));
    table->setRowHeight(style::kFlowRowHeight);
    ovrin_registeCellWithClass<OVRINCapitalListTableViewCellzqv>(table);
    QPointer<OVRINCapitalFlowViewControllerzqv> self(this);
    ovrin_addPullDownResreshHandler(table, [self] {
        if (!self)
            return;
        self->pageNo = 1;
        self->loadListData();
    });
    ovrin_addPullInfiniteScrollingHandler(table, [self] {
        if (!self)
            return;
        ++self->pageNo;
        self->loadListData();
    });
    SkeletonPlaceholder::configure(table, SkeletonConfiguration{.rowCount = 8, .rowHeights = {style::kFlowRowHeight}});
    table->reloadData();
    loadListData();
}

void OVRINCapitalFlowViewControllerzqv::loadListData() {
    if (!isViewLoaded())
        return;
    if (dataSourceArray().isEmpty())
        showSkeleton();
    const quint64 serial = ++m_requestSerial;
    const unsigned page = pageNo;
    const QString owner = trade_cache::currentOwner();
    QPointer<OVRINCapitalFlowViewControllerzqv> self(this);
    OVRINTradeQueryNetServicezqv::getCapitalListFrom<OVRINCapitalFlowModelzqv>(
        0, page, style::kPageSize, 0, [self, serial, page, owner](const OVRINResponseResultzqv& result) {
            if (!self || serial != self->m_requestSerial || owner != trade_cache::currentOwner())
                return;
            self->pageNo = page;
            OVRINPageLoadConfigzqv::Ptr empty = OVRINPageLoadConfigzqv::ovrin_noPositionConfig();
            empty->offsetY = historyEmptyOffset();
            OVRINPageLoadConfigzqv::Ptr failed = OVRINPageLoadConfigzqv::netErrorConfig([self] {
                if (self)
                    self->loadListData();
            });
            self->ovrin_handleResponseResult(result, {}, empty, failed);
            if (result.isSuccess())
                OVRINCacheManager::sharedManager().set(kTradeCapitalFlowCache, self->flows());
        });
}

QList<OVRINCapitalFlowModelzqv> OVRINCapitalFlowViewControllerzqv::flows() {
    return historyRows<OVRINCapitalFlowModelzqv>(dataSourceArray());
}

int OVRINCapitalFlowViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINCapitalFlowViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

double OVRINCapitalFlowViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return style::kFlowRowHeight;
}

platform::TableViewCell* OVRINCapitalFlowViewControllerzqv::cellForRow(platform::TableView& table,
                                                                       const platform::IndexPath& path) {
    auto* cell = qobject_cast<OVRINCapitalListTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINCapitalListTableViewCellzqv>(), path));
    const auto* flow = path.row < dataSourceArray().size()
                           ? std::any_cast<OVRINCapitalFlowModelzqv>(&dataSourceArray()[path.row])
                           : nullptr;
    if (cell && flow)
        cell->setCapitalFlowModel(*flow);
    return cell;
}
