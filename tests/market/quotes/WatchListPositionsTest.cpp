// The watch list with the user's open positions against the local back end: the fold-out
// under a symbol's row in the three row styles that have one, folding, the one-tap close
// with its refusals, the position's detail page, ticks and the setting that hides them;
// and the Markets page fetching the trading accounts whenever it comes into sight.

#include "QuotesTestSupport.h"

#include "foundation/util/NSString+Decimal.h"
#include "market/screens/quotes/OVRINMarketsViewControllerzqv.h"
#include "market/screens/quotes/OVRINQuotesRegistration.h"
#include "market/screens/quotes/rows/OVRINSymbolListPositionTableViewCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListPositionViewCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListPositionViewzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleChangePositionCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleGridCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleLinePositionCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListTableViewCellzqv.h"
#include "market/screens/quotes/watchlist/OVRINWatchListViewControllerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/ProgressHUD.h"
#include "tests/trade/order/OrderTestSupport.h"
#include "trade/screens/dealdetail/OVRINPositionDetailViewControllerzqv.h"
#include "ui/controls/OVRINLabelzqv.h"

#include <QDateTime>

using testing_support::spinUntil;

namespace {

const QString kHeld = QStringLiteral("EURUSD");

class WatchListPositions : public ordertest::OrderScreenSuite {
protected:
    void SetUp() override {
        OrderScreenSuite::SetUp();
        quotes = std::make_unique<quotestest::CleanQuoteState>();
        ovrin_registerQuotesClasses();
        OVRINQuotationManagerzqv::resetSharedInstance();
        bool loaded = false;
        OVRINQuotationManagerzqv::sharedInstance().ovrin_syncMarketSymbolListOnCompletionBlock(
            [&](const auto&) { loaded = true; });
        ASSERT_TRUE(spinUntil([&] { return loaded; }, 10000));
    }
    void TearDown() override {
        if (nav)
            nav->popToRootViewController(false);
        page.reset();
        settleScreens();
        quotes.reset();
        OVRINQuotationManagerzqv::resetSharedInstance();
        OrderScreenSuite::TearDown();
    }
    // A trader with a demo account holding positions in EURUSD of the lots given, buys and
    // sells by turns, that the manager knows.
    QList<qint64> holdPositions(const QStringList& lots) {
        signInWithDemoAccount();
        QList<qint64> ids;
        for (qsizetype i = 0; i < lots.size(); ++i)
            ids.append(openPosition(kHeld, i % 2, lots.at(i)));
        refreshPositionsAndCapital();
        EXPECT_EQ(manager().positionArray().size(), lots.size());
        return ids;
    }
    // The watch list pushed over the home page; waits for its rows and their positions.
    void showWatchList(qsizetype positions) {
        page = std::make_shared<OVRINWatchListViewControllerzqv>();
        nav->pushViewController(page, false);
        settleScreens();
        ASSERT_TRUE(spinUntil([&] { return !page->symbols().isEmpty() && page->symbols().first()->symbolCode == kHeld; }, 10000));
        ASSERT_TRUE(spinUntil([&] { return foldOut() && foldOut()->positionArray().size() == positions; }, 10000));
        settleScreens();
    }
    platform::TableViewCell* row(int index) const {
        page->tableView()->layoutIfNeeded();
        return page->tableView()->cellForRow(platform::IndexPath(0, index));
    }
    double rowHeight(int index) const { return page->tableView()->rectForRow(platform::IndexPath(0, index)).height(); }
    // The fold-out of the first row (EURUSD), when it has one.
    OVRINSymbolListPositionViewzqv* foldOut() const {
        if (!page || !page->isViewLoaded())
            return nullptr;
        auto* held = dynamic_cast<HasFoldOut*>(row(0));
        return held ? held->positionView() : nullptr;
    }
    OVRINSymbolListPositionViewCellzqv* positionRow(int index) const {
        OVRINSymbolListPositionViewzqv* view = foldOut();
        if (!view)
            return nullptr;
        view->table()->layoutIfNeeded();
        return qobject_cast<OVRINSymbolListPositionViewCellzqv*>(view->table()->cellForRow(platform::IndexPath(0, index)));
    }
    static QString heading(qsizetype count) {
        return QStringLiteral("%1(%2)").arg(NSLocalizedString(QStringLiteral("Trade_Position"))).arg(count);
    }
    static QString title(const QString& lots) {
        return QStringLiteral("%1 %2 %3").arg(kHeld, lots, NSLocalizedString(QStringLiteral("Deal_Lot")));
    }
    static QString total(const QList<OVRINTradePositionModelPtr>& positions) {
        QString sum = QStringLiteral("0");
        for (const OVRINTradePositionModelPtr& position : positions)
            sum = qj_decimalWithType(0, sum, position->profit);
        return OVRINQuotationUtilzqv::currencyString(sum);
    }
    static QString hudText(QWidget* view) {
        platform::ProgressHUD* hud = platform::ProgressHUD::forView(view);
        return hud && hud->label() ? hud->label()->text() : QString();
    }
    static const OVRINThemeManagerzqv& theme() { return OVRINThemeManagerzqv::sharedManager(); }

