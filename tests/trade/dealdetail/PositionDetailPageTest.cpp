/*
 * Checks the page of one open position, its chart, and the close and stop sheets opened from it.
 * The fixture opens a position on the sandbox server, lets the manager read it and pushes a page
 * built from the manager's record; the page then fetches its own detail, which most tests wait
 * for. Ticks are handed to the manager, which passes them on to the page and its sheets. Results
 * are checked both on screen and on the server, through its positions and its request log. Sheets,
 * rows and records are replaced as things change, so they are looked up again after each step.
 */
#include "trade/bases/order/OVRINQuotationSLTPExpandTableViewCell.h"
#include <QPointer>
#include "trade/screens/position/OVRINTradeAccountManagerzqv+Close.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/trade/TradeScreenSupport.h"
#include "trade/core/account/OVRINTradeQueryNetServicezqv.h"
#include "trade/screens/dealdetail/OVRINPositionDetailCell.h"
#include "trade/screens/dealdetail/OVRINPositionDetailPriceViewzqv.h"
#include "trade/screens/dealdetail/OVRINPositionDetailProfitCellzqv.h"
#include "trade/screens/dealdetail/OVRINPositionDetailViewControllerzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailPagerControllerzqv.h"
#include "market/screens/symbol/OVRINQuotationHorizonDetailViewControllerzqv.h"
#include "market/screens/views/OVRINMarketRegistration.h"
#include "charts/bases/container/OVRINKlineTypeViewzqv.h"
#include "trade/screens/position/OVRINPositionCloseViewzqv.h"
#include "trade/screens/position/OVRINPositionSettingViewzqv.h"
#include "trade/screens/position/OVRINPositionViewControllerzqv.h"
#include "trade/bases/numberinput/OVRINDigitalEditViewzqv.h"
#include "trade/bases/numberinput/OVRINNumberKeyBoardzqv.h"
#include "trade/bases/numberinput/OVRINSLTPEditField.h"
#include "platform/ui/overlay/Keyboard.h"

#include <QScreen>
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "ui/list/OVRINSwitchzqv.h"
#include "trade/bases/order/OVRINQuotationSLTPTableViewCell.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"
#include "ui/state/OVRINPageLoadViewzqv.h"
#include "ui/state/UIView+PageLoad.h"
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>

using tradetest::marketTick;
using tradetest::shownSheet;
using tradetest::TradeScreenSuite;

namespace {

const QString kDetailEurUsd = QStringLiteral("EURUSD");

} // namespace

// A trader with a demo account and one position of EURUSD opened at 1.10000.
class PositionDetailPage : public TradeScreenSuite {
protected:
    void SetUp() override {
        TradeScreenSuite::SetUp();
        signInTrader();
        openAccountOnServer(QStringLiteral("DEMO"));
        syncManager();
        // The market stands at a known bid before a position opens, so the stops and ticks in the
        // tests can be written as fixed prices.
        setBid(kDetailEurUsd, QStringLiteral("1.10000"));
    }
    // Buys the given volume, remembers its order number and returns the manager's record after a
    // refresh. A missing record is reported as a failure and returned as null, so callers assert
    // on the result before using it.
    OVRINTradePositionModelPtr openHeld(const QString& volume, const QString& sl = {}) {
        orderId = openPosition(kDetailEurUsd, 0, volume, sl);
        refreshPositionsAndCapital();
        if (OVRINTradePositionModelPtr position = heldNow())
            return position;
        ADD_FAILURE() << "the opened position is not held";
        return nullptr;
    }
    // The manager's record of the position as it holds it now (a read brings new records).
    OVRINTradePositionModelPtr heldNow() {
        // Found by the order number and not by position in the list; null once the position has
        // been closed.
        for (const OVRINTradePositionModelPtr& position : manager().positionArray())
            if (position->orderId == orderId)
                return position;
        return nullptr;
    }
    // The page pushed over a plain home page, its detail arrived.
    std::shared_ptr<OVRINPositionDetailViewControllerzqv> pushDetail(const OVRINTradePositionModelzqv& position,
                                                                     bool waitForDetail = true) {
        // The plain page stays under the detail page, so a test can see that the detail page has
        // left by what is on top.
        show(std::make_shared<platform::ViewController>());
        // Built from the list's record only; positionModel stays null until the detail reply
        // arrives.
        auto page = std::make_shared<OVRINPositionDetailViewControllerzqv>(position);
        nav->pushViewController(page, false);
        settleScreens();
        // Tests whose reply fails pass false, since this wait would run out and count as a
        // failure.
        if (waitForDetail)
            EXPECT_TRUE(testing_support::spinUntil([&] { return page->positionModel() != nullptr; }, 10000));
        settleScreens();
        return page;
    }
    // The value of the facts row with the localised title.
    QString factValue(const QString& titleKey) const {
        // Only rows on screen count: a row below the fold must be scrolled into view first. The
        // answer for a missing row differs from an empty value, so a test can check that a row is
        // absent.
        for (auto* cell : window->findChildren<OVRINPositionDetailCell*>())
            if (platform::WidgetFinder::isShown(cell) && cell->titleLabel()->text() == NSLocalizedString(titleKey))
                return cell->contentLabel()->text();
        return QStringLiteral("<no row>");
    }
    // The page's stop sheet opened by its button, its stop-loss row in place; null when it did
    // not come.
    OVRINPositionSettingViewzqv* openStopSheet(OVRINPositionDetailViewControllerzqv& page) {
        tap(page.settingButton());
        OVRINPositionSettingViewzqv* sheet = nullptr;
        EXPECT_TRUE(testing_support::spinUntil([&] { return (sheet = shownSheet<OVRINPositionSettingViewzqv>()) != nullptr; }));
        if (!sheet)
            return nullptr;
        // The sheet is found before its table has made its rows, so the row needs a wait of its
        // own.
        EXPECT_TRUE(testing_support::spinUntil([&] { return sheet->slCell() != nullptr; }));
        return sheet->slCell() ? sheet : nullptr;
    }
    // A position's stop sheet open over its page, one of its stops switched on.
    struct StopSheet {
        // Keeps the page alive for as long as the sheet over it is used.
        std::shared_ptr<OVRINPositionDetailViewControllerzqv> page;
        // Not owned; it is good only while the sheet is open.
        OVRINPositionSettingViewzqv* sheet = nullptr;
        bool takeProfit = false;
        // The row of the stop switched on: the take profit's or the stop loss's.
        auto* row() const { return takeProfit ? sheet->tpCell() : sheet->slCell(); }
    };
    // A position of one lot (side 0 a buy, 1 a sell) opened and held, its page pushed, its
    // stop sheet open and its take profit (or stop loss) switched on, its price field shown.
    void openStopSwitchedOn(qint64 side, bool takeProfit, StopSheet& stop) {
        // The result goes into the parameter because the ASSERT macros need a function that
        // returns nothing. Callers wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on
        // with a half-filled structure.
        orderId = openPosition(kDetailEurUsd, side, QStringLiteral("1"));
        refreshPositionsAndCapital();
        const OVRINTradePositionModelPtr held = heldNow();
        ASSERT_TRUE(held);
        stop.page = pushDetail(*held);
        stop.takeProfit = takeProfit;
        tap(stop.page->settingButton());
        ASSERT_TRUE(testing_support::spinUntil([&] { return (stop.sheet = shownSheet<OVRINPositionSettingViewzqv>()) != nullptr; }));
        ASSERT_TRUE(testing_support::spinUntil([&] { return stop.row() != nullptr; }));
        tap(stop.row()->mySwitch());
        // The price field belongs to the expanded row, so its presence shows that the switch has
        // taken effect.
        ASSERT_TRUE(testing_support::spinUntil([&] { return stop.row() && stop.row()->priceField(); }));
        settleScreens();
    }
    // Asks the server directly instead of the manager, so a test sees what is really open there.
    // Both no positions and an answer without a list give an empty result.
    QList<double> serverVolumes() {
        QList<double> volumes;
        // Runs the event loop until the callback has come, which turns the asynchronous call into
        // a plain value.
        const OVRINResponseResultzqv answer = await([](auto done) {
            OVRINTradeQueryNetServicezqv::ovrin_getHoldPositionListWithModelClass<OVRINTradePositionModelPtr>(done);
        });
        if (const auto* list = answer.responseDataAs<QList<OVRINTradePositionModelPtr>>())
            for (const OVRINTradePositionModelPtr& position : *list)
                volumes.append(position->volume.toDouble());
        return volumes;
    }

