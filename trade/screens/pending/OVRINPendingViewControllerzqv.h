#pragma once

// The Trade tab's second page: the pending orders of the current trading account as the
// trading-account manager holds them, the last list shown at once from the cache, the
// list asked for again whenever the page is shown, and each card's current price kept
// live by the market socket. The page follows the manager's list: an order the server
// filled or cancelled leaves it at once, and an edit or cancel sheet open on that order
// closes. From a card the user edits or cancels the order (when its market is open),
// opens its detail page, the symbol's page, or a quick order on the same symbol and side.

#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "platform/core/LatestRequest.h"
#include "trade/core/records/OVRINTradePendingModelzqv.h"
#include "trade/screens/tab/OVRINTradeBaseStatusViewControllerzqv.h"

#include <QPointer>

class OVRINPendingCancelViewzqv;
class OVRINPendingEditViewzqv;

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
    void ovrin_onMTAccountManagerPendingListChanged(const QList<OVRINTradePendingModelPtr>& orders) override;

protected:
    void viewDidLoad() override;

private:
    void removeOrder(const OVRINTradePendingModelPtr& order);
    // Shows the answer (or the manager's list, as a success) with the page's empty and
    // failed states.
    void showAnswer(const OVRINResponseResultzqv& result);
    // Closes an edit or cancel sheet whose order the manager no longer holds.
    void closeSheetsOfEndedOrders();

    QPointer<OVRINPendingCancelViewzqv> m_cancelSheet;
    QPointer<OVRINPendingEditViewzqv> m_editSheet;
    // Only the answer to the newest request is shown.
    platform::LatestRequest m_latest;
};
