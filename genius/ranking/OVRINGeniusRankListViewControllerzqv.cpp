#include "genius/ranking/OVRINGeniusRankListViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "genius/cells/GeniusNavigation.h"
#include "genius/ranking/OVRINGeniusRankHeaderDateViewzqv.h"
#include "genius/ranking/OVRINGeniusRankHeaderViewzqv.h"
#include "genius/ranking/OVRINGeniusRankTableViewCellzqv.h"
#include "genius/ranking/RankingParts.h"
#include "genius/service/OVRINGeniusNetServicezqv.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/state/UIView+PageLoad.h"

namespace {
constexpr int kRankPodiumPlaces = 3;
}

OVRINGeniusRankListViewControllerzqv::OVRINGeniusRankListViewControllerzqv() = default;

void OVRINGeniusRankListViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("geniusRankList"));
    table->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->registerCell<OVRINGeniusRankTableViewCellzqv>(cellID<OVRINGeniusRankTableViewCellzqv>());
    table->setTableFooterView(new platform::View);

    QPointer<OVRINGeniusRankListViewControllerzqv> self(this);
    m_header = new OVRINGeniusRankHeaderViewzqv;
    m_header->weakSuperVC = weakSuperVC;
    m_header->selectBlock = [self](bool week) {
        if (!self)
            return;
        self->isMonth = !week;
        self->ovrin_request();
    };
    // Kept for a compact period line; not shown on this page.
    m_dateHeader = new OVRINGeniusRankHeaderDateViewzqv;
    m_dateHeader->setParent(view());
    m_dateHeader->setHidden(true);
    ovrin_addPullDownResreshHandler(table, [self] {
        if (self)
            self->ovrin_request();
    });
    ovrin_request();
}

void OVRINGeniusRankListViewControllerzqv::ovrin_request() {
    if (!m_ranking)
        ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::loadingConfig());
    const bool month = isMonth;
    const quint64 serial = ++m_serial;
    QPointer<OVRINGeniusRankListViewControllerzqv> self(this);
    OVRINGeniusNetServicezqv::ovrin_geniusRankingList(
        OVRINModelClass::of<OVRINGeniusRankModelzqv>(), month ? QStringLiteral("MONTH") : QStringLiteral("WEEK"),
        [self, serial, month](const OVRINResponseResultzqv& result) {
            // A newer request (another period, or the same again) answers for the page.
            if (self && serial == self->m_serial)
                self->take(result, month);
        });
}

void OVRINGeniusRankListViewControllerzqv::take(const OVRINResponseResultzqv& result, bool month) {
    ovrin_dismissLoadingView(tableView());
    ovrin_stopPullDownRefresh(tableView());
    const auto* ranking = result.responseDataAs<OVRINGeniusRankModelzqv>();
    if (!result.isSuccess() || !ranking)
        return;
    m_ranking = *ranking;
    m_rankingIsMonth = month;
    m_header->setModel(m_ranking);
    tableView()->setTableHeaderView(m_header);
    tableView()->reloadData();
}

int OVRINGeniusRankListViewControllerzqv::numberOfRows(platform::TableView&, int) {
    if (!m_ranking)
        return 0;
    return std::max(0, int(m_ranking->rankingModelList().size()) - kRankPodiumPlaces);
}

double OVRINGeniusRankListViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINGeniusRankTableViewCellzqv::rowHeight();
}

platform::TableViewCell* OVRINGeniusRankListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                         const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINGeniusRankTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINGeniusRankTableViewCellzqv>(), path));
    const QList<OVRINGeniusRankInfoModelzqv>& entries = m_ranking->rankingModelList();
    const int index = path.row + kRankPodiumPlaces;
    if (index < entries.size())
        cell->setModel(entries.at(index));
    return cell;
}

void OVRINGeniusRankListViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    if (!m_ranking)
        return;
    const QList<OVRINGeniusRankInfoModelzqv>& entries = m_ranking->rankingModelList();
    const int index = path.row + kRankPodiumPlaces;
    if (index < entries.size())
        ranking_parts::openGeniusProfile(genius_navigation::navigationOf(weakSuperVC, this), entries.at(index).userId);
}
