// A genius's profile, the user's own copy-trading data and genius records against the
// back end: the figures the back end works out from the genius's closes, and the pages
// showing them.

#include "genius/screens/cells/GeniusNavigation.h"
#include "genius/screens/cells/OVRINGeniusHistoryCellzqv.h"
#include "genius/screens/cells/OVRINGeniusTranscationCellzqv.h"
#include "genius/screens/copy/OVRINGeniusFollowViewzqv.h"
#include "genius/screens/performance/OVRINGeniusPerformanceTradingPortfolioItemView.h"
#include "genius/screens/performance/OVRINGeniusTradingPerformanceController.h"
#include "genius/screens/geniusprofile/OVRINGeniusHistoryViewControllerzqv.h"
#include "genius/screens/geniusprofile/OVRINGeniusInfoViewControllerzqv.h"
#include "genius/screens/geniusprofile/OVRINGeniusShareView.h"
#include "surfaces/bases/share/OVRINShareRegistration.h"
#include "surfaces/bases/share/OVRINShareSnapViewControllerzqv.h"
#include "genius/screens/geniusprofile/OVRINGeniusTranscationViewControllerzqv.h"
#include "genius/screens/traderecords/OVRINGeniusRecordListHeaderViewzqv.h"
#include "genius/screens/traderecords/OVRINGeniusRecordListViewControllerzqv.h"
#include "genius/screens/traderecords/OVRINGeniusRecordViewControllerzqv.h"
#include "genius/screens/traderecords/OVRINGeniusTranscationDataNewCellzqv.h"
#include "genius/screens/traderecords/OVRINGeniusTranscationDataViewControllerzqv.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "trade/core/account/OVRINTradeQueryNetServicezqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "tests/genius/GeniusTestSupport.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"
#include "ui/pager/CategoryTitleView.h"

#include <cmath>

namespace {

// Drives the genius profile, own-data, records and share pages against a sandbox back end and
// compares what they show with what it holds. Tests sign in first; those needing known figures
// then call makeTradingGenius, so the same small numbers recur: three published orders, two
// closes, 0.2 lots. Pages are reached by navigation or router link and picked up from the top of
// nav, then polled until their answers have arrived. Service calls through await give the back
// end's own view, and requestsTo shows what a page asked for.
class GeniusProfilePages : public geniustest::GeniusScreenSuite {
protected:
    QString liveId;
    // The signed-in trader, with a live account of 100000 USD, made a genius who shows his
    // trading data, with two closed trades (a gain and a loss on EURUSD) and one open order
    // on XAUUSD, all published.
    void makeTradingGenius() {
        liveId = signInWithLiveAccount();
        makeGenius(userId);
        showTradeData(true);
        const QJsonObject mine{{"userId", userId}};
        const QString gain = publishAsGenius("EURUSD", "BUY", "0.10", mine);
        // The bid moves only while a trade is open, which is what gives each deal its result. The
        // sell opens near 1.10500 and closes near 1.11000, so it loses about 0.00500 x 10000 = 50
        // USD. Closing before the move would leave only the costs.
        setBid("EURUSD", "1.10500");
        closeAsGenius(gain);
        const QString loss = publishAsGenius("EURUSD", "SELL", "0.10", mine);
        setBid("EURUSD", "1.11000");
        closeAsGenius(loss);
        // Left open on purpose: it raises the published count to 3 while the closes stay at 2, and
        // it is the single row of the latest orders.
        publishAsGenius("XAUUSD", "BUY", "0.01", mine);
    }
    // Polls the top of the navigation stack until it is a Page whose view is loaded. The cast runs
    // again on each poll, so another controller on top simply means waiting on. A timeout records
    // a failure but does not end the test, and the pointer returned may then be null, so callers
    // assert it.
    template <class Page>
    Page* waitForTop() {
        Page* page = nullptr;
        EXPECT_TRUE(testing_support::spinUntil([&] {
            page = qobject_cast<Page*>(nav->topViewController());
            return page && page->isViewLoaded();
        }, 10000));
        return page;
    }
    // Waits in two stages, first for the page and then for its profile answer, because the view is
    // there before the model. Both waits use EXPECT, so a caller must still assert the page, and
    // its model where it reads one.
    OVRINGeniusInfoViewControllerzqv* openProfile(const QString& geniusId) {
        genius_navigation::pushGeniusProfile(nav.get(), geniusId);
        auto* page = waitForTop<OVRINGeniusInfoViewControllerzqv>();
        EXPECT_TRUE(page && testing_support::spinUntil([&] { return page->model() != nullptr; }, 10000));
        return page;
    }
    // Records a failure for any code but 200 and still returns, so callers assert the pointer
    // before reading through it. The pointer comes out of the result passed in, so the tests hold
    // each result in a named local while they use it.
    template <class Model>
    static const Model* dataOf(const OVRINResponseResultzqv& result) {
        EXPECT_EQ(result.responseCode, 200) << result.responseMessage.toStdString();
        return result.responseDataAs<Model>();
    }
};

} // namespace

