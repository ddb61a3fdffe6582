#pragma once

// The playback room's Markets tab for a record on air: one quotation card per symbol the
// teacher attached to the record (the record it was created with), each following the
// market's ticks, whose pending, buy and sell buttons open order entry for 0.01 lots; or
// the empty placeholder.

#include "live/core/model/OVRINLivingPlaybackModelzqv.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

class OVRINLivingQuotationCollectionViewCellzqv;

class OVRINLivingMarketViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINLivingMarketViewControllerzqv();
    ~OVRINLivingMarketViewControllerzqv() override;

    OVRINLivingPlaybackModelPtr model() const { return m_model; }
    void setModel(const OVRINLivingPlaybackModelPtr& model);
    int symbolCount() const;
    // The card of the row, when the row is on screen.
    OVRINLivingQuotationCollectionViewCellzqv* quotationCell(int row);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void registerRows(platform::TableView& table);
    OVRINLivingPlaybackModelPtr m_model;
    bool m_rowsRegistered = false;
};
