#include "market/quotes/watchlist/OVRINWatchListViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINResponseResultzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/manager/OVRINQuotationManagerzqv.h"
#include "market/manager/OVRINQuotationNetService.h"
#include "market/quotes/OVRINQuotationViewControllerzqv.h"
#include "market/quotes/OVRINSymbolListSectionHeaderzqv.h"
#include "market/quotes/watchlist/OVRINWatchListEditTableViewCellzqv.h"
#include "market/quotes/watchlist/OVRINWatchListFooterViewzqv.h"
#include "market/quotes/watchlist/OVRINWatchSelectViewControllerzqv.h"
#include "market/socket/OVRINQuotationSocketzqv.h"
#include "market/util/OVRINQuotationUtilzqv.h"
#include "platform/core/AppState.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/list/RefreshControl.h"
#include "platform/ui/list/TableView.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/session/OVRINUserManagerzqv.h"

#include <QHash>

OVRINWatchListViewControllerzqv::OVRINWatchListViewControllerzqv() = default;

OVRINWatchListViewControllerzqv::~OVRINWatchListViewControllerzqv() {
    OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this);
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

OVRINSymbolListSectionHeaderzqv* OVRINWatchListViewControllerzqv::headerView() const { return m_headerView; }

QuoteListStyle OVRINWatchListViewControllerzqv::listStyle() const { return OVRINQuotationSettingManagerzqv::shared().listStyle; }

OVRINWatchListFooterViewzqv* OVRINWatchListViewControllerzqv::footView() {
    if (!m_footView) {
        m_footView = new OVRINWatchListFooterViewzqv;
        m_footView->addBlock = [this] { openAddScreen(); };
        m_footView->editBlock = [this] { startEditing(); };
    }
    return m_footView;
}

void OVRINWatchListViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    m_symbols = OVRINQuotationManagerzqv::sharedInstance().watchList();

    auto* header = new OVRINSymbolListSectionHeaderzqv;
    header->setFrame(QRect(0, 0, int(qj_shorterSide()), int(OVRINSymbolListSectionHeaderzqv::viewHeight())));
    header->ovrin_build();
    view()->insertSubview(header, 0);
    m_headerView = header;

    platform::TableView* table = tableView();
    quote_rows::registerRowClasses(*table);
    ovrin_registeCellWithClass<OVRINWatchListEditTableViewCellzqv>(table);
    ovrin_registeHeaderFooterWithClass<OVRINSymbolListSectionHeaderzqv>(table);
    table->setTableFooterView(footView());
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    setOvrin_background(table, OVRINThemeManagerzqv::sharedManager().backgroundColor);
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] {
                                        if (m_editFlag) {
                                            ovrin_stopPullDownRefresh(tableView());
                                            return;
                                        }
                                        getListData();
                                    }));
    ovrin_reload();

    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, platform::kAppWillEnterForegroundNotification,
                       [this](const platform::Notification&) { syncLatestPrice(); });
    center.addObserver(this, kWatchListChangedNotification,
                       [this](const platform::Notification&) { ovrin_getWatchListFromCache(); });
    center.addObserver(this, kQuotationSettingChangedNotification, [this](const platform::Notification&) { ovrin_reload(); });
}

void OVRINWatchListViewControllerzqv::viewWillAppear(bool animated) {
    OVRINCommonPagerChildViewControllerzqv::viewWillAppear(animated);
    getListData();
}

void OVRINWatchListViewControllerzqv::ovrin_reload() {
    platform::TableView* table = tableView();
    if (!table)
        return;
    const QuoteListStyle style = listStyle();
    SkeletonPlaceholder::configure(table, quote_rows::skeletonForStyle(style));
    const double top = style == QuoteListStyle::Grid || !m_headerView || m_headerView->isHidden() ? 0 : m_headerView->height();
    ovrin_remakeLayouts(table, [top](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(0);
        make.top().equalTo(top);
    });
    table->setDataSource(this);
    table->setDelegate(this);
    reloadRows();
}

void OVRINWatchListViewControllerzqv::reloadRows() {
    m_redraws.clear();
    if (platform::TableView* table = tableView())
        table->reloadData();
}

void OVRINWatchListViewControllerzqv::getListData() {
    if (!isViewLoaded())
        return;
    if (m_symbols.isEmpty())
        showSkeleton();
    OVRINQuotationManagerzqv::sharedInstance().ovrin_syncWatchListFromServer(platform::guarded(this, [this](bool success) {
        ovrin_stopPullDownRefresh(tableView());
        hiddenSkeleton();
        if (success) {
            ovrin_dismissLoadingView(view());
            ovrin_getWatchListFromCache();
            return;
        }
        if (m_symbols.isEmpty())
            ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig(platform::guarded(this, [this] { getListData(); })));
    }));
}

