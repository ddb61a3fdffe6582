/*
 * Shows the profit ranking of one day as a paged table, with the user's own row and a day chooser.
 * Loading runs in two steps: ovrin_requestDate fetches the days and selects the first, then
 * m_paging requests that day's pages and hands each answer to takePage. m_daysAgo links the steps,
 * since the page request reads it when it is sent; it must be set before m_paging.reload().
 * takePage fills dataSourceArray(), from which the table methods at the end draw the rows.
 */
#include "genius/screens/ranking/OVRINGeniusProfitRankViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/ranking/OVRINProfitRankCellzqv.h"
#include "genius/screens/ranking/OVRINProfitRankCurrentViewzqv.h"
#include "genius/screens/ranking/OVRINProfitRankDateViewzqv.h"
#include "genius/screens/ranking/OVRINProfitRankHeaderViewzqv.h"
#include "genius/screens/ranking/RankingParts.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "platform/ui/view/Button.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/state/UIView+PageLoad.h"

namespace {

// Fixed height of the block above the table: 16 of space and the 40 of the column header leave 126
// - 16 - 40 = 70 for the user's own row.
constexpr int kProfitTopHeight = 126;
constexpr int kProfitOwnTop = 16;
constexpr int kProfitHeaderHeight = 40;
// The response code that takePage answers by opening the login route.
constexpr int kProfitSignInCode = 402;

} // namespace

OVRINGeniusProfitRankViewControllerzqv::OVRINGeniusProfitRankViewControllerzqv()
    // Only the newest request's answer counts (another day may have been chosen since).
    : m_paging(*this, kit::PagedList::Options{
                          .requestPage =
                              [this](unsigned page, kit::PagedList::Answer answer) {
                                  // m_daysAgo is read here for each page, so later pages follow
                                  // the day chosen at that time and not the one at construction.
                                  OVRINGeniusNetServicezqv::profitRankingList(
                                      OVRINModelClass::of<OVRINProfitRankModelzqv>(), m_daysAgo, page, kPageSize,
                                      std::move(answer));
                              },
                          .waiting = kit::PagedList::Waiting::Nothing,
                          .show = [this](unsigned page, const OVRINResponseResultzqv& result) { takePage(result, page); },
                      }) {
    setRowModel<OVRINProfitRankListModelzqv>();
}

void OVRINGeniusProfitRankViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    m_daysAgo = 0;
    // The views must exist before the days are requested, because the answer writes to the header,
    // the date view and the table.
    ovrin_setupViews();
    ovrin_requestDate();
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
    // Takes the size the row gave itself when constructed and fixes it by constraint; the header
    // below hangs from the row's bottom edge.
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
    // The blocks below hold this guarded pointer instead of this, so a call after the controller
    // is destroyed does nothing.
    QPointer<OVRINGeniusProfitRankViewControllerzqv> self(this);
    m_header->block = [self](bool open) {
        if (self)
            self->showChooser(open);
    };

    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("profitRankList"));
    table->setBackgroundColor(theme.backgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->registerCell<OVRINProfitRankCellzqv>(OVRINProfitRankCellzqv::cellID());
    table->setTableFooterView(new platform::View);
    // Leaves free room as high as the user's own row after the last ranking row.
    table->setContentInset(QMarginsF(0, 0, 0, m_currentView->height()));
    m_paging.installRefreshHandlers();

    // The cover is added after the top block and the table so that it lies above them, and starts
    // hidden. The date view is its child and therefore moves and disappears with it.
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
        // The day is stored first because the reload at the end requests it. The arrow is reset by
        // hand, since a choice made in the date view does not pass through the header's own block.
        self->m_daysAgo = day.daysAgo;
        self->m_header->setDaysAgo(day);
        self->m_header->arrowButton()->setSelected(false);
        self->showChooser(false);
        self->m_paging.reload();
    };
}

void OVRINGeniusProfitRankViewControllerzqv::viewDidLayoutSubviews() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLayoutSubviews();
    const QRect bounds = view()->rect();
    m_top->setGeometry(0, 0, bounds.width(), kProfitTopHeight);
    // In a view 600 high the table and the cover both get 126 to 600. The cover thus leaves the
    // header's day button free, so the chooser can be closed there as well. A view lower than the
    // top block gives height 0, not a negative one.
    const QRect below(0, kProfitTopHeight, bounds.width(), std::max(0, bounds.height() - kProfitTopHeight));
    tableView()->setGeometry(below);
    m_cover->setGeometry(below);
    // Keeps the cover above the table after each layout; while hidden it has no effect.
    m_cover->raise();
}

