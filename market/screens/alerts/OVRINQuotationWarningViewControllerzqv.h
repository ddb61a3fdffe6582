#pragma once

#include "services/router/OVRINRouteParameters.h"
#include "market/core/warnings/OVRINQuotationWarningModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "foundation/livestate/LiveList.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QSet>

class LiveBinding;
class OVRINQuotationWarningHeaderzqv;
class OVRINQuotationWarningTipViewzqv;

// The user's price alerts of one symbol: the symbol with its live bid and ask, one row
// per alert with its condition, frequency and switch, swipe to delete, tap to change, a
// button under the list for a new alert and a link to all alerts. The rows are the symbol's
// alerts as the price alerts' live state holds them (PriceAlerts), read each time the page
// appears and changed by whatever changes them. Each time it shows it checks that
// notifications and the user's switch for price-alert messages ("MARKET_ALARM") are on,
// offering to turn them on.
//
// Opened with its symbol set (`model`), or by the route "/market/alarm/list" with
// `symbolCode`, which takes the market's own symbol of that code.
class OVRINQuotationWarningViewControllerzqv : public OVRINBaseTableViewControllerzqv,
                                               public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    QString symbolCode;
    OVRIN_ROUTE_PARAMETERS(OVRINQuotationWarningViewControllerzqv, OVRIN_FIELD(symbolCode))

    OVRINQuotationWarningViewControllerzqv();
    ~OVRINQuotationWarningViewControllerzqv() override;

    OVRINSymbolModelPtr model() const { return m_model; }
    void setModel(const OVRINSymbolModelPtr& model) { m_model = model; }
    OVRINQuotationWarningHeaderzqv* header() const { return m_header; }
    OVRINQuotationWarningTipViewzqv* tipView() const { return m_tipView; }
    // The rows, in the server's order.
    QList<OVRINQuotationWarningModelPtr> alerts();

    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
    QList<platform::SwipeAction> trailingSwipeActions(platform::TableView& table, const platform::IndexPath& path) override;

    // Reads the symbol's alerts again (a pull).
    void ovrin_request();
    void ovrin_handleTip();
    void ovrin_addWarnings();
    void ovrin_switchRequest(const OVRINQuotationWarningModelPtr& alert);
    void ovrin_delete(const OVRINQuotationWarningModelPtr& alert);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void ovrin_setupViews();
    LiveList<OVRINQuotationWarningModelPtr>* state() const;
    void drawAlerts();
    void deleteRow(int row);
    void offerToTurnOnAlarmMessages();

    OVRINSymbolModelPtr m_model;
    OVRINQuotationWarningHeaderzqv* m_header = nullptr;
    OVRINQuotationWarningTipViewzqv* m_tipView = nullptr;
    LiveBinding* m_live = nullptr;
    // The alerts whose deletion is out: off the list until the server answers.
    QSet<QString> m_deleting;
};
