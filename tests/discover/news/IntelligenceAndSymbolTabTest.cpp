// The trade intelligence page of the Markets tab and the analysis tab of the symbol page,
// against the local back end.

#include "discover/screens/news/OVRINHomeAnalyzeSubscribeAlertzqv.h"
#include "discover/screens/news/OVRINHomeAnalyzeViewControllerzqv.h"
#include "discover/screens/news/OVRINIntelligenceListCell.h"
#include "discover/screens/news/OVRINIntelligenceViewController.h"
#include "discover/screens/news/OVRINNewsRegistration.h"
#include "discover/core/articles/OVRINIntelligenceNetServicezqv.h"
#include "home/core/service/OVRINHotTradeSymbolModel.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/screens/quotes/OVRINQuotationViewControllerzqv.h"
#include "market/screens/quotes/OVRINQuotesRegistration.h"
#include "platform/core/UserDefaults.h"
#include "market/bases/widgets/OVRINBidAskChooseProgressViewzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailPagerControllerzqv.h"
#include "market/screens/views/OVRINMarketRegistration.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/StarRatingView.h"
#include "tests/discover/DiscoverTestSupport.h"
#include "tests/trade/order/OrderTestSupport.h"
#include "ui/pager/PagerView.h"
#include "ui/state/UIView+PageLoad.h"

namespace {

using discovertest::DiscoverSuite;

// The shared quotation manager is reset before and after each test, so that quotes received in one
// test are not what the next one starts from.
class Intelligence : public DiscoverSuite {
protected:
    void SetUp() override {
        DiscoverSuite::SetUp();
        OVRINQuotationManagerzqv::resetSharedInstance();
    }
    void TearDown() override {
        // The fixture lets go of the page first, while the quotation manager and the suite it was
        // built on are still in place.
        page.reset();
        OVRINQuotationManagerzqv::resetSharedInstance();
        DiscoverSuite::TearDown();
    }
    std::shared_ptr<OVRINIntelligenceViewController> page;
};

} // namespace

TEST_F(Intelligence, EachCategoryListsItsHottestSymbolsWithRanksLivePricesAndTheCrowdsSplit) {
    page = push(std::make_shared<OVRINIntelligenceViewController>());
    // The titles alone are not enough: the first list page is dereferenced right below, so the
    // wait covers it too.
    waitFor([this] { return page->titleArray.size() > 1 && page->listPage(0); });
    auto list = page->listPage(0);
    list->loadViewIfNeeded();
    // Four rows are the least this test can work with: the last check on the cells needs a row
    // after the three that carry a rank badge.
    waitFor([&] { return list->rows().size() >= 4; });
    ASSERT_GE(list->rows().size(), 4);
    const QJsonObject request = paramsOf(firstRequestTo("/market/tradeIntelligence"));
    EXPECT_EQ(request.value("openTradeSentiment").toString(), "1");
    EXPECT_EQ(request.value("pageSize").toString(), "20");
    EXPECT_EQ(request.value("categoryCode").toString(), list->categoryCode());
    // This only shows that prices were asked for, not that the cells were drawn again with them.
    // The reload and settle below bind the cells to the rows as the list holds them now.
    waitFor([] { return !requestsTo("/market/symbol/price").isEmpty(); });

    list->tableView()->reloadData();
    settle();
    // The cast is part of the check: the first row has to be a rank cell, and the same cast has to
    // give null for the row at index 3.
    auto* top = qobject_cast<OVRINIntelligenceListRankCell*>(list->tableView()->cellForRow({0, 0}));
    ASSERT_TRUE(top);
    EXPECT_EQ(top->rankImageName(), "ovrin_image_intelligence_rank_1");
    EXPECT_DOUBLE_EQ(top->ratingView()->litStars(), 3.0);
    const auto row = list->rows().first();
    EXPECT_EQ(top->titleLabel()->text(), row->symbolCode);
    EXPECT_EQ(top->priceLabel()->text(), row->bid);
    // The two rates are shares of one whole, such as 0.6 and 0.4, whatever split the back end
    // sends.
    EXPECT_FLOAT_EQ(top->progressView()->bidRate() + top->progressView()->askRate(), 1.0f);
    EXPECT_FALSE(qobject_cast<OVRINIntelligenceListRankCell*>(list->tableView()->cellForRow({0, 3}))) << "no badge from the fourth";

    // A tick moving both prices up redraws the row.
    OVRINLatestQuotationModelzqv tick;
    tick.s = row->symbolCode;
    // The label is compared as text, so the tick keeps the row's number of decimals. A bid of
    // "2345.67" has "67" after the point, two digits, and one per cent more gives "2369.13". A bid
    // without a point gives zero digits.
    const int digits = row->bid.section('.', 1).size();
    tick.b = QString::number(row->bid.toDouble() * 1.01, 'f', digits);
    tick.a = QString::number(row->ask.toDouble() * 1.01, 'f', digits);
    // The tick goes straight into the list's socket callback, so nothing has to be waited for. The
    // label is read from the cell fetched earlier, which means the row has to be redrawn in that
    // same cell.
    list->ovrin_socket_onReceivedLatestQuotation(tick);
    EXPECT_EQ(top->priceLabel()->text(), tick.b);
    render("intelligence-list.png");
}

