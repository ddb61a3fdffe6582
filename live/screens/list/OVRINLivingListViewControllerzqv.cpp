/*
 * Runs one table that lists either broadcasts or playbacks, chosen by isBroadcast. Rows arrive in
 * two ways: handed over through setBroadcasts and setFirstPlaybackPage, or requested through
 * m_paging, whose answers end in showAnswer. Both ways fill the same two lists, which the table
 * callbacks read by row. A pull down, a subscription made from a row and the notification about a
 * changed subscription all lead to refreshFromFirstPage.
 */
#include "live/screens/list/OVRINLivingListViewControllerzqv.h"

#include "live/screens/list/OVRINHomeLivingCollectionCellzqv.h"
#include "live/screens/list/OVRINLivingListCellzqv.h"
#include "live/core/manager/OVRINLivingManagerzqv.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"

OVRINLivingListViewControllerzqv::OVRINLivingListViewControllerzqv()
    : m_paging(*this, kit::PagedList::Options{
                          .requestPage =
                              [this](unsigned page, kit::PagedList::Answer answer) {
                                  // isBroadcast is read when a request starts, not when the
                                  // controller is built, so it can be set after construction. The
                                  // broadcast request takes no page number; only playbacks are
                                  // fetched by page.
                                  if (isBroadcast)
                                      OVRINLivingNetServicezqv::ovrin_broadcastWithModelClass<OVRINLivingBroadcastModelPtr>(
                                          std::move(answer));
                                  else
                                      OVRINLivingNetServicezqv::ovrin_playbackListWithModelClass<
                                          OVRINLivingPlaybackModelPtr>(page, kPageSize, QString(), std::move(answer));
                              },
                          .waiting = kit::PagedList::Waiting::Nothing,
                          .show = [this](unsigned page, const OVRINResponseResultzqv& result) { showAnswer(page, result); },
                      }) {}

OVRINLivingListViewControllerzqv::~OVRINLivingListViewControllerzqv() {
    // The observer's closure holds a bare this, so it must be gone before the object is.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void OVRINLivingListViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    // Registers the row class, which has to happen before the reload below for cellForRow to get
    // cells of that class.
    ovrin_setupViews();
    // The rows the pager handed over before the view loaded were asked for while the base
    // made the table, before the row class was known to it.
    tableView()->reloadData();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kLivingSubscribeStatedChangedNotification, [this](const platform::Notification&) { refreshFromFirstPage(); });
}

void OVRINLivingListViewControllerzqv::ovrin_setupViews() {
    platform::TableView* table = tableView();
    table->setRowHeight(OVRINLivingListCellzqv::rowHeight());
    ovrin_registeCellWithClass<OVRINLivingListCellzqv>(table);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] { refreshFromFirstPage(); }));
    // Only the full playback list grows by scrolling. Broadcasts come as a single list, and
    // firstPageOnly stops after one page.
    if (!isBroadcast && !firstPageOnly)
        ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(this, [this] { loadMore(); }));
}

void OVRINLivingListViewControllerzqv::refreshFromFirstPage() { m_paging.reload(); }

void OVRINLivingListViewControllerzqv::loadMore() {
    // Mirrors the condition for installing the scrolling handler, so a direct call is ignored in
    // the same cases.
    if (firstPageOnly || isBroadcast)
        return;
    m_paging.loadMore();
}

void OVRINLivingListViewControllerzqv::setBroadcasts(const QList<OVRINLivingBroadcastModelPtr>& list) {
    // The paging is told that page one is present only if this kind of list is the one on show;
    // the records are stored either way.
    if (isBroadcast)
        m_paging.shownFirstPage();
    m_broadcasts = list;
    // Before the view loads the list is only kept, and the reload in viewDidLoad shows it.
    if (isViewLoaded())
        tableView()->reloadData();
}

void OVRINLivingListViewControllerzqv::setFirstPlaybackPage(const QList<OVRINLivingPlaybackModelPtr>& list,
                                                            bool haveNext) {
    m_playbacks = list;
    if (!isBroadcast)
        m_paging.shownFirstPage();
    if (!isViewLoaded())
        return;
    ovrin_enableInfiniteScrollinginging(tableView(), haveNext);
    tableView()->reloadData();
}

