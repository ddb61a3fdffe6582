#pragma once

#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QList>
#include <QString>

class OVRINItemSwitchTableViewCellzqv;

// A page of per-user server switches, one row each, in titled sections. The rows show a
// loading state until the server's states have arrived, then the real states. Turning a
// switch sends it through the common switch manager while the switch waits; a refused or
// failed change shows the message and turns the switch back.
class NotifySwitchPage : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    struct Row {
        quint64 type = 0;
        QString titleKey;
    };
    struct Section {
        QString titleKey;
        QList<Row> rows;
    };

    // The states in row order (all rows of all sections); empty while loading.
    const QList<bool>& results() const { return m_results; }
    bool isLoaded() const { return m_loaded; }
    bool isSending() const { return m_sending; }
    // The state of a type: its result, off when not loaded.
    bool enableForType(quint64 type) const;
    void ovrin_updateSwitchWithType(quint64 type, bool enable);
    // The cell of a type while it is in sight.
    OVRINItemSwitchTableViewCellzqv* cellForType(quint64 type) const;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;

protected:
    NotifySwitchPage(QString titleKey, QList<Section> sections, double rowHeight);
    void viewDidLoad() override;
    // Run after a change the server took.
    virtual void switchChanged() {}

private:
    void ovrin_request();
    QList<quint64> types() const;

    QString m_titleKey;
    QList<Section> m_sections;
    double m_rowHeight;
    QList<bool> m_results;
    bool m_loaded = false;
    bool m_sending = false;
};
