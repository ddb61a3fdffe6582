/*
 * Tests the order form's lot, margin and stop rows one at a time, placed 390 wide with no order
 * page around them. OrderRows builds the rows and logs the lots they report. StopRows plays the
 * form's part: a price reported by the row goes into the shared figures, and the row is updated
 * from them at once. The expected prices and amounts can be worked out by hand from the figures in
 * buyFigures.
 */
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/trade/numberinput/InputScreenFixture.h"
#include "trade/bases/order/OVRINQuotationLotTableViewCellzqv.h"
#include "trade/bases/order/OVRINQuotationMarginTableViewCellzqv.h"
#include "trade/bases/order/OVRINQuotationSLTPExpandTableViewCell.h"
#include "trade/bases/numberinput/OVRINSLTPEditField.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <iostream>

using DepositState = OVRINQuotationLotTableViewCellzqv::DepositState;

class OrderRows : public inputtest::InputScreen {
protected:
    template <class Cell>
    Cell* row() {
        // The row is measured before it is placed, so it gets the height it asks for at this
        // width, with no bound on the height.
        auto* cell = OVRINBaseTableViewCellzqv::make<Cell>();
        const int height = cell->sizeThatFits(QSize(390, QWIDGETSIZE_MAX)).height();
        return place(cell, QRect(0, 150, 390, height));
    }
    OVRINQuotationLotTableViewCellzqv* lotsRow(const QStringList& options, const QString& max = QStringLiteral("40")) {
        auto* cell = row<OVRINQuotationLotTableViewCellzqv>();
        cell->updateLots(QStringLiteral("0.01"), QStringLiteral("0.01"), 2, QStringLiteral("0.01"), max, options,
                         DepositState::Unchanged);
        // Set after the first updateLots, so reported starts empty and holds just what the test's
        // own steps cause.
        cell->onLotChangedBlock = [this](const QString& lots) { reported.append(lots); };
        return cell;
    }
    void tapOption(OVRINQuotationLotTableViewCellzqv* cell, int index) {
        // Calls the button's action directly, which also reaches a button that has no title.
        cell->ovrin_onValueButtonAction(cell->valuesBtnArray().at(index));
        settle();
    }
    QStringList reported;
};

TEST_F(OrderRows, AQuickPickSetsTheLotsAndEachFurtherTapAddsIt) {
    OVRINQuotationLotTableViewCellzqv* cell = lotsRow({"0.01", "0.1", "1", "5"});
    QStringList titles;
    for (platform::Button* button : cell->valuesBtnArray())
        titles.append(button->title(platform::ControlState::Normal).value_or(QString()));
    EXPECT_EQ(titles, QStringList({"0.01", "0.1", "1", "5"}));

    // Index 2 is the option "1". The first tap replaces the lots with 1 and turns the title into
    // "+1", to show that further taps add.
    tapOption(cell, 2);
    EXPECT_EQ(cell->digigtalView()->textField()->text(), "1");
    EXPECT_EQ(cell->valuesBtnArray().at(2)->currentTitle(), "+1");
    EXPECT_EQ(cell->valuesBtnArray().at(2)->borderColor(), OVRINThemeManagerzqv::sharedManager().titleColor);
    tapOption(cell, 2);
    tapOption(cell, 2);
    tapOption(cell, 1);
    // Taps on "1" give 1, then 1 + 1 = 2, then 3. The tap on "0.1" is a first pick again, so it
    // replaces 3 and gives 0.1, not 3.1.
    EXPECT_EQ(reported, QStringList({"1", "2", "3", "0.1"}));
    EXPECT_FALSE(cell->valuesBtnArray().at(2)->isSelected());
    EXPECT_TRUE(cell->valuesBtnArray().at(1)->isSelected());
    // A stepper edit keeps the chosen pick.
    cell->digigtalView()->ovrin_onAddAction();
    EXPECT_TRUE(cell->valuesBtnArray().at(1)->isSelected());
}