// Shows or hides the cover and the date view together. It does not touch the header's arrow, which
// the caller keeps in step.
void OVRINGeniusProfitRankViewControllerzqv::showChooser(bool open) {
    m_cover->setHidden(!open);
    m_dateView->setHidden(!open);
    if (open)
        m_cover->raise();
}

void OVRINGeniusProfitRankViewControllerzqv::ovrin_requestDate() {
    // On success this overlay stays up through both requests and is removed in takePage; only the
    // branch without days removes it here.
    ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::loadingConfig());
    QPointer<OVRINGeniusProfitRankViewControllerzqv> self(this);
    OVRINGeniusNetServicezqv::ovrin_getProfitTimeWithModelClass(
        OVRINModelClass::of<OVRINProfitTimeModelzqv>(), [self](const OVRINResponseResultzqv& result) {
            if (!self)
                return;
            const auto* days = result.responseDataAs<QList<OVRINProfitTimeModelzqv>>();
            // Tests for null and for an empty list before first() is used, which needs at least
            // one element.
            if (days && !days->isEmpty()) {
                self->m_header->setDaysAgo(days->first());
                self->m_dateView->setDatas(*days);
                // Must precede the reload, or the first page would be requested for the previous
                // day while the header already names the new one.
                self->m_daysAgo = days->first().daysAgo;
                self->m_paging.reload();
                return;
            }
            // No days: the loading ends under the network-error overlay, whose button asks
            // for the days again.
            ovrin_dismissLoadingView(self->tableView());
            // The button may be pressed long after this answer, so the inner lambda checks the
            // guarded pointer again.
            ovrin_displayPageLoading(self->tableView(), OVRINPageLoadConfigzqv::netErrorConfig([self] {
                                         if (self)
                                             self->ovrin_requestDate();
                                     }));
        });
}

void OVRINGeniusProfitRankViewControllerzqv::ovrin_requestProfit() { m_paging.load(pageNo()); }

void OVRINGeniusProfitRankViewControllerzqv::takePage(const OVRINResponseResultzqv& result, unsigned page) {
    platform::TableView* table = tableView();
    // The overlay and the refresh indicators are ended before any result is examined, so the early
    // returns below cannot leave them running.
    ovrin_dismissLoadingView(table);
    ovrin_stopRefreshAndInfiniteScrolling(table);
    // Checked before success and data, so that a sign-in answer leads to the login page. The rows
    // already shown stay as they are.
    if (result.responseCode == kProfitSignInCode) {
        OVRINRouterzqv::openURLString(
            OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login")),
            nullptr);
        return;
    }
    const auto* data = result.responseDataAs<OVRINProfitRankModelzqv>();
    if (!result.isSuccess() || !data)
        return; // the ranking keeps what it shows; asked again on appear
    // The user's own row is renewed by each successful page, not just the first.
    m_current = data->u_currentUserProfitInfo;
    m_currentView->setModel(m_current);
    ovrin_enableInfiniteScrollinginging(table, result.haveNext);
    // Page 1 replaces the list and later pages extend it: 20 rows and then 5 make 25, and a new
    // page 1 with 20 brings it back to 20. Clearing only here, after the success check, keeps the
    // old rows through a failed refresh.
    if (page == 1)
        dataSourceArray().clear();
    for (const OVRINProfitRankListModelzqv& entry : data->u_profitRankingList)
        dataSourceArray().append(entry);
    table->reloadData();
    // Tests the whole list and not this answer, so an empty later page leaves the earlier rows
    // without the overlay.
    if (dataSourceArray().isEmpty())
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
    // The cast relies on ovrin_setupViews having registered this cell class under the same
    // identifier.
    auto* cell = static_cast<OVRINProfitRankCellzqv*>(table.dequeueReusableCell(OVRINProfitRankCellzqv::cellID(), path));
    // A row beyond the list returns its cell without a new model instead of reading past the end.
    if (path.row < dataSourceArray().size())
        cell->setModel(rowAt<OVRINProfitRankListModelzqv>(path.row));
    return cell;
}
