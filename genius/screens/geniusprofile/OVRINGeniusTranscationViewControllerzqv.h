#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "genius/screens/geniusprofile/GeniusOrderTab.h"

// A genius's current published orders, each with its Copy button.
class OVRINGeniusTranscationViewControllerzqv : public GeniusOrderTab {
    Q_OBJECT
public:
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void registerCell(platform::TableView& table) override;
    void send(unsigned pageNum, OVRINBaseNetServicezqv::Completion completion) override;
};
