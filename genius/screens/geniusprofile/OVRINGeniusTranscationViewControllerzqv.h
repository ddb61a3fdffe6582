#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "genius/screens/geniusprofile/GeniusOrderTab.h"

// A genius's current published orders, each with its Copy button. A copy of one of them
// loads the first page again, so that its card counts the new copier as the back end does.
class OVRINGeniusTranscationViewControllerzqv : public GeniusOrderTab {
    Q_OBJECT
public:
    ~OVRINGeniusTranscationViewControllerzqv() override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void registerCell(platform::TableView& table) override;
    void send(unsigned pageNum, OVRINBaseNetServicezqv::Completion completion) override;
};