    // The position opened last through openHeld or openStopSwitchedOn; heldNow looks for this one.
    qint64 orderId = 0;
};

TEST_F(PositionDetailPage, ShowsTheServersRecordAndFollowsTheManagersTicks) {
    const OVRINTradePositionModelPtr held = openHeld(QStringLiteral("1"), QStringLiteral("1.09000"));
    ASSERT_TRUE(held);
    auto page = pushDetail(*held);
    EXPECT_EQ(factValue("Position_OrderNo"), QString::number(orderId));
    // The row writes stop loss and take profit with a slash between them, and two dashes for a
    // stop that is not set.
    EXPECT_EQ(factValue("Position_Detail_SLTPPrice"), "1.09000/--");
    EXPECT_EQ(factValue("Deal_Lot"), page->positionModel()->volume);
    EXPECT_EQ(factValue("Me_Coupons"), "<no row>") << "no coupon, no coupon row";
    // The prices at the symbol's digits, as the record was read (the list's "1.1" is 1.10000).
    EXPECT_EQ(page->detailPriceView()->openPriceView()->valueLabel()->text(),
              OVRINQuotationUtilzqv::priceWithDigits(page->positionModel()->openPrice, 5));
    // Takes what follows the decimal point and counts it: 1.10000 has five digits, a shortened 1.1
    // only one.
    EXPECT_EQ(page->detailPriceView()->openPriceView()->valueLabel()->text().section(QLatin1Char('.'), 1).size(), 5);
    EXPECT_EQ(page->detailPriceView()->openLabel()->text().section(QLatin1Char('.'), 1).size(), 5);
    EXPECT_EQ(page->chartContentView()->quotationDecimalPlaces(), 5) << "the chart prints prices with the symbol's digits";
    EXPECT_EQ(page->chartContentView()->openPrice(),
              qj_decimalWithType(0, QStringLiteral("0"), page->positionModel()->openPrice, 5));
    EXPECT_EQ(page->settingButton()->alpha(), 1.0);
    EXPECT_FALSE(page->isVoucher());
    EXPECT_EQ(page->orderIdOrVoucherNo(), QString::number(orderId));
    const QList<QJsonObject> asked = requestsTo(QStringLiteral("/trade/query/holdPosition/detail"));
    // One request for one showing of the page; a second would mean that the page loads twice.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().value(QStringLiteral("orderId")).toString(), QString::number(orderId));

    // A tick moves the header and the profit block; the rows keep their texts.
    manager().ovrin_socket_onReceivedLatestQuotation(
        marketTick(kDetailEurUsd, QStringLiteral("1.10520"), QStringLiteral("1.10500")));
    settleScreens();
    // The tick gives the ask first and the bid second. A buy closes at the bid, so the header
    // shows 1.10500 and not 1.10520.
    EXPECT_EQ(page->detailPriceView()->openLabel()->text(), "1.10500");
    // 1.10500 is above the open price of 1.10000, so the rise colour is due.
    EXPECT_EQ(page->detailPriceView()->openLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().increasePriceColor);
    ASSERT_TRUE(page->profitCell());
    // Fetched again after the tick, to compare with the record the manager holds now.
    const OVRINTradePositionModelPtr ticked = heldNow();
    ASSERT_TRUE(ticked);
    EXPECT_EQ(page->profitCell()->profitLabel()->text(), OVRINQuotationUtilzqv::currencyString(ticked->profit));
    // The values agree although the objects differ: the tick's profit is carried over into the
    // page's own record.
    EXPECT_EQ(page->positionModel()->profit, ticked->profit);
    EXPECT_NE(page->positionModel(), ticked) << "the page keeps the detail reply, not the manager's record";
    // "Profit" beside "Swap" and "Commission" is the price profit before both, as on a closed
    // deal's page; the headline is what is left after them.
    const OVRINTradePositionDetailModelPtr shown = page->positionModel();
    ASSERT_NE(shown->commission.toDouble(), 0.0) << "the back end charges a commission, or nothing here could differ";
    // Type 0 adds and type 1 subtracts: the commission is added back and the swap taken out. With
    // a profit of 12.00, a commission of 3.00 and a swap of -1.00 this gives 12 + 3 + 1 = 16.00.
    // The last step adds zero only to round to two decimals.
    EXPECT_EQ(page->profitCell()->profitWithOutStorgeView()->valueLabel()->text(),
              qj_decimalWithType(0, qj_decimalWithType(1, qj_decimalWithType(0, shown->profit, shown->commission), shown->storage),
                                 "0", 2));
    render(QStringLiteral("position_detail.png"));
    // The hint under the profit title is shown whole, at its size, clear of the headline.
    platform::Label* hint = page->profitCell()->nameView()->valueLabel();
    EXPECT_EQ(hint->text(), NSLocalizedString("Position_Detail_ProfitTips"));
    // A label may cut its text or shrink its font to fit; this check and the next rule out both.
    EXPECT_FALSE(hint->isTruncated());
    EXPECT_DOUBLE_EQ(hint->currentFontScale(), 1.0);
    platform::Label* headline = page->profitCell()->profitLabel();
    // The labels have different parents, so both rectangles are mapped to the window before they
    // are compared.
    EXPECT_FALSE(QRect(hint->mapTo(window.get(), QPoint()), hint->size())
                     .intersects(QRect(headline->mapTo(window.get(), QPoint()), headline->size())));
    EXPECT_FALSE(headline->isTruncated());

    // Exactly at the open price the header shows the fall colour.
    const QString open = page->positionModel()->openPrice;
    manager().ovrin_socket_onReceivedLatestQuotation(
        marketTick(kDetailEurUsd, qj_decimalWithType(0, open, "0.0002"), open));
    settleScreens();
    // Only the bid sits at the open price; the ask is 0.0002 above it. A price that merely came
    // close would not test the equal case.
    EXPECT_EQ(page->positionModel()->currentPrice, open);
    EXPECT_EQ(page->detailPriceView()->openLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().decreasePriceColor);

    // The margin row lies below the fold.
    page->tableView()->scrollToRow(platform::IndexPath(1, 5), platform::TableView::ScrollPosition::Bottom, false);
    settleScreens();
    // The value is read after the scroll because factValue skips rows that are not on screen.
    EXPECT_EQ(factValue("Capital_Margin"), OVRINQuotationUtilzqv::currencyString(page->positionModel()->margin));
}

