/*
 * Drives the symbol page from the outside: the page is opened through its link, taps, ticks and
 * chart choices are played into it, and then the widgets, the page's models and the requests
 * logged by the sandbox back end are compared. The fixture holds the opened page and the helpers
 * that feed it; navigation stack, window, sandbox and sign-in come with the order suite it
 * extends. Orders, sign-in and market state are prepared before the page opens wherever its first
 * load has to carry them. Answers arrive asynchronously, so checks that depend on one first spin
 * until a model, widget or request shows it. The request log grows during a case, so its counts
 * depend on what ran before, unless the case clears the log.
 */
#include "surfaces/bases/share/OVRINShareRegistration.h"
#include "surfaces/bases/share/OVRINShareSnapViewControllerzqv.h"
#include "market/screens/symbol/OVRINQuotationShareViewzqv.h"
#include "charts/screens/indicators/OVRINIndicatorRegistration.h"
#include "charts/bases/layers/OVRINBOLLLayerzqv.h"
#include "charts/bases/layers/OVRINKDJLayerzqv.h"
#include "charts/screens/indicators/OVRINChartIndexTableViewzqv.h"
#include "charts/screens/indicators/OVRINEIChartIndexCellzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/TextLayout.h"
#include "platform/ui/list/TableView.h"
#include "ui/pager/OVRINSegmentView.h"
#include "market/bases/floating/OVRINFloatingWindowManagerzqv.h"
#include "market/bases/floating/OVRINFloatingWindowViewzqv.h"
#include "charts/bases/container/OVRINKlineTypeViewzqv.h"
#include "charts/bases/minute/OVRINMinuteChartzqv.h"
#include "platform/ui/list/CollectionView.h"
#include "foundation/util/NSString+Decimal.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/screens/quotes/OVRINSymbolListViewControllerzqv.h"
#include "market/screens/quotes/tracking/OVRINTrackingFluctuationListCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListTableViewCellzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailPagerControllerzqv.h"
#include "market/screens/symbol/OVRINQuotationHorizonDetailViewControllerzqv.h"
#include "trade/screens/dealdetail/OVRINPendingDetailViewControllerzqv.h"
#include "trade/screens/dealdetail/OVRINPositionDetailViewControllerzqv.h"
#include "trade/screens/pending/OVRINPendingCancelViewzqv.h"
#include "market/bases/detail/OVRINSymbolInfoViewControllerzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailPriceChgViewzqv.h"
#include "market/screens/symbol/SymbolPriceChange.h"
#include "market/core/manager/OVRINQuotationNetService.h"
#include "foundation/util/DecimalOperations.h"
#include "platform/ui/view/Switch.h"
#include "ui/popup/OVRINBottomSheetViewzqv.h"
#include "ui/state/OVRINPageLoadViewzqv.h"
#include "market/screens/views/OVRINMarketRegistration.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressHUD.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"
#include "tests/trade/order/OrderTestSupport.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/state/UIView+PageLoad.h"

using ordertest::OrderScreenSuite;

namespace {

// The symbol that tick() stamps on its quotes and that openThroughLink() opens by default. Cases
// that need a second symbol use XAUUSD, so the two codes must stay different.
const QString kSymbolPageCode = QStringLiteral("EURUSD");

} // namespace

// Extends the order suite with the symbol page. The helpers chart(), tick(), choosePeriod(),
// barsShown() and switchInLandscapeToGold() go through the page pointer without checking it, so
// they may be called only after a page has been opened.
class SymbolPageOverSandbox : public OrderScreenSuite {
protected:
    // The quotation manager is a shared instance that outlives a single case, so it is replaced
    // here before any page can read it. The bid is put back to 1.10000 as well, because a case may
    // move it, as the one about late answers does with 2.00000.
    void SetUp() override {
        OrderScreenSuite::SetUp();
        ovrin_registerMarketClasses();
        ovrin_registerIndicatorClasses();
        OVRINQuotationManagerzqv::resetSharedInstance();
        setBid(kSymbolPageCode, QStringLiteral("1.10000"));
    }
    // Undoes SetUp in reverse order. The page pointer is released first: left alone it would keep
    // the page alive past the suite's own TearDown, until the fixture object itself is destroyed.
    void TearDown() override {
        page.reset();
        OVRINQuotationManagerzqv::resetSharedInstance();
        OrderScreenSuite::TearDown();
    }

    // Opens the symbol's page through its link, as a quote row does, and waits until the
    // detail bundle has been drawn.
    void openThroughLink(const QString& code = kSymbolPageCode) {
        // A fatal assertion ends only the function it stands in, so a failure here returns to the
        // calling test, which goes on. A caller that must stop then has to ask HasFatalFailure, as
        // the language loop does.
        ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/quotation/detail?symbolCode=") + code));
        // The last controller is read again on each round and stored in the fixture, so the
        // pointer is set as a side effect of the wait. Another kind of controller on top casts to
        // null and the wait goes on. Both the header's price text and the chart's bundle are
        // required, since the tests read either of them straight after opening.
        ASSERT_TRUE(testing_support::spinUntil([this] {
            page = nav->viewControllers().isEmpty() ? nullptr : std::dynamic_pointer_cast<OVRINQuotationDetailPagerControllerzqv>(nav->viewControllers().last());
            return page && page->dataView() && !page->dataView()->priceL()->text().isEmpty() &&
                   page->chart()->symbolDetailNewModel();
        }, 10000));
        settleScreens();
    }
    OVRINQuotationDetailViewControllerzqv* chart() const { return page->chart(); }
    // Plays one quote of the page's symbol into the page without using the network. A time of 0 or
    // less is replaced by the present moment in milliseconds; a positive time is passed on
    // unchanged. The screens are settled before returning, so labels can be compared at once.
    void tick(const QString& bid, const QString& ask, double time = 0) {
        OVRINLatestQuotationModelzqv quote;
        quote.s = kSymbolPageCode;
        quote.b = bid;
        quote.a = ask;
        quote.t = time > 0 ? time : double(QDateTime::currentMSecsSinceEpoch());
        // As the quote socket hands every tick to each listener of the page.
        chart()->ovrin_socket_onReceivedLatestQuotation(quote);
        // The panel exists only while the user has orders on the symbol, so a page without any has
        // no such listener.
        if (page->positionView())
            page->positionView()->ovrin_socket_onReceivedLatestQuotation(quote);
        chart()->emotionPriceView()->chgView()->ovrin_socket_onReceivedLatestQuotation(quote);
        chart()->emotionPriceView()->rangeView()->ovrin_socket_onReceivedLatestQuotation(quote);
        settleScreens();
    }
    // Taps the period's cell in the chart's bar and waits for its first bars.
    void choosePeriod(const QString& code) {
        // Finds the period by its code and skips the time line, which can carry the same code as a
        // K-line period. A code that matches nothing leaves the chart as it is. The helper returns
        // once the load has been started, so a case that needs the bars spins on barsShown()
        // afterwards.
        OVRINChartContentViewzqv* content = chart()->chartContentView();
        for (const OVRINKLineTypeModelzqv::Ptr& period : content->timeViewModels())
            if (period->code == code && !period->isTLine) {
                // The two calls belong together: the first moves the bar's selection, the second
                // has the chart load data for that period. The landscape cases repeat the same
                // pair on their own chart.
                content->timeView()->ovrin_changePqdKLineViewsTimeModeOfTheCode(code);
                content->ovrin_onRefreshDataForTimeModel(period);
                break;
            }
    }
    // Places a pending buy of 0.05 lots at the price; answers its order id.
    static qint64 placeSymbolPagePending(const QString& price) {
        // Goes straight to the trade service and blocks until its answer is in, so it works before
        // a page is open. A refusal is recorded as a failure but does not stop the test, and an
        // answer without a numeric order id yields 0.
        const OVRINResponseResultzqv placed = await([&](auto done) {
            OVRINTradeNetServicezqv::addPendingOrderWithSymbolCode(kSymbolPageCode, OrderSide::Buy, QStringLiteral("0.05"), price,
                                                                 QString(), QString(), OVRINModelClass{}, done);
        });
        EXPECT_EQ(placed.responseCode, 200) << placed.responseMessage.toStdString();
        return qint64(placed.responseJson().toObject().value(QStringLiteral("orderId")).toDouble());
    }
    // The sheet's switches from top to bottom.
    static QList<platform::Switch*> sheetSwitches(QWidget* sheet) {
        // findChildren returns widgets in the order of the object tree, which need not be the
        // order on screen, and it includes hidden ones. Hidden switches are dropped and the others
        // sorted by height, so that first() is the upper row's switch and last() the lower one's.
        QList<platform::Switch*> found;
        for (platform::Switch* s : sheet->findChildren<platform::Switch*>())
            if (platform::WidgetFinder::isShown(s))
                found.append(s);
        // The tops are compared in the sheet's coordinates because switches in different rows have
        // different parents, and their own y values would not be comparable. With tops at 60 and
        // 120 in the sheet, the one at 60 comes first.
        std::sort(found.begin(), found.end(), [sheet](QWidget* a, QWidget* b) {
            return a->mapTo(sheet, QPoint()).y() < b->mapTo(sheet, QPoint()).y();
        });
        return found;
    }
    // Counts the bars the chart holds, including those scrolled out of sight; kLineCountVisibale()
    // gives how many fit in view. Growth of this number is how the cases notice that a page of
    // bars has arrived.
    qsizetype barsShown() const { return chart()->chartContentView()->lineChart()->kLineArray().size(); }
    // Opens the landscape chart and, once its day data is in, switches it to gold there;
    // answers the landscape page (none when it did not open).
    OVRINQuotationHorizonDetailViewControllerzqv* switchInLandscapeToGold() {
        // Uses EXPECT and ADD_FAILURE because the fatal ASSERT macros need a function without a
        // return value. The caller therefore has to check the pointer itself before using it.
        chart()->ovrin_onHorizonAction();
        settleScreens();
        auto* landscape = qobject_cast<OVRINQuotationHorizonDetailViewControllerzqv*>(page->presentedViewController());
        if (!landscape) {
            ADD_FAILURE() << "the landscape chart did not open";
            return nullptr;
        }
        EXPECT_TRUE(testing_support::spinUntil([landscape] { return !landscape->isBeingPresented(); }, 10000));
        // The first bundle must be there before the switch, since the wait further down reads its
        // symbol code without a null check.
        EXPECT_TRUE(testing_support::spinUntil([landscape] { return landscape->symbolDetailNewModel() != nullptr; }, 10000));
        OVRINSymbolModelzqv gold;
        gold.symbolCode = QStringLiteral("XAUUSD");
        gold.desc = QStringLiteral("Gold");
        landscape->switchToSymbol(gold);
        // Both the day bundle and the trading terms have to name gold. Waiting for just one of
        // them could leave the other still describing EURUSD when the caller reads, for example,
        // the price scale.
        EXPECT_TRUE(testing_support::spinUntil([landscape] {
            return landscape->symbolDetailNewModel()->symbolCode == QStringLiteral("XAUUSD") && landscape->symbolInfo() &&
                   landscape->symbolInfo()->symbolCode == QStringLiteral("XAUUSD");
        }, 10000));
        return landscape;
    }

