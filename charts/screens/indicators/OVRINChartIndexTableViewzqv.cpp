#include "charts/screens/indicators/OVRINChartIndexTableViewzqv.h"

#include "charts/screens/indicators/IndicatorScreenMetrics.h"
#include "charts/screens/indicators/OVRINEIChartIndexCellzqv.h"
#include "charts/bases/kline/OVRINKLineChartzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

OVRINChartIndexTableViewzqv::OVRINChartIndexTableViewzqv(QWidget* parent) : KLineIndexListView(parent) {
    m_table = new platform::TableView(platform::TableView::Style::Plain);
    ovrin_add(this, m_table);
    ovrin_makeLayouts(m_table, [this](platform::ConstraintMaker& make) { make.edges().equalTo(this).inset(0); });
    configTableView();
}

void OVRINChartIndexTableViewzqv::configTableView() {
    using namespace indicator_screen_metrics;
    m_table->setEnabled(true);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_table->setShowsVerticalScrollIndicator(false);
    m_table->setSeparatorStyle(platform::TableView::SeparatorStyle::SingleLine);
    m_table->setSeparatorInset(QMargins(int(kListSeparatorInset), 0, int(kListSeparatorInset), 0));
    const QString identifier = QString::fromLatin1(OVRINEIChartIndexCellzqv::staticMetaObject.className());
    m_table->registerCell(identifier, [identifier] {
        return new OVRINEIChartIndexCellzqv(OVRINEIChartIndexCellzqv::Style::Default, identifier);
    });
}

void OVRINChartIndexTableViewzqv::reloadData() { m_table->reloadData(); }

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
    const double header = m_table->tableHeaderView() ? m_table->tableHeaderView()->height() : 0;
    return (m_table->height() - header) / rows;
}

void OVRINChartIndexTableViewzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    if (m_kChart)
        m_kChart->setIndex(menuDatas().value(path.section).value(path.row));
    reloadData();
}