TEST_F(PositionDetailPage, TheFullScreenButtonOpensTheLandscapeChartOfThePositionsSymbol) {
    ovrin_registerMarketClasses();
    const OVRINTradePositionModelPtr held = openHeld(QStringLiteral("1"));
    ASSERT_TRUE(held);
    auto page = pushDetail(*held);
    platform::Button* full = page->chartContentView()->fullScreenButton();
    ASSERT_TRUE(full);
    ASSERT_TRUE(platform::WidgetFinder::isShown(full));
    tap(full);
    OVRINQuotationHorizonDetailViewControllerzqv* landscape = nullptr;
    // Waits for the presentation to end as well, so the page is not closed further down while it
    // is still coming in.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        landscape = qobject_cast<OVRINQuotationHorizonDetailViewControllerzqv*>(page->presentedViewController());
        return landscape && !landscape->isBeingPresented();
    }));
    EXPECT_EQ(landscape->symbolModel()->symbolCode, kDetailEurUsd);
    // The position's chart keeps its symbol: the landscape header offers no switch.
    ASSERT_TRUE(landscape->headerView());
    EXPECT_FALSE(landscape->headerView()->canChange());
    // The landscape chart starts on the same period that is selected on the page.
    EXPECT_EQ(landscape->chartContentView()->timeView()->selectedTimeViewModel()->code,
              page->chartContentView()->timeView()->selectedTimeViewModel()->code);
    landscape->ovrin_close();
    // The closing has to finish before the page under it is checked again.
    EXPECT_TRUE(testing_support::spinUntil([&] { return page->presentedViewController() == nullptr; }));
    EXPECT_EQ(page->symbolModel()->symbolCode, kDetailEurUsd);
}

TEST_F(PositionDetailPage, APartialCloseShortensTheLotsAndAWholeCloseLeavesThePage) {
    const OVRINTradePositionModelPtr held = openHeld(QStringLiteral("1"));
    ASSERT_TRUE(held);
    auto page = pushDetail(*held);
    // Kept as text, because the page's new volume is compared with a decimal subtraction from it.
    const QString before = page->positionModel()->volume;

    tap(page->closeButton());
    OVRINPositionCloseViewzqv* sheet = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] { return (sheet = shownSheet<OVRINPositionCloseViewzqv>()) != nullptr; }));
    EXPECT_FALSE(sheet->showQuickClose()) << "the page's sheet has no one-tap row";
    sheet->lotsEditView()->textField()->setText(QStringLiteral("0.30"));
    render(QStringLiteral("position_close_sheet.png"));
    sheet->ovrin_onConfirmAction();
    // 1 less 0.30 gives the text 0.7, without a trailing zero. The page's own record has to
    // change, not only the server's.
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->positionModel()->volume == qj_decimalWithType(1, before, "0.30"); }, 10000));
    settleScreens();
    EXPECT_EQ(page->positionModel()->volume.toDouble(), 0.7);
    EXPECT_EQ(factValue("Deal_Lot"), page->positionModel()->volume);
    // One position remains with the rest of its lots; a close done twice would leave less.
    EXPECT_EQ(serverVolumes(), QList<double>{0.7});
    EXPECT_EQ(topPageClass(), "OVRINPositionDetailViewControllerzqv");

    // "0.70" is the whole of "0.7": the page leaves.
    tap(page->closeButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return (sheet = shownSheet<OVRINPositionCloseViewzqv>()) != nullptr; }));
    sheet->lotsEditView()->textField()->setText(QStringLiteral("0.70"));
    sheet->ovrin_onConfirmAction();
    // Waits for the page to go by class name, since the position it showed no longer exists.
    ASSERT_TRUE(testing_support::spinUntil([&] { return topPageClass() != "OVRINPositionDetailViewControllerzqv"; }, 10000));
    EXPECT_TRUE(serverVolumes().isEmpty());
}

// The close sheet refuses more lots than the position holds at its lots row, which names
// what may be closed, and sends nothing; it takes no more digits than the position's lots
// have; its header writes the prices with the symbol's digits.
TEST_F(PositionDetailPage, TheCloseSheetRefusesMoreLotsThanHeldAtItsRowAndKeepsThePricesDigits) {
    const OVRINTradePositionModelPtr held = openHeld(QStringLiteral("1"));
    ASSERT_TRUE(held);
    auto page = pushDetail(*held);
    tap(page->closeButton());
    OVRINPositionCloseViewzqv* sheet = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] { return (sheet = shownSheet<OVRINPositionCloseViewzqv>()) != nullptr; }));
    settleScreens();
    // Read from the list, the prices come as "1.1": the header shows 1.10000.
    EXPECT_TRUE(sheet->infoLabel()->text().endsWith(
        OVRINQuotationUtilzqv::priceWithDigits(page->positionModel()->openPrice, 5) + QStringLiteral("->")
        + OVRINQuotationUtilzqv::priceWithDigits(page->positionModel()->currentPrice, 5)))
        << sheet->infoLabel()->text().toStdString();
    EXPECT_TRUE(sheet->infoLabel()->text().endsWith(QStringLiteral("->1.10000"))) << sheet->infoLabel()->text().toStdString();
    ASSERT_TRUE(sheet->lotsCell());
    EXPECT_EQ(sheet->lotsCell()->textLabel()->text(), NSLocalizedString(QStringLiteral("Deal_Lot")));

    platform::TextField* field = sheet->lotsEditView()->textField();
    ASSERT_TRUE(field->becomeFirstResponder());
    settleScreens();
    // More presses than the proposed lots can have characters; those on an empty field change
    // nothing.
    for (int i = 0; i < 6; ++i)
        driver->key(field->lineEdit(), Qt::Key_Backspace);
    // Typed key by key, since the limit on digits works on typing. The second 5 is dropped, and
    // the 5 that remains is still more than the one lot held.
    driver->type(field->lineEdit(), QStringLiteral("55"));
    settleScreens();
    EXPECT_EQ(field->text(), "5") << "one lot has one digit before the point";
    const QString range = QStringLiteral("Lots 0.01 - 1, step 0.01");
    // The range takes the place of the row's title, so the reason stands where the wrong number
    // is.
    EXPECT_EQ(sheet->lotsCell()->textLabel()->text(), range);
    EXPECT_TRUE(showsText(range));
    render(QStringLiteral("position_close_too_many_lots.png"));
    sheet->ovrin_onConfirmAction();
    settleScreens();
    EXPECT_EQ(shownSheet<OVRINPositionCloseViewzqv>(), sheet) << "the sheet stays with what was typed";
    EXPECT_EQ(field->text(), "5");
    // The refusal happens in the sheet: neither the log nor the position shows any trace of the
    // press on Confirm.
    EXPECT_TRUE(requestsTo(QStringLiteral("/trade/order/close")).isEmpty());
    EXPECT_EQ(serverVolumes(), QList<double>{1.0});
    // Lots the position holds are taken, and the title comes back.
    driver->key(field->lineEdit(), Qt::Key_Backspace);
    // Half a lot lies between 0.01 and 1, so the same sheet can be used on without being opened
    // again.
    driver->type(field->lineEdit(), QStringLiteral("0.5"));
    settleScreens();
    EXPECT_EQ(sheet->lotsCell()->textLabel()->text(), NSLocalizedString(QStringLiteral("Deal_Lot")));
    sheet->ovrin_onConfirmAction();
    // Half of the one lot stays open, which shows that the corrected number was sent and not the
    // refused one.
    ASSERT_TRUE(testing_support::spinUntil([&] { return serverVolumes() == QList<double>{0.5}; }, 10000));
}

