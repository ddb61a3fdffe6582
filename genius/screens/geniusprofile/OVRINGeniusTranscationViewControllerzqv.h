#pragma once

#include "genius/screens/geniusprofile/GeniusOrderTab.h"

// A genius's current published orders, each with its Copy button (a copy of one of them
// reads the orders again, so that its card counts the new copier as the back end does).
class OVRINGeniusTranscationViewControllerzqv : public GeniusOrderTab {
    Q_OBJECT
public:
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void registerCell(platform::TableView& table) override;
    GeniusOrders::Orders& orders() override;
};
