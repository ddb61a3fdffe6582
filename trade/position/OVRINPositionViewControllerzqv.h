#pragma once

#include "trade/tab/OVRINTradeBaseStatusViewControllerzqv.h"

#include <QList>

// The Trade tab's open positions: the trading-account manager's position list, one row
// per position with its symbol, side and lots, open and current price and live floating
// profit. The list follows the manager by itself: a new list reloads it, a tick redraws
// only the row of the position it repriced.
class OVRINPositionViewControllerzqv : public OVRINTradeBaseStatusViewControllerzqv {
    Q_OBJECT
public:
    OVRINPositionViewControllerzqv();

    QList<OVRINTradePositionModelPtr> positions() const { return m_positions; }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

    void ovrin_onMTAccountManagerPositionListChanged(const QList<OVRINTradePositionModelPtr>& positions) override;
    void ovrin_onMTAccountManagerPositionChanged(const OVRINTradePositionModelPtr& position) override;

protected:
    void viewDidLoad() override;
    void clearForSignedOut() override;

private:
    void showPositions(const QList<OVRINTradePositionModelPtr>& positions);

    QList<OVRINTradePositionModelPtr> m_positions;
};