// The SL/TP sheet grows with each stop switched on and keeps its title in sight at its
// top: the sheet rises, its content does not scroll up under its edge.
TEST_F(PositionDetailPage, TheStopSheetKeepsItsTitleInSightAsItsStopsAreSwitchedOn) {
    const OVRINTradePositionModelPtr held = openHeld(QStringLiteral("1"));
    ASSERT_TRUE(held);
    auto page = pushDetail(*held);
    tap(page->settingButton());
    OVRINPositionSettingViewzqv* sheet = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] { return (sheet = shownSheet<OVRINPositionSettingViewzqv>()) != nullptr; }));
    ASSERT_TRUE(testing_support::spinUntil([&] { return sheet->slCell() && sheet->tpCell(); }));
    settleScreens();
    // Measured before any stop is on; the title must keep this place within the sheet while the
    // sheet grows.
    const int titleTop = sheet->titleLable()->y();
    const int titleHeight = int(QFontMetricsF(sheet->titleLable()->font()).height());
    // All of these must hold: the title lies within the sheet and the window, has not moved inside
    // the sheet, is at least one line high, and is the topmost widget at its centre. The last one
    // catches a title that is in place but covered.
    const auto titleInSight = [&] {
        const QRect title(sheet->titleLable()->mapTo(window.get(), QPoint(0, 0)), sheet->titleLable()->size());
        const QRect onScreen(sheet->mapTo(window.get(), QPoint(0, 0)), sheet->size());
        // Its whole line: a title squeezed to a sliver shows nothing.
        return onScreen.contains(title) && window->rect().contains(title) && sheet->titleLable()->y() == titleTop
               && sheet->titleLable()->height() >= titleHeight && driver->widgetAt(title.center()) == sheet->titleLable();
    };
    EXPECT_TRUE(titleInSight());
    // The take profit goes first and the stop loss is added to it, so the second round checks the
    // sheet at its tallest.
    for (const bool takeProfit : {true, false}) {
        tap(takeProfit ? sheet->tpCell()->mySwitch() : sheet->slCell()->mySwitch());
        ASSERT_TRUE(testing_support::spinUntil([&] {
            settleScreens();
            // The row is asked for again in each round of the wait, since the one that was tapped
            // is replaced by the expanded kind.
            OVRINQuotationSLTPTableViewCell* row = takeProfit ? sheet->tpCell() : sheet->slCell();
            return row && qobject_cast<OVRINQuotationSLTPExpandTableViewCell*>(row);
        }));
        settleScreens();
        EXPECT_TRUE(titleInSight()) << (takeProfit ? "take profit on" : "both on") << ": title at "
                                    << sheet->titleLable()->y() << " of a sheet " << sheet->height() << " high";
        const QRect confirm(sheet->confirmButton()->mapTo(window.get(), QPoint(0, 0)), sheet->confirmButton()->size());
        // The growing sheet must not push its Confirm button out of the window either.
        EXPECT_TRUE(window->rect().contains(confirm));
    }
    // The whole of it drawn: its rounded top is cut for the height it has now, down to
    // the screen's bottom.
    EXPECT_EQ(sheet->maskPath().boundingRect().toRect(), sheet->rect());
    // The sheet ends exactly at the window's bottom: it has grown upwards, not past the lower
    // edge.
    EXPECT_EQ(sheet->mapTo(window.get(), QPoint(0, sheet->height())).y(), window->height());
    render(QStringLiteral("position_stop_sheet_both_on.png"));
}

TEST_F(PositionDetailPage, APositionItsStopClosedLeavesThePageWithThePositionList) {
    const OVRINTradePositionModelPtr held = openHeld(QStringLiteral("1"), QStringLiteral("1.09500"));
    ASSERT_TRUE(held);
    auto page = pushDetail(*held);
    ASSERT_EQ(topPageClass(), "OVRINPositionDetailViewControllerzqv");

    // The back end's market reaches the stop and closes the position; the next tick the
    // manager gets crosses the stop and brings the list without it.
    setBid(kDetailEurUsd, QStringLiteral("1.09400"));
    // Makes the server compare its open positions with the new price now, so the close does not
    // depend on a timer.
    sandbox().control("POST", "trade/check");
    // Already closed on the server while the app has not been told; the page may leave only once
    // the manager learns of it.
    ASSERT_TRUE(serverVolumes().isEmpty());
    // The bid of 1.09400 is under the stop at 1.09500, which makes the manager ask for the list
    // again.
    manager().ovrin_socket_onReceivedLatestQuotation(
        marketTick(kDetailEurUsd, QStringLiteral("1.09412"), QStringLiteral("1.09400")));
    ASSERT_TRUE(testing_support::spinUntil([&] { return topPageClass() != "OVRINPositionDetailViewControllerzqv"; }, 10000))
        << "a closed position's page with a live Close button stays";
    settleScreens();
    EXPECT_EQ(nav->viewControllers().size(), 1) << "only the page under it is left";
}

TEST_F(PositionDetailPage, AStopSetFromThePageShowsInItsRowAtOnce) {
    const OVRINTradePositionModelPtr held = openHeld(QStringLiteral("1"));
    ASSERT_TRUE(held);
    auto page = pushDetail(*held);
    EXPECT_EQ(factValue("Position_Detail_SLTPPrice"), "--/--");
    tap(page->settingButton());
    OVRINPositionSettingViewzqv* sheet = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] { return (sheet = shownSheet<OVRINPositionSettingViewzqv>()) != nullptr; }));
    ASSERT_TRUE(testing_support::spinUntil([&] { return sheet->slCell() != nullptr; }))
        << "the sheet's rows are in sight";
    tap(sheet->slCell()->mySwitch());
    // The page had no stop, so a filled value can only be the sheet's own proposal.
    ASSERT_FALSE(sheet->sl().isEmpty()) << "switching the stop on proposes one";
    render(QStringLiteral("position_stop_sheet.png"));
    // Copied before Confirm, because the sheet goes away once the change is accepted.
    const QString sl = sheet->sl();
    tap(sheet->confirmButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->positionModel()->sl == sl; }, 10000));
    settleScreens();
    // Only the stop loss was set, so the take profit keeps its dashes.
    EXPECT_EQ(factValue("Position_Detail_SLTPPrice"), sl + "/--");
    const QList<QJsonObject> updates = requestsTo(QStringLiteral("/trade/order/update"));
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates.first().value(QStringLiteral("sl")).toString(), sl);
}