    // Null until a page is opened. It shares ownership with the navigation stack, so a page that
    // has been popped stays alive through it, which the floating window case relies on when it
    // pushes the same page again.
    std::shared_ptr<OVRINQuotationDetailPagerControllerzqv> page;
};

TEST_F(SymbolPageOverSandbox, TheLinkOpensThePageWithTheBackEndsPricesInHeaderAndTradeBar) {
    openThroughLink();
    EXPECT_EQ(page->titleLabel()->text(), kSymbolPageCode);
    EXPECT_FALSE(page->descpritionLabel()->text().isEmpty());
    // Prices are compared with the page's own model instead of fixed figures, so the case checks
    // that header and trade bar agree with the loaded data whatever the back end quotes.
    const OVRINSymbolModelPtr symbol = page->symbolModel();
    ASSERT_FALSE(symbol->bid.isEmpty());
    // Only the beginning is compared because the label holds more than the price: the bid is
    // followed by two spaces, a line break and the change.
    EXPECT_TRUE(page->dataView()->priceL()->text().startsWith(symbol->bid));
    EXPECT_EQ(page->operationView()->sellB()->currentTitle(), QStringLiteral("Sell ") + symbol->bid);
    EXPECT_EQ(page->operationView()->buyB()->currentTitle(), QStringLiteral("Buy ") + symbol->ask);
    // The spread is counted in ticks of the trading terms.
    EXPECT_EQ(page->operationView()->spreadL()->text(), symbol->u_spread());
    EXPECT_FALSE(symbol->u_spread().isEmpty());
    EXPECT_FALSE(page->closedBanner());
    // The first chart load is the day's time line.
    EXPECT_EQ(requestsTo(QStringLiteral("/market/timeSharingDiagram")).size(), 1);
    EXPECT_TRUE(requestsTo(QStringLiteral("/market/kLine")).isEmpty());
    EXPECT_TRUE(platform::WidgetFinder::isShown(page->operationView()));
    render(QStringLiteral("symbol_page_portrait.png"));

    // Under the chart: the sentiment split of the day data and the back end's price ranges.
    const OVRINSymbolDetailModelzqv* day = chart()->symbolDetailModel();
    OVRINQuotationDetailEmotionPriceViewzqv* blocks = chart()->emotionPriceView();
    // The label joins the day data's sell share and a fixed ending, so a share of 48 reads "48%
    // Sell".
    EXPECT_EQ(blocks->emotionView()->progressView()->bidL()->text(), day->sell + QStringLiteral("% Sell"));
    ASSERT_TRUE(testing_support::spinUntil([] { return !requestsTo(QStringLiteral("/market/symbol/riseFallList")).isEmpty(); }));
    // Two dashes stand in a figure until its value is known, so any other text means that the
    // answer has reached the block.
    EXPECT_NE(blocks->chgView()->figureLabel(2)->text(), QStringLiteral("--"));
    EXPECT_EQ(blocks->rangeView()->ranges().size(), 3);
    // Two scroll views are nested here. The outer one is moved by the full height of the header,
    // which takes the header out of view, and the inner table is then scrolled on to the blocks
    // under the chart. With the header gone, the hover strip has to be visible in its place.
    page->pager()->mainTableView()->setContentOffset(QPointF(0, page->header()->height()));
    chart()->tableView()->setContentOffset(QPointF(0, 420));
    settleScreens();
    EXPECT_FALSE(page->dataView()->hoverView()->isHidden());
    render(QStringLiteral("symbol_page_blocks.png"));
}

// In every language the header's figures and the trade bar's Sell and Buy show their texts
// whole: a longer title ("Vortagesschluss", "Verkaufen 1.10000") is drawn smaller, not cut.
TEST_F(SymbolPageOverSandbox, TheHeaderFiguresAndTheTradeBarKeepTheirTextsWholeInEveryLanguage) {
    OVRINLocalizedzqv& localized = OVRINLocalizedzqv::sharedInstance();
    for (const QVariantMap& language : OVRINLocalizedzqv::languages()) {
        const QString code = language.value(QStringLiteral("code")).toString();
        SCOPED_TRACE(code.toStdString());
        localized.setLanguage(code);
        // The page is opened after the language has been set, so its texts are built in that
        // language from the start.
        openThroughLink();
        // Leaves the loop but not the test, so that the line after the loop still restores
        // English. The language belongs to a shared instance and would otherwise stay changed for
        // the cases that follow.
        if (::testing::Test::HasFatalFailure())
            break;
        // Invisible and empty labels have nothing to cut. The hover label is left out of the check
        // as well, so a shortened text there does not fail the case.
        for (platform::Label* label : page->dataView()->findChildren<platform::Label*>()) {
            if (label->isVisible() && !label->text().isEmpty() && label != page->dataView()->hoverLabel())
                EXPECT_FALSE(label->isTruncated()) << label->text().toStdString();
        }
        // Measures the title with the button's font and the scale the button has currently chosen,
        // then compares it with the room the button gives its title. Half a unit of rounding is
        // allowed: in a title area 120 wide, a text of 120.4 passes and one of 120.6 fails.
        for (platform::Button* side : {page->operationView()->sellB(), page->operationView()->buyB()}) {
            platform::TextStyle style;
            style.font = side->font();
            style.fontScale = side->titleFontScale();
            const double width = platform::TextLayout(platform::AttributedString(side->currentTitle()), style, 0).size().width();
            EXPECT_LE(width, side->titleRect().width() + 0.5) << side->currentTitle().toStdString();
        }
        if (code == QLatin1String("de"))
            render(QStringLiteral("symbol_page_de.png"));
        // Takes the page off the stack so that the next language starts from the same place and
        // not on top of the previous page. The fixture's pointer still holds the old page until
        // the next opening replaces it.
        nav->popViewController(false);
        settleScreens();
    }
    localized.setLanguage(QStringLiteral("en"));
}