TEST_F(GeniusProfilePages, TheBackEndWorksOutAGeniussFiguresFromItsCloses) {
    makeTradingGenius();
    // No period is named in this request; the check on u_masterType further down expects the
    // answer to be for the month.
    const OVRINResponseResultzqv info = await([&](auto done) {
        OVRINGeniusNetServicezqv::ovrin_geniusGeniusInfo(OVRINModelClass::of<OVRINGeniusInfoModelzqv>(), userId, QString(), done);
    });
    const auto* profile = dataOf<OVRINGeniusInfoModelzqv>(info);
    ASSERT_TRUE(profile);
    // Only closes count as trades: the gain and the loss make 2, and the open XAUUSD order is left
    // out.
    EXPECT_EQ(profile->totalTradeCount, 2);
    EXPECT_EQ(profile->profitCount, 1);
    EXPECT_EQ(profile->lossCount, 1);
    // Published orders include the open one, hence 3 here against 2 trades.
    EXPECT_EQ(profile->publishOrderCount, 3);
    // The two closed lots, 0.10 + 0.10; the open 0.01 would have made it 0.21.
    EXPECT_EQ(profile->volume, "0.2") << "from totalVolume";
    EXPECT_EQ(profile->mostCategoryName, "Forex");
    EXPECT_TRUE(profile->tradeDataFlag);
    EXPECT_EQ(profile->u_masterType(), GeniusPeriodKind::Month);

    // The money figures, worked out by hand from the two deals the history lists: 0.10 lots
    // of EURUSD are 10000 euros, so each 0.00001 of price is 0.10 USD.
    const OVRINResponseResultzqv history = await([](auto done) {
        // Read as raw JSON so that the sums below start from the fields as the back end sends
        // them, not from a model's reading of them.
        OVRINTradeQueryNetServicezqv::getClosePositionListFrom<QJsonObject>(0, 1, 20, 0, done);
    });
    const auto* listed = history.responseDataAs<QList<QJsonObject>>();
    ASSERT_TRUE(listed) << history.responseCode;
    QJsonArray deals;
    for (const QJsonObject& deal : *listed)
        deals.append(deal);
    ASSERT_EQ(deals.size(), 2);
    double booked = 0;
    double loss = 0;
    qint64 heldSeconds = 0;
    for (const QJsonValue& value : deals) {
        const QJsonObject deal = value.toObject();
        // Prices, profit, storage and commission are strings in this answer, while dealId and the
        // times are read as numbers. QJsonValue gives 0 or an empty string, without complaint,
        // when asked for the wrong kind, so each field has to be read as the kind it is sent as.
        const double open = deal.value("openPrice").toString().toDouble();
        const double close = deal.value("closePrice").toString().toDouble();
        const bool buy = deal.value("openDirection").toString() == QLatin1String("BUY");
        // Rounded to the cent. A buy opened at 1.10010 and closed at 1.10500 gives 0.00490 x 10000
        // = 49.00. Without the rounding, the binary error of the price difference could break the
        // comparison with the parsed "49.00".
        const double gross = std::round((buy ? close - open : open - close) * 10000 * 100) / 100;
        EXPECT_DOUBLE_EQ(deal.value("profit").toString().toDouble(), gross) << (buy ? "the buy" : "the sell");
        // Storage carries its own sign and is added, while commission is a positive cost and is
        // taken off: 49.00 with a storage of -0.50 and a commission of 1.00 nets 47.50.
        const double net = gross + deal.value("storage").toString().toDouble() - deal.value("commission").toString().toDouble();
        booked += net;
        // The net decides what is a loss, not the gross: a gross of 0.50 with 1.00 of commission
        // adds -0.50 here. The sum therefore stays at or below zero.
        loss += net < 0 ? net : 0;
        // The opening and closing times are taken from the deal's detail, so each deal needs a
        // second request by its dealId.
        const OVRINResponseResultzqv detail = await([&](auto done) {
            OVRINTradeQueryNetServicezqv::getClosePositionDetail<QJsonObject>(qint64(deal.value("dealId").toDouble()), done);
        });
        const auto* fullData = detail.responseDataAs<QJsonObject>();
        ASSERT_TRUE(fullData);
        const QJsonObject full = *fullData;
        // Milliseconds become whole seconds for each deal before they are added. Deals of 2900 and
        // 1900 ms count as 2 + 1 = 3 s, not 4.8 s, so moving the division outside the loop could
        // change the mean.
        heldSeconds += (qint64(full.value("closeTime").toDouble()) - qint64(full.value("openTime").toDouble())) / 1000;
    }
    // The two results nearly cancel out, so the tolerance of 10 USD only has to cover the costs.
    // It guards the setup; the exact comparisons follow.
    EXPECT_NEAR(booked, 0, 10) << "a gain of about 50 USD and a loss of about 50 USD, less the spreads";
    // Compared as text, which checks the two decimal places as well as the value: -2.4 has to
    // arrive as "-2.40".
    EXPECT_EQ(profile->totalProfit, QString::number(booked, 'f', 2));
    EXPECT_EQ(profile->lossProfit, QString::number(loss, 'f', 2));
    // The rate is over the 100000 the month started from, in percent to two places.
    EXPECT_NEAR(profile->lastProfitPercent.toDouble(), booked * 100 / 100000, 0.005 + 1e-9) << profile->lastProfitPercent.toStdString();
    // Integer division drops the half second: 3 s and 4 s held give 7 / 2 = 3.
    EXPECT_EQ(profile->tradeCycle, heldSeconds / 2) << "the mean whole seconds a deal was held";

    // The week is asked for here, and both closes were made during the test, so they fall inside
    // it.
    const OVRINResponseResultzqv portfolio = await([&](auto done) {
        OVRINGeniusNetServicezqv::geniusportfolioWithModelClass(OVRINModelClass::of<OVRINGeniusPortfolioModel>(), "WEEK",
                                                                userId, done);
    });
    const auto* split = dataOf<OVRINGeniusPortfolioModel>(portfolio);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->closeCount, 2);
    // The split is built from closes: the open XAUUSD order adds no second category, and the one
    // category left holds the whole, a ratio of "1" that the profile page shows as 100.00%.
    ASSERT_EQ(split->tradeDataListByCategoryCode.size(), 1);
    EXPECT_EQ(split->tradeDataListByCategoryCode.first().categoryCode, "FOREX");
    EXPECT_EQ(split->tradeDataListByCategoryCode.first().ratio, "1");

    // The series has an entry for each day of the period, days without a trade included, so its
    // size is fixed at 7 or 30 however few deals there are. The newest day comes last.
    for (const auto& [period, days] : {std::pair{QStringLiteral("WEEK"), 7}, std::pair{QStringLiteral("MONTH"), 30}}) {
        const OVRINResponseResultzqv daily = await([&](auto done) {
            OVRINGeniusNetServicezqv::geniusDailyTradeDataWithModelClass(
                OVRINModelClass::of<OVRINGeniusDailyTradeDataModel>(), period, userId, done);
        });
        const auto* series = dataOf<QList<OVRINGeniusDailyTradeDataModel>>(daily);
        ASSERT_TRUE(series);
        EXPECT_EQ(series->size(), days) << period.toStdString();
        EXPECT_EQ(series->last().profit, profile->totalProfit) << "today's closes are the period's";
    }
    // One set of orders, split by state: the open one is in the latest list and the two closed
    // ones are in the history.
    for (const auto& [latest, count] : {std::pair{true, 1}, std::pair{false, 2}}) {
        const OVRINResponseResultzqv orders = await([&](auto done) {
            const auto model = OVRINModelClass::of<OVRINGeniusFollowListModelPtr>();
            if (latest)
                OVRINGeniusNetServicezqv::geniusLatestOrderListWithModelClass(model, 1, 20, userId, done);
            else
                OVRINGeniusNetServicezqv::geniusHistoryOrderListWithModelClass(model, 1, 20, userId, done);
        });
        const auto* list = dataOf<QList<OVRINGeniusFollowListModelPtr>>(orders);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->size(), count);
    }

    const OVRINResponseResultzqv progress = await([&](auto done) {
        OVRINGeniusNetServicezqv::ovrin_geniusAlternativeProgressWithModelClass(OVRINModelClass::of<OVRINGeniusRecordModelzqv>(),
                                                                               done);
    });
    const auto* periods = dataOf<QList<OVRINGeniusRecordModelzqv>>(progress);
    ASSERT_TRUE(periods);
    ASSERT_EQ(periods->size(), 2);
    // Two closes done and three to go make a target of 5 for the first period. The second still
    // lacks 18, so its target is larger. The volume works the same way: 0.2 done and 0.8 to go
    // make 1.0.
    EXPECT_EQ(periods->at(0).closeCount, 2);
    EXPECT_EQ(periods->at(0).surplusCloseCount, 3);
    EXPECT_EQ(periods->at(1).surplusCloseCount, 18);
    EXPECT_EQ(periods->at(0).volume, "0.2");
    EXPECT_EQ(periods->at(0).surplusVolume, "0.8");

    const OVRINResponseResultzqv refused = await([&](auto done) {
        OVRINGeniusNetServicezqv::ovrin_geniusGeniusInfo(OVRINModelClass::of<OVRINGeniusInfoModelzqv>(), "no-such-user", QString(),
                                                         done);
    });
    // The code is checked directly because dataOf expects a 200 and would itself fail the test on
    // this refusal.
    EXPECT_NE(refused.responseCode, 200);
}

