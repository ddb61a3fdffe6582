#include "live/screens/list/OVRINLivingListViewControllerzqv.h"

#include "live/screens/list/OVRINHomeLivingCollectionCellzqv.h"
#include "live/screens/list/OVRINLivingListCellzqv.h"
#include "live/core/manager/OVRINLivingManagerzqv.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"

OVRINLivingListViewControllerzqv::OVRINLivingListViewControllerzqv() = default;

OVRINLivingListViewControllerzqv::~OVRINLivingListViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void OVRINLivingListViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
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
    if (!isBroadcast && !firstPageOnly)
        ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(this, [this] { loadMore(); }));
}

void OVRINLivingListViewControllerzqv::refreshFromFirstPage() {
    pageNo = 1;
    ovrin_request();
}

void OVRINLivingListViewControllerzqv::loadMore() {
    if (firstPageOnly)
        return;
    ++pageNo;
    ovrin_request();
}

void OVRINLivingListViewControllerzqv::setBroadcasts(const QList<OVRINLivingBroadcastModelPtr>& list) {
    m_broadcasts = list;
    if (isViewLoaded())
        tableView()->reloadData();
}

void OVRINLivingListViewControllerzqv::setFirstPlaybackPage(const QList<OVRINLivingPlaybackModelPtr>& list,
                                                            bool haveNext) {
    m_playbacks = list;
    pageNo = 1;
    if (!isViewLoaded())
        return;
    ovrin_enableInfiniteScrollinginging(tableView(), haveNext);
    tableView()->reloadData();
}

void OVRINLivingListViewControllerzqv::ovrin_request() {
    if (isBroadcast)
        ovrin_requestBroadcastList();
    else
        ovrin_requestPlaybackList();
}

void OVRINLivingListViewControllerzqv::ovrin_requestBroadcastList() {
    OVRINLivingNetServicezqv::ovrin_broadcastWithModelClass<OVRINLivingBroadcastModelPtr>(
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            ovrin_stopRefreshAndInfiniteScrolling(tableView());
            if (!result.isSuccess())
                return;
            const auto* list = result.responseDataAs<QList<OVRINLivingBroadcastModelPtr>>();
            m_broadcasts = list ? *list : QList<OVRINLivingBroadcastModelPtr>();
            tableView()->reloadData();
        }));
}

void OVRINLivingListViewControllerzqv::ovrin_requestPlaybackList() {
    const qint64 requested = pageNo;
    OVRINLivingNetServicezqv::ovrin_playbackListWithModelClass<OVRINLivingPlaybackModelPtr>(
        requested, kPageSize, QString(), platform::guarded(this, [this, requested](const OVRINResponseResultzqv& result) {
            ovrin_stopRefreshAndInfiniteScrolling(tableView());
            if (!result.isSuccess())
                return;
            const auto* list = result.responseDataAs<QList<OVRINLivingPlaybackModelPtr>>();
            const QList<OVRINLivingPlaybackModelPtr> page = list ? *list : QList<OVRINLivingPlaybackModelPtr>();
            if (requested == 1)
                m_playbacks = firstPageOnly ? page.mid(0, kPageSize) : page;
            else
                m_playbacks.append(page);
            if (!firstPageOnly)
                ovrin_enableInfiniteScrollinginging(tableView(), result.haveNext);
            tableView()->reloadData();
        }));
}

void OVRINLivingListViewControllerzqv::ovrin_subscribeRequestWithId(qint64 columnId, bool flag) {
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
    if (isBroadcast && row < m_broadcasts.size()) {
        cell->setBroadcast(m_broadcasts.at(row));
        columnId = m_broadcasts.at(row)->columnId;
    } else if (!isBroadcast && row < m_playbacks.size()) {
        cell->setPlayback(m_playbacks.at(row));
        columnId = m_playbacks.at(row)->columnId;
    }
    cell->subscirbeBlock = platform::guarded(this, [this, columnId](bool flag) { ovrin_subscribeRequestWithId(columnId, flag); });
    return cell;
}

void OVRINLivingListViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    const int row = path.row;
    if (isBroadcast && row < m_broadcasts.size())
        OVRINLivingManagerzqv::jumpToLivePageWithStatus(m_broadcasts.at(row)->status,
                                                        QString::number(m_broadcasts.at(row)->id));
    else if (!isBroadcast && row < m_playbacks.size())
        OVRINLivingManagerzqv::jumpToLivePageWithStatus(m_playbacks.at(row)->status,
                                                        QString::number(m_playbacks.at(row)->id));
}
