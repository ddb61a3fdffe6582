#pragma once

#include "market/core/OVRINSymbolModelzqv.h"
#include "market/quotes/QuotationTabPage.h"
#include "market/quotes/rows/QuoteRows.h"
#include "market/settings/OVRINQuotationSettingManagerzqv.h"
#include "market/socket/OVRINQuotationWebSocketDelegate.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QList>
#include <QPointer>

class OVRINSymbolListSectionHeaderzqv;
class OVRINWatchListFooterViewzqv;

// The watch list page of the quote tab: the user's watched symbols with live prices in the
// list style of the quote settings, under the column header, with the Add and Edit bar
// below. The list is the quotation manager's: the page shows a copy of it, syncs it from
// the server on every appearance and writes every change back through the manager.
//
// Edit mode (the bar's Edit, left with the quote tab's Done) turns every row into an edit
// row: stars mark symbols for removal and, signed in, a long press drags a row to a new
// place, saved at once. Leaving edit mode saves the list without the marked symbols and
// shows the server's list once it answers; a refused save brings back what the server
// holds, with the server's message.
class OVRINWatchListViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv,
                                        public OVRINQuotationWebSocketDelegate,
                                        public QuotationTabPage {
    Q_OBJECT
public:
    OVRINWatchListViewControllerzqv();
    ~OVRINWatchListViewControllerzqv() override;

    bool editFlag() const override { return m_editFlag; }
    void setEditFlag(bool editing) override;

    const QList<OVRINSymbolModelPtr>& symbols() const { return m_symbols; }
    OVRINSymbolListSectionHeaderzqv* headerView() const;
    OVRINWatchListFooterViewzqv* footView();

    // Syncs the list from the server.
    void getListData();
    // Rebuilds the rows from the manager's list, keeping each symbol's colours and fold-out.
    void ovrin_getWatchListFromCache();
    void syncLatestPrice();
    // Saves the rows' order through the manager.
    void ovrin_updateWatchListToServer();
    void ovrin_reload();
    // The fold-out of the symbol opened or closed: its row is drawn again.
    void updateSymbol(const OVRINSymbolModelPtr& symbol);
    platform::ScrollView* ovrin_nestContentScrollView() override { return parentPagesScrollView(); }

    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
    bool canMoveRow(platform::TableView& table, const platform::IndexPath& path) override;
    void moveRow(platform::TableView& table, const platform::IndexPath& from, const platform::IndexPath& to) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QuoteListStyle listStyle() const;
    void openAddScreen();
    void startEditing();
    void applyPrices(const class OVRINResponseResultzqv& result);
    void redrawTicked(const QList<int>& symbolIndexes);
    void reloadRows();

    bool m_editFlag = false;
    QList<OVRINSymbolModelPtr> m_symbols;
    QPointer<OVRINSymbolListSectionHeaderzqv> m_headerView;
    QPointer<OVRINWatchListFooterViewzqv> m_footView;
    quote_rows::RedrawQueue m_redraws{[this](const QList<int>& indexes) { redrawTicked(indexes); }};
};
