// The Markets tab with the back end's market moving: prices change on screen as the
// ticks of the market socket arrive, in every list style, and a closed market shows as
// such. Saves a picture of each style.

#include "QuotesTestSupport.h"

#include "market/screens/quotes/OVRINMarketsViewControllerzqv.h"
#include "market/screens/quotes/OVRINQuotationViewControllerzqv.h"
#include "market/screens/quotes/OVRINSymbolListViewControllerzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleChangeCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleGridCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleLineCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListTableViewCellzqv.h"
#include "platform/ui/controller/TabBarController.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "market/bases/widgets/OVRINQuotationLineViewzqv.h"
#include "platform/ui/list/TableView.h"

using testing_support::spinUntil;

namespace {

class LiveQuotes : public quotestest::QuotesScreenSuite {
protected:
    void SetUp() override {
        quotestest::QuotesScreenSuite::SetUp();
        // USDJPY's market is closed for this test.
        sandbox().control("POST", "market/symbol", {{"code", "USDJPY"}, {"open", false}});
        OVRINQuotationSocketzqv::sharedInstance().connect();
        ASSERT_TRUE(spinUntil([] { return OVRINQuotationSocketzqv::sharedInstance().priceStream().isSubscribed(); }));
        bool done = false;
        OVRINQuotationManagerzqv::sharedInstance().ovrin_syncMarketSymbolListOnCompletionBlock(
            [&](const auto&) { done = true; });
        ASSERT_TRUE(spinUntil([&] { return done; }));
        platform::UserDefaults::standard().set(kQuotationListFirstAppearKey, true);
        root = std::make_shared<OVRINQuotationViewControllerzqv>();
        nav = std::make_shared<platform::NavigationController>(root);
        tabs = std::make_shared<platform::TabBarController>();
        tabs->setViewControllers({nav});
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        quotestest::settle();
        root->selectTab(1);
        quotestest::settle();
        forex = root->markets()->categoryPage(0);
        ASSERT_NE(forex, nullptr);
        ASSERT_TRUE(spinUntil([&] { return forex->symbols().size() == 12 && !forex->symbols().first()->ask.isEmpty(); }));
        ASSERT_TRUE(spinUntil([&] { return forex->symbols().at(2)->tradeOpen == false; }));
        quotestest::settle();
    }
    void TearDown() override {
        window->setRootViewController(nullptr);
        root.reset();
        tabs.reset();
        forex.reset();
        sandbox().control("POST", "market/symbol", {{"code", "USDJPY"}, {"open", QJsonValue()}});
        quotestest::QuotesScreenSuite::TearDown();
    }
    // Moves the market one step and waits until the first row's price on screen moved.
    template <class ShownBid>
    void tickAndWait(ShownBid shownBid) {
        const QString before = shownBid();
        const quint64 received = OVRINQuotationSocketzqv::sharedInstance().priceStream().received();
        for (int step = 0; step < 20 && shownBid() == before; ++step) {
            sandbox().control("POST", "market/step", {{"count", 1}});
            ASSERT_TRUE(spinUntil([&] {
                return OVRINQuotationSocketzqv::sharedInstance().priceStream().received() >= received + 30;
            }));
        }
        EXPECT_NE(shownBid(), before);
        // Rows are drawn once per turn of the event loop: a tick still arriving is shown
        // on the next turn.
        EXPECT_TRUE(spinUntil([&] { return shownBid() == forex->symbols().first()->bid; }))
            << shownBid().toStdString() << " shown, " << forex->symbols().first()->bid.toStdString() << " held";
    }
    platform::TableViewCell* row(int index) const {
        return forex->tableView()->cellForRow(platform::IndexPath(0, index));
    }

    std::shared_ptr<OVRINQuotationViewControllerzqv> root;
    std::shared_ptr<platform::TabBarController> tabs;
    std::shared_ptr<OVRINSymbolListViewControllerzqv> forex;
};

} // namespace

TEST_F(LiveQuotes, PricesMoveOnScreenInEveryStyleAndAClosedMarketShowsAsClosed) {
    // Default rows: the moving boxes take the colour of their move; the closed one is grey.
    auto* eur = qobject_cast<OVRINSymbolListTableViewCellzqv*>(row(0));
    ASSERT_NE(eur, nullptr);
    tickAndWait([&] { return eur->bidLabel()->text(); });
    const OVRINSymbolModelPtr model = forex->symbols().first();
    EXPECT_EQ(eur->bidLabel()->backgroundColor(), OVRINQuotationUtilzqv::colorWithRise(model->bidRiseType));
    auto* jpy = qobject_cast<OVRINSymbolListTableViewCellzqv*>(row(2));
    ASSERT_NE(jpy, nullptr);
    EXPECT_FALSE(jpy->closedImageView()->isHidden());
    EXPECT_EQ(jpy->bidLabel()->backgroundColor(), colorWithHexString("BEBEBE"));
    EXPECT_TRUE(jpy->lineView()->isHidden());
    render("quotes-live-default.png");

    // Change rows flash as the bid moves.
    platform::Animations::setEnabled(true);
    quotestest::CleanQuoteState::setListStyle(QuoteListStyle::Change);
    quotestest::settle();
    auto* change = qobject_cast<OVRINSymbolListStyleChangeCellzqv*>(row(0));
    ASSERT_NE(change, nullptr);
    tickAndWait([&] { return change->bidLabel()->text(); });
    EXPECT_GT(change->riseGradient()->alpha() + change->fallGradient()->alpha(), 0.2);
    render("quotes-live-change.png");
    platform::Animations::setEnabled(false);

    quotestest::CleanQuoteState::setListStyle(QuoteListStyle::Grid);
    quotestest::settle();
    auto* grid = qobject_cast<OVRINSymbolListStyleGridCellzqv*>(row(0));
    ASSERT_NE(grid, nullptr);
    tickAndWait([&] { return grid->view0()->offsetLabel()->text(); });
    EXPECT_FALSE(grid->view2()->closedImageView()->isHidden()); // USDJPY, third tile
    EXPECT_TRUE(grid->view2()->chgLabel()->isHidden());
    render("quotes-live-grid.png");

    quotestest::CleanQuoteState::setListStyle(QuoteListStyle::Trends);
    quotestest::settle();
    auto* trends = qobject_cast<OVRINSymbolListStyleLineCellzqv*>(row(0));
    ASSERT_NE(trends, nullptr);
    tickAndWait([&] { return trends->bidLabel()->text().section('\n', 1); });
    EXPECT_TRUE(trends->chgLabel()->text().endsWith('%'));
    render("quotes-live-trends.png");
}