TEST_F(SymbolPageOverSandbox, ThePortraitChartShowsTheNewestDataWithItsPriceAxisInsideTheWindow) {
    openThroughLink();
    OVRINChartContentViewzqv* content = chart()->chartContentView();
    QWidget* shell = content->window();
    const int windowWidth = shell->width();
    // Brings positions from differently nested widgets into the window's coordinates, so they can
    // all be held against the same right edge. A point at x 100 in a widget that starts at 12 lies
    // at 112.
    const auto xInWindow = [shell](QWidget* widget, double x) { return widget->mapTo(shell, QPointF(x, 0)).x(); };
    EXPECT_LE(xInWindow(content, content->width()), windowWidth) << "the chart is wider than the window";

    // The period bar: every period, More and the settings item lie inside it.
    OVRINKlineTypeViewzqv* bar = content->timeView();
    platform::CollectionView* items = bar->collection();
    const int count = items->numberOfItems(0);
    // The two items beyond the periods are More and the settings item.
    EXPECT_EQ(count, kShowTimeModelCount + 2);
    for (int i = 0; i < count; ++i) {
        const auto item = items->layoutAttributesForItem(platform::IndexPath(0, i));
        ASSERT_TRUE(item);
        // Layout frames are given in the scrolling content's coordinates, so the scroll offset is
        // taken off first. An item ending at 400 with the bar scrolled by 20 ends at 380, inside a
        // window 390 wide. Without the subtraction a scrolled bar would be judged at the wrong
        // place.
        const double right = xInWindow(items, item->frame.right() - items->contentOffset().x());
        EXPECT_LE(right, windowWidth) << "item " << i << " lies beyond the window's right edge";
        EXPECT_GE(xInWindow(items, item->frame.left() - items->contentOffset().x()), 0) << "item " << i;
    }
    render(QStringLiteral("symbol_page_period_bar.png"));

    // The time line: its newest point, the change axis and the current-price label in sight.
    OVRINMinuteChartzqv* line = content->minuteChart();
    // The last price point and the price label are read below, and they mean something only once
    // the line holds minutes.
    ASSERT_TRUE(testing_support::spinUntil([line] { return !line->objTimeAry().isEmpty(); }, 10000));
    settleScreens();
    // The chart spaces its minutes so that those of the day's last 1/240 lie up to 1/239 of its
    // width past its right edge (in the last minutes before the day's end).
    EXPECT_LE(xInWindow(line, line->pqdPointFloatValueOfLastPrice().x()), windowWidth + line->width() / 239.0);
    EXPECT_LE(xInWindow(line, line->rightRenderer().axis().x1()), windowWidth);
    ASSERT_TRUE(platform::WidgetFinder::isShown(line->latestPriceLabel()));
    EXPECT_LE(xInWindow(line->latestPriceLabel(), line->latestPriceLabel()->width()), windowWidth);
    render(QStringLiteral("symbol_page_portrait_time_line.png"));

    // K-line periods open on the newest bar, with the price axis and the current price on
    // the right, and the indicator legend of the newest bar.
    OVRINKLineChartzqv* kline = content->lineChart();
    for (const QString& code : {QStringLiteral("MINUTE1"), QStringLiteral("MINUTE15")}) {
        // The log is not cleared between the periods, so the request for this one is recognised by
        // the count growing past its value before the choice.
        const qsizetype before = requestsTo(QStringLiteral("/market/kLine")).size();
        // By position: the time line is a one-minute period too.
        const QList<OVRINKLineTypeModelzqv::Ptr> periods = content->timeViewModels();
        for (qsizetype i = 0; i < periods.size(); ++i)
            if (periods[i]->code == code && !periods[i]->isTLine) {
                bar->ovrin_updatePqdKLineViewTimeModeOfLocationIndex(i);
                content->ovrin_onRefreshDataForTimeModel(periods[i]);
                break;
            }
        // The bar count alone would not do: in the second round the chart still holds the first
        // period's bars and would pass at once. The new request and the stopped loading indicator
        // rule that out. More bars than fit in view are needed because otherwise the newest bar
        // would be in sight wherever the chart is scrolled.
        ASSERT_TRUE(testing_support::spinUntil([&] {
            return requestsTo(QStringLiteral("/market/kLine")).size() > before && barsShown() > kline->kLineCountVisibale() &&
                   !chart()->indicatorView()->isAnimating();
        }, 10000)) << code.toStdString() << " bars " << barsShown() << " in view " << kline->kLineCountVisibale();
        settleScreens();
        // The end of the visible range is one past the last index shown. With 300 bars and 60 in
        // view, the range has to be 240 to 300, whose last index, 299, is the newest bar.
        EXPECT_EQ(kline->visibleRange().end(), barsShown()) << code.toStdString() << ": the newest bar is out of sight";
        // One bar takes its candle plus the gap, and its x is treated as the middle of that slot.
        // With a candle of 6 and a gap of 2 the slot is 8. A newest bar at 2396 in the content,
        // scrolled by 2020, lies at 376 and reaches from 372 to 380. Both edges must fall within
        // the scroll view, give or take 1 for rounding.
        const double slot = kline->candleWidth() + kline->candleGap();
        const double newest = kline->kLineScaler().xOfIndex(barsShown() - 1) - kline->scrollView()->contentOffset().x();
        EXPECT_LE(newest + slot / 2, kline->scrollView()->width() + 1) << code.toStdString();
        EXPECT_LE(xInWindow(kline, newest + slot / 2), windowWidth) << code.toStdString();
        EXPECT_GE(newest - slot / 2, -1) << code.toStdString();
        EXPECT_LE(xInWindow(kline, kline->kAxisRenderer().axis().x1()), windowWidth) << code.toStdString();
        // An empty string would mean that no current price was drawn, and the position checked
        // next would then say nothing.
        ASSERT_FALSE(kline->latestPriceStringRender().string().isEmpty()) << code.toStdString();
        EXPECT_LE(xInWindow(kline, kline->latestPriceStringRender().point().x()), windowWidth) << code.toStdString();
        render(QStringLiteral("symbol_page_portrait_%1.png").arg(code.toLower()));
    }
}

TEST_F(SymbolPageOverSandbox, TicksMoveHeaderTradeBarAndTheDaysHighButForeignTicksChangeNothing) {
    openThroughLink();
    // The high is copied before the tick because the tick changes the model it is read from.
    const QString high = chart()->symbolDetailModel()->h;
    // Type 0 adds the two decimal strings, and type 1, used further down for a profit, subtracts.
    // A high of 1.10050 gives a bid of 1.11050 and an ask of 1.11062. The bid lies above the day's
    // high, so the tick must raise that high.
    const QString above = qj_decimalWithType(0, high, QStringLiteral("0.01000"));
    const QString ask = qj_decimalWithType(0, above, QStringLiteral("0.00012"));
    tick(above, ask);
    EXPECT_EQ(chart()->symbolDetailModel()->h, above);
    // The plus sign after the line break shows that the change is drawn as a gain. Price, spacing
    // and sign are checked in one go, so a change in the label's layout fails here too.
    EXPECT_TRUE(page->dataView()->priceL()->text().startsWith(above + QStringLiteral("  \n+")));
    EXPECT_EQ(page->operationView()->sellB()->currentTitle(), QStringLiteral("Sell ") + above);
    // The ask was set 0.00012 above the bid, which is 12 ticks of 0.00001.
    EXPECT_EQ(page->operationView()->spreadL()->text(), QStringLiteral("12"));
    // The hover strip carries the same line as the block.
    EXPECT_EQ(page->dataView()->hoverLabel()->text(), page->dataView()->priceL()->text().remove(QLatin1Char('\n')));

    // Built by hand because tick() stamps the page's own symbol on a quote. The time is current,
    // so the code is the reason this quote must be ignored and not its age.
    OVRINLatestQuotationModelzqv foreign;
    foreign.s = QStringLiteral("XAUUSD");
    foreign.b = QStringLiteral("9.0");
    foreign.a = QStringLiteral("9.1");
    foreign.t = double(QDateTime::currentMSecsSinceEpoch());
    chart()->ovrin_socket_onReceivedLatestQuotation(foreign);
    EXPECT_EQ(page->symbolModel()->bid, above);
}