TEST_F(GeniusProfilePages, AGeniussProfileShowsItsPerformanceChartsAndOrderTabs) {
    makeTradingGenius();
    OVRINGeniusInfoViewControllerzqv* page = openProfile(userId);
    ASSERT_TRUE(page && page->model());
    // The order matters as well as the titles: the positions 1 and 2 are used below to recognise
    // the latest orders and the history.
    EXPECT_EQ(page->categoryView()->titles(),
              QStringList({NSLocalizedString("Genius_Trading_Performance"), NSLocalizedString("Home_Latest_Transactions"),
                           NSLocalizedString("Genius_Transcation_History")}));
    EXPECT_EQ(page->model()->userId, userId);
    EXPECT_EQ(page->headerView()->nickNameL()->text(), page->model()->nickname);
    EXPECT_EQ(page->headerView()->publishOrdersCountL()->text(), "3");
    EXPECT_TRUE(page->headerView()->watchB()->isHidden()) << "one's own profile";
    OVRINGeniusTradingPerformanceController* performance = page->performance();
    // isLoading is also false before a load has begun, so the wait asks for data too; either
    // condition alone could end it too early.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !performance->isLoading() && !performance->tradeDataModels().isEmpty(); },
                                           10000));
    EXPECT_EQ(performance->masterType(), "MONTH");
    // This genius is held to the month. The seeded genius of the watching test has both periods
    // and can switch.
    EXPECT_FALSE(performance->canSwitch());
    EXPECT_EQ(requestsTo("/follow/master/portfolio").last().value("masterType").toString(), "MONTH");
    EXPECT_EQ(performance->tradeDataModels().size(), 30);
    // One gain in two closes is 50.00%.
    EXPECT_EQ(performance->tradingDataView()->winRateLabel()->text(), NSLocalizedString("Genius_Win_Rate") + " 50.00%");
    EXPECT_EQ(performance->tradingDataView()->profitAmountView()->valueLabel()->text(),
              OVRINQuotationUtilzqv::currencyString(page->model()->totalProfit));
    ASSERT_TRUE(performance->portfolio());
    EXPECT_EQ(performance->rateDataView()->lineChart()->data()->entries.size(), 30);
    // The chart draws itself in over time, and the picture is taken only once the reveal has
    // reached its end.
    ASSERT_TRUE(testing_support::spinUntil([&] { return performance->rateDataView()->lineChart()->revealPhase() >= 1; }, 5000));
    settleScreens();
    ASSERT_TRUE(performance->periodButton(0));
    EXPECT_EQ(performance->periodButton(0)->currentTitle(), "30" + NSLocalizedString("Days"));
    render(QStringLiteral("genius-profile-performance.png"));
    // Further down: the chart and the portfolio of the period.
    page->pager()->mainTableView()->setContentOffset(QPointF(0, page->headerView()->height()));
    // Two scroll views are nested here. The outer one has just been moved by the header's height
    // to take the header out of the way; this moves the performance table inside it to its third
    // section.
    performance->tableView()->scrollToRow(platform::IndexPath(2, 0), platform::TableView::ScrollPosition::Bottom, false);
    settleScreens();
    ASSERT_TRUE(performance->portfolioView());
    ASSERT_EQ(performance->portfolioView()->items().size(), 1);
    EXPECT_EQ(performance->portfolioView()->items().first()->textLabel()->text(), "Forex 100.00%");
    render(QStringLiteral("genius-profile-portfolio.png"));
    // The outer page goes back to the top, so that the steps below do not start from the scrolled
    // position.
    page->pager()->mainTableView()->setContentOffset(QPointF(0, 0));
    settleScreens();

    // The bar's avatar and watch button come once the page has scrolled far enough.
    page->navigationView()->handle(56);
    // 56 is still too little and 56.5 is enough, so the two calls pin the switching point to
    // within half a point.
    EXPECT_LT(page->navigationView()->avatarImageView()->alpha(), 0.5);
    page->navigationView()->handle(56.5);
    EXPECT_GT(page->navigationView()->avatarImageView()->alpha(), 0.5);
    // On one's own profile the watch button stays clear at the offset that brings the avatar in.
    EXPECT_LT(page->navigationView()->watchButton()->alpha(), 0.5);
    page->navigationView()->handle(0);

    // The bottom button (below the fold until the page is scrolled) turns to the latest
    // orders, where the open order is offered.
    EXPECT_EQ(performance->followButton()->currentTitle(), NSLocalizedString("Transcation_Message_Follow"));
    // The action is sent straight to the control, so the button need not be on screen as it would
    // for a tap.
    performance->followButton()->sendActions(platform::ControlEvent::TouchUpInside);
    settleScreens();
    OVRINGeniusTranscationViewControllerzqv* latest = page->latest();
    // The view must be loaded before the rows are looked at, and the rows arrive with a later
    // answer, so the tab index alone would not be enough to go on.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return page->pager()->currentIndex() == 1 && latest->isViewLoaded() && latest->dataSourceArray().size() == 1;
    }, 10000));
    settleScreens();
    // The closed EURUSD orders are absent here; they are the two rows the history tab is checked
    // for next.
    EXPECT_EQ(latest->orderAt(0)->symbol, "XAUUSD");
    EXPECT_EQ(requestsTo("/follow/order/masterOrderList").last().value("type").toString(), "NEW");
    render(QStringLiteral("genius-profile-latest.png"));
    page->selectTab(2);
    OVRINGeniusHistoryViewControllerzqv* history = page->history();
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return page->pager()->currentIndex() == 2 && history->isViewLoaded() && history->dataSourceArray().size() == 2;
    }, 10000));
    settleScreens();
    render(QStringLiteral("genius-profile-history.png"));

    // Watching oneself is refused: the server's message shows, and both buttons keep the
    // state the tap gave them.
    page->watchTapped(true);
    // Read straight after the call, before the event loop has run, so this shows that the buttons
    // change at once and do not wait for the answer.
    EXPECT_TRUE(page->navigationView()->watchButton()->isSelected());
    EXPECT_TRUE(page->headerView()->watchB()->isSelected()) << "both buttons change together";
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText(QStringLiteral("You cannot watch yourself")); }, 10000));
    // The same checks again, now that the refusal has been shown: a rollback on a failed answer
    // would turn up here.
    EXPECT_TRUE(page->navigationView()->watchButton()->isSelected());
    EXPECT_TRUE(page->headerView()->watchB()->isSelected());
}

