// The paging of the playbacks page against the back end's recordings (more than a page):
// a page 2 that answers after a pull-down is not shown, and a page 2 that failed is asked
// for again at the end of the list.

#include "live/screens/list/OVRINLivingListViewControllerzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "tests/live/LiveScreenSupport.h"
#include "tests/ui/list/ListPagingChecks.h"

namespace {

class LivePlaybacksPaging : public livetest::LiveScreenSuite {
protected:
    void TearDown() override {
        m_playbacks.reset();
        LiveScreenSuite::TearDown();
    }
    // The playbacks page on its own, its first page loaded as a pull-down loads it.
    listpaging::ShownList openPlaybacks() {
        m_playbacks = std::make_shared<OVRINLivingListViewControllerzqv>();
        nav->pushViewController(m_playbacks, false);
        settle();
        ovrin_startPullDownRefresh(m_playbacks->tableView());
        OVRINLivingListViewControllerzqv* list = m_playbacks.get();
        return {QStringLiteral("/live/playbackList"), QStringLiteral("pageNo"), [list] { return list->tableView(); },
                [list] {
                    QStringList rows;
                    for (const OVRINLivingPlaybackModelPtr& playback : list->playbacks())
                        rows.append(QString::number(playback->id));
                    return rows;
                }};
    }

    std::shared_ptr<OVRINLivingListViewControllerzqv> m_playbacks;
};

} // namespace

TEST_F(LivePlaybacksPaging, APageTwoAnsweringAfterAPullDownIsNotShown) {
    listpaging::lateSecondPageIsNotShown(sandbox(), openPlaybacks());
}

TEST_F(LivePlaybacksPaging, AFailedPageTwoIsAskedForAgainAtTheEndOfTheList) {
    listpaging::failedSecondPageIsAskedAgain(sandbox(), openPlaybacks());
}
