// The paging of the recent deals page against the back end's deals (more than a page): a
// page 2 that answers after a pull-down is not shown, and a page 2 that failed is asked
// for again at the end of the list.

#include "home/screens/page/OVRINHomeTranscationViewControllerzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "tests/genius/GeniusTestSupport.h"
#include "tests/ui/list/ListPagingChecks.h"

namespace {

class HomeDealsPaging : public geniustest::GeniusScreenSuite {
protected:
    void TearDown() override {
        m_deals.reset();
        GeniusScreenSuite::TearDown();
    }
    listpaging::ShownList openDeals() {
        m_deals = std::make_shared<OVRINHomeTranscationViewControllerzqv>();
        nav->pushViewController(m_deals, false);
        settleScreens();
        OVRINHomeTranscationViewControllerzqv* deals = m_deals.get();
        return {QStringLiteral("/front/common/profitPost"), QStringLiteral("pageNo"), [deals] { return deals->tableView(); },
                [deals] {
                    QStringList rows;
                    for (int row = 0; row < int(deals->dataSourceArray().size()); ++row) {
                        const OVRINProfitPostModelzqv post = deals->postAt(row);
                        rows.append(post.nickname + u'|' + post.symbol + u'|' + post.closeTime + u'|' + post.profit);
                    }
                    return rows;
                }};
    }

    std::shared_ptr<OVRINHomeTranscationViewControllerzqv> m_deals;
};

} // namespace

TEST_F(HomeDealsPaging, APageTwoAnsweringAfterAPullDownIsNotShown) {
    listpaging::lateSecondPageIsNotShown(sandbox(), openDeals());
}

TEST_F(HomeDealsPaging, AFailedPageTwoIsAskedForAgainAtTheEndOfTheList) {
    listpaging::failedSecondPageIsAskedAgain(sandbox(), openDeals());
}
