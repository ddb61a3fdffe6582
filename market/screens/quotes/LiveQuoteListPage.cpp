/*
 * Keeps a table of symbols in step with live prices and with the account's positions. Ticks and
 * position updates change little, so they only queue symbol indexes in m_redraws, and redrawTicked
 * draws the rows of the indexes it is given. Changes to the rows themselves go through reloadRows,
 * which empties that queue and notes which positions are held. startListening registers the page
 * with the socket, the account manager and the notification center, and the destructor withdraws
 * it from all three. The indexes count symbols in m_symbols, not table rows.
 */
#include "market/screens/quotes/LiveQuoteListPage.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINResponseResultzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/manager/OVRINQuotationNetService.h"
#include "market/screens/quotes/OVRINSymbolListSectionHeaderzqv.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/AppState.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/list/TableView.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

#include <QHash>
#include <QSet>

namespace {

// Client-side state of a symbol that survives a reload of its row: the colours of its
// last moves and an open fold-out.
struct CarriedRowState {
    qint64 askRiseType = 0;
    qint64 bidRiseType = 0;
    bool unFold = false;
};

// "symbol/order id" of every position, sorted: which positions are held, whatever their
// figures.
QStringList heldPositionKeys(const QList<OVRINTradePositionModelPtr>& positions) {
    // Sorting makes two lists with the same positions compare equal in whatever order they came.
    // Order 7 on EURUSD gives "EURUSD/7"; a changed profit leaves that key as it is. Null
    // positions are left out.
    QStringList held;
    for (const OVRINTradePositionModelPtr& position : positions)
        if (position)
            held.append(position->symbol + QLatin1Char('/') + QString::number(position->orderId));
    held.sort();
    return held;
}

} // namespace

LiveQuoteListPage::~LiveQuoteListPage() {
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
    OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this);
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

OVRINSymbolListSectionHeaderzqv* LiveQuoteListPage::headerView() const { return m_headerView; }

QuoteListStyle LiveQuoteListPage::listStyle() const { return OVRINQuotationSettingManagerzqv::shared().listStyle; }

void LiveQuoteListPage::installHeader(OVRINSymbolListSectionHeaderzqv* header, double height) {
    header->setFrame(QRect(0, 0, int(qj_shorterSide()), int(height)));
    header->ovrin_build();
    // Index 0 puts the header behind the subviews already there.
    view()->insertSubview(header, 0);
    m_headerView = header;
}

void LiveQuoteListPage::setUpLiveTable() {
    platform::TableView* table = tableView();
    quote_rows::registerRowClasses(*table);
    ovrin_registeHeaderFooterWithClass<OVRINSymbolListSectionHeaderzqv>(table);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    setOvrin_background(table, OVRINThemeManagerzqv::sharedManager().backgroundColor);
}

void LiveQuoteListPage::startListening() {
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, platform::kAppWillEnterForegroundNotification,
                       [this](const platform::Notification&) { syncLatestPrice(); });
    center.addObserver(this, kQuotationSettingChangedNotification, [this](const platform::Notification&) { ovrin_reload(); });
    // Prices that stopped being live are drawn in the not-live grey at once; live again,
    // they are fetched anew (the ticks of the outage are lost).
    center.addObserver(this, OVRINQuotationSocketzqv::kPricesLiveChangedNotification, [this](const platform::Notification&) {
        // When prices come back, the rows are redrawn now with the prices at hand and once more
        // when the fetch succeeds.
        if (OVRINQuotationSocketzqv::sharedInstance().pricesLive())
            syncLatestPrice();
        reloadRows();
    });
}

void LiveQuoteListPage::placeTable(double top) {
    platform::TableView* table = tableView();
    SkeletonPlaceholder::configure(table, quote_rows::skeletonForStyle(listStyle()));
    ovrin_remakeLayouts(table, [top](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(0);
        make.top().equalTo(top);
    });
    // The table gets its data source and delegate only here, so m_symbols should be ready for
    // questions about rows from this point on.
    table->setDataSource(this);
    table->setDelegate(this);
    reloadRows();
}

// Swaps the list but draws nothing: the caller has to reload the rows afterwards, because indexes
// queued in m_redraws still refer to the old order until reloadRows clears them. Neither list may
// hold a null symbol, as each one is dereferenced.
void LiveQuoteListPage::replaceSymbols(QList<OVRINSymbolModelPtr> symbols) {
    QHash<QString, CarriedRowState> carried;
    // The state is copied out before the old list is let go, keyed by code, so a symbol keeps its
    // colours and fold-out even if it moved. A code that was not in the old list keeps the values
    // it came with.
    for (const OVRINSymbolModelPtr& old : std::as_const(m_symbols))
        carried.insert(old->symbolCode, {old->askRiseType, old->bidRiseType, old->u_unFold});
    m_symbols = std::move(symbols);
    for (const OVRINSymbolModelPtr& symbol : std::as_const(m_symbols)) {
        const auto state = carried.constFind(symbol->symbolCode);
        if (state == carried.cend())
            continue;
        symbol->askRiseType = state->askRiseType;
        symbol->bidRiseType = state->bidRiseType;
        symbol->u_unFold = state->unFold;
    }
}