TEST_F(Intelligence, TheHomeBlockAsksForEveryCategoryAtOnceWithoutTheCrowdsSplit) {
    // The optional tells "no answer yet" from an answer that failed. The callback writes to this
    // local, so the test has to wait here before it leaves the function.
    std::optional<OVRINResponseResultzqv> answer;
    (void)OVRINIntelligenceNetServicezqv::getHotTradeWithOpenTradeSentiment<OVRINHotTradeSymbolModelPtr>(
        false, [&](const OVRINResponseResultzqv& result) { answer = result; });
    waitFor([&] { return answer.has_value(); });
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->responseCode, 200);
    // A null pointer means the data is not of the type asked for. It is tested before the list is
    // looked into, and an empty list stops the test before first() is called on it.
    const auto* symbols = answer->responseDataAs<QList<OVRINHotTradeSymbolModelPtr>>();
    ASSERT_TRUE(symbols && !symbols->isEmpty()) << "an array of symbols, not a page";
    EXPECT_FALSE(symbols->first()->symbolCode.isEmpty());
    EXPECT_EQ(symbols->first()->hotLevel, 3) << "the hottest first";
    EXPECT_TRUE(symbols->first()->buy.isEmpty() && symbols->first()->sell.isEmpty());

    const QJsonObject request = paramsOf(lastRequestTo("/market/tradeIntelligence"));
    EXPECT_EQ(request.value("openTradeSentiment").toString(), "0");
    // The test is for the key itself, so a paging parameter sent with an empty value would fail as
    // well.
    for (const char* paging : {"pageNo", "pageSize", "categoryCode"})
        EXPECT_FALSE(request.contains(paging)) << paging;
}

TEST_F(Intelligence, AnEmptyFirstAnswerShowsTheEmptyStateAndALaterAnswerWithRowsRemovesIt) {
    // The list is made on its own, without the page and its other categories, so the single faulty
    // answer below goes to this list's first request.
    auto list = std::make_shared<OVRINIntelligenceListViewController>(QStringLiteral("FOREX"));
    // The fault has to be in place before the push, which starts the first request. With a count
    // of 1 it is used up by that request, and the next one gets the back end's real rows.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "body"},
                                        {"path", "/market/tradeIntelligence"},
                                        {"count", 1},
                                        {"body", R"({"code":200,"msg":"success","data":{"list":[],"haveNext":false}})"}}));
    push(list);
    // The wait is for the empty state's view, since the rows are just as empty before any answer
    // has come.
    waitFor([&] { return ovrin_attachedPageLoadView(list->view()) != nullptr; });
    EXPECT_TRUE(list->rows().isEmpty());
    list->getListData();
    waitFor([&] { return !list->rows().isEmpty(); });
    EXPECT_FALSE(ovrin_attachedPageLoadView(list->view())) << "rows came: the empty state is gone";
}

TEST_F(Intelligence, TheMarketsTabShowsItInPlaceOfItsStandInUnderTheTabsTitleBar) {
    ovrin_registerQuotesClasses();
    auto root = std::make_shared<OVRINQuotationViewControllerzqv>();
    platform::UserDefaults::standard().set(kQuotationListFirstAppearKey, true);
    push(root);
    auto* shown = dynamic_cast<OVRINIntelligenceViewController*>(root->intelligence());
    ASSERT_TRUE(shown) << "the trade intelligence replaces the stand-in";
    root->selectTab(int(OVRINQuotationViewControllerzqv::Page::Intelligence));
    // The order of the conditions matters: the list page is looked up only after the titles are
    // there, and its rows only after the page is known not to be null.
    waitFor([&] { return shown->titleArray.size() > 1 && shown->listPage(0) && shown->listPage(0)->rows().size() >= 4; });
    EXPECT_EQ(shown->titleArray.first(), "Forex");
    render("markets-intelligence.png");
}

