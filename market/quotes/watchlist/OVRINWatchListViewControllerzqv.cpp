#include "market/quotes/watchlist/OVRINWatchListViewControllerzqv.h"

#include "foundation/util/UIScreen+Adaptive.h"
#include "market/manager/OVRINQuotationManagerzqv.h"
#include "market/quotes/OVRINQuotationViewControllerzqv.h"
#include "market/quotes/OVRINSymbolListSectionHeaderzqv.h"
#include "market/quotes/rows/FoldOutRow.h"
#include "market/quotes/rows/OVRINSymbolListPositionTableViewCellzqv.h"
#include "market/quotes/rows/OVRINSymbolListStyleChangePositionCellzqv.h"
#include "market/quotes/rows/OVRINSymbolListStyleLinePositionCellzqv.h"
#include "market/quotes/watchlist/OVRINWatchListEditTableViewCellzqv.h"
#include "market/quotes/watchlist/OVRINWatchListFooterViewzqv.h"
#include "market/quotes/watchlist/OVRINWatchSelectViewControllerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/list/RefreshControl.h"
#include "platform/ui/list/TableView.h"
#include "trade/account/OVRINTradeAccountManagerzqv.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/session/OVRINUserManagerzqv.h"

#include <optional>

namespace {

// The row class that adds the open-position fold-out to a style's row; the grid has none.
struct FoldOutRowClass {
    QString cellID;
    double (*height)(qsizetype count, bool isOpen) = nullptr;
};

std::optional<FoldOutRowClass> foldOutRowClass(QuoteListStyle style) {
    switch (style) {
    case QuoteListStyle::Grid:
        return std::nullopt;
    case QuoteListStyle::Change:
        return FoldOutRowClass{cellID<OVRINSymbolListStyleChangePositionCellzqv>(),
                               &OVRINSymbolListStyleChangePositionCellzqv::ovrin_rowHeightWithPositionCount};
    case QuoteListStyle::Trends:
        return FoldOutRowClass{cellID<OVRINSymbolListStyleLinePositionCellzqv>(),
                               &OVRINSymbolListStyleLinePositionCellzqv::ovrin_rowHeightWithPositionCount};
    case QuoteListStyle::Rows:
        break;
    }
    return FoldOutRowClass{cellID<OVRINSymbolListPositionTableViewCellzqv>(),
                           &OVRINSymbolListPositionTableViewCellzqv::ovrin_rowHeightWithPositionCount};
}

} // namespace

OVRINWatchListViewControllerzqv::OVRINWatchListViewControllerzqv() = default;

OVRINWatchListFooterViewzqv* OVRINWatchListViewControllerzqv::footView() {
    if (!m_footView) {
        m_footView = new OVRINWatchListFooterViewzqv;
        m_footView->addBlock = [this] { openAddScreen(); };
        m_footView->editBlock = [this] { startEditing(); };
    }
    return m_footView;
}

void OVRINWatchListViewControllerzqv::viewDidLoad() {
    LiveQuoteListPage::viewDidLoad();
    symbolList() = OVRINQuotationManagerzqv::sharedInstance().watchList();
    installHeader(new OVRINSymbolListSectionHeaderzqv, OVRINSymbolListSectionHeaderzqv::viewHeight());

    setUpLiveTable();
    platform::TableView* table = tableView();
    ovrin_registeCellWithClass<OVRINWatchListEditTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINSymbolListPositionTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINSymbolListStyleChangePositionCellzqv>(table);
    ovrin_registeCellWithClass<OVRINSymbolListStyleLinePositionCellzqv>(table);
    table->setTableFooterView(footView());
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] {
                                        if (m_editFlag) {
                                            ovrin_stopPullDownRefresh(tableView());
                                            return;
                                        }
                                        getListData();
                                    }));
    ovrin_reload();

    startListening();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kWatchListChangedNotification, [this](const platform::Notification&) { ovrin_getWatchListFromCache(); });
}

void OVRINWatchListViewControllerzqv::viewWillAppear(bool animated) {
    LiveQuoteListPage::viewWillAppear(animated);
    getListData();
}

void OVRINWatchListViewControllerzqv::ovrin_reload() {
    platform::TableView* table = tableView();
    if (!table)
        return;
    OVRINSymbolListSectionHeaderzqv* header = headerView();
    placeTable(listStyle() == QuoteListStyle::Grid || !header || header->isHidden() ? 0 : header->height());
}

void OVRINWatchListViewControllerzqv::getListData() {
    if (!isViewLoaded())
        return;
    if (symbols().isEmpty())
        showSkeleton();
    OVRINQuotationManagerzqv::sharedInstance().ovrin_syncWatchListFromServer(platform::guarded(this, [this](bool success) {
        ovrin_stopPullDownRefresh(tableView());
        hiddenSkeleton();
        if (success) {
            ovrin_dismissLoadingView(view());
            ovrin_getWatchListFromCache();
            return;
        }
        if (symbols().isEmpty())
            ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig(platform::guarded(this, [this] { getListData(); })));
    }));
}

void OVRINWatchListViewControllerzqv::ovrin_getWatchListFromCache() {
    replaceSymbols(OVRINQuotationManagerzqv::sharedInstance().watchList());
    hiddenSkeleton();
    reloadRows();
    syncLatestPrice();
}