// A copy made from a card of the latest orders: the card counts its copier as the back end
// does, with no pull on the list.
TEST_F(GeniusProfilePages, ACopyFromTheLatestOrdersIsCountedOnItsCard) {
    signInWithDemoAccount();
    // Going through QVariant reads the id whether it is sent as a string or as a number;
    // QJsonValue::toString alone would give an empty string for a number.
    const QString geniusId = masters().first().toObject().value("userId").toVariant().toString();
    ASSERT_FALSE(geniusId.isEmpty());
    // A fresh order starts with no copiers, so the card can be expected to go from exactly 0 to 1,
    // and its id singles it out among the genius's other orders.
    const QString published = publishAsGenius("EURUSD", "BUY", "0.07", {{"userId", geniusId}});
    OVRINGeniusInfoViewControllerzqv* page = openProfile(geniusId);
    ASSERT_TRUE(page && page->model());
    const int latestTab = int(page->categoryView()->titles().indexOf(NSLocalizedString("Home_Latest_Transactions")));
    // indexOf gives -1 for a missing title, and the test must stop before that reaches selectTab.
    ASSERT_GE(latestTab, 0);
    page->selectTab(latestTab);
    OVRINGeniusTranscationViewControllerzqv* latest = page->latest();
    // Finds the card anew on each call instead of keeping a pointer, since a reload of the table
    // may give the order another cell. Only visible cells are searched, so null can also mean that
    // the card is scrolled out of sight.
    const auto cardOf = [&]() -> OVRINGeniusTranscationCellzqv* {
        if (!latest->isViewLoaded())
            return nullptr;
        for (platform::TableViewCell* cell : latest->tableView()->visibleCells())
            if (auto* card = qobject_cast<OVRINGeniusTranscationCellzqv*>(cell); card && card->model()
                && card->model()->followOrderId == published)
                return card;
        return nullptr;
    };
    const auto counted = [](int copiers) {
        return NSLocalizedString("Genius_Participate_Follows").replace(QStringLiteral("%@"), QString::number(copiers));
    };
    ASSERT_TRUE(testing_support::spinUntil([&] { return cardOf() != nullptr; }, 10000));
    settleScreens();
    EXPECT_EQ(cardOf()->copiersLabel()->text(), counted(0));
    // Taken before the copy: the genius may already have copiers, so the later checks expect this
    // number plus one and not a fixed count.
    const qint64 geniusCopiers = page->model()->followPeopleCount;
    EXPECT_EQ(page->headerView()->followersL()->text(), QString::number(geniusCopiers));

    tap(cardOf()->copyButton());
    QWidget* understood = nullptr;
    // The first copy tap brings up a notice that has to be acknowledged before the order sheet
    // appears.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        understood = finder().find(platform::WidgetFinder::Role::Button, NSLocalizedString("Btn_IKnow"));
        return understood != nullptr;
    }));
    // The button can be found before it accepts a tap, so finding it is not enough.
    ASSERT_TRUE(waitUntilTappable(understood));
    tap(understood);
    OVRINGeniusFollowViewzqv* sheet = nullptr;
    // The popup exists before its form has its data. Waiting for isLoaded keeps the tap on the
    // action button from landing on an unfinished form.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        sheet = shownPopup<OVRINGeniusFollowViewzqv>();
        return sheet && sheet->form().isLoaded();
    }, 10000));
    settleScreens();
    tap(sheet->actionB());
    // The back end is asked first, so a failure tells whether the copy was never made or was made
    // and not shown.
    ASSERT_TRUE(testing_support::spinUntil([&] { return copiesOf(published).size() == 1; }, 10000));
    // The card may be missing for a moment while the list is rebuilt, hence the null check on each
    // poll. Model and label are both compared, because a new count in the model alone would not
    // prove that the cell was redrawn.
    EXPECT_TRUE(testing_support::spinUntil([&] {
        return cardOf() && cardOf()->model()->followPeopleCount == 1 && cardOf()->copiersLabel()->text() == counted(1);
    }, 10000)) << (cardOf() ? cardOf()->copiersLabel()->text().toStdString() : std::string("no card"));
    // The header counts the genius's new copier too, without the page being opened again.
    EXPECT_TRUE(testing_support::spinUntil([&] {
        return page->headerView()->followersL()->text() == QString::number(geniusCopiers + 1);
    }, 10000)) << page->headerView()->followersL()->text().toStdString();
    EXPECT_EQ(page->model()->followPeopleCount, geniusCopiers + 1);
    settleScreens();
    render(QStringLiteral("genius-profile-copied.png"));
}