TEST_F(OrderRows, RepeatedPicksStopAtTheMaximumWhileAFirstPickIsTakenAsItIs) {
    OVRINQuotationLotTableViewCellzqv* cell = lotsRow({"5", "50"});
    tapOption(cell, 0);
    // The text is changed while the pick "5" stays chosen, so the next tap on it still counts as a
    // further tap and adds to 38.
    cell->digigtalView()->updateTextFiled(QStringLiteral("38"));
    tapOption(cell, 0);
    // 38 + 5 = 43 is cut to the maximum of 40 given by lotsRow.
    EXPECT_EQ(reported.last(), "40") << "38 + 5 passes the maximum";
    tapOption(cell, 1);
    EXPECT_EQ(reported.last(), "50") << "a first pick is not held to the bounds";
    // Picks without an option have no title and change nothing.
    EXPECT_TRUE(cell->valuesBtnArray().at(2)->currentTitle().isEmpty());
    const qsizetype before = reported.size();
    tapOption(cell, 3);
    EXPECT_EQ(reported.size(), before);

    // Beyond four options the rest are left out.
    cell->setOptionsArray({"1", "2", "3", "4", "5", "6"});
    // The row has four buttons whatever the number of options; "5" and "6" find no place.
    EXPECT_EQ(cell->valuesBtnArray().size(), 4);
    EXPECT_EQ(cell->valuesBtnArray().at(3)->title(platform::ControlState::Normal).value_or(QString()), "4");
}

TEST_F(OrderRows, TheDepositShortcutMakesTheRowFortyPointsTallerUntilHidden) {
    OVRINQuotationLotTableViewCellzqv* cell = lotsRow({"1"});
    const auto measured = [cell] { return cell->sizeThatFits(QSize(390, QWIDGETSIZE_MAX)).height(); };
    const int plain = measured();
    EXPECT_FALSE(cell->isDepositShown());
    // The order of the steps matters, as each starts from the state the last one left. Unchanged
    // keeps 40 after Shown and 0 after Hidden, and a second Shown must not grow the row to 80.
    const struct {
        DepositState state;
        bool shown;
        int growth;
    } steps[] = {{DepositState::Shown, true, 40}, {DepositState::Unchanged, true, 40},
                 {DepositState::Shown, true, 40}, {DepositState::Hidden, false, 0},
                 {DepositState::Unchanged, false, 0}};
    for (const auto& step : steps) {
        cell->updateLots(QStringLiteral("1"), QStringLiteral("0.01"), 2, QStringLiteral("0.01"), QStringLiteral("40"),
                         {"1"}, step.state);
        EXPECT_EQ(cell->isDepositShown(), step.shown) << int(step.state);
        // Growth is taken against the height measured before the first step, so it does not build
        // up from step to step.
        EXPECT_EQ(measured() - plain, step.growth) << int(step.state);
    }
    EXPECT_EQ(cell->digigtalView()->textField()->text(), "1");
    EXPECT_TRUE(reported.isEmpty()) << "updates report nothing";
}

TEST_F(OrderRows, TheMarginRowShowsMoneyOrDashes) {
    auto* cell = row<OVRINQuotationMarginTableViewCellzqv>();
    // Amounts get thousands separators and two decimals: 1100.5 is shown as 1,100.50.
    cell->updateMargin(QStringLiteral("1100.5"), QStringLiteral("98899.5"));
    EXPECT_EQ(cell->marginLabel()->text(), "1,100.50 USD");
    EXPECT_EQ(cell->freeMarginLabel()->text(), NSLocalizedString(QStringLiteral("USDT_Avaiable")) + ": 98,899.50 USD");
    // Null strings stand for unknown amounts and show dashes without a currency.
    cell->updateMargin(QString(), QString());
    EXPECT_EQ(cell->marginLabel()->text(), "--");
    EXPECT_EQ(cell->freeMarginLabel()->text(), NSLocalizedString(QStringLiteral("USDT_Avaiable")) + ": --");
}

