#include "genius/screens/ranking/OVRINGeniusProfitRankViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/ranking/OVRINProfitRankCellzqv.h"
#include "genius/screens/ranking/OVRINProfitRankCurrentViewzqv.h"
#include "genius/screens/ranking/OVRINProfitRankDateViewzqv.h"
#include "genius/screens/ranking/OVRINProfitRankHeaderViewzqv.h"
#include "genius/screens/ranking/RankingParts.h"
#include "genius/core/service/RankingsByPeriod.h"
#include "platform/core/Guarded.h"
#include "platform/ui/view/Button.h"
#include "ui/base/LiveBinding.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/LivePagedRows.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/state/UIView+PageLoad.h"

namespace {

constexpr int kProfitTopHeight = 126;
constexpr int kProfitOwnTop = 16;
constexpr int kProfitHeaderHeight = 40;

} // namespace

OVRINGeniusProfitRankViewControllerzqv::OVRINGeniusProfitRankViewControllerzqv() {
    setRowModel<OVRINProfitRankListModelzqv>();
}

void OVRINGeniusProfitRankViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    m_daysAgo = 0;
    ovrin_setupViews();
    // The server asks for a sign-in first: the sign-in page.
    connect(&RankingsByPeriod::shared(), &RankingsByPeriod::signInAsked, this, [] {
        OVRINRouterzqv::openURLString(
            OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login")), nullptr);
    });
    // The days and the chosen day's ranking as the server keeps them: read each time the page
    // appears and on the return to the front, changed as the server tells (a deal booked, a
    // new day).
    RankingsByPeriod::ProfitDays& days = RankingsByPeriod::shared().profitDays();
    if (!days.isKnown())
        ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::loadingConfig());
    (new LiveBinding(*this))->show(days, [this] { drawDays(); });
    // A tab a pager shows may come in sight with no appearance of its own.
    days.refresh(RefreshCause::Shown);
}

void OVRINGeniusProfitRankViewControllerzqv::drawDays() {
    const RankingsByPeriod::ProfitDays& days = RankingsByPeriod::shared().profitDays();
    if (days.value().isEmpty()) {
        // No days: once the read failed, the loading ends under the network-error overlay,
        // whose button reads the days again.
        if (days.status() == LiveStatus::Failed && !days.isReading()) {
            ovrin_dismissLoadingView(tableView());
            ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::netErrorConfig(platform::guarded(this, [this] {
                                         ovrin_requestDate();
                                     })));
        }
        return;
    }
    m_dateView->setDatas(days.value());
    // The first day until the user chooses another.
    if (!m_day) {
        m_header->setDaysAgo(days.value().first());
        showDay(days.value().first().daysAgo);
    }
}

void OVRINGeniusProfitRankViewControllerzqv::showDay(qint64 daysAgo) {
    m_daysAgo = daysAgo;
    delete m_day;
    m_day = new LiveBinding(*this);
    RankingsByPeriod::DailyProfit& day = RankingsByPeriod::shared().dailyProfit(daysAgo);
    m_day->show(day, [this] { drawDay(); });
    day.refresh(RefreshCause::Shown);
}

void OVRINGeniusProfitRankViewControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(ranking_parts::portraitWidth());
    view()->setBackgroundColor(theme.backgroundColor);

    m_top = new platform::View;
    m_top->setBackgroundColor(theme.backgroundColor);
    ovrin_add(view(), m_top);
    m_currentView = new OVRINProfitRankCurrentViewzqv;
    m_currentView->setObjectName(QStringLiteral("profitOwnRow"));
    const QSize own = m_currentView->size();
    ovrin_add(m_top, m_currentView);
    ovrin_makeLayouts(m_currentView, [this, own](platform::ConstraintMaker& make) {
        make.centerX().equalTo(m_top);
        make.top().equalTo(m_top).offset(kProfitOwnTop);
        make.size().equalTo(own);
    });
    m_header = new OVRINProfitRankHeaderViewzqv(QRect(0, 0, width, kProfitHeaderHeight));
    m_header->setObjectName(QStringLiteral("profitHeader"));
    ovrin_add(m_top, m_header);
    ovrin_makeLayouts(m_header, [this, width](platform::ConstraintMaker& make) {
        make.left().equalTo(m_top);
        make.top().equalTo(platform::anchors(m_currentView).bottom);
        make.width().equalTo(width);
        make.height().equalTo(kProfitHeaderHeight);
    });
    QPointer<OVRINGeniusProfitRankViewControllerzqv> self(this);
    m_header->block = [self](bool open) {
        if (self)
            self->showChooser(open);
    };

    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("profitRankList"));
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] {
        RankingsByPeriod::shared().dailyProfit(m_daysAgo).refresh(RefreshCause::OwnAction,
                                                                  platform::guarded(this, [this](bool) { drawDay(); }));
    }));
    ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(this, [this] { ovrin_requestProfit(); }));
    table->setBackgroundColor(theme.backgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->registerCell<OVRINProfitRankCellzqv>(OVRINProfitRankCellzqv::cellID());
    table->setTableFooterView(new platform::View);
    table->setContentInset(QMarginsF(0, 0, 0, m_currentView->height()));

    m_cover = new platform::View;
    m_cover->setObjectName(QStringLiteral("profitCover"));
    m_cover->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().genius.rankCover);
    m_cover->setHidden(true);
    ovrin_add(view(), m_cover);
    m_dateView = new OVRINProfitRankDateViewzqv;
    m_dateView->setHidden(true);
    ovrin_add(m_cover, m_dateView);
    ovrin_makeLayouts(m_dateView, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(m_cover);
        make.height().equalTo(OVRINProfitRankDateViewzqv::kHeight);
    });
    m_dateView->block = [self](const OVRINProfitTimeModelzqv& day) {
        if (!self)
            return;
        self->m_header->setDaysAgo(day);
        self->m_header->arrowButton()->setSelected(false);
        self->showChooser(false);
        self->showDay(day.daysAgo);
    };
}

void OVRINGeniusProfitRankViewControllerzqv::viewDidLayoutSubviews() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLayoutSubviews();
    const QRect bounds = view()->rect();
    m_top->setGeometry(0, 0, bounds.width(), kProfitTopHeight);
    const QRect below(0, kProfitTopHeight, bounds.width(), std::max(0, bounds.height() - kProfitTopHeight));
    tableView()->setGeometry(below);
    m_cover->setGeometry(below);
    m_cover->raise();
}

void OVRINGeniusProfitRankViewControllerzqv::showChooser(bool open) {
    m_cover->setHidden(!open);
    m_dateView->setHidden(!open);
    if (open)
        m_cover->raise();
}

void OVRINGeniusProfitRankViewControllerzqv::ovrin_requestDate() {
    ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::loadingConfig());
    RankingsByPeriod::shared().profitDays().refresh(RefreshCause::OwnAction, platform::guarded(this, [this](bool) { drawDays(); }));
}

void OVRINGeniusProfitRankViewControllerzqv::ovrin_requestProfit() {
    kit::readPageBelow(RankingsByPeriod::shared().dailyProfit(m_daysAgo), *this);
}

std::optional<OVRINProfitRankListModelzqv> OVRINGeniusProfitRankViewControllerzqv::current() const {
    return RankingsByPeriod::shared().ownProfit(m_daysAgo);
}

void OVRINGeniusProfitRankViewControllerzqv::drawDay() {
    const RankingsByPeriod::DailyProfit& day = RankingsByPeriod::shared().dailyProfit(m_daysAgo);
    platform::TableView* table = tableView();
    // Its first read still out: the loading stays.
    if (!day.isKnown() && day.status() != LiveStatus::Failed)
        return;
    ovrin_dismissLoadingView(table);
    if (!day.isReading())
        ovrin_stopPullDownRefresh(table);
    if (!day.isReadingMore())
        ovrin_stopInfiniteScrolling(table);
    m_currentView->setModel(current());
    ovrin_enableInfiniteScrollinginging(table, day.hasMore());
    dataSourceArray().clear();
    for (const OVRINProfitRankListModelzqv& entry : day.items())
        dataSourceArray().append(entry);
    table->reloadData();
    // A failed read keeps what is shown.
    if (dataSourceArray().isEmpty() && day.isKnown())
        showEmptyState();
}

void OVRINGeniusProfitRankViewControllerzqv::showEmptyState() {
    ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::emptyConfig());
}

int OVRINGeniusProfitRankViewControllerzqv::numberOfRows(platform::TableView&, int) {
    return int(dataSourceArray().size());
}

double OVRINGeniusProfitRankViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINProfitRankCellzqv::rowHeight();
}

platform::TableViewCell* OVRINGeniusProfitRankViewControllerzqv::cellForRow(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINProfitRankCellzqv*>(table.dequeueReusableCell(OVRINProfitRankCellzqv::cellID(), path));
    if (path.row < dataSourceArray().size())
        cell->setModel(rowAt<OVRINProfitRankListModelzqv>(path.row));
    return cell;
}
