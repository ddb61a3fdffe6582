#pragma once

#include "market/core/OVRINSymbolModelzqv.h"
#include "market/quotes/rows/QuoteRows.h"
#include "market/settings/OVRINQuotationSettingManagerzqv.h"
#include "market/socket/OVRINQuotationWebSocketDelegate.h"
#include "trade/account/OVRINAccountManagerProtocol.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QList>
#include <QPointer>
#include <optional>

class OVRINResponseResultzqv;
class OVRINSymbolListSectionHeaderzqv;

// The live quotes of one market category, one page of the Markets pager: the category's
// symbols with live prices in the list style of the quote settings, loaded page by page
// (pull down for the first page again, scroll to the end for the next), kept in the
// first-screen cache so that the page fills at once on the next start. After every load,
// on return to the foreground and when the trading account changes, all prices are
// fetched again; in between the ticks of the market socket keep them live: each tick
// updates its symbol at once, and the rows in sight whose symbols ticked are drawn again
// on the next turn of the event loop, once however often they ticked. A tap on a row
// opens the symbol's detail page.
//
// The stock category ("SHARE") carries the stock header: its sort and industry choices
// load the first page again with the new sort key and industry.
//
// Each answer applies only to the request that asked for it: a pull-down or a header
// choice supersedes a load of the next page still under way, and the next page is not
// asked for while the first page is loading.
class OVRINSymbolListViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv,
                                          public OVRINQuotationWebSocketDelegate,
                                          public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    static inline const QString kShareCategory = QStringLiteral("SHARE");

    explicit OVRINSymbolListViewControllerzqv(const QString& categoryCode);
    ~OVRINSymbolListViewControllerzqv() override;

    QString categoryCode() const { return m_categoryCode; }
    bool isShare() const { return m_isShare; }
    QString industryCode() const { return m_industryCode; }
    QString orderByFiled() const { return m_orderByFiled; }
    OVRINSymbolListSectionHeaderzqv* headerView() const;
    bool isVisable() const { return m_isVisable; }
    // The rows' symbols, in server order: every page loaded so far.
    const QList<OVRINSymbolModelPtr>& symbols() const { return m_symbols; }

    // Requests page pageNo of the category and merges it into the rows.
    void getListData();
    // Fetches the prices of every row, then writes the rows to the first-screen cache.
    void syncLatestPrice();
    // Applies the list style of the quote settings to the table.
    void ovrin_reload();

    // The trading account's changes, from its manager: another current account (another
    // quote group) brings new prices, a new position list redraws the rows.
    void ovrin_onMTAccountManagerCurrentAccountChanged() override;
    void ovrin_onMTAccountManagerPositionListChanged(const QList<OVRINTradePositionModelPtr>& positions) override;
    // A pager that reports its pages' visibility: a page out of sight keeps applying ticks
    // to its symbols but redraws nothing; coming into sight it draws its rows afresh and
    // syncs its prices. A page never told draws its ticks.
    void ovrin_sg_onPageControllerIsVisableChanged(bool visible);

    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    QuoteListStyle listStyle() const;
    void loadMore();
    void reloadFirstPage();
    void applyPage(const OVRINResponseResultzqv& result, unsigned page);
    void applyPrices(const OVRINResponseResultzqv& result);
    void redrawTicked(const QList<int>& symbolIndexes);
    // Draws every row afresh; rows waiting for a tick's redraw need none.
    void reloadRows();

    QString m_categoryCode;
    bool m_isShare = false;
    QString m_industryCode = QStringLiteral("");
    QString m_orderByFiled;
    bool m_isVisable = false;
    bool m_visibilityReported = false;
    QPointer<OVRINSymbolListSectionHeaderzqv> m_headerView;
    QList<OVRINSymbolModelPtr> m_symbols;
    // The page request under way, if any; answers of earlier requests are dropped.
    quint64 m_listRequest = 0;
    std::optional<unsigned> m_pageInFlight;
    quote_rows::RedrawQueue m_redraws{[this](const QList<int>& indexes) { redrawTicked(indexes); }};
};