TEST_F(SymbolPageOverSandbox, PeriodsLoadTheirBarsAndAFailedLoadKeepsTheBarsShown) {
    openThroughLink();
    choosePeriod(QStringLiteral("MINUTE5"));
    ASSERT_TRUE(testing_support::spinUntil([this] { return barsShown() > 0; }, 10000));
    // Opening the page loads only the time line, so the single K-line request in the log belongs
    // to the period chosen above.
    const QList<QJsonObject> asked = requestsTo(QStringLiteral("/market/kLine"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().value(QStringLiteral("type")).toString(), QStringLiteral("MINUTE5"));
    // The first page of bars is asked for without a cursor; the request for older bars further
    // down carries one.
    EXPECT_FALSE(asked.first().contains(QStringLiteral("cursor")));
    const qsizetype shown = barsShown();

    // The back end refuses the page: what the chart shows stays.
    chart()->updateKline(QStringLiteral("NO_SUCH_PERIOD"), 0);
    ASSERT_TRUE(testing_support::spinUntil([this] { return requestsTo(QStringLiteral("/market/kLine")).size() == 2; }));
    // The request being logged does not mean that its answer has been handled. The bars are
    // counted after the loading indicator has stopped, otherwise they would be compared before the
    // refusal could have done anything to them.
    testing_support::spinUntil([this] { return !chart()->indicatorView()->isAnimating(); }, 5000);
    EXPECT_EQ(barsShown(), shown);

    // Older bars go in front of those shown.
    const double oldest = chart()->chartContentView()->lineChart()->kLineArray().first()->time();
    // Asks for the page before the oldest bar held. This comes after the refused load, so it also
    // shows that the refusal has not disturbed the position from which the chart loads on.
    chart()->ovrin_refreshMoreKlineData();
    ASSERT_TRUE(testing_support::spinUntil([this, shown] { return barsShown() > shown; }, 10000));
    const QJsonObject older = requestsTo(QStringLiteral("/market/kLine")).last();
    // The cursor travels as text and is turned back into a number to be compared with the time of
    // the bar that was the oldest before the request.
    EXPECT_EQ(older.value(QStringLiteral("cursor")).toString().toDouble(), oldest);
    // A greater count alone would also fit bars added at the end; an earlier first bar shows that
    // they went in front.
    EXPECT_LT(chart()->chartContentView()->lineChart()->kLineArray().first()->time(), oldest);
    render(QStringLiteral("symbol_page_m5.png"));
}

TEST_F(SymbolPageOverSandbox, TheTradeBarOpensTheOrderSheetsAndAClosedMarketShowsTheOpeningInstead) {
    signInWithDemoAccount();
    openThroughLink();
    tap(page->operationView()->buyB());
    OVRINQuickTranscationViewzqv* sheet = waitForSheet();
    ASSERT_TRUE(sheet);
    sheet->doDismissAlertAndSheetView();
    // The sheet has to be gone before the page is left, because the end of this case checks that
    // no order sheet is shown.
    ASSERT_TRUE(testing_support::spinUntil([] { return !shownPopup<OVRINQuickTranscationViewzqv>(); }));

    // A page opened on a closed market says when it opens, in its header and on a tap.
    nav->popViewController(false);
    page.reset();
    settleScreens();
    // The market is closed while no page is open, so the next page learns of it from its own first
    // load.
    sandbox().control("POST", "market/symbol", {{"code", kSymbolPageCode}, {"open", false}});
    openThroughLink();
    ASSERT_TRUE(page->closedBanner());
    EXPECT_TRUE(page->closedBanner()->text().startsWith(QStringLiteral("Market closed, Next opening: ")));
    // On a closed market the Sell button is in its selected state.
    EXPECT_TRUE(page->operationView()->sellB()->isSelected());
    // Closed by hand the back end names no opening time: a tap then opens nothing.
    tap(page->operationView()->sellB());
    EXPECT_FALSE(shownPopup<OVRINAlertViewzqv>());
    // With the next opening known, a tap tells it.
    chart()->symbolDetailNewModel()->symbolTradeInfoDTO.nextOpenTime = QDateTime::currentMSecsSinceEpoch() + 3600000;
    // The opening time was written into the bundle the page already holds, 3,600,000 ms or one
    // hour ahead. The tap has to pick it up from there, as no reload takes place in between.
    tap(page->operationView()->sellB());
    ASSERT_TRUE(testing_support::spinUntil([] { return shownPopup<OVRINAlertViewzqv>() != nullptr; }));
    EXPECT_FALSE(shownPopup<OVRINQuickTranscationViewzqv>());
}

TEST_F(SymbolPageOverSandbox, TheBundleCarriesTheUsersPositionsAndDropsThemAtSignOut) {
    signInWithDemoAccount();
    // Opened before the page, so that the first bundle can already carry the position.
    openPosition(kSymbolPageCode, 0, QStringLiteral("0.10"));
    openThroughLink();
    ASSERT_TRUE(testing_support::spinUntil([this] {
        return chart()->symbolDetailNewModel()->u_tradingHoldPositionList.size() == 1;
    }, 10000));
    EXPECT_EQ(chart()->symbolDetailNewModel()->u_data_count(), 1);

    session().logout();
    // Set by the load's completion. It shows that the answer to this particular reload has been
    // handled, which the counts alone would not tell.
    bool reloaded = false;
    chart()->ovrin_getMTSymbolInfoWithLoading(false, [&reloaded] { reloaded = true; });
    ASSERT_TRUE(testing_support::spinUntil([&reloaded] { return reloaded; }, 10000));
    // The sign-out itself reloads the page too; whichever load answers last, none keeps them.
    EXPECT_TRUE(testing_support::spinUntil([this] { return chart()->symbolDetailNewModel()->u_data_count() == 0; }, 10000));
    // A count of zero could be a passing state between two answers. It is read a second time after
    // the outstanding answers, so a late bundle from before the sign-out would be noticed if it
    // brought the position back.
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_EQ(chart()->symbolDetailNewModel()->u_data_count(), 0);
}

TEST_F(SymbolPageOverSandbox, TheStarFollowsTheWatchListAndStaysOffForASymbolTheListsDoNotHold) {
    signInWithDemoAccount();
    openThroughLink();
    // The quote lists have not loaded: the manager cannot add the symbol, so no star.
    ASSERT_TRUE(OVRINQuotationManagerzqv::sharedInstance().categorySymbolList().isEmpty());
    // SetUp replaced the manager and the page was opened by its link, so no quote list has filled
    // it. Button and manager are both asked, since a star could be drawn as set while the watch
    // list had not taken the symbol.
    tap(page->watchButton());
    EXPECT_FALSE(page->watchButton()->isSelected());
    EXPECT_FALSE(OVRINQuotationManagerzqv::sharedInstance().isWatchedWithSymbolCode(kSymbolPageCode));
}

TEST_F(SymbolPageOverSandbox, SwitchingTheSymbolInPlaceShowsTheNewSymbolsTitleBundleAndTimeLine) {
    openThroughLink();
    // A K-line period is chosen first so that the return to the time line at the end is a real
    // change and not simply the state in which the page opened.
    choosePeriod(QStringLiteral("MINUTE15"));
    // Carries only code and description, with no prices. The bid awaited below therefore has to
    // come from the new symbol's load.
    OVRINSymbolModelzqv gold;
    gold.symbolCode = QStringLiteral("XAUUSD");
    gold.desc = QStringLiteral("Gold");
    page->reset(gold);
    ASSERT_TRUE(testing_support::spinUntil([this] {
        const auto bundle = chart()->symbolDetailNewModel();
        return bundle && bundle->symbolCode == QStringLiteral("XAUUSD") && !page->symbolModel()->bid.isEmpty();
    }, 10000));
    EXPECT_EQ(page->titleLabel()->text(), QStringLiteral("XAUUSD"));
    EXPECT_EQ(page->descpritionLabel()->text(), QStringLiteral("Gold"));
    // An empty period code goes back to the first period: the time line.
    EXPECT_TRUE(chart()->chartContentView()->timeView()->selectedTimeViewModel()->isTLine);
    // The log still holds the request made for EURUSD when the page opened, so the last entry is
    // the one to look at.
    const QList<QJsonObject> days = requestsTo(QStringLiteral("/market/timeSharingDiagram"));
    ASSERT_FALSE(days.isEmpty());
    EXPECT_EQ(days.last().value(QStringLiteral("symbolCode")).toString(), QStringLiteral("XAUUSD"));
}


TEST_F(SymbolPageOverSandbox, ThePanelListsTheUsersOrdersRepricesThemLiveAndFoldsOverACover) {
    signInWithDemoAccount();
    openPosition(kSymbolPageCode, 0, QStringLiteral("0.10"));
    // A buy at 1.00000 lies well below the bid of 1.10000 set in SetUp, so it stays pending while
    // the case runs.
    placeSymbolPagePending(QStringLiteral("1.00000"));
    openThroughLink();
    ASSERT_TRUE(testing_support::spinUntil([this] { return page->positionView() != nullptr; }, 10000));
    OVRINQuotationDetailPositionViewzqv* panel = page->positionView();
    // The title counts positions and pending orders together, here one of each.
    EXPECT_EQ(panel->topLabel()->text(), QStringLiteral("EURUSD (2)"));
    EXPECT_EQ(panel->segmentButton(0)->currentTitle(), QStringLiteral("Positions(1)"));
    EXPECT_EQ(panel->segmentButton(1)->currentTitle(), QStringLiteral("Pending(1)"));
    // Folded, only the top bar shows above the trade bar; the demo account gets no VIP banner.
    EXPECT_TRUE(page->vipView()->isHidden());
    // The panel's top is derived from the trade bar's: with the bar at y 760 the panel must start
    // at 760 - 56 + 12 = 716, so 44 of it show above the bar.
    EXPECT_EQ(page->operationView()->y() - 56 + 12, panel->y());

    // A tick ten pips up: the buy position and the total gain 0.10 lots x 100,000 x 0.00100.
    const OVRINTradePositionModelPtr position = panel->model()->u_tradingHoldPositionList.first();
    // The tick changes this same position object in place, so its profit has to be copied before
    // the quote is played.
    const QString before = position->profit;
    // The bid is built on the position's own current price, which makes the move exactly 0.00100
    // whatever the sandbox quoted when the page opened.
    const QString bid = qj_decimalWithType(0, position->currentPrice, QStringLiteral("0.00100"));
    tick(bid, qj_decimalWithType(0, bid, QStringLiteral("0.00012")));
    EXPECT_EQ(position->currentPrice, bid);
    EXPECT_EQ(qj_decimalWithType(1, position->profit, before), QStringLiteral("10"));
    // The panel's total is compared with the model's sum in the app's currency format, so the
    // label has to follow the tick along with the position.
    EXPECT_EQ(panel->topPriceLabel()->text(), OVRINQuotationUtilzqv::currencyString(panel->model()->u_profit()));

    tap(panel->topButton());
    EXPECT_TRUE(panel->topButton()->isSelected());
    EXPECT_FALSE(page->coverView()->isHidden());
    // Switches to the pending orders, where the order's price of 1.00000 must be readable.
    panel->selectSegment(1);
    settleScreens();
    render(QStringLiteral("symbol_page_positions_panel.png"));
    EXPECT_TRUE(showsText(QStringLiteral("1.00000")));
    // A tap on the cover folds the panel again.
    tap(page->coverView());
    EXPECT_FALSE(panel->topButton()->isSelected());
    EXPECT_TRUE(page->coverView()->isHidden());
}

TEST_F(SymbolPageOverSandbox, OneTapCloseAndCancelReloadThePanelAndARefusalIsShown) {
    signInWithDemoAccount();
    openPosition(kSymbolPageCode, 1, QStringLiteral("0.10"));
    // The id is kept so that the order can later be cancelled directly at the back end, without
    // the page's doing.
    const qint64 pending = placeSymbolPagePending(QStringLiteral("1.00000"));
    openThroughLink();
    ASSERT_TRUE(testing_support::spinUntil([this] { return page->positionView() != nullptr; }, 10000));
    tap(page->positionView()->topButton());

    // The position closes in full at one tap; the pending order keeps the panel.
    auto* row = page->positionView()->table()->findChild<OVRINQuotationDetailPositionListCellzqv*>();
    ASSERT_TRUE(row);
    tap(row->closeButton());
    // The panel is fetched again on each round and tested for null, since a reload can replace or
    // remove it. Waiting for the exact content of both lists shows that the reloaded bundle is in,
    // with the position gone and the pending order kept.
    ASSERT_TRUE(testing_support::spinUntil([this] {
        return page->positionView() && page->positionView()->model()->u_tradingHoldPositionList.isEmpty() &&
               page->positionView()->model()->u_tradingPendingList.size() == 1;
    }, 10000));
    EXPECT_EQ(page->positionView()->topLabel()->text(), QStringLiteral("EURUSD (1)"));
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/order/close")).size(), 1);

    // The order was cancelled elsewhere meanwhile: the back end refuses, the user is told.
    const OVRINResponseResultzqv cancelled = await([&](auto done) {
        OVRINTradeNetServicezqv::cancelPendingOrderWithOrderId(QString::number(pending), OVRINModelClass{}, done);
    });
    // The direct cancel must have succeeded, otherwise the tap further down would not be refused.
    // The page has not been reloaded since, so its panel still lists the order.
    ASSERT_EQ(cancelled.responseCode, 200);
    page->positionView()->selectSegment(1);
    settleScreens();
    auto* pendingRow = page->positionView()->table()->findChild<OVRINQuotationDetailPendingListCellzqv*>();
    ASSERT_TRUE(pendingRow);
    tap(pendingRow->closeButton());
    // Two cancels are expected in the log: the direct one above and the one sent by the tap on the
    // row.
    ASSERT_TRUE(testing_support::spinUntil([this] { return requestsTo(QStringLiteral("/trade/pending/cancel")).size() == 2; }));
    // Any visible HUD with a text counts as telling the user. Its wording is left open, so a
    // changed message does not fail the case.
    EXPECT_TRUE(testing_support::spinUntil([this] {
        for (platform::ProgressHUD* hud : window->findChildren<platform::ProgressHUD*>())
            if (platform::WidgetFinder::isShown(hud) && !hud->label()->text().isEmpty())
                return true;
        return false;
    }));
    // The next reload finds no orders at all: the panel goes, and the VIP banner takes
    // its place above the trade bar.
    page->reload();
    EXPECT_TRUE(testing_support::spinUntil([this] { return page->positionView() == nullptr; }, 10000));
    ASSERT_TRUE(page->vipView());
    // QRect::bottom() gives the last row inside the rectangle, hence the 1. A banner at 700 with a
    // height of 48 has bottom() 747 and ends at 748, which is 12 above a trade bar at 760.
    EXPECT_EQ(page->vipView()->geometry().bottom() + 1, page->operationView()->y() - 12);
}

// The panel's close and cancel go through the app's one close and cancel: a second press
// while the first waits for its answer sends nothing more.
TEST_F(SymbolPageOverSandbox, ASecondPressOnAPanelRowWhileItsCloseOrCancelIsOutSendsNothingMore) {
    signInWithDemoAccount();
    openPosition(kSymbolPageCode, 1, QStringLiteral("0.10"));
    placeSymbolPagePending(QStringLiteral("1.00000"));
    openThroughLink();
    ASSERT_TRUE(testing_support::spinUntil([this] { return page->positionView() != nullptr; }, 10000));
    tap(page->positionView()->topButton());

    auto* row = page->positionView()->table()->findChild<OVRINQuotationDetailPositionListCellzqv*>();
    ASSERT_TRUE(row);
    // Holds back one answer by 1500 ms, so the first close is still waiting when the second press
    // comes. The fault must be in place before the tap, and its count of 1 leaves later closes at
    // normal speed.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"delayMs", 1500}, {"path", "/trade/order/close"}, {"count", 1}}));
    tap(row->closeButton());
    // The second press is sent to the button's own action, so it reaches the handler even if
    // something has come to lie over the row since the first.
    row->closeButton()->sendActions(platform::ControlEvent::TouchUpInside);
    ASSERT_TRUE(testing_support::spinUntil([this] {
        return page->positionView() && page->positionView()->model()->u_tradingHoldPositionList.isEmpty();
    }, 10000));
    // Counted after the position has gone, when the first close has been answered and a second one
    // would have been logged.
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/order/close")).size(), 1);

    page->positionView()->selectSegment(1);
    settleScreens();
    auto* pendingRow = page->positionView()->table()->findChild<OVRINQuotationDetailPendingListCellzqv*>();
    ASSERT_TRUE(pendingRow);
    // Same arrangement for the pending order: the delay first, then two presses while the single
    // answer is held back.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"delayMs", 1500}, {"path", "/trade/pending/cancel"}, {"count", 1}}));
    tap(pendingRow->closeButton());
    pendingRow->closeButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_TRUE(testing_support::spinUntil([this] { return page->positionView() == nullptr; }, 10000))
        << "no orders left: the panel goes";
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/pending/cancel")).size(), 1);
}

TEST_F(SymbolPageOverSandbox, ATappedRowOfThePanelOpensItsPositionsOrPendingOrdersDetailPage) {
    signInWithDemoAccount();
    const qint64 position = openPosition(kSymbolPageCode, 1, QStringLiteral("0.10"));
    const qint64 pending = placeSymbolPagePending(QStringLiteral("1.00000"));
    openThroughLink();
    ASSERT_TRUE(testing_support::spinUntil([this] { return page->positionView() != nullptr; }, 10000));
    tap(page->positionView()->topButton());
    platform::TableView* table = page->positionView()->table();

    // The row is selected through the table's delegate. Section 0, row 0 is the only position, so
    // the page that opens must carry the id returned when it was placed.
    table->delegate()->didSelectRow(*table, platform::IndexPath(0, 0));
    auto* positionPage = qobject_cast<OVRINPositionDetailViewControllerzqv*>(nav->topViewController());
    ASSERT_TRUE(positionPage);
    EXPECT_EQ(positionPage->orderIdOrVoucherNo(), QString::number(position));
    nav->popViewController(false);
    settleScreens();

    // One table serves both segments, so the pointer taken above is used again. After this switch
    // the same section 0, row 0 stands for the pending order.
    page->positionView()->selectSegment(1);
    settleScreens();
    table->delegate()->didSelectRow(*table, platform::IndexPath(0, 0));
    auto* pendingPage = qobject_cast<OVRINPendingDetailViewControllerzqv*>(nav->topViewController());
    ASSERT_TRUE(pendingPage);
    ASSERT_TRUE(pendingPage->positionModel());
    EXPECT_EQ(pendingPage->positionModel()->orderId, pending);
    // Cancelled on its page: the page leaves, and on the symbol page its row is gone.
    tap(pendingPage->closeButton());
    OVRINPendingCancelViewzqv* cancel = nullptr;
    // The confirmation is looked up among the window's children and accepted only once it is
    // shown, because it is tapped right afterwards.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        for (OVRINPendingCancelViewzqv* shown : window->findChildren<OVRINPendingCancelViewzqv*>())
            if (platform::WidgetFinder::isShown(shown))
                cancel = shown;
        return cancel != nullptr;
    }));
    tap(cancel->confirmButton());
    // After the confirmation nothing here pops the detail page; it has to leave by itself, with
    // the symbol page on top again.
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->topViewController() == page.get(); }, 10000));
    settleScreens();
    // The panel must still exist, because the open position remains. Only its list of pending
    // orders becomes empty.
    EXPECT_TRUE(testing_support::spinUntil([&] {
        return page->positionView() && page->positionView()->model()->u_tradingPendingList.isEmpty();
    }, 10000));
}

