// The four quote row styles on their own: what they show for a symbol, how they colour
// and flash its moves, what the quote settings change, and what taps and long presses do.

#include "QuotesTestSupport.h"

#include "foundation/util/UIColor+ILHexStringColor.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleChangeCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleGridCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleLineCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListTableViewCellzqv.h"
#include "market/screens/quotes/rows/QuoteRows.h"
#include "market/bases/widgets/OVRINQuotationLineViewzqv.h"
#include "ui/KitScreenFixture.h"

#include <QPointer>

using quotestest::symbol;

namespace {

QColor hex(const char* text) { return colorWithHexString(QLatin1String(text)); }

// Puts single quote rows on a bare white screen, without a table or a live feed. A test builds a
// symbol, gives it to the row, changes the symbol or the settings, and reads labels, colours and
// hidden flags back from the row.
class QuoteRows : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        kittest::KitScreenFixture::SetUp();
        // Held by pointer so that its lifetime lies inside that of the base fixture: made after
        // the base SetUp and dropped before the base TearDown. A plain member would live on until
        // the fixture is destroyed.
        state = std::make_unique<quotestest::CleanQuoteState>();
        screen->view()->setBackgroundColor(Qt::white);
    }
    void TearDown() override {
        state.reset();
        kittest::KitScreenFixture::TearDown();
    }
    // A row of the class on the screen, as a table places it.
    template <class Row>
    Row* place(int y = 0) {
        // The height comes from the row class itself, so one helper fits all the styles. The
        // screen's view owns the row after setParent(), which also hides it until show() is
        // called. A test with two rows passes different y values to keep them apart.
        Row* row = OVRINBaseTableViewCellzqv::make<Row>();
        row->setParent(screen->view());
        row->setGeometry(0, y, 390, int(Row::rowHeight()));
        row->show();
        row->layoutIfNeeded();
        return row;
    }
    static const OVRINThemeManagerzqv& theme() { return OVRINThemeManagerzqv::sharedManager(); }

    std::unique_ptr<quotestest::CleanQuoteState> state;
};

} // namespace

TEST_F(QuoteRows, StyleTablesCountRowsAndGroupSymbols) {
    QList<OVRINSymbolModelPtr> seven;
    for (int i = 0; i < 7; ++i)
        seven.append(symbol(QStringLiteral("S%1").arg(i)));
    struct Case {
        QuoteListStyle style;
        qsizetype count;
        int rows;
        double height;
    };
    // Grid puts three symbols in a row and rounds up: 7 need 3 rows, 6 need 2, 1 needs 1 and none
    // need 0. The other styles use one row per symbol. The height depends on the style only, even
    // for an empty list.
    for (const Case& c : {Case{QuoteListStyle::Rows, 7, 7, 69}, Case{QuoteListStyle::Change, 7, 7, 54},
                          Case{QuoteListStyle::Trends, 7, 7, 90}, Case{QuoteListStyle::Grid, 7, 3, 134},
                          Case{QuoteListStyle::Grid, 6, 2, 134}, Case{QuoteListStyle::Grid, 1, 1, 134},
                          Case{QuoteListStyle::Grid, 0, 0, 134}, Case{QuoteListStyle::Rows, 0, 0, 69}}) {
        EXPECT_EQ(quote_rows::rowCountForStyle(c.style, c.count), c.rows) << int(c.style) << " " << c.count;
        EXPECT_EQ(quote_rows::rowHeightForStyle(c.style), c.height);
    }
    // Grid row 1 starts at index 3 and takes S3 to S5. Row 2 is only partly filled, with S6 alone,
    // and row 3 lies past the end and gives an empty list.
    EXPECT_EQ(markettest::codesOf(quote_rows::symbolsOfRow(QuoteListStyle::Grid, seven, 1)),
              (QStringList{"S3", "S4", "S5"}));
    EXPECT_EQ(markettest::codesOf(quote_rows::symbolsOfRow(QuoteListStyle::Grid, seven, 2)), QStringList{"S6"});
    EXPECT_TRUE(quote_rows::symbolsOfRow(QuoteListStyle::Grid, seven, 3).isEmpty());
    EXPECT_EQ(markettest::codesOf(quote_rows::symbolsOfRow(QuoteListStyle::Trends, seven, 4)), QStringList{"S4"});
    // The way back from a symbol's index to its row: in Grid 4 / 3 gives 1 and 6 / 3 gives 2,
    // while in Change the index is the row.
    EXPECT_EQ(quote_rows::rowOfSymbol(QuoteListStyle::Grid, 4), 1);
    EXPECT_EQ(quote_rows::rowOfSymbol(QuoteListStyle::Grid, 6), 2);
    EXPECT_EQ(quote_rows::rowOfSymbol(QuoteListStyle::Change, 6), 6);
}

