/*
 * Checks three blocks of a symbol's page: the bar that splits sellers from buyers, the
 * price-change figures and the price ranges. Each test puts a block into a shown screen, feeds it
 * and reads back texts, colours and pixel positions. Starting values come from a list or a bundle
 * built by the helpers; after that, ticks are handed straight to the block's own quotation
 * callback, so no message has to travel through the socket. The shared socket instance is still
 * reset after each test, so that one test's state does not reach the next.
 */
#include "config/OVRINLocalizedzqv.h"
#include "tests/ui/KitScreenFixture.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailEmotionPriceViewzqv.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/ModelJson.h"

#include <gtest/gtest.h>

namespace {

// All figures are text, as in the model. Volatility is a fraction and not a percentage: "0.0012"
// is shown as 0.12%.
OVRINSymbolPriceRiseFallModelzqv rangeEntry(const char* min, const char* max, const char* current, const char* volatility) {
    OVRINSymbolPriceRiseFallModelzqv entry;
    entry.minPrice = QString::fromLatin1(min);
    entry.maxPrice = QString::fromLatin1(max);
    entry.currentPrice = QString::fromLatin1(current);
    entry.volatility = QString::fromLatin1(volatility);
    return entry;
}

// The bundle keeps its ranges as a JSON array, so each entry is written back to JSON before it
// goes in. The close is the base for today's change when ticks arrive.
std::shared_ptr<OVRINSymbolDetailNewModelzqv> blocksBundle(const QList<OVRINSymbolPriceRiseFallModelzqv>& ranges,
                                                          const QString& close) {
    auto bundle = std::make_shared<OVRINSymbolDetailNewModelzqv>();
    bundle->symbolCode = QStringLiteral("EURUSD");
    QJsonArray list;
    for (const OVRINSymbolPriceRiseFallModelzqv& entry : ranges)
        list.append(platform::writeModel(entry));
    bundle->priceRiseFallList = list;
    OVRINSymbolDetailModelzqv day;
    day.c = close;
    bundle->symbolTradeDetailsDTO = day;
    return bundle;
}

// Bid and ask carry the same price, so the expected figures do not depend on which side a block
// reads.
OVRINLatestQuotationModelzqv blocksTick(const char* bid) {
    OVRINLatestQuotationModelzqv tick;
    tick.s = QStringLiteral("EURUSD");
    tick.b = QString::fromLatin1(bid);
    tick.a = QString::fromLatin1(bid);
    return tick;
}

// The blocks live in a shown screen and go with its window.
class SymbolPageBlocks : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        kittest::KitScreenFixture::SetUp();
    }
    void TearDown() override {
        kittest::KitScreenFixture::TearDown();
        // Comes after the base teardown, so the blocks have gone with their window before the
        // shared socket instance is replaced.
        OVRINQuotationSocketzqv::resetSharedInstance();
    }
    // The screen's view becomes the parent and with it the owner, which is why the tests never
    // delete what they create.
    template <class View>
    View* place(View* view) {
        view->setParent(screen->view());
        // Needed after the line above: Qt hides a widget when its parent changes.
        view->show();
        return view;
    }
};

} // namespace

TEST_F(SymbolPageBlocks, TheSplitBarCutsAtTheSellShareAndShowsAnEvenSplitWhenNothingIsKnown) {
    struct Case {
        float bid, ask;
        const char* sellText;
        const char* buyText;
        double sellShare;
    };
    // Only two zeros count as unknown and give the even split. With 0.3 and 0 the cut stays at 30%
    // and the buy text reads 0%; the missing side is not filled in as 70%.
    const Case cases[] = {{0, 0, "50% Sell", "50% Buy", 0.5},
                          {0.3f, 0, "30% Sell", "0% Buy", 0.3},
                          {0, 1, "0% Sell", "100% Buy", 0},
                          {0.62f, 0.38f, "62% Sell", "38% Buy", 0.62}};
    OVRINBidAskChooseProgressViewzqv& bar = *place(new OVRINBidAskChooseProgressViewzqv);
    // Margins of 15 and caps of 8 on both sides leave the part that is shared out. A bar 346 wide
    // would have 300 to split, and a bid of 0.62 would take 186 of it.
    const double length = bar.width() - 30 - 16;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sellText);
        // The same bar serves all cases, so each update must fully replace the texts and the cut
        // of the one before.
        bar.ovrin_updateWithBidRate(c.bid, c.ask);
        EXPECT_EQ(bar.bidL()->text().toStdString(), c.sellText);
        EXPECT_EQ(bar.askL()->text().toStdString(), c.buyText);
        EXPECT_NEAR(bar.bidV()->width(), c.sellShare * length, 1);
        // The buy part fills the rest, up to the right cap; the marker sits on the cut.
        EXPECT_EQ(bar.askV()->x(), bar.bidV()->x() + bar.bidV()->width());
        EXPECT_EQ(bar.askV()->x() + bar.askV()->width(), bar.width() - 15 - 8);
        EXPECT_NEAR(bar.centerImageView()->geometry().center().x(), bar.askV()->x(), 1);
    }
}

