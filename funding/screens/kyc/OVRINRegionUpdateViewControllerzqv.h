#pragma once

#include "config/OVRINRegionModelzqv.h"
#include "platform/core/LatestRequest.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "platform/ui/controller/BarButtonItem.h"

#include <QPointer>
#include <functional>

namespace platform {
class BarButtonItem;
}

// Moves the account to another region: the regions the server offers, the current one
// checked, and Save. Only with a demo account as the current trading account (the server
// holds to the same rule); otherwise Save says to contact customer service and sends
// nothing. A saved region becomes the run information's current region, then
// `onUpdateSuccessBlock` runs and the page pops.
class OVRINRegionUpdateViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINRegionUpdateViewControllerzqv();

    std::function<void()> onUpdateSuccessBlock;
    const OVRINRegionModelzqv& selectRegion() const { return m_selectRegion; }
    platform::BarButtonItem* saveItem() const { return m_saveItem; }

    void ovrin_getRegionList();
    void ovrin_onChangeLanguaeAction();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    OVRINRegionModelzqv m_selectRegion;
    QPointer<platform::BarButtonItem> m_saveItem;
    // Only the answer to the newest request is shown.
    platform::LatestRequest m_latest;
};
