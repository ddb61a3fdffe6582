#pragma once

#include "ui/list/OVRINBaseTableViewControllerzqv.h"

// A developer's fixed sample contact list in lettered sections with an index; a tap opens
// an empty conversation screen. Registered in a developer build only.
class OVRINChatContactsViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    struct Section {
        QString sectionTitle;
        QStringList list;
    };

    OVRINChatContactsViewControllerzqv();

    const QList<Section>& sections() const { return m_sections; }
    void ovrin_handleDataas();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;

private:
    QList<Section> m_sections;
};