TEST_F(QuoteRows, ATickUpdatesTheFirstSymbolOfItsCodeWhateverItsMoves) {
    // The third symbol repeats the code of the second with prices that cannot be mistaken, so an
    // update that went on past the first match would show.
    QList<OVRINSymbolModelPtr> list{symbol("EURUSD", "1.08500", "1.08512"), symbol("GBPUSD", "1.26700", "1.26715"),
                                    symbol("GBPUSD", "9", "9")};
    OVRINLatestQuotationModelzqv tick;
    tick.s = "GBPUSD";
    tick.t = 1767600001234;
    tick.a = "1.26710"; // the ask falls while the bid rises
    tick.b = "1.26705";
    // The result is the index of the symbol that was updated, or -1 when none has the code.
    EXPECT_EQ(quote_rows::applyTick(tick, list), 1);
    EXPECT_EQ(list[1]->bid, "1.26705");
    // Each side is compared with its own last price: the bid goes from 1.26700 to 1.26705 and gets
    // 1 for a rise, the ask from 1.26715 to 1.26710 and gets 2 for a fall.
    EXPECT_EQ(list[1]->bidRiseType, 1);
    EXPECT_EQ(list[1]->askRiseType, 2);
    EXPECT_EQ(list[1]->t, 1767600001234);
    EXPECT_EQ(list[2]->bid, "9");
    tick.s = "USDJPY";
    EXPECT_EQ(quote_rows::applyTick(tick, list), -1);
}

TEST_F(QuoteRows, NewDefaultRowShowsPlaceholders) {
    // No symbol is given here, so the texts are those the row starts with.
    auto* row = place<OVRINSymbolListTableViewCellzqv>();
    EXPECT_EQ(row->askLabel()->text(), "--");
    EXPECT_EQ(row->bidLabel()->text(), "--");
    EXPECT_EQ(row->spreadL()->text(), "-");
    EXPECT_EQ(row->maxPriceL()->text(), "H:0.00");
    EXPECT_EQ(row->minPriceL()->text(), "L:0.00");
    EXPECT_EQ(row->nameLabel()->text(), "");
    // Boxes, high and low sit where the design puts them: 15 from the right, 32 apart.
    EXPECT_EQ(row->askLabel()->geometry(), QRect(390 - 15 - 78, 11, 78, 28));
    EXPECT_EQ(row->bidLabel()->geometry(), QRect(390 - 15 - 78 - 32 - 78, 11, 78, 28));
    EXPECT_EQ(row->maxPriceL()->geometry().top(), 41);
    // The spread is centred in the 32 wide gap between the boxes: the bid box ends at 265, so the
    // middle is 281, give or take one point for rounding.
    EXPECT_NEAR(row->spreadL()->geometry().center().x(), row->bidLabel()->geometry().right() + 1 + 16, 1);
}

