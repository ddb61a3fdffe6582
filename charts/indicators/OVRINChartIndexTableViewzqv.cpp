#include "charts/indicators/OVRINChartIndexTableViewzqv.h"

#include "charts/indicators/IndicatorScreenMetrics.h"
#include "charts/indicators/OVRINEIChartIndexCellzqv.h"
#include "charts/kline/OVRINKLineChartzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Label.h"

OVRINChartIndexTableViewzqv::OVRINChartIndexTableViewzqv(Style style, QWidget* parent) : platform::TableView(style, parent) {
    configTableView();
}

void OVRINChartIndexTableViewzqv::configTableView() {
    using namespace indicator_screen_metrics;
    setEnabled(true);
    setDataSource(this);
    setDelegate(this);
    setShowsVerticalScrollIndicator(false);
    setSeparatorStyle(SeparatorStyle::SingleLine);
    setSeparatorInset(QMargins(int(kListSeparatorInset), 0, int(kListSeparatorInset), 0));
    const QString identifier = QString::fromLatin1(OVRINEIChartIndexCellzqv::staticMetaObject.className());
    registerCell(identifier, [identifier] { return new OVRINEIChartIndexCellzqv(OVRINEIChartIndexCellzqv::Style::Default, identifier); });
}

OVRINKLineChartzqv* OVRINChartIndexTableViewzqv::kChart() const { return m_kChart; }

void OVRINChartIndexTableViewzqv::setKChart(OVRINKLineChartzqv* chart) { m_kChart = chart; }

void OVRINChartIndexTableViewzqv::ovrin_onSettingButtonClicked() {
    if (m_onSettingEventBlock)
        m_onSettingEventBlock();
}

const QList<QStringList>& OVRINChartIndexTableViewzqv::menuDatas() const {
    if (!m_menuDatas)
        m_menuDatas = QList<QStringList>{OVRINKLineChartzqv::kLineIndexLayerClazzName(),
                                         OVRINKLineChartzqv::kVolumIndexLayerClazzName()};
    return *m_menuDatas;
}

int OVRINChartIndexTableViewzqv::numberOfSections(platform::TableView&) {
    return int(menuDatas().size());
}

int OVRINChartIndexTableViewzqv::numberOfRows(platform::TableView&, int section) {
    return int(menuDatas().value(section).size());
}

platform::TableViewCell* OVRINChartIndexTableViewzqv::cellForRow(platform::TableView& table,
                                                                const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINEIChartIndexCellzqv*>(
        table.dequeueReusableCell(QString::fromLatin1(OVRINEIChartIndexCellzqv::staticMetaObject.className()), path));
    const QString name = menuDatas().value(path.section).value(path.row);
    cell->nameLabel()->setText(name);
    const bool active = m_kChart && (name == m_kChart->volumIndexIndexName() || name == m_kChart->kLineIndexIndexName());
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    cell->nameLabel()->setTextColor(active ? theme.titleColor : theme.subTitleColor);
    return cell;
}

double OVRINChartIndexTableViewzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    int rows = 0;
    for (const QStringList& section : menuDatas())
        rows += int(section.size());
    if (rows == 0)
        return 0;
    const double header = tableHeaderView() ? tableHeaderView()->height() : 0;
    return (height() - header) / rows;
}

void OVRINChartIndexTableViewzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    if (m_kChart)
        m_kChart->setIndex(menuDatas().value(path.section).value(path.row));
    reloadData();
}
