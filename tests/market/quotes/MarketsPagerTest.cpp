// The Markets page: one list page per category of the quotation manager, built once,
// and the selection of the stock category.

#include "QuotesTestSupport.h"
#include "market/core/manager/MarketCaches.h"

#include "market/screens/quotes/OVRINMarketsViewControllerzqv.h"
#include "market/screens/quotes/OVRINSymbolListViewControllerzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListTableViewCellzqv.h"
#include "platform/ui/list/TableView.h"
#include "tests/support/TestClock.h"
#include "ui/pager/CategoryTitleView.h"
#include "ui/pager/PagerView.h"
#include "ui/state/UIView+PageLoad.h"

using testing_support::spinUntil;

namespace {

const QStringList kCategories{"FOREX", "METAL", "ENERGY", "INDEX", "SHARE", "CRYPTO"};

class MarketsPager : public quotestest::QuotesScreenSuite {
protected:
    static OVRINQuotationManagerzqv& manager() { return OVRINQuotationManagerzqv::sharedInstance(); }
    static bool categoriesLoaded() {
        bool done = false;
        manager().ovrin_syncMarketSymbolListOnCompletionBlock([&](const auto&) { done = true; });
        return spinUntil([&] { return done; }) && !manager().categorySymbolList().isEmpty();
    }
    // The manager's list as cached from an earlier run: only these categories.
    static void cacheCategories(const QStringList& codes) {
        QList<OVRINCategorySymbolModelzqv> list;
        for (const QString& code : codes) {
            OVRINCategorySymbolModelzqv category;
            category.categoryCode = code;
            category.categoryName = code.toLower();
            list.append(category);
        }
        OVRINCacheManager::sharedManager().set(kMarketsCategoryListCache, list);
    }
    std::shared_ptr<OVRINMarketsViewControllerzqv> open() {
        auto page = std::make_shared<OVRINMarketsViewControllerzqv>();
        show(page);
        return page;
    }
    static int selected(const OVRINMarketsViewControllerzqv& page) {
        return page.categoryView() ? page.categoryView()->selectedIndex() : -1;
    }
    static int shownPage(const OVRINMarketsViewControllerzqv& page) {
        const platform::ScrollView* pages = page.pager()->listContainerScrollView();
        return pages->width() > 0 ? qRound(pages->contentOffset().x() / pages->width()) : -1;
    }
};

} // namespace

TEST_F(MarketsPager, KnownCategoriesBecomePagesAtOnceInTheManagersOrder) {
    ASSERT_TRUE(categoriesLoaded());
    auto page = open();
    EXPECT_EQ(page->categoryCodes(), kCategories);
    EXPECT_EQ(page->titleArray, (QStringList{"Forex", "Metals", "Energy", "Indices", "Stocks", "Crypto"}));
    EXPECT_EQ(page->categoryView()->titles(), page->titleArray);
    EXPECT_EQ(selected(*page), 0);
    EXPECT_EQ(ovrin_attachedPageLoadView(page->view()), nullptr);
    ASSERT_NE(page->categoryPage(4), nullptr);
    EXPECT_EQ(page->categoryPage(4)->categoryCode(), "SHARE");
    EXPECT_TRUE(page->categoryPage(4)->isShare());
    EXPECT_FALSE(page->categoryPage(0)->isShare());
    // The bar is pinned on a band 10 points taller than it, and shows no hairline.
    EXPECT_EQ(page->heightForPinSectionHeaderInPagerView(*page->pager()), 50);
    EXPECT_TRUE(page->line()->isHidden());
    ASSERT_TRUE(spinUntil([&] { return page->categoryPage(0)->symbols().size() == 12; }));
    render("quotes-markets-pager.png");
}

TEST_F(MarketsPager, WithoutCategoriesItLoadsThemAndTriesAgainOnTheNextAppearance) {
    sandbox().addHttpFault({{"action", "status"}, {"path", "/symbol/category/list"}, {"status", 503}, {"count", 1}});
    auto page = open();
    ASSERT_TRUE(spinUntil([] { return sandbox().control("GET", "faults").toArray().isEmpty(); }));
    ASSERT_TRUE(spinUntil([&] { return ovrin_attachedPageLoadView(page->view()) == nullptr; }));
    EXPECT_TRUE(page->titleArray.isEmpty());

    // Shown again with the back end answering: the categories come.
    page->listDidAppear();
    EXPECT_NE(ovrin_attachedPageLoadView(page->view()), nullptr);
    ASSERT_TRUE(spinUntil([&] { return page->categoryCodes() == kCategories; }));
    EXPECT_EQ(ovrin_attachedPageLoadView(page->view()), nullptr);
    EXPECT_EQ(page->categoryView()->titles().size(), 6);
    EXPECT_EQ(page->pager()->validListDict().size(), 1);
}

TEST_F(MarketsPager, TheStockCategoryAskedForBeforeTheCategoriesIsSelectedWhenTheyCome) {
    auto page = std::make_shared<OVRINMarketsViewControllerzqv>();
    page->selectShare();
    EXPECT_TRUE(page->shouldSelectShare());
    show(page);
    ASSERT_TRUE(spinUntil([&] { return selected(*page) == 4; }));
    EXPECT_FALSE(page->shouldSelectShare());
    quotestest::settle();
    EXPECT_EQ(shownPage(*page), 4);
}