TEST_F(QuoteRows, DefaultRowColoursEachBoxByItsLastMoveAndGreysAClosedMarket) {
    auto* row = place<OVRINSymbolListTableViewCellzqv>();
    const QColor grey = hex("BEBEBE");
    auto s = symbol("EURUSD", "1.08500", "1.08512", "1.08000");
    row->setSymbolModel(s);
    EXPECT_EQ(row->askLabel()->backgroundColor(), grey); // no move yet

    // The steps build on each other through the same symbol, so their order matters: a move is
    // judged against the prices of the step before. In the third, the ask goes from 1.08520 to
    // 1.08515 and the bid from 1.08508 to 1.08510, so the boxes differ. The fourth is grey
    // although both prices fall, because a closed market comes before the move.
    struct Step {
        const char* ask;
        const char* bid;
        bool open;
        QColor askBox;
        QColor bidBox;
        bool badge;
    };
    const QColor up = theme().increasePriceColor;
    const QColor down = theme().decreasePriceColor;
    const Step steps[] = {
        {"1.08520", "1.08508", true, up, up, false},      // both rise
        {"1.08520", "1.08508", true, up, up, false},      // unchanged: the colour holds
        {"1.08515", "1.08510", true, down, up, false},    // ask falls, bid rises
        {"1.08510", "1.08501", false, grey, grey, true},  // closed
        {"1.08530", "1.08520", true, up, up, false},      // open again
    };
    for (const Step& step : steps) {
        s->syncAsk(QLatin1String(step.ask), QLatin1String(step.bid), step.open);
        row->setSymbolModel(s);
        EXPECT_EQ(row->askLabel()->backgroundColor(), step.askBox) << step.ask;
        EXPECT_EQ(row->bidLabel()->backgroundColor(), step.bidBox) << step.bid;
        EXPECT_EQ(row->closedImageView()->isHidden(), !step.badge);
        // The prices stay white on every box, grey ones included; only the box tells the move
        // while colour is on.
        EXPECT_EQ(row->askLabel()->attributedText().attributesAt(0).foregroundColor, QColor(Qt::white));
        EXPECT_EQ(row->askLabel()->text(), QLatin1String(step.ask));
    }
    // High and low follow the bids that came in through syncAsk(). The asks went up to 1.08530,
    // yet the high is the last bid, 1.08520. The starting bid of 1.08500 is not counted in the
    // low.
    EXPECT_EQ(row->maxPriceL()->text(), "H:1.08520");
    EXPECT_EQ(row->minPriceL()->text(), "L:1.08501");
    // The last prices are 0.00010 apart, shown as 10.
    EXPECT_EQ(row->spreadL()->text(), "10");
    EXPECT_FALSE(row->spreadL()->isHidden());

    // Without colour the boxes are clear and the prices carry the move's colour.
    OVRINQuotationSettingManagerzqv::shared().showColor = false;
    OVRINQuotationSettingManagerzqv::shared().save();
    // The symbol is not given to the row again: save() alone has to make a row already on screen
    // redraw itself.
    EXPECT_EQ(row->askLabel()->backgroundColor(), QColor(Qt::transparent));
    EXPECT_EQ(row->bidLabel()->attributedText().attributesAt(0).foregroundColor, up);
}

