#pragma once

#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/screens/quotes/rows/QuoteRows.h"
#include "market/core/quotesettings/OVRINQuotationSettingManagerzqv.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QList>
#include <QStringList>
#include <QPointer>

class OVRINResponseResultzqv;
class OVRINSymbolListSectionHeaderzqv;

// The base of the quote lists with live prices (a Markets category page, the watch list):
// symbols in the list style of the quote settings under the column header, their prices
// fetched again on return to the foreground and when the trading account changes, kept
// live in between by the market socket's ticks: each tick updates its symbol at once and
// the rows in sight whose symbols ticked are drawn again on the next turn of the event
// loop, once however often they ticked. A position opened or closed on the trading account
// draws the rows again; a refresh that brings the same positions draws only the rows of
// their symbols, as a tick does. A tap on a row opens the symbol's detail page.
//
// A list says where its symbols come from, and whether it shows edit rows or is out of
// sight (both hold back the tick redraws).
class LiveQuoteListPage : public OVRINCommonPagerChildViewControllerzqv,
                          public OVRINQuotationWebSocketDelegate,
                          public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    ~LiveQuoteListPage() override;

    // The rows' symbols, in the list's order.
    const QList<OVRINSymbolModelPtr>& symbols() const { return m_symbols; }
    OVRINSymbolListSectionHeaderzqv* headerView() const;

    // Fetches the prices of every row.
    void syncLatestPrice();
    // Applies the list style of the quote settings to the table.
    virtual void ovrin_reload() = 0;

    // The trading account's changes, from its manager: another current account (another
    // quote group) brings new prices, a new position list redraws the rows.
    void ovrin_onMTAccountManagerCurrentAccountChanged() override;
    void ovrin_onMTAccountManagerPositionListChanged(const QList<OVRINTradePositionModelPtr>& positions) override;

    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    QuoteListStyle listStyle() const;
    QList<OVRINSymbolModelPtr>& symbolList() { return m_symbols; }
    // Replaces the symbols; each new symbol keeps the colours of its last moves and its
    // open fold-out from the symbol of the same code it replaces.
    void replaceSymbols(QList<OVRINSymbolModelPtr> symbols);
    // Draws every row afresh; rows waiting for a tick's redraw need none.
    void reloadRows();

    // Puts the header (made, not yet built) over the table, `height` high.
    void installHeader(OVRINSymbolListSectionHeaderzqv* header, double height);
    // Registers the live rows and the header on the table and gives it the list's look.
    void setUpLiveTable();
    // Starts listening to the socket, the trading account, the foreground and the quote settings.
    void startListening();
    // Lays the table out `top` below the view's top with the style's skeleton, and draws the rows.
    void placeTable(double top);

    // While true the rows are edit rows: ticks draw nothing and taps open nothing.
    virtual bool showsEditRows() const { return false; }
    // While true ticks update the symbols but draw nothing.
    virtual bool isOutOfSight() const { return false; }
    // After a price answer was applied (or failed) and the loading views were dismissed.
    virtual void priceAnswerApplied(bool success) { Q_UNUSED(success); }

private:
    void applyPrices(const OVRINResponseResultzqv& result);
    void redrawTicked(const QList<int>& symbolIndexes);

    QList<OVRINSymbolModelPtr> m_symbols;
    // "symbol/order id" of the positions the rows were last made with, sorted.
    QStringList m_heldPositions;
    QPointer<OVRINSymbolListSectionHeaderzqv> m_headerView;
    quote_rows::RedrawQueue m_redraws{[this](const QList<int>& indexes) { redrawTicked(indexes); }};
};
