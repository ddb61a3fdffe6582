#pragma once

#include "ui/list/OVRINBaseTableViewControllerzqv.h"

// The entry to the notification settings: push notifications and e-mail notifications
// (the e-mail binding first when the user has no e-mail).
class OVRINNotifySettingViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINNotifySettingViewControllerzqv();
    void openRow(int row);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
};
