// The paging of the news and market analysis lists against the back end's articles (more
// than a page each): a page 2 that answers after a pull-down is not shown, and a page 2
// that failed is asked for again at the end of the list.

#include "discover/screens/news/OVRINHomeAnalyzeHeaderzqv.h"
#include "discover/screens/news/OVRINHomeAnalyzeViewControllerzqv.h"
#include "discover/screens/news/OVRINHomeNewsViewControllerzqv.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "tests/discover/DiscoverTestSupport.h"
#include "tests/ui/list/ListPagingChecks.h"

namespace {

// Each open helper pushes a list and describes it in the form the shared paging checks take, so
// both lists go through the same two checks.
class NewsListPaging : public discovertest::DiscoverSuite {
protected:
    void SetUp() override {
        DiscoverSuite::SetUp();
        OVRINQuotationManagerzqv::resetSharedInstance();
    }
    void TearDown() override {
        // The lists are released before the quotation manager is reset and the suite taken down.
        m_analysis.reset();
        m_news.reset();
        OVRINQuotationManagerzqv::resetSharedInstance();
        DiscoverSuite::TearDown();
    }
    // The description holds the request path, the name of the page parameter and two functions
    // that read the screen. These run anew at each call, so a check sees the table and rows of
    // that moment.
    listpaging::ShownList openNews() {
        m_news = push(std::make_shared<OVRINHomeNewsViewControllerzqv>());
        // The functions capture a plain pointer, which stays valid because the member holds the
        // controller until TearDown.
        OVRINHomeNewsViewControllerzqv* news = m_news.get();
        return {QStringLiteral("/news/list"), QStringLiteral("pageNo"), [news] { return news->tableView(); },
                [news] {
                    QStringList rows;
                    for (const OVRINNewsModelPtr& article : news->articles())
                        rows.append(QString::number(article->id));
                    return rows;
                }};
    }
    // Works as openNews does; ids are turned into text so that rows of either model can be
    // compared alike.
    listpaging::ShownList openAnalysis() {
        m_analysis = push(std::make_shared<OVRINHomeAnalyzeViewControllerzqv>());
        OVRINHomeAnalyzeViewControllerzqv* analysis = m_analysis.get();
        return {QStringLiteral("/news/analysis/list"), QStringLiteral("pageNo"), [analysis] { return analysis->tableView(); },
                [analysis] {
                    QStringList rows;
                    for (const OVRINMarketAnalyzeModelPtr& model : analysis->analyses())
                        rows.append(QString::number(model->id));
                    return rows;
                }};
    }

    std::shared_ptr<OVRINHomeNewsViewControllerzqv> m_news;
    std::shared_ptr<OVRINHomeAnalyzeViewControllerzqv> m_analysis;
};

} // namespace

TEST_F(NewsListPaging, ANewsPageTwoAnsweringAfterAPullDownIsNotShown) {
    // The list is pushed while the arguments are evaluated, so it is already open when the check
    // begins.
    listpaging::lateSecondPageIsNotShown(sandbox(), openNews());
}

TEST_F(NewsListPaging, AFailedNewsPageTwoIsAskedForAgainAtTheEndOfTheList) {
    listpaging::failedSecondPageIsAskedAgain(sandbox(), openNews());
}

TEST_F(NewsListPaging, AnAnalysisPageTwoAnsweringAfterAPullDownIsNotShown) {
    listpaging::lateSecondPageIsNotShown(sandbox(), openAnalysis());
}

TEST_F(NewsListPaging, AFailedAnalysisPageTwoIsAskedForAgainAtTheEndOfTheList) {
    listpaging::failedSecondPageIsAskedAgain(sandbox(), openAnalysis());
}