void OVRINWatchListViewControllerzqv::ovrin_getWatchListFromCache() {
    QHash<QString, OVRINSymbolModelPtr> previous;
    for (const OVRINSymbolModelPtr& old : std::as_const(m_symbols))
        previous.insert(old->symbolCode, old);
    m_symbols = OVRINQuotationManagerzqv::sharedInstance().watchList();
    for (const OVRINSymbolModelPtr& symbol : std::as_const(m_symbols)) {
        const OVRINSymbolModelPtr old = previous.value(symbol->symbolCode);
        if (!old || old == symbol)
            continue;
        symbol->askRiseType = old->askRiseType;
        symbol->bidRiseType = old->bidRiseType;
        symbol->u_unFold = old->u_unFold;
    }
    hiddenSkeleton();
    reloadRows();
    syncLatestPrice();
}

void OVRINWatchListViewControllerzqv::syncLatestPrice() {
    OVRINQuotationNetService::getSymbolsPriceWithSymbolsString<OVRINSymbolModelPtr>(
        quote_rows::joinedSymbolCodes(m_symbols), platform::guarded(this, [this](const OVRINResponseResultzqv& result) { applyPrices(result); }));
}

void OVRINWatchListViewControllerzqv::applyPrices(const OVRINResponseResultzqv& result) {
    if (result.isSuccess()) {
        if (const auto* prices = result.responseDataAs<QList<OVRINSymbolModelPtr>>())
            quote_rows::applyPriceAnswer(*prices, m_symbols);
        reloadRows();
    } else {
        UIViewHud::showHUDMessage(result.responseMessage);
    }
    if (platform::TableView* table = tableView()) {
        ovrin_dismissLoadingView(table);
        ovrin_stopPullDownRefresh(table);
    }
}

void OVRINWatchListViewControllerzqv::ovrin_updateWatchListToServer() {
    OVRINQuotationManagerzqv::sharedInstance().ovrin_updateWatchListWithSymbols(m_symbols, {});
}

void OVRINWatchListViewControllerzqv::updateSymbol(const OVRINSymbolModelPtr& symbol) {
    if (!symbol)
        return;
    for (qsizetype i = 0; i < m_symbols.size(); ++i) {
        if (m_symbols.at(i)->symbolCode != symbol->symbolCode)
            continue;
        m_symbols.at(i)->u_unFold = symbol->u_unFold;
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
    if (m_headerView) {
        m_headerView->setHidden(editing);
        m_headerView->setFrame(QRect(0, 0, int(qj_shorterSide()),
                                     editing ? 0 : int(OVRINSymbolListSectionHeaderzqv::viewHeight())));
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
    for (const OVRINSymbolModelPtr& symbol : std::as_const(m_symbols)) {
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

void OVRINWatchListViewControllerzqv::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    const int index = quote_rows::applyTick(quotation, m_symbols);
    if (index < 0 || m_editFlag || !isViewLoaded())
        return;
    m_redraws.add(index);
}

void OVRINWatchListViewControllerzqv::redrawTicked(const QList<int>& symbolIndexes) {
    platform::TableView* table = tableView();
    if (!table || m_editFlag)
        return;
    quote_rows::redrawTickedRows(*table, listStyle(), m_symbols, symbolIndexes);
}

int OVRINWatchListViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINWatchListViewControllerzqv::numberOfRows(platform::TableView&, int) {
    return m_editFlag ? int(m_symbols.size()) : quote_rows::rowCountForStyle(listStyle(), m_symbols.size());
}

platform::TableViewCell* OVRINWatchListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                     const platform::IndexPath& path) {
    if (m_editFlag) {
        auto* row = static_cast<OVRINWatchListEditTableViewCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINWatchListEditTableViewCellzqv>(), path));
        row->setModel(m_symbols.value(path.row));
        return row;
    }
    return quote_rows::dequeueListRow(table, listStyle(), m_symbols, path);
}

double OVRINWatchListViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    if (m_editFlag)
        return OVRINWatchListEditTableViewCellzqv::rowHeight();
    return quote_rows::rowHeightForStyle(listStyle());
}

void OVRINWatchListViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    if (m_editFlag || listStyle() == QuoteListStyle::Grid)
        return;
    if (const OVRINSymbolModelPtr symbol = m_symbols.value(path.row))
        OVRINQuotationUtilzqv::pushQuotationDetailWithSymbol(symbol.get());
}

bool OVRINWatchListViewControllerzqv::canMoveRow(platform::TableView&, const platform::IndexPath&) {
    return m_editFlag && OVRINUserManagerzqv::sharedManager().isLogin();
}

void OVRINWatchListViewControllerzqv::moveRow(platform::TableView&, const platform::IndexPath& from,
                                              const platform::IndexPath& to) {
    if (from.row < 0 || from.row >= m_symbols.size() || to.row < 0 || to.row >= m_symbols.size())
        return;
    m_symbols.move(from.row, to.row);
    ovrin_updateWatchListToServer();
}