void OVRINWatchListViewControllerzqv::priceAnswerApplied(bool) {
    if (platform::TableView* table = tableView())
        ovrin_stopPullDownRefresh(table);
}

void OVRINWatchListViewControllerzqv::ovrin_updateWatchListToServer() {
    OVRINQuotationManagerzqv::sharedInstance().ovrin_updateWatchListWithSymbols(symbols(), {});
}

void OVRINWatchListViewControllerzqv::updateSymbol(const OVRINSymbolModelPtr& symbol) {
    if (!symbol)
        return;
    for (qsizetype i = 0; i < symbols().size(); ++i) {
        if (symbols().at(i)->symbolCode != symbol->symbolCode)
            continue;
        symbols().at(i)->u_unFold = symbol->u_unFold;
        if (platform::TableView* table = tableView())
            table->reloadRows({platform::IndexPath(0, int(i))}, false);
        return;
    }
}

void OVRINWatchListViewControllerzqv::startEditing() {
    setEditFlag(true);
    if (OVRINQuotationViewControllerzqv* root = parentPage())
        root->handleWatchListEditStatus();
}

void OVRINWatchListViewControllerzqv::setEditFlag(bool editing) {
    const bool leaving = m_editFlag && !editing;
    m_editFlag = editing;
    if (!isViewLoaded())
        return;
    if (OVRINSymbolListSectionHeaderzqv* header = headerView()) {
        header->setHidden(editing);
        header->setFrame(QRect(0, 0, int(qj_shorterSide()), editing ? 0 : int(OVRINSymbolListSectionHeaderzqv::viewHeight())));
    }
    platform::TableView* table = tableView();
    table->setTableFooterView(editing ? new platform::View : footView());
    // The tab bar of the quote tab that hosts the page.
    platform::TabBarController* tabs = tabBarController();
    if (!tabs && parentPage())
        tabs = parentPage()->tabBarController();
    if (tabs)
        tabs->setTabBarHidden(editing);
    ovrin_reload();
    if (!leaving)
        return;
    QList<OVRINSymbolModelPtr> kept;
    for (const OVRINSymbolModelPtr& symbol : symbols()) {
        if (symbol->u_unWatchFlag)
            symbol->u_unWatchFlag = false;
        else
            kept.append(symbol);
    }
    // The server's list is shown once the save has answered; a refused save has brought
    // back the list the server holds.
    OVRINQuotationManagerzqv::sharedInstance().ovrin_updateWatchListWithSymbols(
        kept, platform::guarded(this, [this](bool) { getListData(); }));
}

void OVRINWatchListViewControllerzqv::openAddScreen() {
    platform::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    auto add = std::make_shared<OVRINWatchSelectViewControllerzqv>();
    add->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(add, true);
}

platform::TableViewCell* OVRINWatchListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                     const platform::IndexPath& path) {
    if (m_editFlag) {
        auto* row = static_cast<OVRINWatchListEditTableViewCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINWatchListEditTableViewCellzqv>(), path));
        row->setModel(symbols().value(path.row));
        return row;
    }
    const std::optional<FoldOutRowClass> foldOut = foldOutRowClass(listStyle());
    if (!foldOut || positionCountOfRow(path.row) == 0)
        return LiveQuoteListPage::cellForRow(table, path);
    platform::TableViewCell* cell = quote_rows::dequeueListRow(table, listStyle(), symbols(), path, foldOut->cellID);
    if (auto* row = dynamic_cast<HasFoldOut*>(cell)) {
        row->positionView()->onToggleBlock = [this](const OVRINSymbolModelPtr& symbol) { updateSymbol(symbol); };
        row->positionView()->onClosedBlock = [this] { reloadRows(); };
    }
    return cell;
}

double OVRINWatchListViewControllerzqv::heightForRow(platform::TableView& table, const platform::IndexPath& path) {
    if (m_editFlag)
        return OVRINWatchListEditTableViewCellzqv::rowHeight();
    const std::optional<FoldOutRowClass> foldOut = foldOutRowClass(listStyle());
    const qsizetype positions = foldOut ? positionCountOfRow(path.row) : 0;
    if (positions == 0)
        return LiveQuoteListPage::heightForRow(table, path);
    return foldOut->height(positions, symbols().at(path.row)->u_unFold);
}

qsizetype OVRINWatchListViewControllerzqv::positionCountOfRow(int row) const {
    const OVRINSymbolModelPtr symbol = symbols().value(row);
    if (!symbol || !OVRINQuotationSettingManagerzqv::shared().showPosition)
        return 0;
    return OVRINSymbolListPositionViewzqv::positionsOf(symbol->symbolCode,
                                                       OVRINTradeAccountManagerzqv::shardManager().positionArray())
        .size();
}

bool OVRINWatchListViewControllerzqv::canMoveRow(platform::TableView&, const platform::IndexPath&) {
    return m_editFlag && OVRINUserManagerzqv::sharedManager().isLogin();
}

void OVRINWatchListViewControllerzqv::moveRow(platform::TableView&, const platform::IndexPath& from,
                                              const platform::IndexPath& to) {
    QList<OVRINSymbolModelPtr>& rows = symbolList();
    if (from.row < 0 || from.row >= rows.size() || to.row < 0 || to.row >= rows.size())
        return;
    rows.move(from.row, to.row);
    ovrin_updateWatchListToServer();
}