// Broadcasts have no further pages, so their request is pinned to page 1 whatever pageNo()
// returns.
void OVRINLivingListViewControllerzqv::ovrin_request() { m_paging.load(isBroadcast ? 1 : pageNo()); }

void OVRINLivingListViewControllerzqv::showAnswer(unsigned page, const OVRINResponseResultzqv& result) {
    platform::TableView* table = tableView();
    // The indicators are stopped before the result is checked, so a failed load ends them as well.
    // Without a table the records are still stored and only the view work is skipped.
    if (table)
        ovrin_stopRefreshAndInfiniteScrolling(table);
    // A failed load leaves the rows as they are.
    if (!result.isSuccess())
        return; // a failed load leaves the rows as they are
    if (isBroadcast) {
        const auto* list = result.responseDataAs<QList<OVRINLivingBroadcastModelPtr>>();
        // A successful answer without a list of the expected type counts as empty and clears the
        // rows.
        m_broadcasts = list ? *list : QList<OVRINLivingBroadcastModelPtr>();
    } else {
        const auto* list = result.responseDataAs<QList<OVRINLivingPlaybackModelPtr>>();
        const QList<OVRINLivingPlaybackModelPtr> rows = list ? *list : QList<OVRINLivingPlaybackModelPtr>();
        // Page 1 replaces the rows and later pages are added at the end. With firstPageOnly, page
        // 1 is also cut to kPageSize rows, should the answer hold more.
        if (page == 1)
            m_playbacks = firstPageOnly ? rows.mid(0, kPageSize) : rows;
        else
            m_playbacks.append(rows);
        if (table && !firstPageOnly)
            ovrin_enableInfiniteScrollinginging(table, result.haveNext);
    }
    if (table)
        table->reloadData();
}

void OVRINLivingListViewControllerzqv::ovrin_subscribeRequestWithId(qint64 columnId, bool flag) {
    // The row's button is not switched here; it takes its new state from the records that the
    // reload brings.
    OVRINLivingManagerzqv::subscribeWithId(columnId, flag, platform::guarded(this, [this] { refreshFromFirstPage(); }));
}

int OVRINLivingListViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINLivingListViewControllerzqv::numberOfRows(platform::TableView&, int) { return recordCount(); }

double OVRINLivingListViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINLivingListCellzqv::rowHeight();
}

platform::TableViewCell* OVRINLivingListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                      const platform::IndexPath& path) {
    platform::TableViewCell* dequeued = table.dequeueReusableCell(cellID<OVRINLivingListCellzqv>(), path);
    auto* cell = qobject_cast<OVRINLivingListCellzqv*>(dequeued);
    if (!cell)
        return dequeued; // asked before the row class was registered; reloaded once it is
    const int row = path.row;
    qint64 columnId = 0;
    // The row is checked against the list currently on show, so an index past its end never reads
    // from it.
    if (isBroadcast && row < m_broadcasts.size()) {
        cell->setBroadcast(m_broadcasts.at(row));
        columnId = m_broadcasts.at(row)->columnId;
    } else if (!isBroadcast && row < m_playbacks.size()) {
        cell->setPlayback(m_playbacks.at(row));
        columnId = m_playbacks.at(row)->columnId;
    }
    // Set on each call, because a reused cell still carries the block of the row it showed before.
    // The id is captured by value rather than the row number, so a tap stays tied to the record
    // shown even if the lists have changed since.
    cell->subscirbeBlock = platform::guarded(this, [this, columnId](bool flag) { ovrin_subscribeRequestWithId(columnId, flag); });
    return cell;
}

void OVRINLivingListViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    const int row = path.row;
    // Opening a room uses the record's id, while subscribing uses its columnId; the two are not
    // interchangeable.
    if (isBroadcast && row < m_broadcasts.size())
        OVRINLivingManagerzqv::jumpToLivePageWithStatus(m_broadcasts.at(row)->status,
                                                        QString::number(m_broadcasts.at(row)->id));
    else if (!isBroadcast && row < m_playbacks.size())
        OVRINLivingManagerzqv::jumpToLivePageWithStatus(m_playbacks.at(row)->status,
                                                        QString::number(m_playbacks.at(row)->id));
}