TEST_F(PositionDetailPage, AStopAtTheLimitItsRowNamesIsTakenByTheServer) {
    // A buy and a sell, each with either stop: the limit lies on a different side of the market in
    // each pair, so all four are tried.
    const struct {
        qint64 side;
        bool takeProfit;
    } cases[] = {{0, false}, {0, true}, {1, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << (c.takeProfit ? " take profit" : " stop loss"));
        StopSheet stop;
        ASSERT_NO_FATAL_FAILURE(openStopSwitchedOn(c.side, c.takeProfit, stop));
        const auto& page = stop.page;
        OVRINPositionSettingViewzqv* sheet = stop.sheet;
        const auto row = [&] { return stop.row(); };
        // The row names its limit ("Stop loss <= 1.09990"); a stop right at it is one the
        // server takes.
        const QString title = row()->nameLabel()->text();
        // The limit is the last word of the row's title: from "Stop loss <= 1.09990" this takes
        // 1.09990. The assertion on the next line stops the case if the title has no number there.
        const QString limit = title.section(QLatin1Char(' '), -1);
        ASSERT_GT(limit.toDouble(), 0) << title.toStdString();
        ASSERT_TRUE(row()->onValueChangeBlock);
        // Calls what the price field calls after an edit, which puts the exact limit in without
        // the keypad.
        row()->onValueChangeBlock(limit);
        ASSERT_EQ(c.takeProfit ? sheet->tp() : sheet->sl(), limit);
        tap(sheet->confirmButton());
        // Reads the page's record anew at each try, so a record replaced by a reply is seen.
        const auto stored = [&] { return c.takeProfit ? page->positionModel()->tp : page->positionModel()->sl; };
        EXPECT_TRUE(testing_support::spinUntil([&] { return stored() == limit; }, 10000))
            << title.toStdString() << " | " << shownTexts().join(QStringLiteral(" | ")).toStdString();
        // The old sheet has to be gone before the next case, or the search for an open sheet could
        // find this one.
        ASSERT_TRUE(testing_support::spinUntil([&] { return shownSheet<OVRINPositionSettingViewzqv>() == nullptr; }));
    }
}

TEST_F(PositionDetailPage, HidingTheKeypadOverTheStopSheetLeavesConfirmInSight) {
    const OVRINTradePositionModelPtr held = openHeld(QStringLiteral("1"));
    ASSERT_TRUE(held);
    auto page = pushDetail(*held);
    OVRINPositionSettingViewzqv* sheet = openStopSheet(*page);
    ASSERT_TRUE(sheet);
    tap(sheet->slCell()->mySwitch());
    settleScreens();
    // The switch replaces the row, so the row and its field are awaited together.
    ASSERT_TRUE(testing_support::spinUntil([&] { return sheet->slCell() && sheet->slCell()->priceField(); }));
    const auto confirmArea = [&] {
        platform::Button* confirm = sheet->confirmButton();
        return QRect(confirm->mapTo(window.get(), QPoint()), confirm->size());
    };
    // Taken with the stop already on and the keypad still hidden, so that the keypad is the only
    // difference between the two positions.
    const QRect before = confirmArea();
    tap(sheet->slCell()->priceField()->field());
    platform::Keyboard& keyboard = platform::Keyboard::shared();
    ASSERT_TRUE(testing_support::spinUntil([&] { return keyboard.isShown(); }));
    // The sheet must use the app's own number keypad, because its dismiss button is tapped next.
    auto* keyBoard = qobject_cast<OVRINNumberKeyBoardzqv*>(keyboard.currentInputView());
    ASSERT_TRUE(keyBoard);
    settleScreens();
    render(QStringLiteral("position_stop_sheet_keypad.png"));

    // The keypad slides away as on the phone: frame by frame.
    platform::Animations::setEnabled(true);
    tap(keyBoard->dismissButton());
    // The result is kept rather than asserted here, so that the animations are switched off again
    // before a failed assertion can leave the test.
    const bool slidAway = testing_support::spinUntil([&] { return !keyboard.isShown() && !keyBoard->isVisible(); }, 5000);
    platform::Animations::setEnabled(false);
    ASSERT_TRUE(slidAway);
    settleScreens();
    render(QStringLiteral("position_stop_sheet_keypad_hidden.png"));
    EXPECT_EQ(confirmArea(), before) << "the sheet is back where it was";
    // Nothing of the keypad is left over the sheet: Confirm answers where it is drawn, and
    // the window shows it there.
    const QRect area = confirmArea();
    // Finds the deepest widget at that point. This may be a part inside the button, so a child of
    // it counts as well.
    QWidget* under = window->childAt(area.center());
    EXPECT_TRUE(under == sheet->confirmButton() || sheet->confirmButton()->isAncestorOf(under))
        << (under ? under->metaObject()->className() : "nothing");
    // Looks at every keypad and its direct children: hiding the keypad is not enough if one of
    // them stayed visible elsewhere in the window.
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (qobject_cast<OVRINNumberKeyBoardzqv*>(widget) || qobject_cast<OVRINNumberKeyBoardzqv*>(widget->parentWidget()))
            EXPECT_FALSE(platform::WidgetFinder::isShown(widget)) << widget->objectName().toStdString();
    // What the window has painted on screen over the sheet is what it would paint afresh:
    // no rows of the keypad are left behind in the picture.
    QImage painted = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    // Drawn by the widgets now, while the other picture comes from the screen. Both get the same
    // pixel format, so the pixels can be compared one by one.
    const QImage fresh = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(painted.isNull());
    // The screen's picture can have another size than the window's own, so it is brought to that
    // size first.
    if (painted.size() != fresh.size())
        painted = painted.scaled(fresh.size());
    // Picture pixels per window unit. On a display with two pixels per unit, a sheet starting at
    // 300 begins at row 600 of the picture.
    const double scale = double(fresh.width()) / double(window->width());
    const QRect sheetArea(sheet->mapTo(window.get(), QPoint()), sheet->size());
    const QRect pixels(sheetArea.topLeft() * scale, sheetArea.size() * scale);
    int differing = 0;
    // Limited to the picture, since a rounded or scaled rectangle may reach past its edge.
    for (int y = std::max(0, pixels.top()); y <= std::min(pixels.bottom(), fresh.height() - 1); ++y)
        for (int x = std::max(0, pixels.left()); x <= std::min(pixels.right(), fresh.width() - 1); ++x)
            if (painted.pixel(x, y) != fresh.pixel(x, y))
                ++differing;
    EXPECT_EQ(differing, 0) << "pixels of the sheet still show what was painted over it";
}