TEST_F(GeniusProfilePages, TheShareButtonOffersTheCardWithTheUsersInviteLink) {
    makeTradingGenius();
    OVRINGeniusInfoViewControllerzqv* page = openProfile(userId);
    ASSERT_TRUE(page && page->model());
    ovrin_installShareHooks(); // as the app's start-up does
    page->shareAction();
    // The sheet is presented only after shareAction has returned, once its data is in, so the
    // presented controller is polled for.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return qobject_cast<OVRINShareSnapViewControllerzqv*>(page->presentedViewController()) != nullptr; }, 10000));
    auto* share = qobject_cast<OVRINShareSnapViewControllerzqv*>(page->presentedViewController());
    auto* card = qobject_cast<OVRINGeniusShareView*>(share->snapView.data());
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->inviteUrl().contains(QStringLiteral("/invite/info?code="))) << card->inviteUrl().toStdString();
    EXPECT_EQ(requestsTo("/activity/invite/inviterData").size(), 1);
    // The card's "weekly" figures are the week's, as the week's profile has them, whatever
    // period the page shows (it opens on the month).
    EXPECT_EQ(requestsTo("/follow/master/masterInfo").last().value("masterType").toString(), "WEEK");
    // Asked for after the check on the last masterInfo request, so that this call cannot stand in
    // for the card's own.
    const OVRINResponseResultzqv week = await([&](auto done) {
        OVRINGeniusNetServicezqv::ovrin_geniusGeniusInfo(OVRINModelClass::of<OVRINGeniusInfoModelzqv>(), userId, "WEEK", done);
    });
    const auto* weekly = dataOf<OVRINGeniusInfoModelzqv>(week);
    ASSERT_TRUE(weekly && card->model());
    EXPECT_EQ(card->model()->lastProfitPercent, weekly->lastProfitPercent);
    EXPECT_EQ(card->model()->totalProfit, weekly->totalProfit);
    EXPECT_EQ(card->model()->totalTradeCount, 2);
    settleScreens();
    render(QStringLiteral("genius-profile-share.png"));
}