TEST_F(QuoteRows, DefaultRowFollowsTheDisplaySettingsAndHidesTheLineOfAClosedMarketOnEveryDraw) {
    auto* row = place<OVRINSymbolListTableViewCellzqv>();
    auto open = symbol("EURUSD", "1.08500", "1.08512", "1.08000");
    OVRINMinuteModelzqv point;
    point.c = "1.081";
    // Two points, even equal ones, give the mini line something to draw.
    open->u_selectKlineCache = {point, point};
    auto closed = symbol("AAPL", "189.50", "189.54", "188.00");
    closed->tradeOpen = false;
    auto noTick = symbol("XRPUSD", "0.5240", "0.5248", "0.5200");
    // The market is open here, so a missing spread tag can only come from the missing tick size.
    noTick->tickSize.clear();

    // Update time with the mini line (the default).
    row->setSymbolModel(open);
    // The mini line and the change are alternatives on the row: with the update time on, the line
    // is shown and the change hidden.
    EXPECT_FALSE(row->lineView()->isHidden());
    EXPECT_TRUE(row->riseFallL()->isHidden());
    EXPECT_EQ(row->descLabel()->text(), OVRINSymbolListTableViewCellzqv::updateTimeText(open->t));
    EXPECT_EQ(row->lineView()->model(), open);

    // A reused row: a closed symbol hides the line, an open one shows it again.
    row->setSymbolModel(closed);
    EXPECT_TRUE(row->lineView()->isHidden());
    row->setSymbolModel(open);
    EXPECT_FALSE(row->lineView()->isHidden());

    // Description with the change, in every row at once.
    auto& settings = OVRINQuotationSettingManagerzqv::shared();
    // Both flags are set by hand, since they are separate fields of the settings object. The row
    // is not given its symbol again before the checks, so the redraw comes from save().
    settings.showDesc = true;
    settings.showUpdateTime = false;
    settings.save();
    EXPECT_EQ(row->descLabel()->text(), "EURUSD description");
    EXPECT_TRUE(row->lineView()->isHidden());
    EXPECT_FALSE(row->riseFallL()->isHidden());
    EXPECT_EQ(row->riseFallL()->text(), open->u_amplitude());
    row->setSymbolModel(closed);
    // A closed market hides the change here just as it hides the line in the other mode.
    EXPECT_TRUE(row->riseFallL()->isHidden());

    // Neither: no second line at all; no high and low; no spread tag without a tick size.
    settings.showDesc = false;
    settings.showPrice = false;
    settings.save();
    row->setSymbolModel(noTick);
    EXPECT_TRUE(row->descLabel()->isHidden());
    EXPECT_TRUE(row->maxPriceL()->isHidden() && row->minPriceL()->isHidden());
    EXPECT_TRUE(row->spreadL()->isHidden());
    // The tag has two reasons to be hidden, tried one at a time: first no tick size with the
    // setting on, now the setting off for a symbol shown with a tag by default.
    settings.showSpread = false;
    settings.save();
    row->setSymbolModel(open);
    EXPECT_TRUE(row->spreadL()->isHidden());
}

TEST_F(QuoteRows, DefaultRowReportsTappedSidesAndLongPressSellsTheSymbolItHolds) {
    auto* row = place<OVRINSymbolListTableViewCellzqv>(100);
    row->setSymbolModel(symbol("EURUSD", "1.08500", "1.08512"));
    QList<OrderSide> tapped;
    row->onSideTapBlock = [&](OrderSide side) { tapped.append(side); };
    settle();
    driver->tap(row->askLabel());
    driver->tap(row->bidLabel());
    // The name belongs to neither side, so this tap reports nothing and the list keeps two
    // entries.
    driver->tap(row->nameLabel());
    settle();
    EXPECT_EQ(tapped, (QList<OrderSide>{OrderSide::Buy, OrderSide::Sell}));

    // The row is given another symbol before the press. The order has to name GBPUSD, so the press
    // must read the symbol the row holds at that moment and not the one it first had.
    row->setSymbolModel(symbol("GBPUSD", "1.26700", "1.26715"));
    driver->longPress(row->nameLabel());
    settle();
    ASSERT_EQ(state->orders.size(), 1);
    EXPECT_EQ(state->orders[0].symbol, "GBPUSD");
    EXPECT_EQ(state->orders[0].side, 1);
    EXPECT_EQ(state->orders[0].lots, "0.01");

    // Without a block a tap on a price has to do nothing: the row must check for it before
    // calling.
    row->onSideTapBlock = nullptr;
    driver->tap(row->askLabel());
    settle();
    EXPECT_EQ(tapped.size(), 2);
}

