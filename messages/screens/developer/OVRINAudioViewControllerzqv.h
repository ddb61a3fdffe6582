#pragma once

#include "ui/list/OVRINBaseTableViewControllerzqv.h"

// A developer's menu of three chat screens: the sample contacts, the group settings (with
// no group) and the message centre. Registered in a developer build only.
class OVRINAudioViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINAudioViewControllerzqv();

    const QStringList& titles() const { return m_titles; }
    void openRow(int row);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

private:
    QStringList m_titles;
};