TEST_F(PositionDetailPage, TheCloseAndStopSheetsRiseAboveTheKeypadSoConfirmStaysInSight) {
    const OVRINTradePositionModelPtr held = openHeld(QStringLiteral("1"));
    ASSERT_TRUE(held);
    auto page = pushDetail(*held);
    platform::Keyboard& keyboard = platform::Keyboard::shared();
    // While the keypad is up, Confirm lies wholly above it and answers where it is drawn.
    const auto expectConfirmAboveKeypad = [&](OVRINBaseAlertSheetViewzqv* sheet, platform::Button* confirm,
                                              const char* png) {
        // The ASSERT macros in here leave only the lambda; the test itself goes on after the call.
        ASSERT_TRUE(testing_support::spinUntil([&] { return keyboard.isShown(); }));
        ASSERT_TRUE(qobject_cast<OVRINNumberKeyBoardzqv*>(keyboard.currentInputView()));
        // Measured anew at each call, because the sheet is still moving while the wait runs.
        const auto confirmArea = [&] { return QRect(confirm->mapTo(window.get(), QPoint()), confirm->size()); };
        const QRect keypad = keyboard.frame();
        // An empty keypad frame would make the comparison below meaningless.
        ASSERT_FALSE(keypad.isEmpty());
        EXPECT_TRUE(testing_support::spinUntil([&] {
            settleScreens();
            // A rectangle's bottom is its last row, so strictly less means no shared row: with the
            // keypad starting at 600, Confirm may reach 599.
            return confirmArea().bottom() < keypad.top();
        }, 5000)) << "Confirm " << confirmArea().bottom() << " keypad top " << keypad.top();
        render(QString::fromLatin1(png));
        const QRect sheetArea(sheet->mapTo(window.get(), QPoint()), sheet->size());
        // Rising must not push the sheet out at the top in exchange for a visible Confirm.
        EXPECT_GE(sheetArea.top(), 0) << "the whole sheet stays on screen";
        QWidget* under = window->childAt(confirmArea().center());
        EXPECT_TRUE(under == confirm || confirm->isAncestorOf(under)) << (under ? under->metaObject()->className() : "nothing");
        EXPECT_TRUE(confirm->isVisible() && confirm->isEnabled());
    };

    tap(page->closeButton());
    OVRINPositionCloseViewzqv* close = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] { return (close = shownSheet<OVRINPositionCloseViewzqv>()) != nullptr; }));
    settleScreens();
    tap(close->lotsEditView()->textField());
    expectConfirmAboveKeypad(close, close->confirmButton(), "position_close_sheet_keypad.png");
    close->ovrin_onCloseButtonAction();
    ASSERT_TRUE(testing_support::spinUntil([&] { return shownSheet<OVRINPositionCloseViewzqv>() == nullptr; }));
    // The keypad of the first sheet has to be gone: the check for the second one begins by waiting
    // for a keypad and would accept a leftover.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !keyboard.isShown(); }));

    OVRINPositionSettingViewzqv* stops = openStopSheet(*page);
    ASSERT_TRUE(stops);
    tap(stops->slCell()->mySwitch());
    settleScreens();
    ASSERT_TRUE(testing_support::spinUntil([&] { return stops->slCell() && stops->slCell()->priceField(); }));
    tap(stops->slCell()->priceField()->field());
    expectConfirmAboveKeypad(stops, stops->confirmButton(), "position_stop_sheet_keypad_confirm.png");
}

TEST_F(PositionDetailPage, AFailedLoadOffersARetryThatAsksAgain) {
    OVRINTradePositionModelzqv missing;
    // No such order exists on the server, so the detail request is answered with a failure.
    missing.orderId = 987654321;
    missing.symbol = kDetailEurUsd;
    missing.direction = QStringLiteral("BUY");
    // No wait for the detail, which never comes for this order.
    auto page = pushDetail(missing, false);
    OVRINPageLoadViewzqv* overlay = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        // The overlay is attached only when the load fails, so it is searched for again until its
        // retry button is visible.
        overlay = ovrin_attachedPageLoadView(page->view());
        return overlay && overlay->retryButton() && platform::WidgetFinder::isShown(overlay->retryButton());
    }, 10000));
    EXPECT_EQ(overlay->textLable()->text(), NSLocalizedString("Load_Tip_Failed"));
    EXPECT_FALSE(page->positionModel());
    // Only the first load so far: the page does not repeat a failed request on its own.
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/query/holdPosition/detail")).size(), 1);
    tap(overlay->retryButton());
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return requestsTo(QStringLiteral("/trade/query/holdPosition/detail")).size() == 2; }, 10000));

    // Without a record both buttons only show the market-closed branch: no sheet opens.
    settleScreens();
    // Called directly instead of by a tap, since the overlay lies over the page. The actions have
    // to cope with a missing record.
    page->ovrin_onCloseAction();
    page->ovrin_onSettingAction();
    settleScreens();
    EXPECT_FALSE(shownSheet<OVRINPositionCloseViewzqv>());
    EXPECT_FALSE(shownSheet<OVRINPositionSettingViewzqv>());
}

TEST_F(PositionDetailPage, AClosedMarketFadesTheButtonsAndOpensNoSheet) {
    const OVRINTradePositionModelPtr held = openHeld(QStringLiteral("0.5"));
    ASSERT_TRUE(held);
    // Closed before the page is pushed, so the page's first detail reply already says that trading
    // is shut.
    sandbox().control("POST", "market/symbol", {{"code", kDetailEurUsd}, {"open", false}});
    auto page = pushDetail(*held);
    EXPECT_FALSE(page->positionModel()->tradeOpen);
    // Half faded, against the full 1.0 of an open market.
    EXPECT_EQ(page->closeButton()->alpha(), 0.5);
    EXPECT_EQ(page->settingButton()->alpha(), 0.5);
    // Both buttons can still be tapped; it is their action that opens nothing.
    tap(page->closeButton());
    tap(page->settingButton());
    EXPECT_FALSE(shownSheet<OVRINPositionCloseViewzqv>());
    EXPECT_FALSE(shownSheet<OVRINPositionSettingViewzqv>());
}