// The figures are one shared member, so a test that builds several rows has to refill them before
// updating the next row; the loops below do this at the start of each case.
class StopRows : public OrderRows {
protected:
    // A buy at ask 1.2000 and bid 1.1998, a limit level of ten ticks, one lot of 100000.
    static StopRowFigures buyFigures(bool takeProfit, const QString& setting) {
        // One tick of 0.0001 on one lot of 100000 is worth 10 USD, and the limit level of 0.0010
        // is worth 100 USD. The spread of 0.0002 adds or takes 20 USD when an amount is measured
        // from the opening price.
        StopRowFigures figures;
        figures.ask = QStringLiteral("1.2000");
        figures.bid = QStringLiteral("1.1998");
        figures.side = OrderSide::Buy;
        figures.isTakProfit = takeProfit;
        figures.settingValue = setting;
        figures.limitLevel = QStringLiteral("0.0010");
        figures.step = QStringLiteral("0.0001");
        figures.priceScale = 4;
        figures.lots = QStringLiteral("1");
        figures.contractSize = QStringLiteral("100000");
        figures.rate = QStringLiteral("1");
        figures.margin = QStringLiteral("1000");
        return figures;
    }
    // The flag must match the one given to buyFigures, as the row and the figures each hold it.
    OVRINQuotationSLTPExpandTableViewCell* expandedRow(bool takeProfit) {
        auto* cell = row<OVRINQuotationSLTPExpandTableViewCell>();
        cell->setIsTakeProfit(takeProfit);
        // The row is updated from inside its own callback, so it has to cope with updateAsk while
        // an edit is still being handled.
        cell->onValueChangeBlock = [this, cell](const QString& price) {
            prices.append(price);
            figures.settingValue = price;
            cell->updateAsk(figures);
        };
        // A changed target amount brings no price of its own, so the row is just refreshed with
        // the figures as they are.
        cell->onAimValueChangeBlock = [cell, this] { cell->updateAsk(figures); };
        return cell;
    }
    StopRowFigures figures;
    QStringList prices;
};

TEST_F(StopRows, TheTitleNamesTheSideAndTheLimitMeasuredFromTheClosingPrice) {
    // A buy closes at the bid: 1.1998 + 0.0010 = 1.2008 for the take-profit and 1.1998 - 0.0010 =
    // 1.1988 for the stop-loss. A sell closes at the ask with the directions swapped: 1.2000 -
    // 0.0010 = 1.1990 and 1.2000 + 0.0010 = 1.2010.
    const struct {
        qint64 side;
        bool takeProfit;
        const char* title;
    } cases[] = {{0, true, "%1 >= 1.2008"}, {0, false, "%1 <= 1.1988"}, {1, true, "%1 <= 1.1990"}, {1, false, "%1 >= 1.2010"}};
    for (const auto& c : cases) {
        OVRINQuotationSLTPExpandTableViewCell* cell = expandedRow(c.takeProfit);
        figures = buyFigures(c.takeProfit, QString());
        // buyFigures sets a buy, so the side is replaced after it and before the update.
        figures.side = order_side::fromNumber(c.side);
        cell->updateAsk(figures);
        const QString key = c.takeProfit ? QStringLiteral("Deal_TakeProfit") : QStringLiteral("Deal_StopLoss");
        EXPECT_EQ(cell->nameLabel()->text(), QString::fromLatin1(c.title).arg(NSLocalizedString(key))) << c.side;
    }
    // A buy's take-profit typed below its limit is reported as typed, never moved to the
    // limit, and the row refuses it naming the limit.
    OVRINQuotationSLTPExpandTableViewCell* cell = expandedRow(true);
    figures = buyFigures(true, QStringLiteral("1.2100"));
    cell->updateAsk(figures);
    EXPECT_TRUE(cell->refusal().isEmpty());
    // Emptied first, or the typed keys would be added to the price already there.
    cell->priceField()->field()->setText(QString());
    driver->type(cell->priceField()->field()->lineEdit(), QStringLiteral("1.2"));
    settle();
    // Reported with the symbol's four decimals, while the field keeps the typed "1.2", as the last
    // check shows: the update must not rewrite text that is being edited.
    EXPECT_EQ(prices.last(), "1.2000");
    figures.settingValue = prices.last();
    cell->updateAsk(figures);
    // 1.2000 is below the limit of 1.2008, so the refusal takes the place of the rate in the
    // label.
    const QString refusal = QStringLiteral("%1 must be >= 1.2008").arg(NSLocalizedString(QStringLiteral("Deal_TakeProfit")));
    EXPECT_EQ(cell->refusal(), refusal);
    EXPECT_EQ(cell->rateLabel()->text(), refusal);
    EXPECT_EQ(cell->priceField()->getText(), "1.2");
}