TEST_F(MarketsPager, TheStockCategoryIsLookedUpInTheCategoriesThePagesWereBuiltFrom) {
    cacheCategories({"FOREX", "SHARE"});
    OVRINCacheManager::sharedManager().dropHeldValues();
    manager().config(); // the cached list now, the server's six a moment later
    ASSERT_EQ(manager().categorySymbolList().size(), 2);
    auto page = open();
    EXPECT_EQ(page->categoryCodes(), (QStringList{"FOREX", "SHARE"}));
    ASSERT_TRUE(spinUntil([] { return manager().categorySymbolList().size() == 6; }));

    page->selectShare();
    quotestest::settle();
    EXPECT_EQ(selected(*page), 1);
    EXPECT_EQ(shownPage(*page), 1);
    EXPECT_EQ(page->categoryCodes(), (QStringList{"FOREX", "SHARE"})); // the pages stay as built
}

TEST_F(MarketsPager, WithoutAStockCategoryNothingChangesAndASelectionBeyondTheTitlesGivesUp) {
    testing_support::TestClock clock;
    sandbox().addHttpFault({{"action", "status"}, {"path", "/symbol/category/list"}, {"status", 503}});
    cacheCategories({"FOREX", "METAL"});
    OVRINCacheManager::sharedManager().dropHeldValues();
    manager().config();
    auto page = open();
    page->selectTab(1);
    page->selectShare();
    EXPECT_EQ(selected(*page), 1);

    // An index beyond the titles is tried every half second for a while, then dropped.
    page->selectTab(5);
    EXPECT_EQ(clock.pending(), 1u);
    clock.advance(500);
    EXPECT_EQ(clock.pending(), 1u);
    for (int i = 0; i < 40 && clock.pending() > 0; ++i)
        clock.advance(500);
    EXPECT_EQ(clock.pending(), 0u);
    EXPECT_EQ(selected(*page), 1);

    // A newer selection takes over from one still waiting.
    page->selectTab(7);
    page->selectTab(0);
    EXPECT_EQ(selected(*page), 0);
    clock.advance(500);
    EXPECT_EQ(clock.pending(), 0u);
}

TEST_F(MarketsPager, OnlyTheCategoryInSightRedrawsItsTicksAndOneComingIntoSightShowsThemAll) {
    ASSERT_TRUE(categoriesLoaded());
    auto page = open();
    page->selectTab(1);
    quotestest::settle();
    std::shared_ptr<OVRINSymbolListViewControllerzqv> metals = page->categoryPage(1);
    // Loaded and its prices synced (the sync writes the cache).
    ASSERT_TRUE(spinUntil([&] {
        OVRINCacheManager::sharedManager().dropHeldValues();
        const auto cached = OVRINCacheManager::sharedManager().get(kMarketsSymbolListCache)->cacheForKey("METAL");
        return metals->symbols().size() == 3 && cached && cached->size() == 3;
    }));
    page->selectTab(0);
    quotestest::settle();
    EXPECT_FALSE(metals->isVisable());
    std::shared_ptr<OVRINSymbolListViewControllerzqv> forex = page->categoryPage(0);
    EXPECT_TRUE(forex->isVisable());

    auto shownBid = [](OVRINSymbolListViewControllerzqv& list) {
        auto* row = qobject_cast<OVRINSymbolListTableViewCellzqv*>(list.tableView()->cellForRow(platform::IndexPath(0, 0)));
        return row ? row->bidLabel()->text() : QString();
    };
    const QString before = shownBid(*metals);
    OVRINLatestQuotationModelzqv tick;
    tick.s = "XAUUSD";
    tick.a = "2100.55";
    tick.b = "2100.25";
    tick.t = 1767600009000;
    metals->ovrin_socket_onReceivedLatestQuotation(tick);
    quotestest::settle();
    EXPECT_EQ(metals->symbols().first()->bid, "2100.25"); // applied
    EXPECT_EQ(shownBid(*metals), before);                  // not drawn out of sight

    page->selectTab(1);
    EXPECT_TRUE(metals->isVisable());
    EXPECT_EQ(shownBid(*metals), "2100.25"); // drawn afresh at once
    // Then its prices are synced from the back end.
    ASSERT_TRUE(spinUntil([&] { return metals->symbols().first()->bid != "2100.25"; }));
    quotestest::settle();
    const QString synced = shownBid(*metals);
    EXPECT_EQ(synced, metals->symbols().first()->bid);

    // The whole Markets page out of sight: its categories draw nothing either.
    page->setPageInSight(false);
    EXPECT_FALSE(metals->isVisable());
    tick.b = "2101.25";
    metals->ovrin_socket_onReceivedLatestQuotation(tick);
    quotestest::settle();
    EXPECT_EQ(shownBid(*metals), synced);
    page->setPageInSight(true);
    EXPECT_EQ(shownBid(*metals), "2101.25");
}