TEST_F(GeniusProfilePages, WatchingAGeniusIsKeptAndOnlyTheNewestProfileIsShown) {
    signInWithDemoAccount();
    QString genius;
    // There is no break, so the last match is used. Only a seeded user who is a genius will do,
    // and the id stays empty if there is none, which the assertion below catches.
    for (const QJsonValue& master : masters())
        if (master.toObject().value("seeded").toBool() && master.toObject().value("master").toBool())
            genius = master.toObject().value("userId").toString();
    ASSERT_FALSE(genius.isEmpty());
    OVRINGeniusInfoViewControllerzqv* page = openProfile(genius);
    ASSERT_TRUE(page);
    settleScreens();
    EXPECT_FALSE(page->headerView()->watchB()->isHidden());
    EXPECT_EQ(page->performance()->masterType(), "MONTH") << "a genius of both periods starts on the month";
    EXPECT_TRUE(page->performance()->canSwitch());
    // The header button is shown on another's profile, so it is really tapped here; the bar's
    // button has to follow at once.
    tap(page->headerView()->watchB());
    EXPECT_TRUE(page->navigationView()->watchButton()->isSelected());
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return !requestsTo("/follow/likeMaster/follow").isEmpty() && !platform::WidgetFinder(window.get()).visibleTexts().isEmpty();
    }, 10000));
    // A new request shows what the back end stored, which the page's buttons, changed by the tap
    // itself, cannot prove.
    const OVRINResponseResultzqv watched = await([&](auto done) {
        OVRINGeniusNetServicezqv::ovrin_geniusGeniusInfo(OVRINModelClass::of<OVRINGeniusInfoModelzqv>(), genius, QString(), done);
    });
    ASSERT_TRUE(dataOf<OVRINGeniusInfoModelzqv>(watched));
    EXPECT_TRUE(dataOf<OVRINGeniusInfoModelzqv>(watched)->followFlag);
    EXPECT_TRUE(page->headerView()->watchB()->isSelected());

    // Choosing 7 days asks the profile again for the week and keeps the choice.
    int answers = 0;
    // Connected after openProfile has had its first answer, so the count starts at 0 and the
    // change of period below brings it to 1. The flag is ignored: successful and failed answers
    // count alike.
    QObject::connect(page, &OVRINGeniusInfoViewControllerzqv::profileAnswered, page, [&](bool) { ++answers; });
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return !page->performance()->isLoading() && page->performance()->periodButton(0) && page->performance()->periodButton(1);
    }, 10000));
    settleScreens();
    page->performance()->periodTapped(1);
    EXPECT_FALSE(page->performance()->menuView()->isVisible()) << "only the first section's period is a drop-down";
    tap(page->performance()->periodButton(0));
    OVRINCommonMenuViewzqv* menu = page->performance()->menuView();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->models().size(), 2);
    // Row 1 is the week. The selection is passed to the menu directly instead of by tapping its
    // row.
    menu->didSelectRow(*menu->table(), platform::IndexPath(0, 1));
    ASSERT_TRUE(testing_support::spinUntil([&] { return answers == 1; }, 10000));
    EXPECT_EQ(requestsTo("/follow/master/masterInfo").last().value("masterType").toString(), "WEEK");
    // The profile's answer starts the performance load, so the two waits have to come in this
    // order: the answer first, then the end of the load.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !page->performance()->isLoading(); }, 10000));
    EXPECT_EQ(page->performance()->masterType(), "WEEK");
    EXPECT_EQ(page->performance()->tradeDataModels().size(), 7);

    // Two loads in a row: the first one's answer is not shown.
    page->ovrin_request();
    // Called before the event loop has run, so the first request is still unanswered when the
    // second replaces it. Two requests therefore raise the count by one, from 1 to 2.
    page->switchRequest();
    ASSERT_TRUE(testing_support::spinUntil([&] { return answers == 2; }, 10000));
    // A third load gives a late first answer time to arrive. Had it been let through, the count
    // would run past the three expected here.
    page->switchRequest();
    ASSERT_TRUE(testing_support::spinUntil([&] { return answers == 3; }, 10000));
    EXPECT_EQ(answers, 3) << "the superseded answer was dropped";
    settleScreens();
    ASSERT_TRUE(page->headerView()->watchB()->isSelected()) << "watched, as the server holds it";

    // A refused change keeps what the tap showed, with the server's message, which stays when
    // the performance tab's load (started by a profile answer, its spinner on the same page)
    // ends while it shows; the server keeps the genius watched.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !page->performance()->isLoading(); }, 10000));
    // Set before the request it is meant for, and used up after one call. The 700 ms keep the tab
    // loading long enough for the refusal below to come in between.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"delayMs", 700}, {"path", "/follow/master/dailyTradeData"},
                                        {"count", 1}}));
    page->switchRequest();
    ASSERT_TRUE(testing_support::spinUntil([&] { return answers == 4 && page->performance()->isLoading(); }, 10000));
    // The refusal is an HTTP 200 with code 600 in its body, so it takes the path of a server
    // message and not that of a network error.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 200}, {"path", "/follow/likeMaster/follow"},
                                        {"count", 1}, {"body", R"({"code":600,"msg":"Watching is paused"})"}}));
    page->watchTapped(false);
    EXPECT_FALSE(page->navigationView()->watchButton()->isSelected());
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText(QStringLiteral("Watching is paused")); }, 10000));
    // Without this the check after the load would prove nothing: the message has to be on screen
    // while the tab is still loading.
    ASSERT_TRUE(page->performance()->isLoading()) << "the message came before the tab's delayed answer";
    ASSERT_TRUE(testing_support::spinUntil([&] { return !page->performance()->isLoading(); }, 10000));
    EXPECT_TRUE(showsText(QStringLiteral("Watching is paused"))) << "the tab's load ending leaves the message";
    sandbox().clearHttpFaults();
    EXPECT_FALSE(page->headerView()->watchB()->isSelected()) << "the refusal leaves the tapped state";
    EXPECT_FALSE(page->navigationView()->watchButton()->isSelected());
    // The canned refusal answered in the back end's place, so the genius is still watched there
    // while the buttons show the opposite. Both halves are checked on purpose.
    const OVRINResponseResultzqv kept = await([&](auto done) {
        OVRINGeniusNetServicezqv::ovrin_geniusGeniusInfo(OVRINModelClass::of<OVRINGeniusInfoModelzqv>(), genius, QString(), done);
    });
    ASSERT_TRUE(dataOf<OVRINGeniusInfoModelzqv>(kept));
    EXPECT_TRUE(dataOf<OVRINGeniusInfoModelzqv>(kept)->followFlag);
}

