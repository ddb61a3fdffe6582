#pragma once

// The landscape chart's indicator list: a narrow column of the indicators the K-line
// chart can draw, the main-area ones in the first section and the sub-area ones in the
// second. The names the chart shows are in the title colour, the others in the subtitle
// colour; tapping a name switches the chart to it. The rows share the table's height, so
// nothing scrolls. The chart container creates, places and shows the list.

#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

class OVRINKLineChartzqv;

class OVRINChartIndexTableViewzqv : public platform::TableView,
                                    public platform::TableViewDataSource,
                                    public platform::TableViewDelegate {
    Q_OBJECT
public:
    explicit OVRINChartIndexTableViewzqv(Style style = Style::Plain, QWidget* parent = nullptr);

    // The chart read and switched; not owned.
    OVRINKLineChartzqv* kChart() const;
    void setKChart(OVRINKLineChartzqv* chart);
    void setOnSettingEventBlock(std::function<void()> block) { m_onSettingEventBlock = std::move(block); }
    // Runs the settings callback (for a host that offers a settings control).
    void ovrin_onSettingButtonClicked();
    // The names by section, taken from the chart's lists on first read.
    const QList<QStringList>& menuDatas() const;
    void setMenuDatas(const QList<QStringList>& datas) { m_menuDatas = datas; }

    // The table's own questions stay reachable beside the data-source answers.
    using platform::TableView::cellForRow;
    using platform::TableView::numberOfRows;
    using platform::TableView::numberOfSections;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

private:
    void configTableView();

    QPointer<OVRINKLineChartzqv> m_kChart;
    std::function<void()> m_onSettingEventBlock;
    mutable std::optional<QList<QStringList>> m_menuDatas;
};