    std::unique_ptr<quotestest::CleanQuoteState> quotes;
    std::shared_ptr<OVRINWatchListViewControllerzqv> page;
};

} // namespace

TEST_F(WatchListPositions, ARowFoldsOutItsPositionsAndOneTapClosesOneOrShowsTheRefusal) {
    const QList<qint64> ids = holdPositions({QStringLiteral("0.10"), QStringLiteral("0.20")});
    showWatchList(2);

    // Folded: the default row with the strip of the count and the total; other symbols
    // keep their plain rows.
    auto* held = qobject_cast<OVRINSymbolListPositionTableViewCellzqv*>(row(0));
    ASSERT_TRUE(held);
    EXPECT_EQ(held->symbolModel()->symbolCode, kHeld);
    EXPECT_EQ(rowHeight(0), 109);
    OVRINSymbolListPositionViewzqv* view = foldOut();
    EXPECT_EQ(view->positionLabel()->text(), heading(2));
    EXPECT_EQ(view->profitLabel()->text(), total(manager().positionArray()));
    EXPECT_FALSE(view->unFoldButton()->isSelected());
    EXPECT_EQ(view->height(), 25);
    EXPECT_FALSE(qobject_cast<OVRINSymbolListPositionTableViewCellzqv*>(row(1)));
    EXPECT_TRUE(qobject_cast<OVRINSymbolListTableViewCellzqv*>(row(1)));
    EXPECT_EQ(rowHeight(1), 69);
    render(QStringLiteral("watchlist-positions-folded.png"));

    // The arrow unfolds it: two position rows, the row 2 x 30 + 10 taller; the next row
    // keeps its height.
    tap(view->unFoldButton());
    EXPECT_TRUE(page->symbols().first()->u_unFold);
    EXPECT_TRUE(foldOut()->unFoldButton()->isSelected());
    EXPECT_EQ(rowHeight(0), 179);
    EXPECT_EQ(rowHeight(1), 69);
    ASSERT_EQ(foldOut()->table()->numberOfRows(0), 2);
    ASSERT_TRUE(positionRow(0) && positionRow(1));
    QStringList sides;
    for (int i = 0; i < 2; ++i) {
        const OVRINTradePositionModelPtr position = foldOut()->positionArray().at(i);
        const bool buy = position->direction == QStringLiteral("BUY");
        sides.append(positionRow(i)->sideLabel()->text());
        EXPECT_EQ(positionRow(i)->sideLabel()->text(), NSLocalizedString(buy ? "Deal_Buy" : "Deal_Sell"));
        EXPECT_EQ(positionRow(i)->sideLabel()->textColor(), buy ? theme().increasePriceColor : theme().decreasePriceColor);
        EXPECT_EQ(positionRow(i)->titleLabel()->text(), title(position->volume));
        EXPECT_EQ(positionRow(i)->profitLabel()->text(), OVRINQuotationUtilzqv::currencyString(position->profit));
    }
    sides.sort();
    EXPECT_EQ(sides, QStringList({NSLocalizedString("Deal_Buy"), NSLocalizedString("Deal_Sell")}));
    render(QStringLiteral("watchlist-positions-unfolded.png"));

    // A tap elsewhere on the strip folds it again, once.
    tap(foldOut()->positionLabel());
    EXPECT_FALSE(page->symbols().first()->u_unFold);
    EXPECT_EQ(rowHeight(0), 109);
    tap(foldOut()->headerContainer());
    ASSERT_TRUE(page->symbols().first()->u_unFold);
    EXPECT_EQ(nav->topViewController(), page.get()) << "the strip's taps open no symbol page";

    // One tap closes the first position in full, through the trading side's close.
    const qint64 first = foldOut()->positionArray().first()->orderId;
    tap(positionRow(0)->closeButton());
    ASSERT_TRUE(spinUntil([&] { return manager().positionArray().size() == 1; }, 10000));
    settleScreens();
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/order/close")).size(), 1);
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/order/close")).first().value("orderId").toString(), QString::number(first));
    EXPECT_EQ(logged(QStringLiteral("close_order")).size(), 1);
    ASSERT_TRUE(foldOut());
    EXPECT_EQ(foldOut()->positionLabel()->text(), heading(1));
    EXPECT_EQ(rowHeight(0), 149) << "still unfolded, one row";
    EXPECT_EQ(nav->topViewController(), page.get());

    // The other position was closed elsewhere meanwhile (no message of it has come): the
    // back end refuses, the user reads why, and the book reads again by itself, so the
    // symbol gets its plain row back.
    const OVRINTradePositionModelPtr second = manager().positionArray().first();
    const OVRINResponseResultzqv elsewhere = await([&](auto done) {
        OVRINTradeNetServicezqv::closePositionOrderWithOrderId(QString::number(second->orderId), second->volume,
                                                               second->currentPrice, OVRINModelClass{}, done);
    });
    ASSERT_EQ(elsewhere.responseCode, 200);
    ASSERT_EQ(manager().positionArray().size(), 1);
    ASSERT_TRUE(positionRow(0));
    tap(positionRow(0)->closeButton());
    ASSERT_TRUE(spinUntil([&] { return hudText(page->view()) == QStringLiteral("There is no such open position"); }, 10000));
    render(QStringLiteral("watchlist-positions-close-refused.png"));
    ASSERT_TRUE(spinUntil([&] { return !foldOut(); }, 10000));
    EXPECT_TRUE(manager().positionArray().isEmpty());
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/order/close")).size(), 3) << "the tap sent one close";
    EXPECT_TRUE(qobject_cast<OVRINSymbolListTableViewCellzqv*>(row(0)));
    EXPECT_EQ(rowHeight(0), 69);
    EXPECT_EQ(ids.size(), 2);
}