TEST_F(SymbolPageOverSandbox, TheMoreSheetKeepsTheSymbolsSubscriptionsAndARefusedChangeGoesBack) {
    signInWithDemoAccount();
    openThroughLink();
    // Used twice, because the sheet is dismissed and opened again to see what the back end has
    // kept. The result is null if the sheet is of another kind, so each caller checks it.
    const auto openSheet = [this] {
        chart()->onMoreAction();
        EXPECT_TRUE(testing_support::spinUntil([this] { return chart()->moreSheet() && platform::WidgetFinder::isShown(chart()->moreSheet()); }));
        settleScreens();
        return qobject_cast<OVRINBottomSheetViewzqv*>(chart()->moreSheet());
    };
    OVRINBottomSheetViewzqv* sheet = openSheet();
    ASSERT_TRUE(sheet);
    QStringList titles;
    for (const OVRINBottomSheetModelzqv::Ptr& row : sheet->actions())
        titles.append(row->title);
    // The order matters as well as the texts: the switches are told apart by their position, and
    // the share case takes the last row.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Floating window"), QStringLiteral("Market analysis"),
                                   QStringLiteral("Price fluctuation alert"), QStringLiteral("Summary"),
                                   NSLocalizedString(QStringLiteral("Deal_Share"))}))
        << titles.join(QLatin1Char('|')).toStdString();
    // The first-use tip that points at this button names what its sheet holds.
    const QString tip = NSLocalizedString(QStringLiteral("Guide_Toggle_Quotation_Detail_Verison"));
    for (const QString& title : std::as_const(titles))
        EXPECT_TRUE(tip.contains(title, Qt::CaseInsensitive)) << tip.toStdString() << " does not name " << title.toStdString();
    render(QStringLiteral("symbol_page_more_sheet.png"));

    QVariantMap posted;
    QObject listener;
    // Registered before the tap so that the notification cannot be missed. The local object serves
    // as the key by which the observer is removed again.
    platform::NotificationCenter::defaultCenter().addObserver(
        &listener, kMarketFluctuationSubscribeStatedChangedNotification,
        [&posted](const platform::Notification& n) { posted = n.userInfo; });
    QList<platform::Switch*> switches = sheetSwitches(sheet);
    ASSERT_EQ(switches.size(), 2);
    // The lower of the two switches belongs to the price fluctuation alert; the request checked
    // below names its type.
    tap(switches.last());
    ASSERT_TRUE(testing_support::spinUntil([&posted] { return !posted.isEmpty(); }));
    EXPECT_EQ(posted.value(QStringLiteral("symbolCode")).toString(), kSymbolPageCode);
    EXPECT_TRUE(posted.value(QStringLiteral("status")).toBool());
    // The observer writes into a local map, so it has to be removed before that map goes out of
    // scope.
    platform::NotificationCenter::defaultCenter().removeObserver(&listener);
    const QList<QJsonObject> changes = requestsTo(QStringLiteral("/common/switch/updateSymbolSwitch"));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first().value(QStringLiteral("type")).toString(), QStringLiteral("MARKET_FLUCTUATION"));
    EXPECT_EQ(changes.first().value(QStringLiteral("status")).toString(), QStringLiteral("ENABLE"));
    // The sheet is dismissed and the popup group has to run empty before it is opened again, so
    // that the second look meets a newly opened sheet and not the one still leaving.
    for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
        view->doDismissAlertAndSheetView();
    ASSERT_TRUE(testing_support::spinUntil([] { return OVRINBaseAlertGroupzqv::shared().tasks().isEmpty(); }));

    // Read again: the back end kept it for this symbol.
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    // Only the switch that was changed comes back on, which shows that the two subscriptions are
    // kept apart.
    EXPECT_TRUE(chart()->fluctuationOn());
    EXPECT_FALSE(chart()->analyzeOn());

    // The back end refuses the next change: the switch returns to where it was.
    sandbox().control("POST", "api/restrict", {{"userId", userId}, {"restricted", true}});
    // The switches are collected again because the earlier list points into the sheet that was
    // dismissed.
    switches = sheetSwitches(sheet);
    ASSERT_EQ(switches.size(), 2);
    tap(switches.first());
    ASSERT_TRUE(testing_support::spinUntil([this] { return requestsTo(QStringLiteral("/common/switch/updateSymbolSwitch")).size() == 2; }));
    // The request being out is not enough, as the switch goes back only once the refusal has
    // arrived. The switches are collected anew on each round, so a row rebuilt in the meantime
    // does not matter.
    EXPECT_TRUE(testing_support::spinUntil([sheet] {
        const QList<platform::Switch*> now = sheetSwitches(sheet);
        return now.size() == 2 && !now.first()->isOn();
    }));
    // The restriction is held by the back end for this user, so it is lifted again at the end.
    sandbox().control("POST", "api/restrict", {{"userId", userId}, {"restricted", false}});
}