TEST_F(QuoteRows, TrendsRowShowsTheChangeOnlyAgainstAPreviousClose) {
    auto* row = place<OVRINSymbolListStyleLineCellzqv>();
    const QColor up = theme().increasePriceColor;
    const QColor down = theme().decreasePriceColor;
    const QColor light = theme().lightTitleColor;
    // The difference is the bid less the previous close: 1.08520 - 1.08000 gives +0.00520 and
    // 1.07500 - 1.08000 gives -0.00500. Equal prices give an unsigned zero in the light colour. A
    // missing bid, or a close that is empty or "0", gives "--".
    struct Case {
        const char* bid;
        const char* yc;
        const char* difference; // none: no change shown
        QColor colour;
    };
    const Case cases[] = {
        {"1.08520", "1.08000", "+0.00520", up},
        {"1.07500", "1.08000", "-0.00500", down},
        {"1.08000", "1.08000", "0.00000", light},
        {"1.08520", "", nullptr, light}, // no previous close: not the whole price as a change
        {"1.08520", "0", nullptr, light},
        {"", "1.08000", nullptr, light},
    };
    for (const Case& c : cases) {
        auto s = symbol("EURUSD", QLatin1String(c.bid), "1.08530", QLatin1String(c.yc));
        // The price scale sets the decimals of the difference, here five, as the expected texts
        // have them.
        s->priceScale = 5;
        row->setSymbolModel(s);
        const QString expected =
            c.difference ? QStringLiteral("%1 %2").arg(QLatin1String(c.difference), s->u_amplitude()) : QStringLiteral("--");
        EXPECT_EQ(row->chgLabel()->text(), expected) << c.bid << " " << c.yc;
        EXPECT_EQ(row->chgLabel()->textColor(), c.colour) << c.bid << " " << c.yc;
    }
    EXPECT_EQ(symbol("EURUSD", "1.08520", "1.08530", "1.08000")->u_amplitude(), "0.49%");
}

TEST_F(QuoteRows, TrendsRowTintsItsBoxesInTheColoursOfEverySchemeAndIgnoresTheSettings) {
    struct Tint {
        const char* colour;
        const char* tint;
    };
    // The tint is looked up for the known scheme colours rather than mixed from them. A colour
    // outside that set, such as the grey below, gets the theme's light background.
    for (const Tint& t : {Tint{"22B759", "EEF9F4"}, Tint{"E83861", "F9EFEF"}, Tint{"4479FC", "D9E3FF"}})
        EXPECT_EQ(OVRINSymbolListStyleLineCellzqv::ovrin_backgroundColorWithColor(hex(t.colour)), hex(t.tint));
    EXPECT_EQ(OVRINSymbolListStyleLineCellzqv::ovrin_backgroundColorWithColor(hex("BEBEBE")),
              theme().lightBackgroundColor);

    auto* row = place<OVRINSymbolListStyleLineCellzqv>();
    auto s = symbol("EURUSD", "1.08500", "1.08512", "1.08000");
    row->setSymbolModel(s);
    EXPECT_EQ(row->bidLabel()->backgroundColor(), theme().lightBackgroundColor); // no move yet
    EXPECT_EQ(row->bidLabel()->text(), "Bid\n1.08500");
    // The ask comes first in syncAsk(): it falls from 1.08512 to 1.08510 while the bid rises from
    // 1.08500 to 1.08520, so the two boxes take different tints.
    s->syncAsk("1.08510", "1.08520");
    OVRINQuotationSettingManagerzqv::shared().showColor = false;
    OVRINQuotationSettingManagerzqv::shared().save();
    row->setSymbolModel(s);
    // The tints are there although showColor was just saved as false: unlike the default row, this
    // style does not look at that setting.
    EXPECT_EQ(row->bidLabel()->backgroundColor(), hex("EEF9F4"));
    EXPECT_EQ(row->askLabel()->backgroundColor(), hex("F9EFEF"));
    EXPECT_EQ(row->bidLabel()->attributedText().attributesAt(0).foregroundColor, theme().increasePriceColor);
    EXPECT_TRUE(row->closeImageView()->isHidden());
    s->syncAsk("1.08510", "1.08520", false);
    row->setSymbolModel(s);
    // Closing the market turns box and price back to the neutral colours, though the symbol still
    // has its last moves.
    EXPECT_EQ(row->bidLabel()->backgroundColor(), theme().lightBackgroundColor);
    EXPECT_EQ(row->bidLabel()->attributedText().attributesAt(0).foregroundColor, theme().lightTitleColor);
    EXPECT_FALSE(row->closeImageView()->isHidden());
}