TEST_F(WatchListPositions, ATappedPositionOpensItsDetailPageAndAClosedMarketSendsNothing) {
    const QList<qint64> ids = holdPositions({QStringLiteral("0.10")});
    showWatchList(1);
    tap(foldOut()->unFoldButton());
    ASSERT_TRUE(positionRow(0));

    tap(positionRow(0));
    auto* detail = qobject_cast<OVRINPositionDetailViewControllerzqv*>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->orderIdOrVoucherNo(), QString::number(ids.first()));
    EXPECT_TRUE(detail->hidesBottomBarWhenPushed());
    nav->popViewController(false);
    settleScreens();
    ASSERT_EQ(nav->topViewController(), page.get());

    // The symbol's market is closed: the alert says when it opens; no close is sent.
    const OVRINTradePositionModelPtr position = manager().positionArray().first();
    position->tradeOpen = false;
    position->nextOpenTime = double(QDateTime::currentMSecsSinceEpoch() + 3600 * 1000);
    tap(positionRow(0)->closeButton());
    auto* alert = shownPopup<OVRINAlertViewzqv>();
    ASSERT_TRUE(alert);
    ASSERT_TRUE(alert->titleLabel());
    EXPECT_EQ(alert->titleLabel()->text(), NSLocalizedString(QStringLiteral("Deal_ISClosed")));
    EXPECT_TRUE(alert->contentLabel()->text().startsWith(NSLocalizedString(QStringLiteral("Quotation_NextOpenTime"))));
    render(QStringLiteral("watchlist-positions-market-closed.png"));
    alert->doDismissAlertAndSheetView();
    settleScreens();
    EXPECT_TRUE(requestsTo(QStringLiteral("/trade/order/close")).isEmpty());
    EXPECT_EQ(manager().positionArray().size(), 1);
}