TEST_F(SymbolPageOverSandbox, TheShareRowSharesThePagesTopAsACardWithTheUsersInviteLink) {
    signInWithDemoAccount();
    openThroughLink();
    ovrin_installShareHooks(); // as the app's start-up does
    chart()->onMoreAction();
    ASSERT_TRUE(testing_support::spinUntil([this] { return chart()->moreSheet() && platform::WidgetFinder::isShown(chart()->moreSheet()); }));
    settleScreens();
    auto* sheet = qobject_cast<OVRINBottomSheetViewzqv*>(chart()->moreSheet());
    ASSERT_TRUE(sheet);
    ASSERT_FALSE(sheet->actions().isEmpty());
    const OVRINBottomSheetModelzqv::Ptr share = sheet->actions().last();
    ASSERT_EQ(share->title, NSLocalizedString(QStringLiteral("Deal_Share")));
    // Clears the log so that the single inviter request counted below can only come from the share
    // row.
    sandbox().control("DELETE", "api/requests");
    // Sharing is the last row: with five actions its index is 4. The title was checked just
    // before, so a new row added behind it fails there instead of tapping the wrong one.
    tap(sheet->tableView()->cellForRow(platform::IndexPath(0, int(sheet->actions().size()) - 1)));
    OVRINShareSnapViewControllerzqv* shown = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        shown = qobject_cast<OVRINShareSnapViewControllerzqv*>(page->presentedViewController());
        return shown != nullptr;
    }, 10000));
    EXPECT_EQ(requestsTo(QStringLiteral("/activity/invite/inviterData")).size(), 1);
    auto* card = qobject_cast<OVRINQuotationShareViewzqv*>(shown->snapView.data());
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->inviteUrl().contains(QStringLiteral("/invite/info?code="))) << card->inviteUrl().toStdString();
    EXPECT_EQ(card->symbolInfo().symbolCode, kSymbolPageCode);
    // The picture is the page's top: price header, tabs, chart and sentiment.
    const double expected = page->header()->height() + page->categoryView()->height() + chart()->chartContentView()->height()
                            + chart()->emotionPriceView()->emotionView()->height();
    // The image counts device pixels and the widgets count logical units. At a ratio of 2, a
    // picture 1200 pixels high stands for 600 units. A difference of 1 is allowed for rounding.
    EXPECT_NEAR(card->image().height() / card->image().devicePixelRatio(), expected, 1);
    EXPECT_TRUE(card->image().save(testing_support::renderPath(QStringLiteral("symbol_page_share_picture.png"))));
    settleScreens();
    render(QStringLiteral("symbol_page_share.png"));
}

TEST_F(SymbolPageOverSandbox, TheSummaryListsTheBackEndsRulesAndItsFailedOverlayAsksAgain) {
    // A code the back end does not know makes the load fail, which is what brings up the overlay
    // with its retry button.
    auto failing = std::make_shared<OVRINSymbolInfoViewControllerzqv>(QStringLiteral("NO_SUCH_SYMBOL"));
    nav->pushViewController(failing, false);
    settleScreens();
    ASSERT_TRUE(testing_support::spinUntil([this] { return requestsTo(QStringLiteral("/symbol/symbol/info")).size() == 1; }));
    OVRINPageLoadViewzqv* overlay = nullptr;
    // The overlay is looked up on each round, and its button is accepted only when shown, because
    // it is tapped next.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        overlay = ovrin_attachedPageLoadView(failing->view());
        return overlay && overlay->retryButton() && platform::WidgetFinder::isShown(overlay->retryButton());
    }));
    tap(overlay->retryButton());
    // A second request in the log is the sign that the tap asked again; the answer fails like the
    // first.
    EXPECT_TRUE(testing_support::spinUntil([this] { return requestsTo(QStringLiteral("/symbol/symbol/info")).size() == 2; }));
    nav->popViewController(false);
    settleScreens();

    auto summary = std::make_shared<OVRINSymbolInfoViewControllerzqv>(kSymbolPageCode);
    nav->pushViewController(summary, false);
    ASSERT_TRUE(testing_support::spinUntil([&summary] { return !summary->items().isEmpty(); }, 10000));
    settleScreens();
    platform::TableView* table = summary->tableView();
    for (int row = 0; row < summary->items().size(); ++row) {
        const qsizetype lines = summary->items()[row].value.size();
        // A row is 44 high with no line or one line, and each further line adds 20. Three lines
        // make 44 + 2 x 20 = 84.
        EXPECT_EQ(summary->heightForRow(*table, platform::IndexPath{0, row}), lines < 2 ? 44 : 44 + 20 * double(lines - 1));
    }
    EXPECT_TRUE(showsText(summary->items().first().key));
    render(QStringLiteral("symbol_summary.png"));
}

TEST_F(SymbolPageOverSandbox, TheLandscapeChartTurnsTheWindowStartsOnThePeriodAndHandsItsPeriodBack) {
    openThroughLink();
    choosePeriod(QStringLiteral("HOUR4"));
    ASSERT_TRUE(testing_support::spinUntil([this] { return barsShown() > 0; }, 10000));
    // The portrait chart's bars have arrived, so its request is already logged. Clearing the log
    // now makes the first K-line request that follows the landscape chart's own.
    sandbox().control("DELETE", "api/requests");

    chart()->ovrin_onHorizonAction();
    settleScreens();
    auto* landscape = qobject_cast<OVRINQuotationHorizonDetailViewControllerzqv*>(page->presentedViewController());
    ASSERT_TRUE(landscape);
    // The window swaps its sides from 390 x 844 to 844 x 390, and closing has to swap them back.
    EXPECT_EQ(window->size(), QSize(844, 390));
    EXPECT_EQ(landscape->chartContentView()->timeView()->selectedTimeViewModel()->code, QStringLiteral("HOUR4"));
    ASSERT_TRUE(testing_support::spinUntil([this] { return !requestsTo(QStringLiteral("/market/kLine")).isEmpty(); }));
    EXPECT_EQ(requestsTo(QStringLiteral("/market/kLine")).first().value(QStringLiteral("type")).toString(),
              QStringLiteral("HOUR4"));
    ASSERT_TRUE(testing_support::spinUntil([landscape] { return landscape->symbolDetailNewModel() != nullptr; }, 10000));
    settleScreens();
    OVRINNewHorizonDetailHeaderViewzqv* header = landscape->headerView();
    EXPECT_EQ(header->titleL()->text(), kSymbolPageCode);
    EXPECT_EQ(header->currentPriceL()->text(), landscape->symbolModel()->bid);
    // Both headers give the same change and percent for the same prices.
    const SymbolPriceChange figures =
        SymbolPriceChange::of(landscape->symbolModel()->bid, landscape->symbolDetailModel()->c, true,
                              std::max(landscape->symbolModel()->priceScale,
                                       landscape->symbolInfo() ? landscape->symbolInfo()->priceScale : qint64(0)));
    // The landscape header drops the plus sign: a change of +0.00120 with +0.11 percent reads
    // "0.00120 0.11%". The figures were worked out with the larger of two price scales, the
    // symbol's and that of its terms, where missing terms count as 0.
    EXPECT_EQ(header->offsetL()->text(), QString(figures.change + QStringLiteral(" ") + figures.percent + QStringLiteral("%"))
                                             .remove(QLatin1Char('+')));
    EXPECT_TRUE(page->dataView()->priceL()->text().contains(figures.percent + QStringLiteral("%")));

    // 1H chosen in landscape comes back to the portrait chart on closing.
    OVRINChartContentViewzqv* theirs = landscape->chartContentView();
    for (const OVRINKLineTypeModelzqv::Ptr& period : theirs->timeViewModels())
        if (period->code == QStringLiteral("MINUTE60")) {
            // The same pair of calls as in choosePeriod(), here on the landscape page's own chart.
            theirs->timeView()->ovrin_changePqdKLineViewsTimeModeOfTheCode(period->code);
            theirs->ovrin_onRefreshDataForTimeModel(period);
        }
    // Since the log was cleared, the first request is the landscape chart's opening on HOUR4 and
    // the second is this choice of MINUTE60.
    ASSERT_TRUE(testing_support::spinUntil([this] { return requestsTo(QStringLiteral("/market/kLine")).size() == 2; }));
    ASSERT_TRUE(testing_support::spinUntil([landscape] { return !landscape->indicatorView()->isAnimating(); }, 10000));
    settleScreens();
    render(QStringLiteral("symbol_page_landscape.png"));
    tap(header->closeB());
    EXPECT_EQ(window->size(), QSize(390, 844));
    EXPECT_FALSE(page->presentedViewController());
    EXPECT_EQ(chart()->chartContentView()->timeView()->selectedTimeViewModel()->code, QStringLiteral("MINUTE60"));
    // The landscape chart has already asked for MINUTE60 on this symbol, so type and code alone
    // would be met by that second request. Only a third one shows that the portrait chart has
    // loaded the period itself.
    EXPECT_TRUE(testing_support::spinUntil([this] {
        const QList<QJsonObject> asked = requestsTo(QStringLiteral("/market/kLine"));
        return !asked.isEmpty() && asked.last().value(QStringLiteral("type")).toString() == QStringLiteral("MINUTE60") &&
               asked.last().value(QStringLiteral("symbolCode")).toString() == kSymbolPageCode && asked.size() >= 3;
    }));
}

