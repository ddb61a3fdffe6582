// The paging of the recent deals page against the back end's deals (more than a page): a
// page 2 that answers after a pull-down is not shown, and a page 2 that failed is asked
// for again at the end of the list.

#include "home/screens/page/OVRINHomeTranscationViewControllerzqv.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/NavigationController.h"
#include "tests/genius/GeniusTestSupport.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/view/Label.h"

#include <QImage>
#include <QScreen>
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

// Standalone, the deals page draws its own bar over its header: the status bar shows above
// it in the light style, and the header's title lies below the bar, whole.
TEST_F(HomeDealsPaging, TheStandalonePageShowsItsStatusBarAndItsTitleBelowItsBar) {
    openDeals();
    waitFor([&] { return !m_deals->dataSourceArray().isEmpty(); }, "the deals");
    render(QStringLiteral("home_deals_page.png"));
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_EQ(window->statusBarStyle(), platform::StatusBarStyle::LightContent);
    EXPECT_FALSE(window->isStatusBarHidden());
    auto* bar = m_deals->view()->findChild<QWidget*>(QStringLiteral("dealsBar"));
    auto* title = m_deals->view()->findChild<platform::Label*>(QStringLiteral("dealsHeaderTitle"));
    ASSERT_TRUE(bar && title);
    const QRect titleFrame(title->mapTo(window.get(), QPoint(0, 0)), title->size());
    const QRect barFrame(bar->mapTo(window.get(), QPoint(0, 0)), bar->size());
    EXPECT_GE(titleFrame.top(), barFrame.bottom()) << "the title lies under the bar";
    EXPECT_FALSE(title->isTruncated());

    // Scrolled up, the bar turns white and the status bar's text dark above it.
    m_deals->tableView()->setContentOffset(QPointF(0, 400));
    settle();
    EXPECT_EQ(window->statusBarStyle(), platform::StatusBarStyle::Default);
    m_deals->tableView()->setContentOffset(QPointF(0, 0));
    settle();
    EXPECT_EQ(window->statusBarStyle(), platform::StatusBarStyle::LightContent);
}

// Pushed from Home as the app pushes it (animated, the bar sliding away meanwhile), the page
// shows on screen from the window's top: its own bar, faded out at the top of the list,
// leaves the dark header, the white back arrow and the title in sight.
TEST_F(HomeDealsPaging, OnScreenThePageShowsItsHeaderBackAndTitleFromTheTop) {
    m_deals = std::make_shared<OVRINHomeTranscationViewControllerzqv>();
    platform::Animations::setEnabled(true);
    nav->pushViewController(m_deals, true);
    waitFor([&] { return !nav->isTransitioning() && nav->topViewController() == m_deals.get(); }, "the push");
    platform::Animations::setEnabled(false);
    waitFor([&] { return !m_deals->dataSourceArray().isEmpty(); }, "the deals");
    render(QStringLiteral("home_deals_page_pushed.png"));
    auto* header = m_deals->view()->findChild<platform::View*>(QStringLiteral("dealsHeader"));
    auto* back = m_deals->view()->findChild<QWidget*>(QStringLiteral("dealsBack"));
    ASSERT_TRUE(header && back);
    EXPECT_EQ(header->mapTo(window.get(), QPoint(0, 0)).y(), 0) << "the header starts at the window's top";
    window->repaint();
    // What the window shows on the screen, not a picture of its views.
    const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
    const double ratio = double(shown.width()) / window->width();
    const QRect backFrame(back->mapTo(window.get(), QPoint(0, 0)), back->size());
    EXPECT_EQ(shown.pixelColor(QPoint(backFrame.left() + 2, backFrame.top() + 2) * ratio), header->backgroundColor())
        << "the header's colour shows around the back arrow";
    int light = 0;
    for (int x = backFrame.left(); x < backFrame.right(); ++x)
        for (int y = backFrame.top(); y < backFrame.bottom(); ++y)
            light += shown.pixelColor(QPoint(x, y) * ratio).lightness() > 200 ? 1 : 0;
    EXPECT_GT(light, 0) << "the white back arrow shows";
}