TEST_F(PositionDetailPage, TheListOpensThePageOfTheTappedPosition) {
    setBid(QStringLiteral("XAUUSD"), QStringLiteral("2300.00"));
    // A second position so that the list has something to confuse. Its order number is not stored,
    // so the fixture goes on to track the EURUSD one opened next.
    openPosition(QStringLiteral("XAUUSD"), 1, QStringLiteral("0.5"));
    const OVRINTradePositionModelPtr held = openHeld(QStringLiteral("1"));
    ASSERT_TRUE(held);
    auto list = show(std::make_shared<OVRINPositionViewControllerzqv>());
    OVRINPositionListView* view = list->positionListView();
    ASSERT_TRUE(testing_support::spinUntil([&] { return view->dataSourceArray().size() == 2; }, 10000));
    settleScreens();
    const QString texts = shownTexts().join(QLatin1Char('\n'));
    EXPECT_TRUE(texts.contains(kDetailEurUsd)) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("XAUUSD")));
    render(QStringLiteral("position_list.png"));

    // Searches for the row by order number, so the test does not depend on how the list sorts its
    // positions.
    int row = -1;
    for (int i = 0; i < view->dataSourceArray().size(); ++i)
        if (view->dataSourceArray().at(i)->orderId == orderId)
            row = i;
    ASSERT_GE(row, 0);
    // Calls the table's selection handler directly with the row found, in place of a tap on the
    // screen.
    view->didSelectRow(*view->tableView(), platform::IndexPath(0, row));
    settleScreens();
    auto* page = qobject_cast<OVRINPositionDetailViewControllerzqv*>(nav->topViewController());
    ASSERT_TRUE(page);
    // The page must belong to the chosen row; a fixed first row could otherwise pass by chance.
    EXPECT_EQ(page->orderIdOrVoucherNo(), QString::number(orderId));
    EXPECT_TRUE(page->hidesBottomBarWhenPushed());
}

TEST_F(PositionDetailPage, AReplyAfterThePageLostItsViewsIsStillTakenWithoutRebuildingThem) {
    const OVRINTradePositionModelPtr held = openHeld(QStringLiteral("1"));
    ASSERT_TRUE(held);
    // The steps of pushDetail are written out here because that helper waits for the reply, and
    // this test needs it to be still on its way.
    show(std::make_shared<platform::ViewController>());
    auto page = std::make_shared<OVRINPositionDetailViewControllerzqv>(*held);
    nav->pushViewController(page, false);
    // Loading the view starts the detail request; no event loop runs in between, so the reply
    // cannot have come yet.
    page->loadViewIfNeeded();
    ASSERT_FALSE(page->positionModel()) << "the reply is still on its way";
    // The window goes (and the views with it) while the page itself is still held.
    driver.reset();
    window.reset();
    // The page survives this because the test holds its own shared pointer to it.
    nav.reset();
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->positionModel() != nullptr; }, 10000));
    EXPECT_EQ(page->positionModel()->orderId, orderId);
    // Touching the view while taking the reply would load it again, for a page that is no longer
    // on any screen.
    EXPECT_FALSE(page->isViewLoaded()) << "taking the reply does not build the page again";
}

TEST_F(PositionDetailPage, AStopBeyondItsLimitIsRefusedAtItsRowNamingTheLimitAndNothingIsSent) {
    // EURUSD at 1.10000 bid; the least stop distance is 10 ticks.
    const struct {
        const char* what;
        // 0 is a buy and 1 a sell, as in the orders sent.
        qint64 side;
        bool takeProfit;
        const char* typed;
        // The sign the refusal must name. A buy's stop loss and a sell's take profit lie below the
        // market, so they have an upper limit; the other two have a lower one.
        const char* relation;
    } cases[] = {
        {"a buy's stop loss above the market", 0, false, "1.20000", "<="},
        {"a buy's stop loss inside the least distance", 0, false, "1.09995", "<="},
        {"a buy's take profit below the market", 0, true, "1.00000", ">="},
        {"a sell's stop loss below the market", 1, false, "1.00000", ">="},
        {"a sell's take profit above the market", 1, true, "1.20000", "<="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is emptied for each case, so the check for no update request speaks about this
        // case alone.
        sandbox().control("DELETE", "api/requests");
        StopSheet stop;
        ASSERT_NO_FATAL_FAILURE(openStopSwitchedOn(c.side, c.takeProfit, stop));
        const auto& page = stop.page;
        OVRINPositionSettingViewzqv* sheet = stop.sheet;
        const auto row = [&] { return stop.row(); };
        // For a buy's stop loss this is 1.10000 less ten ticks of 0.00001, so 1.09990. That is why
        // 1.09995 is refused although it lies below the market.
        const QString limit = row()->nameLabel()->text().section(QLatin1Char(' '), -1);
        EXPECT_TRUE(row()->refusal().isEmpty()) << "the stop proposed on switching on is one the server takes";
        auto* field = row()->priceField()->field();
        tap(field);
        // The proposed price is removed first, or the typed digits would be added to it.
        field->setText(QString());
        driver->type(field, QString::fromLatin1(c.typed));
        // Ends the edit as leaving the field does, so the sheet has taken over the value before it
        // is checked.
        field->resignFirstResponder();
        settleScreens();
        // Kept as typed, never moved to the limit; the row says why it cannot go.
        EXPECT_EQ(row()->priceField()->getText(), QString::fromLatin1(c.typed));
        EXPECT_EQ(c.takeProfit ? sheet->tp() : sheet->sl(), QString::fromLatin1(c.typed));
        // For the first case this reads "Stop loss must be <= 1.09990".
        const QString refusal = QStringLiteral("%1 must be %2 %3")
                                    .arg(c.takeProfit ? QStringLiteral("Take profit") : QStringLiteral("Stop loss"),
                                         QString::fromLatin1(c.relation), limit);
        EXPECT_EQ(row()->refusal(), refusal);
        EXPECT_TRUE(showsText(refusal)) << shownTexts().join(QStringLiteral(" | ")).toStdString();
        render(QStringLiteral("position_stop_refused.png"));
        tap(sheet->confirmButton());
        settleScreens();
        EXPECT_EQ(shownSheet<OVRINPositionSettingViewzqv>(), sheet) << "the sheet stays with what was typed";
        EXPECT_TRUE(requestsTo(QStringLiteral("/trade/order/update")).isEmpty());
        // A stop that is not set converts to 0, so a sum of zero means the record got neither.
        EXPECT_EQ(page->positionModel()->sl.toDouble() + page->positionModel()->tp.toDouble(), 0.0);
        // The refused sheet stays open by itself, so it is closed here and its page popped before
        // the next case opens its own.
        sheet->doDismissAlertAndSheetView();
        settleScreens();
        nav->popToRootViewController(false);
        settleScreens();
    }
}

// The stop a switch proposes keeps its distance from the market while the market moves, so
// that it never stands on the wrong side before the user touched it; a stop the user set
// stays where it was put, and once the market passes it the row refuses it.
TEST_F(PositionDetailPage, TheProposedStopFollowsTheMarketAndOneTheUserSetIsRefusedOnceThePricePassesIt) {
    const OVRINTradePositionModelPtr held = openHeld(QStringLiteral("1"));
    ASSERT_TRUE(held);
    auto page = pushDetail(*held);
    OVRINPositionSettingViewzqv* sheet = openStopSheet(*page);
    ASSERT_TRUE(sheet);
    tap(sheet->slCell()->mySwitch());
    ASSERT_TRUE(testing_support::spinUntil([&] { return sheet->slCell() && sheet->slCell()->priceField(); }));
    // Kept to see that the proposal moves once the market does.
    const QString proposed = sheet->sl();
    ASSERT_FALSE(proposed.isEmpty());
    EXPECT_TRUE(sheet->slCell()->refusal().isEmpty());
    // The market falls past the proposed stop: the proposal falls with it, still on the
    // right side.
    manager().ovrin_socket_onReceivedLatestQuotation(
        marketTick(kDetailEurUsd, QStringLiteral("1.09812"), QStringLiteral("1.09800")));
    // The sheet takes the tick over in its own time, so the change is awaited rather than read at
    // once.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        return sheet->sl() != proposed;
    }));
    EXPECT_TRUE(sheet->slCell()->refusal().isEmpty()) << sheet->slCell()->refusal().toStdString();
    // The bid is now 1.09800, and ten ticks under it is 1.09790; the new proposal has to be below
    // that limit.
    EXPECT_LT(sheet->sl().toDouble(), 1.09790) << sheet->sl().toStdString();
    EXPECT_EQ(sheet->slCell()->priceField()->getText(), sheet->sl());

    // The user's own stop, just inside the limit; the market falls past it: refused, not moved.
    auto* field = sheet->slCell()->priceField()->field();
    tap(field);
    field->setText(QString());
    // 1.09780 is one tick beyond the limit of 1.09790, so it is accepted at first. As an edit by
    // the user it also ends the following of the market.
    driver->type(field, QStringLiteral("1.09780"));
    field->resignFirstResponder();
    settleScreens();
    ASSERT_EQ(sheet->sl(), "1.09780");
    EXPECT_TRUE(sheet->slCell()->refusal().isEmpty());
    manager().ovrin_socket_onReceivedLatestQuotation(
        marketTick(kDetailEurUsd, QStringLiteral("1.09752"), QStringLiteral("1.09740")));
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        return sheet->slCell() && !sheet->slCell()->refusal().isEmpty();
    }));
    EXPECT_EQ(sheet->sl(), "1.09780") << "the user's stop is not moved";
    // With the bid at 1.09740 the limit is 1.09730. The user's 1.09780 is now even above the
    // market, so it is refused.
    EXPECT_EQ(sheet->slCell()->refusal(), QStringLiteral("Stop loss must be <= 1.09730"));
    tap(sheet->confirmButton());
    settleScreens();
    // Confirm on a stop that has become invalid sends nothing, just as with one that was wrong
    // when typed.
    EXPECT_TRUE(requestsTo(QStringLiteral("/trade/order/update")).isEmpty());
}

