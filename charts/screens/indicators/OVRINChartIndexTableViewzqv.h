#pragma once

// The landscape chart's indicator list: a narrow column of the indicators the K-line
// chart can draw, the main-area ones in the first section and the sub-area ones in the
// second. The names the chart shows are in the title colour, the others in the subtitle
// colour; tapping a name switches the chart to it. The rows share the table's height, so
// nothing scrolls. The chart container creates it by its class name, places and shows it.

#include "charts/bases/kline/KLineIndexListView.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

class OVRINKLineChartzqv;

class OVRINChartIndexTableViewzqv : public KLineIndexListView,
                                    public platform::TableViewDataSource,
                                    public platform::TableViewDelegate {
    Q_OBJECT
public:
    explicit OVRINChartIndexTableViewzqv(QWidget* parent = nullptr);

    // The rows, filling the list.
    platform::TableView* tableView() const { return m_table; }
    // The chart read and switched; not owned.
    OVRINKLineChartzqv* kChart() const;
    void setKChart(OVRINKLineChartzqv* chart) override;
    void setOnSettingEventBlock(std::function<void()> block) override { m_onSettingEventBlock = std::move(block); }
    void reloadData() override;
    // Runs the settings callback (for a host that offers a settings control).
    void ovrin_onSettingButtonClicked();
    // The names by section, taken from the chart's lists on first read.
    const QList<QStringList>& menuDatas() const;
    void setMenuDatas(const QList<QStringList>& datas) { m_menuDatas = datas; }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

private:
    void configTableView();

    platform::TableView* m_table = nullptr;
    QPointer<OVRINKLineChartzqv> m_kChart;
    std::function<void()> m_onSettingEventBlock;
    mutable std::optional<QList<QStringList>> m_menuDatas;
};