namespace {

// The navigation stack, the window and the trader's sign-in used by the test are inherited from
// the order suite. This class adds the registrations, the quotation reset and a wait that keeps
// the screens moving.
class SymbolAnalysisTab : public ordertest::OrderScreenSuite {
protected:
    void SetUp() override {
        OrderScreenSuite::SetUp();
        // Both sets of classes are registered before the test opens the symbol page through the
        // router.
        ovrin_registerMarketClasses();
        ovrin_registerNewsClasses();
        OVRINQuotationManagerzqv::resetSharedInstance();
    }
    void TearDown() override {
        page.reset();
        OVRINQuotationManagerzqv::resetSharedInstance();
        OrderScreenSuite::TearDown();
    }
    // The screens are settled before each look at the condition. Running out of time is recorded
    // as a failure but does not stop the test, so a caller that goes on to use a pointer has to
    // assert it first.
    void waitFor(const std::function<bool()>& condition) {
        EXPECT_TRUE(testing_support::spinUntil(
            [&] {
                settleScreens();
                return condition();
            },
            10000));
    }
    // Finds the tab by its class among the page's children and returns null if there is none. The
    // page has to be set, and it keeps owning the tab.
    OVRINHomeAnalyzeViewControllerzqv* analysisTab() const {
        for (const auto& child : page->childArray)
            if (auto* tab = qobject_cast<OVRINHomeAnalyzeViewControllerzqv*>(child.get()))
                return tab;
        return nullptr;
    }
    std::shared_ptr<OVRINQuotationDetailPagerControllerzqv> page;
};

} // namespace

TEST_F(SymbolAnalysisTab, TheSymbolPageShowsTheSymbolsAnalysesAndFollowsASwitchOfSymbol) {
    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/quotation/detail?symbolCode=XAUUSD")));
    waitFor([this] {
        // The page is looked up again on each turn, because the router may still be changing the
        // stack. The cast gives null while another controller is on top, and last() must not be
        // called on an empty stack.
        page = nav->viewControllers().isEmpty()
                   ? nullptr
                   : std::dynamic_pointer_cast<OVRINQuotationDetailPagerControllerzqv>(nav->viewControllers().last());
        return page && page->chart()->symbolDetailNewModel();
    });
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->titleArray.contains("Market analysis"));
    // This pointer is used until the end of the test, so the switch of symbol has to keep the same
    // tab object and load new analyses into it.
    OVRINHomeAnalyzeViewControllerzqv* tab = analysisTab();
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->quotationFlag());
    EXPECT_EQ(tab->symbolCode(), "XAUUSD");
    page->selectTab(int(page->titleArray.indexOf("Market analysis")));
    // The loop below would pass on an empty list without checking a row, so the analyses have to
    // be there first.
    waitFor([&] { return !tab->analyses().isEmpty(); });
    for (const auto& model : tab->analyses())
        EXPECT_EQ(model->name, "XAUUSD");
    EXPECT_FALSE(tab->header()) << "no category strip for one symbol";
    render("symbol-analysis-tab.png");

    OVRINSymbolModelzqv euro;
    euro.symbolCode = QStringLiteral("EURUSD");
    // This is the page's own reset, which moves it to another symbol. With a dot in place of the
    // arrow it would drop the shared pointer, as TearDown does.
    page->reset(euro);
    // Rows alone prove nothing here, since those of XAUUSD may still be listed. The first row's
    // name shows that the new symbol's answer has arrived.
    waitFor([&] { return !tab->analyses().isEmpty() && tab->analyses().first()->name == "EURUSD"; });
    const QList<QJsonObject> bySymbol = requestsTo("/news/analysis/listBySymbolCode");
    ASSERT_FALSE(bySymbol.isEmpty());
    EXPECT_EQ(bySymbol.last().value("symbolCode").toString(), "EURUSD");

    // The page's own subscription control shows the analyses' alert when it subscribes.
    signInTrader();
    page->chart()->ovrin_updateSymbolSubscribeStatus(true, QStringLiteral("NEWS_ANALYSIS"));
    OVRINHomeAnalyzeSubscribeAlertzqv* alert = nullptr;
    waitFor([&] { return !requestsTo("/common/switch/updateSymbolSwitch").isEmpty(); });
    // The search also returns alerts that exist but are hidden, so only one that is on screen
    // counts.
    waitFor([&] {
        for (auto* shown : window->findChildren<OVRINHomeAnalyzeSubscribeAlertzqv*>())
            if (platform::WidgetFinder::isShown(shown))
                alert = shown;
        return alert != nullptr;
    });
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->symbolCode(), "EURUSD");
    // The subscription was made on the chart, not in the tab, yet the tab's own rows have to show
    // it.
    waitFor([&] { return tab->analyses().first()->u_subscribeStatus(); });
}