TEST_F(GeniusProfilePages, MyCopyTradingDataShowsMyCardAndTheRunningPeriods) {
    makeTradingGenius();
    // An account opened a year ago: its records reach back the whole twelve weeks and six
    // months the page asks for.
    ASSERT_FALSE(sandbox().control("POST", QStringLiteral("user/registered"), {{"userId", userId}, {"daysAgo", 365}}).isUndefined());
    // Opened by router link after the account was backdated, so that the records are asked for
    // with the older opening date.
    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/master/data"), home.get()));
    auto* page = waitForTop<OVRINGeniusTranscationDataViewControllerzqv>();
    ASSERT_TRUE(page);
    // The two periods and the profile card come from separate requests that may finish in either
    // order, so both are waited for.
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->dataSourceArray().size() == 2 && page->header()->model(); }, 10000));
    settleScreens();
    EXPECT_EQ(page->title(), NSLocalizedString("Genius_TransCation_Data"));
    EXPECT_EQ(page->header()->publishOrdersL()->text(), "3");
    EXPECT_EQ(page->header()->nickNameL()->text(), page->header()->model()->nickname);
    EXPECT_TRUE(showsText(NSLocalizedString("Genius_History_Current_Week")));
    EXPECT_TRUE(showsText(NSLocalizedString("Genius_History_Current_Month")));
    // The closes the week still lacks: 5 needed less the 2 made.
    EXPECT_TRUE(showsText(QString(NSLocalizedString("Genius_Close_Number_Remain_Text")).replace("%@", "3")));
    render(QStringLiteral("genius-my-data.png"));

    tap(page->header()->historyB());
    auto* records = waitForTop<OVRINGeniusRecordViewControllerzqv>();
    ASSERT_TRUE(records);
    // value(0) gives an empty pointer when there is no such child, and the cast then yields null,
    // so a missing list ends in the assertion below and not in a crash.
    auto* weeks = dynamic_cast<OVRINGeniusRecordListViewControllerzqv*>(records->childArray.value(0).get());
    ASSERT_TRUE(weeks);
    // Twelve rows fit within the page size of 20 checked below, so the whole list arrives with one
    // request.
    ASSERT_TRUE(testing_support::spinUntil([&] { return weeks->isViewLoaded() && weeks->dataSourceArray().size() == 12; }, 10000));
    settleScreens();
    EXPECT_EQ(requestsTo("/follow/master/beMasterHistory").last().value("masterType").toString(), "WEEK");
    EXPECT_EQ(requestsTo("/follow/master/beMasterHistory").last().value("pageSize").toString(), "20");
    EXPECT_TRUE(showsTextContaining(NSLocalizedString("Genius_Final_Rank") + " NO."));
    render(QStringLiteral("genius-records.png"));
    // The months are asked for separately, so the last request seen after this has to name MONTH.
    records->selectTab(1);
    auto* months = dynamic_cast<OVRINGeniusRecordListViewControllerzqv*>(records->childArray.value(1).get());
    ASSERT_TRUE(testing_support::spinUntil([&] { return months->isViewLoaded() && months->dataSourceArray().size() == 6; }, 10000));
    EXPECT_EQ(requestsTo("/follow/master/beMasterHistory").last().value("masterType").toString(), "MONTH");
}

