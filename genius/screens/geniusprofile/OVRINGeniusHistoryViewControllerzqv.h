/*
 * Plugs a cell and a list of orders into GeniusOrderTab, which calls both protected hooks while
 * its view loads.
 */
#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "genius/screens/geniusprofile/GeniusOrderTab.h"

// A genius's closed published orders.
class OVRINGeniusHistoryViewControllerzqv : public GeniusOrderTab {
    Q_OBJECT
public:
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void registerCell(platform::TableView& table) override;
    GeniusOrders::Orders& orders() override;
};