TEST_F(WatchListPositions, TheTotalIsColouredByItsSignAndTicksRedrawTheRowsInPlace) {
    holdPositions({QStringLiteral("0.10"), QStringLiteral("0.10")});
    showWatchList(2);
    tap(foldOut()->unFoldButton());
    // Profits of 10.50 and -10.50: a total of zero in the title colour, each row in the
    // colour of its own sign.
    const QList<OVRINTradePositionModelPtr> positions = foldOut()->positionArray();
    positions.at(0)->profit = QStringLiteral("10.50");
    positions.at(1)->profit = QStringLiteral("-10.50");
    page->updateSymbol(page->symbols().first());
    settleScreens();
    EXPECT_EQ(foldOut()->profitLabel()->text(), OVRINQuotationUtilzqv::currencyString(QStringLiteral("0")));
    EXPECT_EQ(foldOut()->profitLabel()->textColor(), theme().titleColor);
    EXPECT_EQ(positionRow(0)->profitLabel()->text(), QStringLiteral("10.50 USD"));
    EXPECT_EQ(positionRow(0)->profitLabel()->textColor(), theme().increasePriceColor);
    EXPECT_EQ(positionRow(1)->profitLabel()->text(), QStringLiteral("-10.50 USD"));
    EXPECT_EQ(positionRow(1)->profitLabel()->textColor(), theme().decreasePriceColor);
    render(QStringLiteral("watchlist-positions-zero-total.png"));

    // A tick reprices the positions; the same rows show the new profits, nothing is
    // reloaded.
    platform::TableViewCell* heldRow = row(0);
    OVRINSymbolListPositionViewCellzqv* firstRow = positionRow(0);
    const OVRINSymbolModelPtr symbol = page->symbols().first();
    OVRINLatestQuotationModelzqv tick;
    tick.s = kHeld;
    tick.b = qj_decimalWithType(0, symbol->bid, QStringLiteral("0.00500"));
    tick.a = qj_decimalWithType(0, symbol->ask, QStringLiteral("0.00500"));
    tick.t = double(QDateTime::currentMSecsSinceEpoch());
    manager().ovrin_socket_onReceivedLatestQuotation(tick);
    page->ovrin_socket_onReceivedLatestQuotation(tick);
    settleScreens();
    EXPECT_NE(positions.at(0)->profit, QStringLiteral("10.50"));
    EXPECT_EQ(row(0), heldRow);
    EXPECT_EQ(positionRow(0), firstRow);
    EXPECT_EQ(positionRow(0)->profitLabel()->text(), OVRINQuotationUtilzqv::currencyString(positions.at(0)->profit));
    EXPECT_EQ(foldOut()->profitLabel()->text(), total(positions));
}