TEST_F(StopRows, ThePriceShowsItsAmountAndRateAndAnAmountSetsThePrice) {
    OVRINQuotationSLTPExpandTableViewCell* cell = expandedRow(false);
    figures = buyFigures(false, QStringLiteral("1.1950"));
    cell->updateAsk(figures);
    // A buy opens at the ask, so the loss is (1.1950 - 1.2000) * 100000 = -500. Against the margin
    // of 1000 this is -50%.
    EXPECT_EQ(cell->amountField()->getText(), "-500.00 USD");
    EXPECT_EQ(cell->rateLabel()->text(), NSLocalizedString(QStringLiteral("Genius_Profit_Rate")) + ": -50.00%");
    EXPECT_EQ(cell->rateLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().decreasePriceColor);

    // 200 typed as a stop-loss amount is a loss of 200: the stop lies 0.0020 below the opening price.
    ASSERT_TRUE(cell->amountField()->field()->becomeFirstResponder());
    cell->amountField()->field()->setText(QString());
    driver->type(cell->amountField()->field()->lineEdit(), QStringLiteral("200"));
    settle();
    // The minus sign comes from the row, not from the user. The price follows as 1.2000 - 200 /
    // 100000 = 1.1980.
    EXPECT_EQ(cell->aimAmount(), "-200");
    EXPECT_EQ(prices.last(), "1.1980");
    EXPECT_EQ(figures.settingValue, "1.1980");
    // The amount takes its sign, decimals and currency when the field loses focus, so the
    // formatted text is checked after this.
    ASSERT_TRUE(cell->amountField()->field()->resignFirstResponder());
    settle();
    EXPECT_EQ(cell->amountField()->getText(), "-200.00 USD");
    EXPECT_EQ(cell->priceField()->getText(), "1.1980");

    // Another side ends amount mode; so does an edit of the price.
    figures.side = OrderSide::Sell;
    // The target amount was worked out for a buy, and a sell needs its stop on the other side of
    // the price; a null aimAmount shows that the target was dropped.
    cell->updateAsk(figures);
    EXPECT_TRUE(cell->aimAmount().isNull());
}

// An amount typed for a stop gives a stop on the allowed side, or a refusal that names the
// amount's own limit (never a price limit the price it gave meets): a buy's stop loss needs a
// loss of at least what the least distance costs, and at most what a fall to the lowest price
// costs; a take profit at least what the least distance earns.
TEST_F(StopRows, AnAmountThatGivesNoStopIsRefusedNamingTheAmountsLimit) {
    // 50 gives 1.2000 - 0.0005 = 1.1995, above the limit of 1.1988, where the loss is 0.0012 *
    // 100000 = 120. For a take-profit the limit of 1.2008 earns 0.0008 * 100000 = 80. 99999 gives
    // 0.20001, rounded to 0.2000. 200000 would need a price below zero; the lowest price of 0.0001
    // costs 1.1999 * 100000 = 119,990.
    const struct {
        bool takeProfit;
        const char* typed;
        const char* price;  // the price field; empty when the amount gives no price at all
        const char* refusal; // %1 the stop's name
    } cases[] = {
        {false, "50", "1.1995", "%1 amount must be at least 120.00 USD"},
        {false, "200", "1.1980", ""},
        {false, "99999", "0.2000", ""},
        {false, "200000", "", "%1 amount must be at most 119,990.00 USD"},
        {true, "50", "1.2005", "%1 amount must be at least 80.00 USD"},
        {true, "200", "1.2020", ""},
    };
    for (const auto& c : cases) {
        OVRINQuotationSLTPExpandTableViewCell* cell = expandedRow(c.takeProfit);
        // The starting price meets the limit in both cases, so a refusal can come just from the
        // typed amount.
        figures = buyFigures(c.takeProfit, c.takeProfit ? QStringLiteral("1.2100") : QStringLiteral("1.1950"));
        cell->updateAsk(figures);
        ASSERT_TRUE(cell->amountField()->field()->becomeFirstResponder());
        cell->amountField()->field()->setText(QString());
        driver->type(cell->amountField()->field()->lineEdit(), QString::fromLatin1(c.typed));
        settle();
        ASSERT_TRUE(cell->amountField()->field()->resignFirstResponder());
        settle();
        const QString name = NSLocalizedString(c.takeProfit ? QStringLiteral("Deal_TakeProfit") : QStringLiteral("Deal_StopLoss"));
        const QString refusal = *c.refusal ? QString::fromLatin1(c.refusal).arg(name) : QString();
        EXPECT_EQ(cell->refusal(), refusal) << c.typed;
        // Without a refusal the label shows the rate, which this test leaves to the others.
        if (!refusal.isEmpty())
            EXPECT_EQ(cell->rateLabel()->text(), refusal) << c.typed;
        EXPECT_EQ(cell->priceField()->getText(), QString::fromLatin1(c.price)) << c.typed;
        // The amount is not worked out again from the rounded price: 99999 stays -99,999.00 USD,
        // although its price of 0.2000 would cost 100,000.
        EXPECT_EQ(cell->amountField()->getText(),
                  OVRINQuotationUtilzqv::currencyString(c.takeProfit ? QString::fromLatin1(c.typed)
                                                                     : QStringLiteral("-") + QString::fromLatin1(c.typed)))
            << "the amount stays as typed";
    }
}