TEST_F(SymbolPageBlocks, ChangeFiguresFollowTheListAndTodayFollowsTicks) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    OVRINQuotationDetailPriceChgViewzqv& block = *place(new OVRINQuotationDetailPriceChgViewzqv);
    // A list of another length changes nothing.
    block.setRiseFallList({rangeEntry("1", "2", "1.5", "0.1"), rangeEntry("1", "2", "1.5", "0.1")});
    // The block has three figures and the list had two entries, so the placeholder is still there.
    EXPECT_EQ(block.figureLabel(0)->text(), QStringLiteral("--"));

    block.setRiseFallList({rangeEntry("1", "2", "1.5", "0.0012"), rangeEntry("1", "2", "1.5", "-0.0005"),
                           rangeEntry("1", "2", "1.5", "")});
    EXPECT_EQ(block.figureLabel(0)->text(), QStringLiteral("0.12%"));
    EXPECT_EQ(block.figureLabel(0)->textColor(), theme.increasePriceColor);
    EXPECT_EQ(block.figureLabel(1)->text(), QStringLiteral("-0.05%"));
    EXPECT_EQ(block.figureLabel(1)->textColor(), theme.decreasePriceColor);
    // An empty volatility reads as zero and takes the colour of no change.
    EXPECT_EQ(block.figureLabel(2)->text(), QStringLiteral("0%"));
    EXPECT_EQ(block.figureLabel(2)->textColor(), OVRINQuotationUtilzqv::colorWithRise(0));

    // The empty list does not have three entries either, so the figures stay; only the close of
    // 1.23 matters for what follows.
    block.setModel(blocksBundle({}, QStringLiteral("1.23")));
    block.ovrin_socket_onReceivedLatestQuotation(blocksTick("1.2341"));
    // The move of 0.0041 on 1.23 is 0.333…%. The expected texts take the higher neighbour both
    // ways: 0.34% for the rise and -0.33% for the equal fall below.
    EXPECT_EQ(block.figureLabel(2)->text(), QStringLiteral("0.34%"));
    block.ovrin_socket_onReceivedLatestQuotation(blocksTick("1.2259"));
    EXPECT_EQ(block.figureLabel(2)->text(), QStringLiteral("-0.33%"));
    // The 5-minute figure does not follow ticks.
    EXPECT_EQ(block.figureLabel(0)->text(), QStringLiteral("0.12%"));
}

TEST_F(SymbolPageBlocks, RangeRowsPlaceTheMarkerAndTicksStretchEachRowOnItsOwn) {
    OVRINQuotationDetailPriceRangeViewzqv& block = *place(new OVRINQuotationDetailPriceRangeViewzqv);
    block.setModel(blocksBundle({rangeEntry("1.1", "1.2", "1.15", "0"), rangeEntry("1.0", "1.3", "1.15", "0"),
                                 rangeEntry("1.15", "1.15", "1.15", "0")},
                                QStringLiteral("1.14")));
    // The row is fetched once and read again after the tick, so rows have to be updated in place
    // and not rebuilt.
    OVRINQuotationDetailPriceRangeItemViewzqv* five = block.row(0);
    const auto markerCentre = [](OVRINQuotationDetailPriceRangeItemViewzqv* row) {
        return row->indicatorImageView()->x() + row->indicatorImageView()->width() / 2;
    };
    // 1.15 lies halfway between 1.1 and 1.2, so the marker belongs in the middle of the bar; one
    // pixel is allowed for whole-number rounding.
    EXPECT_NEAR(markerCentre(five), (five->barLeft() + five->barRight()) / 2, 1);
    EXPECT_EQ(block.currentPriceLabel()->text(), QStringLiteral("1.15"));
    // An empty range leaves the marker where it stood.
    EXPECT_NEAR(markerCentre(block.row(2)), block.row(2)->barLeft(), 1);
    EXPECT_EQ(block.row(2)->minLabel()->text(), block.row(2)->maxLabel()->text());

    // 1.25 lies above the first row's maximum of 1.2. The maximum moves up to it, which makes the
    // price the top of its range and sends the marker to the right end.
    block.ovrin_socket_onReceivedLatestQuotation(blocksTick("1.25"));
    EXPECT_EQ(five->maxLabel()->text(), QStringLiteral("1.25"));
    EXPECT_NEAR(markerCentre(five), five->barRight(), 1);
    // The 60-minute range already held the price.
    EXPECT_EQ(block.row(1)->maxLabel()->text(), QStringLiteral("1.3"));
    EXPECT_EQ(block.currentPriceLabel()->text(), QStringLiteral("1.25"));
    // 1.25 is above both the close of 1.14 and the earlier price of 1.15, hence the rising colour.
    EXPECT_EQ(block.currentPriceLabel()->textColor(), OVRINQuotationUtilzqv::colorWithRise(1));
}