TEST_F(WatchListPositions, TheChangeAndTrendsRowsCarryTheFoldOutAndTheGridAndTheSettingDoNot) {
    holdPositions({QStringLiteral("0.10"), QStringLiteral("0.20"), QStringLiteral("0.30")});
    quotestest::CleanQuoteState::setListStyle(QuoteListStyle::Change);
    showWatchList(3);
    ASSERT_TRUE(qobject_cast<OVRINSymbolListStyleChangePositionCellzqv*>(row(0)));
    EXPECT_EQ(rowHeight(0), 91);
    EXPECT_EQ(rowHeight(1), 54);
    tap(foldOut()->unFoldButton());
    EXPECT_EQ(rowHeight(0), 191) << "54 + 37 + 100";
    EXPECT_EQ(foldOut()->table()->numberOfRows(0), 3);
    EXPECT_EQ(foldOut()->positionLabel()->text(), heading(3));
    render(QStringLiteral("watchlist-positions-change-style.png"));

    // The trends row: its fold-out keeps the symbol's fold state.
    quotestest::CleanQuoteState::setListStyle(QuoteListStyle::Trends);
    settleScreens();
    ASSERT_TRUE(qobject_cast<OVRINSymbolListStyleLinePositionCellzqv*>(row(0)));
    EXPECT_EQ(rowHeight(0), 227) << "90 + 37 + 100";
    EXPECT_TRUE(foldOut()->unFoldButton()->isSelected());
    tap(foldOut()->unFoldButton());
    EXPECT_EQ(rowHeight(0), 127);
    EXPECT_EQ(rowHeight(1), 90);
    render(QStringLiteral("watchlist-positions-trends-style.png"));

    // The grid has no fold-out.
    quotestest::CleanQuoteState::setListStyle(QuoteListStyle::Grid);
    settleScreens();
    EXPECT_TRUE(qobject_cast<OVRINSymbolListStyleGridCellzqv*>(row(0)));
    EXPECT_FALSE(foldOut());

    // With the setting off the default rows are plain; on again, the fold-out is back.
    OVRINQuotationSettingManagerzqv::shared().showPosition = false;
    quotestest::CleanQuoteState::setListStyle(QuoteListStyle::Rows);
    settleScreens();
    EXPECT_FALSE(foldOut());
    EXPECT_EQ(rowHeight(0), 69);
    OVRINQuotationSettingManagerzqv::shared().showPosition = true;
    OVRINQuotationSettingManagerzqv::shared().save();
    settleScreens();
    ASSERT_TRUE(qobject_cast<OVRINSymbolListPositionTableViewCellzqv*>(row(0)));
    EXPECT_EQ(rowHeight(0), 109);
}

TEST_F(WatchListPositions, TheMarketsPageFetchesTheAccountsWheneverItComesIntoSight) {
    signInWithDemoAccount();
    ASSERT_FALSE(manager().liveAccount());
    sandbox().control("DELETE", "api/requests");
    auto markets = std::make_shared<OVRINMarketsViewControllerzqv>();
    nav->pushViewController(markets, false);
    settleScreens();
    ASSERT_TRUE(spinUntil([&] { return !requestsTo(QStringLiteral("/trade/account/list")).isEmpty(); }, 10000));

    // A live account opened elsewhere: the manager holds it once the page is back in sight.
    openAccountOnServer(QStringLiteral("LIVE"));
    markets->listDidAppear();
    ASSERT_TRUE(spinUntil([&] { return manager().liveAccount() != nullptr; }, 10000));
    EXPECT_GE(requestsTo(QStringLiteral("/trade/account/list")).size(), 2);
}

// The account's positions are fetched again every 30 seconds: the same positions again
// leave the list as it is (no reload) and only give the held symbol's row its new figures;
// a position opened since reloads it.
TEST_F(WatchListPositions, ARefreshOfTheSamePositionsRedrawsOnlyTheirRowAndANewOneReloadsTheList) {
    holdPositions({QStringLiteral("0.10")});
    showWatchList(1);
    ASSERT_GE(page->symbols().size(), 2);
    platform::TableView* table = page->tableView();
    // A reload drops the selection of the list, at once.
    table->selectRow(platform::IndexPath(0, 1), false);
    ASSERT_EQ(table->indexPathForSelectedRow(), platform::IndexPath(0, 1));
    // The same positions again, with new figures.
    const QList<OVRINTradePositionModelPtr> held = manager().positionArray();
    ASSERT_EQ(held.size(), 1);
    held.first()->profit = QStringLiteral("12.34");
    page->ovrin_onMTAccountManagerPositionListChanged(held);
    EXPECT_EQ(table->indexPathForSelectedRow(), platform::IndexPath(0, 1)) << "the list was reloaded";
    ASSERT_TRUE(spinUntil([&] {
        return foldOut() && foldOut()->profitLabel()->text() == OVRINQuotationUtilzqv::currencyString(QStringLiteral("12.34"));
    })) << "the held symbol's row shows the new figures";

    // Another position held: the rows are made again with it.
    openPosition(kHeld, 1, QStringLiteral("0.20"));
    refreshPositionsAndCapital();
    ASSERT_TRUE(spinUntil([&] { return foldOut() && foldOut()->positionArray().size() == 2; }, 10000));
    EXPECT_EQ(foldOut()->positionLabel()->text(), heading(2));
}