void LiveQuoteListPage::reloadRows() {
    // A full reload draws each row anyway, so queued redraws are dropped. The held keys are taken
    // in the same step, so that the next position update is compared with what these rows were
    // built from.
    m_redraws.clear();
    m_heldPositions = heldPositionKeys(OVRINTradeAccountManagerzqv::shardManager().positionArray());
    if (platform::TableView* table = tableView())
        table->reloadData();
}

void LiveQuoteListPage::syncLatestPrice() {
    OVRINQuotationNetService::getSymbolsPriceWithSymbolsString<OVRINSymbolModelPtr>(
        quote_rows::joinedSymbolCodes(m_symbols),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) { applyPrices(result); }));
}

void LiveQuoteListPage::applyPrices(const OVRINResponseResultzqv& result) {
    if (result.isSuccess()) {
        // A successful answer without a price list changes no prices, yet the rows are still
        // reloaded.
        if (const auto* prices = result.responseDataAs<QList<OVRINSymbolModelPtr>>())
            quote_rows::applyPriceAnswer(*prices, m_symbols);
        reloadRows();
    } else {
        UIViewHud::showHUDMessage(result.responseMessage);
    }
    if (platform::TableView* table = tableView())
        ovrin_dismissLoadingView(table);
    // Called after success and failure alike, and last, so an override finds the rows reloaded and
    // the loading view dismissed.
    priceAnswerApplied(result.isSuccess());
}

void LiveQuoteListPage::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    // The tick goes into the symbol before any question of drawing, so a hidden page still keeps
    // its prices current. A negative index means the tick changed none of this page's symbols.
    const int index = quote_rows::applyTick(quotation, m_symbols);
    if (index < 0 || !isViewLoaded() || showsEditRows() || isOutOfSight())
        return;
    // Queued, not drawn at once, so that a burst of ticks does not redraw the table for each one.
    m_redraws.add(index);
}

void LiveQuoteListPage::redrawTicked(const QList<int>& symbolIndexes) {
    platform::TableView* table = tableView();
    // Asked again here because the page may have switched to edit rows after the indexes were
    // queued.
    if (!table || showsEditRows())
        return;
    quote_rows::redrawTickedRows(*table, listStyle(), m_symbols, symbolIndexes);
}

void LiveQuoteListPage::ovrin_onMTAccountManagerCurrentAccountChanged() { syncLatestPrice(); }

void LiveQuoteListPage::ovrin_onMTAccountManagerPositionListChanged(const QList<OVRINTradePositionModelPtr>& positions) {
    // Edit rows show no positions.
    if (showsEditRows())
        return;
    // Which positions are held decides the rows (a fold-out or none, its length); every
    // refresh of the list brings the same ones again with new figures, which only the rows
    // of their symbols need to draw.
    if (heldPositionKeys(positions) != m_heldPositions) {
        reloadRows();
        return;
    }
    if (!isViewLoaded() || isOutOfSight())
        return;
    // A set, so a symbol with several positions is looked up just once per row of the list.
    QSet<QString> heldSymbols;
    for (const OVRINTradePositionModelPtr& position : positions)
        if (position)
            heldSymbols.insert(position->symbol);
    for (int index = 0; index < m_symbols.size(); ++index)
        if (heldSymbols.contains(m_symbols.at(index)->symbolCode))
            m_redraws.add(index);
}

int LiveQuoteListPage::numberOfSections(platform::TableView&) { return 1; }

int LiveQuoteListPage::numberOfRows(platform::TableView&, int) {
    // Edit rows are one per symbol. Otherwise the style decides, so the row count need not equal
    // the number of symbols.
    return showsEditRows() ? int(m_symbols.size()) : quote_rows::rowCountForStyle(listStyle(), m_symbols.size());
}

platform::TableViewCell* LiveQuoteListPage::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    return quote_rows::dequeueListRow(table, listStyle(), m_symbols, path);
}

double LiveQuoteListPage::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return quote_rows::rowHeightForStyle(listStyle());
}

void LiveQuoteListPage::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    // In grid style the tiles take their own taps.
    if (showsEditRows() || listStyle() == QuoteListStyle::Grid)
        return;
    // value() gives a null pointer for a row outside the list, so such a tap opens nothing.
    if (const OVRINSymbolModelPtr symbol = m_symbols.value(path.row))
        OVRINQuotationUtilzqv::pushQuotationDetailWithSymbol(symbol.get());
}
