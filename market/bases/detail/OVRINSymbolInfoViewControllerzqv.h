#pragma once

// The summary of one symbol's trading rules, as the back end describes them: one row per
// rule with its name, footnote and value lines.

#include "market/core/model/OVRINSymbolInfoItemzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QList>

class OVRINSymbolInfoViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    explicit OVRINSymbolInfoViewControllerzqv(const QString& symbolCode);

    QString symbolCode() const { return m_symbolCode; }
    const QList<OVRINSymbolInfoItemzqv>& items() const { return m_items; }
    // Requests the rows, with the loading overlay; a failure shows the failed overlay, whose
    // button asks again.
    void ovrin_loadData();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    QString m_symbolCode;
    QList<OVRINSymbolInfoItemzqv> m_items;
};