TEST_F(PositionDetailPage, ASecondTapOnAStopOrCloseConfirmationWhileItIsOutSendsNothingMore) {
    const OVRINTradePositionModelPtr held = openHeld(QStringLiteral("1"));
    ASSERT_TRUE(held);
    auto page = pushDetail(*held);
    // The stops.
    OVRINPositionSettingViewzqv* sheet = openStopSheet(*page);
    ASSERT_TRUE(sheet);
    tap(sheet->slCell()->mySwitch());
    const QString sl = sheet->sl();
    // The first update is held back for a second and a half, which leaves time for a second press
    // while it is out. The fault applies once and is then used up.
    ASSERT_TRUE(sandbox().addHttpFault(
        {{"action", "delay"}, {"delayMs", 1500}, {"path", "/trade/order/update"}, {"count", 1}}));
    driver->tap(sheet->confirmButton());
    EXPECT_FALSE(sheet->confirmButton()->isEnabled());
    // Fires the button's action from code while the first request is still waiting; the count of
    // one below shows that no second request followed.
    sheet->confirmButton()->sendActions(platform::ControlEvent::TouchUpInside);
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->positionModel()->sl == sl; }, 10000));
    ASSERT_TRUE(testing_support::spinUntil([&] { return shownSheet<OVRINPositionSettingViewzqv>() == nullptr; }));
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/order/update")).size(), 1);

    // A partial close: the profit shown is the chosen lots' share; one close of them.
    tap(page->closeButton());
    OVRINPositionCloseViewzqv* close = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] { return (close = shownSheet<OVRINPositionCloseViewzqv>()) != nullptr; }));
    settleScreens();
    // The profit of the whole lot, read before the partial close changes the record.
    const QString whole = page->positionModel()->profit;
    close->lotsEditView()->textField()->setText(QStringLiteral("0.4"));
    // Setting the text from code is not relied on to report an edit, so the sheet is told of the
    // new lots here.
    close->lotsEditView()->valueChangeBlock(QStringLiteral("0.4"));
    // The position holds one lot, so the share is the profit times 0.4: a loss of 20 would show as
    // a loss of 8.
    EXPECT_EQ(close->closedProfit(), qj_decimalOperand(whole).multiply(qj_decimalOperand(QStringLiteral("0.4"))).toString());
    EXPECT_TRUE(showsText(OVRINQuotationUtilzqv::currencyString(close->closedProfit())));
    ASSERT_TRUE(sandbox().addHttpFault(
        {{"action", "delay"}, {"delayMs", 1500}, {"path", "/trade/order/close"}, {"count", 1}}));
    driver->tap(close->confirmButton());
    EXPECT_FALSE(close->confirmButton()->isEnabled());
    close->confirmButton()->sendActions(platform::ControlEvent::TouchUpInside);
    // 1 less 0.4. A second close of the same lots would bring it down to 0.2.
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->positionModel()->volume.toDouble() == 0.6; }, 10000));
    settleScreens();
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/order/close")).size(), 1);
    EXPECT_EQ(serverVolumes(), QList<double>{0.6});

    // Closed, the sheet fades out: a press on its Confirm meanwhile (a double tap's second press,
    // handled after a fast answer) closes nothing more.
    ASSERT_TRUE(testing_support::spinUntil([&] { return shownSheet<OVRINPositionCloseViewzqv>() == nullptr; }));
    tap(page->closeButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return (close = shownSheet<OVRINPositionCloseViewzqv>()) != nullptr; }));
    settleScreens();
    close->lotsEditView()->textField()->setText(QStringLiteral("0.2"));
    close->lotsEditView()->valueChangeBlock(QStringLiteral("0.2"));
    // Turns null by itself when the sheet is deleted, which may happen while it fades.
    QPointer<OVRINPositionCloseViewzqv> fading(close);
    // The record whose close is under way, kept so that its closing state can be asked about even
    // if the page gets a new one.
    const OVRINTradePositionModelPtr closing = page->positionModel();
    platform::Button* confirm = close->confirmButton();
    // Without animations the sheet would vanish at once and leave no fade to press in.
    platform::Animations::setEnabled(true);
    driver->tap(confirm);
    // Waits until the close is finished on both sides, so the state of a running close no longer
    // holds back another press; the fading sheet has to do that by itself.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return !isClosing(closing) && serverVolumes() == QList<double>{0.4}; }, 10000));
    pressAgainWhileItFadesOut(fading, confirm);
    settleScreens();
    // The log was not emptied in this test: one close of 0.4 lots and one of 0.2.
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/order/close")).size(), 2);
    // 0.6 less 0.2; a close from the extra press would have left 0.2.
    EXPECT_EQ(serverVolumes(), QList<double>{0.4});
}
