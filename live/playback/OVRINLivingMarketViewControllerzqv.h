#pragma once

// The playback room's Markets tab for a record on air: the symbols the teacher attached
// to the record (the record it was created with), or the empty placeholder.

#include "live/model/OVRINLivingPlaybackModelzqv.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

class OVRINLivingMarketViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINLivingMarketViewControllerzqv();
    ~OVRINLivingMarketViewControllerzqv() override;

    OVRINLivingPlaybackModelPtr model() const { return m_model; }
    void setModel(const OVRINLivingPlaybackModelPtr& model);
    int symbolCount() const;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    OVRINLivingPlaybackModelPtr m_model;
};
