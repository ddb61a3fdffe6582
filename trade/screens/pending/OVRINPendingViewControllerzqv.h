#pragma once

// The Trade tab's second page: the pending orders of the current trading account, bound to
// the book's live state (TradeBook::pending()): the rows are the book's orders, drawn on
// every change, read again whenever the page is shown or pulled, and each card's current
// price kept live by the market socket. An order the server filled or cancelled leaves the
// list at once, and an edit or cancel sheet open on it closes (the sheets bind to it). From a
// card the user edits or cancels the order (when its market is open), opens its detail page,
// the symbol's page, or a quick order on the same symbol and side.

#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "trade/core/records/OVRINTradePendingModelzqv.h"
#include "trade/screens/tab/OVRINTradeBaseStatusViewControllerzqv.h"

#include <QPointer>

class LiveBinding;

class OVRINPendingViewControllerzqv : public OVRINTradeBaseStatusViewControllerzqv,
                                      public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    OVRINPendingViewControllerzqv();
    ~OVRINPendingViewControllerzqv() override;

    void loadListData() override;
    // The card's two actions: the market-closed alert, or the edit or cancel sheet.
    void ovrin_updatePending(const OVRINTradePendingModelPtr& order);
    void ovrin_cancelPendingModel(const OVRINTradePendingModelPtr& order);

    // The orders shown, in the server's order.
    QList<OVRINTradePendingModelPtr> orders();
    OVRINTradePendingModelPtr orderAt(int row);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;

protected:
    void viewDidLoad() override;

private:
    // Draws the book's orders with the page's empty and failed states.
    void drawOrders();

    QPointer<LiveBinding> m_live;
};
