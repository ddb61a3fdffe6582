/*
 * Acts as data source and delegate of its own table, which fills the whole view. setDatas replaces
 * the list and reloads, the row callbacks read from that list, and a tap hands the matching day to
 * block.
 */
#include "genius/screens/ranking/OVRINProfitRankDateViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/ranking/RankingMetrics.h"
#include "genius/screens/ranking/RankingParts.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QLabel>

namespace {
const QString kProfitDayCell = QStringLiteral("profitDay");
}

OVRINProfitRankDateViewzqv::OVRINProfitRankDateViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // With rows of 33 the height of 181 shows five full rows and 16 of a sixth, a hint that the
    // list goes on.
    setFrame(QRect(0, 0, int(ranking_parts::portraitWidth()), kHeight));
    setBackgroundColor(theme.backgroundColor);
    m_table = new platform::TableView(platform::TableView::Style::Plain);
    m_table->setObjectName(QStringLiteral("profitDays"));
    m_table->setBackgroundColor(theme.backgroundColor);
    m_table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    // Registered under the same identifier that cellForRow dequeues with; the two must match.
    m_table->registerCell<platform::TableViewCell>(kProfitDayCell);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    ovrin_add(this, m_table);
    ovrin_makeLayouts(m_table, [this](platform::ConstraintMaker& make) { make.edges().equalTo(this); });
}

void OVRINProfitRankDateViewzqv::setDatas(const QList<OVRINProfitTimeModelzqv>& datas) {
    m_datas = datas;
    // Row count and texts come from m_datas, so the table has to ask again after the list has
    // changed.
    m_table->reloadData();
}

int OVRINProfitRankDateViewzqv::numberOfRows(platform::TableView&, int) { return int(m_datas.size()); }

double OVRINProfitRankDateViewzqv::heightForRow(platform::TableView&, const platform::IndexPath&) { return kRowHeight; }

platform::TableViewCell* OVRINProfitRankDateViewzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    platform::TableViewCell* cell = table.dequeueReusableCell(kProfitDayCell, path);
    QLabel* text = cell->textLabel();
    text->setFont(platform::Fonts::system(genius_ranking_metrics::kProfitRankDateViewTextFont));
    // A row past the end of the list gets an empty text instead of an out of range read.
    text->setText(path.row < m_datas.size() ? m_datas.at(path.row).time : QString());
    return cell;
}

void OVRINProfitRankDateViewzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    // Same bound as in cellForRow. The handler gets a reference into m_datas, so one that keeps
    // the day beyond the next setDatas needs a copy.
    if (block && path.row < m_datas.size())
        block(m_datas.at(path.row));
}