TEST_F(StopRows, UnknownProfitsAndMarginsShowDashes) {
    OVRINQuotationSLTPExpandTableViewCell* cell = expandedRow(true);
    // A pending order without its price: the amount is unknown.
    figures = buyFigures(true, QStringLiteral("1.2100"));
    // A pending order opens at its own price, not at the ask. Without that price there is nothing
    // to measure the profit from, so both amount and rate are unknown.
    figures.isPending = true;
    cell->updateAsk(figures);
    EXPECT_EQ(cell->amountField()->getText(), "--");
    EXPECT_EQ(cell->rateLabel()->text(), NSLocalizedString(QStringLiteral("Genius_Profit_Rate")) + ": --");
    EXPECT_EQ(cell->rateLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().subTitleColor);
    // With its price, the stop is measured from it.
    figures.pendingPrice = QStringLiteral("1.2500");
    cell->updateAsk(figures);
    // The limit is now 1.2500 + 0.0010 = 1.2510, measured from the pending price with neither bid
    // nor ask involved.
    EXPECT_EQ(cell->nameLabel()->text(), NSLocalizedString(QStringLiteral("Deal_TakeProfit")) + " >= 1.2510");
    // No margin: no rate.
    figures = buyFigures(true, QStringLiteral("1.2100"));
    // The rate divides by the margin, so zero gives dashes, while the amount of (1.2100 - 1.2000)
    // * 100000 = 1,000 is still known.
    figures.margin = QStringLiteral("0");
    cell->updateAsk(figures);
    EXPECT_EQ(cell->amountField()->getText(), "1,000.00 USD");
    EXPECT_EQ(cell->rateLabel()->text(), NSLocalizedString(QStringLiteral("Genius_Profit_Rate")) + ": --");
}

TEST_F(StopRows, ZeroLotsInAmountModeKeepTheStopAtTheOpeningPrice) {
    OVRINQuotationSLTPExpandTableViewCell* cell = expandedRow(true);
    figures = buyFigures(true, QStringLiteral("1.2100"));
    // With zero lots no price move earns anything, so 50 USD cannot be turned into a distance. The
    // price reported is the opening price, 1.2000, and not the result of a division by zero.
    figures.lots = QStringLiteral("0");
    cell->updateAsk(figures);
    cell->amountField()->field()->setText(QString());
    driver->type(cell->amountField()->field()->lineEdit(), QStringLiteral("50"));
    settle();
    EXPECT_EQ(prices.last(), "1.2000");
}

TEST_F(StopRows, TheAmountShowsTheWholeSignedFigureAndThePriceTheSymbolsDigits) {
    // The amounts follow from the ask of 1.2000: 1.1589 gives -0.0411 * 100000 = -4,110, and
    // 1.2848 gives 0.0848 * 100000 = 8,480. Short settings such as 1.0 are filled up to four
    // decimals in the price field.
    const struct {
        bool takeProfit;
        const char* setting;
        const char* price;
        const char* amount;
    } cases[] = {
        {false, "1.1589", "1.1589", "-4,110.00 USD"},
        {false, "1.0", "1.0000", "-20,000.00 USD"},
        {true, "1.2848", "1.2848", "8,480.00 USD"},
        {true, "1.3", "1.3000", "10,000.00 USD"},
    };
    for (const auto& c : cases) {
        OVRINQuotationSLTPExpandTableViewCell* cell = expandedRow(c.takeProfit);
        cell->resize(390, cell->height());
        figures = buyFigures(c.takeProfit, QString::fromLatin1(c.setting));
        cell->updateAsk(figures);
        // The layout has to be finished before the field and icon widths are read below.
        settle();
        EXPECT_EQ(cell->priceField()->getText(), QString::fromLatin1(c.price)) << c.setting;
        OVRINSLTPEditField* amount = cell->amountField();
        EXPECT_EQ(amount->getText(), QString::fromLatin1(c.amount)) << c.setting;
        // All of it in sight: the text fits the field beside its pencil.
        const auto* text = amount->field();
        // Without a pencil icon the text may use the whole field.
        const double room = text->width() - (amount->editIcon() ? amount->editIcon()->width() : 0);
        EXPECT_LE(QFontMetricsF(text->font()).horizontalAdvance(amount->getText()), room) << c.amount;
    }
}