TEST_F(QuoteRows, ChangeRowAndGridTileFlashOnlyWhenTheShownBidChangesWithTheFlashOn) {
    // With animations on, a flash starts at full alpha and then fades, so it can be caught right
    // after the symbol is set.
    platform::Animations::setEnabled(true);
    auto* change = place<OVRINSymbolListStyleChangeCellzqv>();
    auto* grid = place<OVRINSymbolListStyleGridCellzqv>(60);
    auto s = symbol("EURUSD", "1.08500", "1.08512", "1.08000");
    s->bidRiseType = 1; // a fresh row flashes the move it is given
    struct Step {
        const char* bid;
        bool shining;
        double rise;
        double fall;
    };
    // What counts is the bid text last shown and the shining setting. The fourth step rises from
    // 1.08490 to 1.08495 with the flash off and shows nothing; the fifth rises again with it on
    // and flashes.
    const Step steps[] = {
        {"1.08500", true, 1, 0},  // first render of a fresh row
        {"1.08500", true, 0, 0},  // the same bid text: nothing
        {"1.08490", true, 0, 1},  // falls
        {"1.08495", false, 0, 0}, // flash off
        {"1.08510", true, 1, 0},  // rises
    };
    for (const Step& step : steps) {
        OVRINQuotationSettingManagerzqv::shared().shining = step.shining;
        // A step with the same bid sends no tick at all, so the second one is a plain redraw of
        // the same symbol.
        if (s->bid != QLatin1String(step.bid))
            s->syncAsk("1.08512", QLatin1String(step.bid));
        // The fade of the step before may still be running, so the four gradients are cleared
        // first. What is read afterwards comes from this step alone.
        for (platform::View* flash : {change->riseGradient(), change->fallGradient(),
                                      grid->view0()->riseGrandientView(), grid->view0()->fallGrandientView()})
            flash->setAlpha(0);
        change->setSymbolModel(s);
        grid->setSymbolArray({s});
        EXPECT_EQ(change->riseGradient()->alpha(), step.rise) << step.bid;
        EXPECT_EQ(change->fallGradient()->alpha(), step.fall) << step.bid;
        EXPECT_EQ(grid->view0()->riseGrandientView()->alpha(), step.rise) << step.bid;
        EXPECT_EQ(grid->view0()->fallGrandientView()->alpha(), step.fall) << step.bid;
    }
    // The flash fades out within half a second.
    ASSERT_TRUE(testing_support::spinUntil([&] { return change->riseGradient()->alpha() == 0; }, 2000));
    EXPECT_EQ(change->bidLabel()->text(), "1.08510");
    EXPECT_EQ(change->bidLabel()->textColor(), theme().increasePriceColor);
}

TEST_F(QuoteRows, ChangeRowBoxAndGridTileFollowTheSignAndTheMarket) {
    auto* change = place<OVRINSymbolListStyleChangeCellzqv>();
    auto* grid = place<OVRINSymbolListStyleGridCellzqv>(60);
    // The box compares the bid with the previous close: 1.1 against 1.0 is up, 0.9 is down, and an
    // equal or missing close is grey. A closed market keeps the colour of the sign, as the last
    // case shows.
    struct Case {
        const char* bid;
        const char* yc;
        bool open;
        QColor box;
    };
    const QColor grey = hex("BEBEBE");
    for (const Case& c : {Case{"1.1", "1.0", true, theme().increasePriceColor},
                          Case{"0.9", "1.0", true, theme().decreasePriceColor}, Case{"1.0", "1.0", true, grey},
                          Case{"1.1", "", true, grey}, Case{"0.9", "1.0", false, theme().decreasePriceColor}}) {
        auto s = symbol("EURUSD", QLatin1String(c.bid), "1.2", QLatin1String(c.yc));
        s->tradeOpen = c.open;
        // The last move is a rise in every case, so the colour of the bid text can be told apart
        // from that of the box: 0.9 against 1.0 has a rising text and a falling box.
        s->bidRiseType = 1;
        change->setSymbolModel(s);
        grid->setSymbolArray({s});
        EXPECT_EQ(change->chgLabel()->backgroundColor(), c.box) << c.bid << " " << c.yc;
        EXPECT_EQ(change->chgLabel()->text(), quote_rows::changeText(*s));
        EXPECT_EQ(change->closeImageView()->isHidden(), c.open);
        EXPECT_EQ(change->bidLabel()->textColor(), c.open ? theme().increasePriceColor : theme().subTitleColor);
        // In a grid tile the change and the closed badge take turns, while the change row keeps
        // its box and adds the badge.
        EXPECT_EQ(grid->view0()->chgLabel()->isHidden(), !c.open);
        EXPECT_EQ(grid->view0()->closedImageView()->isHidden(), c.open);
        EXPECT_EQ(grid->view0()->offsetLabel()->textColor(), c.open ? theme().increasePriceColor : theme().lightTitleColor);
    }
    EXPECT_EQ(change->timeLabel()->text(), OVRINSymbolListTableViewCellzqv::updateTimeText(1767600000000.0));
}