// A new account's records list no week or month before it was opened: no "Final rank NO.0"
// of weeks it never lived.
TEST_F(GeniusProfilePages, ANewAccountsRecordsListNoPeriodBeforeIt) {
    signInWithLiveAccount();
    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/master/data"), home.get()));
    auto* page = waitForTop<OVRINGeniusTranscationDataViewControllerzqv>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->dataSourceArray().size() == 2 && page->header()->model(); }, 10000));
    tap(page->header()->historyB());
    auto* records = waitForTop<OVRINGeniusRecordViewControllerzqv>();
    ASSERT_TRUE(records);
    auto* weeks = dynamic_cast<OVRINGeniusRecordListViewControllerzqv*>(records->childArray.value(0).get());
    ASSERT_TRUE(weeks);
    // The answer came and was shown: the list's empty page, or rows.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return weeks->isViewLoaded() && (showsText(NSLocalizedString("Load_Tip_Empty")) || !weeks->dataSourceArray().isEmpty());
    }, 10000));
    settleScreens();
    // The array is empty before any answer too, so this means something only after the wait above.
    EXPECT_TRUE(weeks->dataSourceArray().isEmpty());
    EXPECT_FALSE(showsTextContaining(NSLocalizedString("Genius_Final_Rank") + " NO."));
    render(QStringLiteral("genius-records-new-account.png"));
}

TEST_F(GeniusProfilePages, MyDataKeepsItsErrorStateWhenTheProfileCannotBeHad) {
    signInWithDemoAccount();
    // The device names a user the back end does not know: the profile is refused while the
    // progress, asked by the session, still comes.
    const QString own = session().user()->userId;
    // Only the id held on the device changes, after the sign-in, so the session itself stays valid
    // and requests that go by it are still answered.
    session().user()->userId = QStringLiteral("no-such-user");
    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/master/data"), home.get()));
    auto* page = waitForTop<OVRINGeniusTranscationDataViewControllerzqv>();
    ASSERT_TRUE(page);
    // The two answers may come in either order, and waiting for both makes sure the successful one
    // has had its chance to clear the error.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return page->dataSourceArray().size() == 2 && showsText(NSLocalizedString("Load_Tip_NetError"));
    }, 10000)) << "the progress is taken and the failed profile shown";
    settleScreens();
    EXPECT_TRUE(showsText(NSLocalizedString("Load_Tip_NetError"))) << "the failed profile stays shown";
    // With no profile to fill it, the header shows a zero count.
    EXPECT_EQ(page->header()->fansL()->text(), "0");
    render(QStringLiteral("genius-my-data-error.png"));
    // Put back once the checks are done, so that whatever runs afterwards reads the real user.
    session().user()->userId = own;
}