TEST_F(SymbolPageOverSandbox, ASwitchInLandscapeLoadsTheNewSymbolsDayAndTermsThereAndBehind) {
    openThroughLink();
    OVRINQuotationHorizonDetailViewControllerzqv* landscape = switchInLandscapeToGold();
    ASSERT_TRUE(landscape && landscape->symbolInfo());
    // Two decimals are gold's scale. EURUSD is quoted here with five, so terms left over from the
    // old symbol would show up.
    EXPECT_EQ(landscape->symbolInfo()->priceScale, 2);
    // Read while the landscape chart is still open: the page behind it has to follow the switch at
    // once and not just on closing.
    EXPECT_EQ(page->titleLabel()->text(), QStringLiteral("XAUUSD"));
    tap(landscape->headerView()->closeB());
    EXPECT_EQ(page->symbolModel()->symbolCode, QStringLiteral("XAUUSD"));
}

TEST_F(SymbolPageOverSandbox, TheFloatingWindowRowParksThePageInAWindowAndTheWindowBringsItBack) {
    signInWithDemoAccount();
    // The window manager is shared, so the case starts with a new one and puts another in its
    // place at the end. Windows from other cases cannot disturb it, and the window made here does
    // not stay in the manager for later ones.
    OVRINFloatingWindowManagerzqv::replaceSharedManager();
    openThroughLink();
    chart()->toggleFloatingWindow();
    settleScreens();
    OVRINFloatingWindowManagerzqv& windows = OVRINFloatingWindowManagerzqv::sharedManager();
    ASSERT_TRUE(windows.ovrin_judgeHasSymbolWithCode(kSymbolPageCode));
    OVRINFloatingWindowViewzqv* floating = windows.ovrin_floatingWindowViewWithSymbolCode(kSymbolPageCode);
    ASSERT_TRUE(floating);
    // The window refers to the very same page object, not to a new page for the symbol.
    EXPECT_EQ(floating->viewModel()->targetViewController.get(), page.get());
    // Parking takes the page off the stack and leaves the home screen on top.
    ASSERT_TRUE(testing_support::spinUntil([this] { return nav->topViewController() == home.get(); }));
    // The window opens the same page again, which closes its window from the sheet's row.
    nav->pushViewController(page, false);
    settleScreens();
    // The same call works in both directions: with a window already open for the symbol, it
    // removes that window.
    chart()->toggleFloatingWindow();
    ASSERT_TRUE(testing_support::spinUntil([&windows] { return !windows.ovrin_judgeHasSymbolWithCode(kSymbolPageCode); }));
    OVRINFloatingWindowManagerzqv::replaceSharedManager();
}

TEST_F(SymbolPageOverSandbox, ARowOfTheMarketsListOpensItsSymbolsPage) {
    auto list = std::make_shared<OVRINSymbolListViewControllerzqv>(QStringLiteral("FOREX"));
    nav->pushViewController(list, false);
    settleScreens();
    // The second row is used below, so the list needs its symbols first.
    ASSERT_TRUE(testing_support::spinUntil([&list] { return list->symbols().size() > 2; }, 10000));
    settleScreens();
    auto* row = qobject_cast<OVRINSymbolListTableViewCellzqv*>(list->tableView()->cellForRow(platform::IndexPath(0, 1)));
    ASSERT_TRUE(row);
    // The code is copied before the tap, so the comparison at the end does not depend on the
    // list's row still showing the same symbol.
    const QString code = row->nameLabel()->text();
    tap(row->nameLabel());
    // The page opens through the list and not through the link helper, so the case fills the
    // fixture's pointer itself. Afterwards the other helpers and TearDown work as usual.
    ASSERT_TRUE(testing_support::spinUntil([this, &code] {
        page = nav->viewControllers().isEmpty()
                   ? nullptr
                   : std::dynamic_pointer_cast<OVRINQuotationDetailPagerControllerzqv>(nav->viewControllers().last());
        return page && page->chart()->symbolDetailNewModel() && page->dataView();
    }, 10000));
    EXPECT_EQ(page->titleLabel()->text(), code);
    EXPECT_EQ(page->chart()->symbolDetailNewModel()->symbolCode, code);
}

TEST_F(SymbolPageOverSandbox, TheLandscapeChartOffersTheIndicatorSettingsOnItsKLinePeriods) {
    openThroughLink();
    chart()->ovrin_onHorizonAction();
    settleScreens();
    auto* landscape = qobject_cast<OVRINQuotationHorizonDetailViewControllerzqv*>(page->presentedViewController());
    ASSERT_TRUE(landscape);
    // Nothing more is presented while the landscape page is still sliding in.
    ASSERT_TRUE(testing_support::spinUntil([landscape] { return !landscape->isBeingPresented(); }, 10000));
    OVRINChartContentViewzqv* theirs = landscape->chartContentView();
    // The landscape page starts on the time line, so the button's absence and its later appearance
    // are both seen on the same chart.
    ASSERT_TRUE(theirs->timeView()->selectedTimeViewModel()->isTLine);
    EXPECT_FALSE(platform::WidgetFinder::isShown(theirs->settingButton())) << "the time line has no indicators";
    for (const OVRINKLineTypeModelzqv::Ptr& period : theirs->timeViewModels())
        if (period->code == QStringLiteral("MINUTE15")) {
            theirs->timeView()->ovrin_changePqdKLineViewsTimeModeOfTheCode(period->code);
            theirs->ovrin_onRefreshDataForTimeModel(period);
        }
    settleScreens();
    platform::Button* settings = theirs->settingButton();
    ASSERT_TRUE(settings);
    EXPECT_TRUE(platform::WidgetFinder::isShown(settings)) << "no way to the indicator settings in landscape";
    // The button's rectangle is moved into window coordinates, since being shown does not rule out
    // that part of it lies outside the turned window.
    const QRect inWindow(settings->mapTo(settings->window(), QPoint()), settings->size());
    EXPECT_TRUE(settings->window()->rect().contains(inWindow));
    // The new period's loading indicator may still lie over the button.
    ASSERT_TRUE(waitUntilTappable(settings));
    tap(settings);
    settleScreens();
    // In landscape the settings are presented over the page inside a navigation controller of
    // their own, whereas the portrait chart pushes them on the page's stack.
    ASSERT_TRUE(landscape->presentedViewController());
    auto* shown = qobject_cast<platform::NavigationController*>(landscape->presentedViewController());
    ASSERT_TRUE(shown && shown->topViewController());
    // The screen is recognised by its class name from the meta object, so its type need not be
    // known here.
    EXPECT_STREQ(shown->topViewController()->metaObject()->className(), "OVRINQuotationIndicatorSettingViewControllerzqv");
}

