#pragma once

#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QList>
#include <QString>

namespace platform {
class TextField;
}

// Developer page: opens H5 pages from the test server's address or from an address typed
// in, and tries the system share sheet with a sample text, picture and link. Reachable only
// in a developer build.
class OVRINTestViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    struct Row {
        qint64 type = 0;
        QString title;
        QString value;
    };
    QList<Row> rows() const { return m_rows; }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

    // The address editor of the custom row (shown after selecting it), or none.
    platform::TextField* addressField() const { return m_field; }
    void confirmAddress();

protected:
    void viewDidLoad() override;

private:
    void showAddressEditor(const QString& address);
    void shareSample();
    QList<Row> m_rows;
    platform::TextField* m_field = nullptr;
    QWidget* m_editor = nullptr;
};