// What the user sees for each kind of entry in a buy's stop-loss price (limit 1.1988, four
// decimals): the text shown as typed through the keypad's filter, and the refusal under the
// row when the stop cannot be sent.
TEST_F(StopRows, EveryKindOfEntryInAStopPriceIsShownAsTakenAndRefusedAtItsRowWhenItCannotGo) {
    const QString beyond = QStringLiteral("%1 must be <= 1.1988").arg(NSLocalizedString(QStringLiteral("Deal_StopLoss")));
    // Zero needs a refusal of its own: it lies below 1.1988, so the limit alone would let it
    // through.
    const QString zero = QStringLiteral("%1 must be > 0").arg(NSLocalizedString(QStringLiteral("Deal_StopLoss")));
    const QString digits2000(2000, QLatin1Char('1'));
    // The filter drops letters, the emoji and the minus sign, so -1.1 becomes a valid 1.1, and the
    // fifth decimal of 1.19501 is cut. An entry that leaves nothing is refused with the limit.
    // Numbers that are too large are shown in full and refused, even with 2,000 digits.
    const struct {
        const char* kind;
        QString typed;
        QString shown;
        QString refusal;
    } cases[] = {
        {"letters", QStringLiteral("abc"), QString(), beyond},
        {"empty", QString(), QString(), beyond},
        {"zero", QStringLiteral("0"), QStringLiteral("0"), zero},
        {"negative", QStringLiteral("-1.1"), QStringLiteral("1.1"), QString()},
        {"too many decimals", QStringLiteral("1.19501"), QStringLiteral("1.1950"), QString()},
        {"too large", QStringLiteral("99999999"), QStringLiteral("99999999"), beyond},
        {"emoji", QString::fromUtf8("\xF0\x9F\x98\x80"), QString(), beyond},
        {"2,000 characters", digits2000, digits2000, beyond},
        {"within the limit", QStringLiteral("1.1950"), QStringLiteral("1.1950"), QString()},
    };
    for (const auto& c : cases) {
        OVRINQuotationSLTPExpandTableViewCell* cell = expandedRow(false);
        figures = buyFigures(false, QStringLiteral("1.1950"));
        cell->updateAsk(figures);
        auto* line = cell->priceField()->field()->lineEdit();
        ASSERT_TRUE(cell->priceField()->field()->becomeFirstResponder());
        // The user empties the field, then types.
        cell->priceField()->field()->setText(QStringLiteral("1"));
        // A real key press empties the field, so the row hears of it as a user's edit. The empty
        // case depends on this, since nothing is typed after it.
        driver->key(line, Qt::Key_Backspace);
        if (!c.typed.isEmpty())
            driver->type(line, c.typed);
        settle();
        EXPECT_EQ(cell->priceField()->getText(), c.shown) << c.kind;
        EXPECT_EQ(cell->refusal(), c.refusal) << c.kind;
        if (!c.refusal.isEmpty())
            EXPECT_EQ(cell->rateLabel()->text(), c.refusal) << c.kind;
        // Prints one table line per case for the test log. Text longer than 12 characters is cut
        // to 8 and an ellipsis, so the 2,000 digits do not flood it.
        std::cout << "| SL/TP row | stop price | " << c.kind << " | \""
                  << (c.shown.size() > 12 ? (c.shown.left(8) + QStringLiteral("…")).toStdString() : c.shown.toStdString())
                  << "\" | " << (c.refusal.isEmpty() ? std::string("taken") : c.refusal.toStdString()) << " |\n";
        // The focus is given up before the next case builds its own row and asks for it.
        ASSERT_TRUE(cell->priceField()->field()->resignFirstResponder());
        settle();
    }
}
