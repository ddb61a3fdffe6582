/*
 * Declares the groups page: a table controller that owns the loaded groups, answers the table's
 * questions from them and passes row taps to the cells.
 */
#pragma once

#include "rewards/screens/bonuscentre/OVRINGroupCellzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QList>
#include <QPointer>

// The list of the community groups that pay cashback for joining, under the picture header.
class OVRINGroupViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINGroupViewControllerzqv();
    bool ovrin_qzr_navigationBarHidden() const override { return true; }
    OVRINGroupHeaderzqv* header() const { return m_header; }
    void ovrin_request();
    const QList<OVRINGroupListModelPtr>& groups() const { return m_groups; }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    // Shared with the cells and with joins in progress, which update the status in place.
    QList<OVRINGroupListModelPtr> m_groups;
    // Guarded, so header() gives null before viewDidLoad and after the header is destroyed.
    QPointer<OVRINGroupHeaderzqv> m_header;
};
