#pragma once

// One list page under the live page's tab strip: the announced broadcasts
// (isBroadcast) or the recordings of past broadcasts, 20 a page, with pull-down refresh
// (and load-more for the recordings), subscriptions from the rows, and a tap that opens
// the record in its room. The live page fills it too, with its own first page. Its loads
// go through the kit's paging: an answer counts only while it is the one last asked for,
// and a failed later page is asked for again by the next load.

#include "live/core/model/OVRINLivingBroadcastModelzqv.h"
#include "live/core/model/OVRINLivingPlaybackModelzqv.h"
#include "ui/list/PagedList.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

class OVRINLivingListViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    static constexpr qint64 kPageSize = 20;

    OVRINLivingListViewControllerzqv();
    ~OVRINLivingListViewControllerzqv() override;

    bool isBroadcast = false;
    // The recordings of the first page only (the playback room's list): no load-more.
    bool firstPageOnly = false;

    // The records shown.
    const QList<OVRINLivingBroadcastModelPtr>& broadcasts() const { return m_broadcasts; }
    const QList<OVRINLivingPlaybackModelPtr>& playbacks() const { return m_playbacks; }
    // The previews from elsewhere (the live page's refresh); a load of the page's own still
    // on its way is no longer shown.
    void setBroadcasts(const QList<OVRINLivingBroadcastModelPtr>& list);
    // A first page of recordings from elsewhere (the live page's refresh): the page counter
    // starts again from it, so load-more asks for page 2 next; a load of the page's own
    // still on its way is no longer shown.
    void setFirstPlaybackPage(const QList<OVRINLivingPlaybackModelPtr>& list, bool haveNext);
    int recordCount() const { return int(isBroadcast ? m_broadcasts.size() : m_playbacks.size()); }

    // Asks for the page last asked for again (the previews are one list).
    void ovrin_request();
    void ovrin_subscribeRequestWithId(qint64 columnId, bool flag);
    // Pull-down and the subscription notification: page 1 again.
    void refreshFromFirstPage();
    void loadMore();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();
    // An answer of the page's own loads.
    void showAnswer(unsigned page, const OVRINResponseResultzqv& result);

    QList<OVRINLivingBroadcastModelPtr> m_broadcasts;
    QList<OVRINLivingPlaybackModelPtr> m_playbacks;
    kit::PagedList m_paging;
};