TEST_F(QuoteRows, GridRowHidesTilesWithoutASymbolAndItsTilesOpenTheirOwnSymbol) {
    auto* grid = place<OVRINSymbolListStyleGridCellzqv>(100);
    // A tile opens its page by pushing it, so the screen has to be inside a navigation controller.
    auto nav = std::make_shared<platform::NavigationController>(screen);
    showRoot(nav);
    grid->setSymbolArray({symbol("AAPL", "189.50", "189.54"), symbol("TSLA", "245.30", "245.36")});
    EXPECT_FALSE(grid->view0()->isHidden());
    EXPECT_FALSE(grid->view1()->isHidden());
    EXPECT_TRUE(grid->view2()->isHidden());
    const double w = OVRINSymbolListStyleGridCellzqv::tileWidth();
    // The side margin of 15 is scaled from a 375 wide design to 390, which gives 15.6. Less two
    // margins and 20 for the gaps, a third of the rest is about 112.9 for each tile.
    EXPECT_NEAR(w, (390 - 2 * 15 * 390.0 / 375 - 20) / 3, 0.01);
    EXPECT_EQ(grid->view0()->geometry().left(), qRound(15 * 390.0 / 375));
    EXPECT_NEAR(grid->view1()->geometry().center().x(), 195, 1);
    EXPECT_EQ(grid->view0()->geometry().top(), 10);

    // The second tile is tapped, since one that opened the row's first symbol would give AAPL
    // instead of TSLA.
    driver->tap(grid->view1());
    settle();
    auto* detail = dynamic_cast<quotestest::DetailPageStub*>(nav->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->symbolCode, "TSLA");
    EXPECT_EQ(detail->desc, "TSLA description");

    // An empty list has to clear a row that was filled before, all three tiles included.
    grid->setSymbolArray({});
    EXPECT_TRUE(grid->view0()->isHidden() && grid->view1()->isHidden() && grid->view2()->isHidden());
}

TEST_F(QuoteRows, MiniLinesAreRedrawnOnlyWhenWhatTheyDrawChanged) {
    auto* row = place<OVRINSymbolListTableViewCellzqv>();
    auto s = symbol("EURUSD", "1.08500", "1.08512", "1.08000");
    OVRINMinuteModelzqv a;
    a.c = "1.081";
    OVRINMinuteModelzqv b;
    b.c = "1.084";
    s->u_selectKlineCache = {a, b};
    row->setSymbolModel(s);
    // Watched, since a layer drawn anew may take the address of the one it replaced.
    const QPointer<platform::ShapeLayer> drawn = row->lineView()->lineLayer();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(row->lineView()->lineColor(), theme().increasePriceColor);
    // The bid is now 1.08505, still above the previous close of 1.08000, and the points are the
    // same, so nothing the line depends on has changed.
    s->syncAsk("1.08520", "1.08505"); // a tick: same points, same side of the close
    row->setSymbolModel(s);
    EXPECT_FALSE(drawn.isNull());
    EXPECT_EQ(row->lineView()->lineLayer(), drawn.data());
    // The points stay as they were, both above the close. It is the bid of 1.07905 falling below
    // 1.08000 that changes the colour and so calls for a new layer.
    s->syncAsk("1.07920", "1.07905"); // below the previous close now
    row->setSymbolModel(s);
    EXPECT_TRUE(drawn.isNull()) << "the line was not drawn again";
    EXPECT_NE(row->lineView()->lineLayer(), nullptr);
    EXPECT_EQ(row->lineView()->lineColor(), theme().decreasePriceColor);
}