TEST_F(SymbolPageOverSandbox, ALandscapeChartOpenedOnAKLinePeriodShowsItsIndicatorsAtOnce) {
    openThroughLink();
    choosePeriod(QStringLiteral("MINUTE15"));
    // The indicators chosen in portrait, on the rows under the chart: BOLL over the candles,
    // KDJ below them.
    OVRINChartContentViewzqv* ours = chart()->chartContentView();
    // Row 2 of the upper choice is BOLL and row 1 of the lower one is KDJ. Both are confirmed on
    // the portrait chart before the landscape page opens, so a mismatch there can only come from
    // the hand-over.
    ours->lineChartSegment()->didSelectItem(*ours->lineChartSegment()->collection(), platform::IndexPath(0, 2));
    ours->volumeSegment()->didSelectItem(*ours->volumeSegment()->collection(), platform::IndexPath(0, 1));
    settleScreens();
    ASSERT_EQ(ours->lineChart()->kLineIndexIndexName(), QStringLiteral("BOLL"));
    ASSERT_EQ(ours->lineChart()->volumIndexIndexName(), QStringLiteral("KDJ"));
    chart()->ovrin_onHorizonAction();
    settleScreens();
    auto* landscape = qobject_cast<OVRINQuotationHorizonDetailViewControllerzqv*>(page->presentedViewController());
    ASSERT_TRUE(landscape);
    ASSERT_TRUE(testing_support::spinUntil([landscape] { return !landscape->isBeingPresented(); }));
    settleScreens();
    OVRINChartContentViewzqv* theirs = landscape->chartContentView();
    EXPECT_EQ(theirs->timeView()->selectedTimeViewModel()->code, QStringLiteral("MINUTE15"));
    EXPECT_TRUE(platform::WidgetFinder::isShown(theirs->settingButton()));
    ASSERT_TRUE(theirs->indexTableView());
    EXPECT_TRUE(platform::WidgetFinder::isShown(theirs->indexTableView()));
    // The landscape chart opens on the portrait choice, and its list marks it.
    EXPECT_EQ(theirs->lineChart()->kLineIndexIndexName(), QStringLiteral("BOLL"));
    EXPECT_EQ(theirs->lineChart()->volumIndexIndexName(), QStringLiteral("KDJ"));
    // The layers drawn are those indicators' own.
    EXPECT_TRUE(qobject_cast<OVRINBOLLLayerzqv*>(theirs->lineChart()->kLineIndexLayer()));
    // Name and layer are checked separately: the name could be handed over correctly while the
    // chart still drew another indicator's layer.
    EXPECT_TRUE(qobject_cast<OVRINKDJLayerzqv*>(theirs->lineChart()->volumIndexLayer()));
    auto* list = qobject_cast<OVRINChartIndexTableViewzqv*>(theirs->indexTableView());
    ASSERT_TRUE(list);
    // Section 0 lists the indicators over the candles and section 1 those below them. The cell is
    // used without a null check, so the function may be called only for rows the table has built.
    const auto nameColour = [list](int section, int row) {
        return static_cast<OVRINEIChartIndexCellzqv*>(list->tableView()->cellForRow({section, row}))->nameLabel()->textColor();
    };
    const QColor marked = OVRINThemeManagerzqv::sharedManager().titleColor;
    EXPECT_EQ(nameColour(0, 2), marked);   // BOLL
    EXPECT_EQ(nameColour(1, 1), marked);   // KDJ
    EXPECT_NE(nameColour(0, 0), marked);   // MA
    EXPECT_NE(nameColour(1, 0), marked);   // MACD
    render(QStringLiteral("symbol_page_landscape_m15.png"));

    // EMA and RSI chosen in landscape come back to the portrait chart and its rows.
    // (Chosen as the list's selection does, as the portrait rows were: a tap's press and lift
    // far apart on a loaded machine read as a long press.)
    list->didSelectRow(*list->tableView(), platform::IndexPath(0, 1));
    list->didSelectRow(*list->tableView(), platform::IndexPath(1, 2));
    settleScreens();
    // Both choices are confirmed on the landscape chart before it closes, so a failure after
    // closing points to the way back.
    ASSERT_EQ(theirs->lineChart()->kLineIndexIndexName(), QStringLiteral("EMA"));
    ASSERT_EQ(theirs->lineChart()->volumIndexIndexName(), QStringLiteral("RSI"));
    landscape->ovrin_close();
    ASSERT_TRUE(testing_support::spinUntil([this] { return !page->presentedViewController(); }));
    settleScreens();
    EXPECT_EQ(ours->lineChart()->kLineIndexIndexName(), QStringLiteral("EMA"));
    EXPECT_EQ(ours->lineChart()->volumIndexIndexName(), QStringLiteral("RSI"));
    // The portrait rows must mark the new choice as well as draw it: EMA is row 1 of the upper row
    // and RSI row 2 of the lower.
    EXPECT_EQ(ours->lineChartSegment()->collection()->indexPathForSelectedItem().row, 1);
    EXPECT_EQ(ours->volumeSegment()->collection()->indexPathForSelectedItem().row, 2);
}

TEST_F(SymbolPageOverSandbox, TheChartsSettingsButtonOpensTheIndicatorSettingsOnThePagesStack) {
    openThroughLink();
    // The settings action is called on the portrait chart directly, and the screen has to appear
    // on the stack that holds the page, not presented over it.
    chart()->chartContentView()->ovrin_onSettingButtonClicked();
    settleScreens();
    platform::ViewController* top = nav->topViewController();
    ASSERT_TRUE(top);
    EXPECT_STREQ(top->metaObject()->className(), "OVRINQuotationIndicatorSettingViewControllerzqv");
}

TEST_F(SymbolPageOverSandbox, TheTitleBlockOpensTheSwitcherOnTheCurrentSymbol) {
    openThroughLink();
    // The switcher already exists when the page opens but stays out of sight until the title is
    // tapped, so its pointer alone does not tell whether it is open.
    ASSERT_TRUE(page->changeView());
    EXPECT_FALSE(platform::WidgetFinder::isShown(page->changeView()));
    tap(page->titleLabel());
    EXPECT_TRUE(testing_support::spinUntil([this] { return platform::WidgetFinder::isShown(page->changeView()); }));
    EXPECT_EQ(page->changeView()->code(), kSymbolPageCode);
    render(QStringLiteral("symbol_page_switcher.png"));
    page->changeView()->hidden();
}

TEST_F(SymbolPageOverSandbox, ThePriceChangeBlockIgnoresALateAnswerForTheSymbolItNoLongerShows) {
    // EURUSD far from its last minutes: its figures differ from any gold shows.
    setBid(kSymbolPageCode, QStringLiteral("2.00000"));
    // A block of its own, outside any page, so no page reloads or changes its model during the
    // case. It is parented to the window to be shown and deleted by hand at the end.
    auto* block = new OVRINQuotationDetailPriceChgViewzqv;
    block->setParent(window.get());
    block->show();
    // The bundle carries nothing but the code, so the figures shown can only come from the block's
    // own request.
    const auto bundleOf = [](const QString& code) {
        auto bundle = std::make_shared<OVRINSymbolDetailNewModelzqv>();
        bundle->symbolCode = code;
        return bundle;
    };
    const auto figures = [block] { return QStringList{block->figureLabel(0)->text(), block->figureLabel(1)->text()}; };
    sandbox().control("DELETE", "api/requests");
    // EURUSD's answer comes late; the block moves on to gold meanwhile.
    ASSERT_TRUE(sandbox().addHttpFault(
        {{"action", "delay"}, {"delayMs", 1500}, {"path", "/market/symbol/riseFallList"}, {"count", 1}}));
    // The order of steps makes the answers overtake each other. EURUSD's request uses up the
    // single delay of 1500 ms and must be logged before the block moves to gold; gold's request
    // then runs at normal speed and is answered first.
    block->setModel(bundleOf(kSymbolPageCode));
    ASSERT_TRUE(testing_support::spinUntil([this] { return requestsTo(QStringLiteral("/market/symbol/riseFallList")).size() == 1; }));
    block->setModel(bundleOf(QStringLiteral("XAUUSD")));
    // The dashes give way to figures as soon as an answer is in. At this point that is gold's,
    // while EURUSD's is still held back.
    ASSERT_TRUE(testing_support::spinUntil([&] { return figures().first() != QStringLiteral("--"); }, 10000));
    const QStringList gold = figures();

    // Asked after the late one, with the same delay: answered after it.
    ASSERT_TRUE(sandbox().addHttpFault(
        {{"action", "delay"}, {"delayMs", 1500}, {"path", "/market/symbol/riseFallList"}, {"count", 1}}));
    // Waiting for this answer replaces a fixed pause, and it also delivers the EURUSD figures that
    // the block would show if it accepted the late answer.
    const OVRINResponseResultzqv probe = await([](auto done) {
        OVRINQuotationNetService::getRiseFallListWithModelClass<OVRINSymbolPriceRiseFallModelzqv>(kSymbolPageCode, done);
    });
    // The list belongs to the probe's result, which therefore has to stay alive while the pointer
    // is used.
    const auto* list = probe.responseDataAs<QList<OVRINSymbolPriceRiseFallModelzqv>>();
    ASSERT_TRUE(list && list->size() == 3);
    // Volatility comes as a fraction: 0.0123 times 100 is 1.23 and is shown as "1.23%". The texts
    // are built like the block's own so that they can be compared directly.
    const QStringList euro{decimal::multiply(list->at(0).volatility, QStringLiteral("100")) + QStringLiteral("%"),
                           decimal::multiply(list->at(1).volatility, QStringLiteral("100")) + QStringLiteral("%")};
    // Were both symbols to show the same figures, the final check would pass even if the late
    // answer had been taken over.
    ASSERT_NE(euro, gold);
    settleScreens();
    EXPECT_EQ(figures(), gold);
    delete block;
}

TEST_F(SymbolPageOverSandbox, ASymbolSwitchInLandscapeKeepsTheFullScreenButtonWhereThePeriodPutsIt) {
    openThroughLink();
    choosePeriod(QStringLiteral("HOUR4"));
    ASSERT_TRUE(testing_support::spinUntil([this] { return barsShown() > 0; }, 10000));
    settleScreens();
    OVRINChartContentViewzqv* content = chart()->chartContentView();
    // Over the candles on a K-line period, at the foot of the chart on the time line.
    const auto expectedTop = [content] {
        // A chart area from 100 with a height of 400 puts the button at 100 + 0.72 x 400 - 50 =
        // 338 on a K-line period, and at 100 + 400 - 50 = 450 on the time line. Geometry and
        // period are read at each call, so the same function gives the new place after the switch.
        const QRect kline = content->lineChart()->geometry();
        const bool timeLine = content->timeView()->selectedTimeViewModel()->isTLine;
        return kline.top() + (timeLine ? 1.0 : 0.72) * kline.height() - 50;
    };
    // Confirms the K-line place first, so that the check at the end proves a move.
    EXPECT_NEAR(content->fullScreenButton()->geometry().top(), expectedTop(), 1);

    OVRINQuotationHorizonDetailViewControllerzqv* landscape = switchInLandscapeToGold();
    ASSERT_TRUE(landscape);
    // The new symbol's loading view covers the landscape page until its data is in.
    ASSERT_TRUE(waitUntilTappable(landscape->headerView()->closeB()));
    tap(landscape->headerView()->closeB());
    ASSERT_TRUE(testing_support::spinUntil([this] { return !page->presentedViewController(); }, 10000));
    settleScreens();
    // The switch brought the portrait chart to the new symbol's time line: the button follows.
    EXPECT_TRUE(content->timeView()->selectedTimeViewModel()->isTLine);
    EXPECT_NEAR(content->fullScreenButton()->geometry().top(), expectedTop(), 1);
    render(QStringLiteral("symbol_page_after_landscape_switch.png"));
}
