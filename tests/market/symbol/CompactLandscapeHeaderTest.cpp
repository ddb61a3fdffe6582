#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/screens/symbol/OVRINHorizonQuotaitonHeaderViewzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Label.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"

#include <gtest/gtest.h>

namespace {

using CompactLandscapeHeader = kittest::KitScreenFixture;

OVRINSymbolModelzqv headerSymbol(const QString& ask) {
    OVRINSymbolModelzqv symbol;
    symbol.symbolCode = QStringLiteral("XAUUSD");
    symbol.desc = QStringLiteral("Gold vs US Dollar");
    symbol.bid = QStringLiteral("2331.45");
    symbol.ask = ask;
    return symbol;
}

TEST_F(CompactLandscapeHeader, ShowsTheSymbolAndItsTwoPricesAndOnlyTheLeftPartTaps) {
    auto* header = new OVRINHorizonQuotaitonHeaderViewzqv(QRect(0, 0, 600, 50));
    screen->view()->addSubview(header);
    header->show();
    header->setSymbolModel(headerSymbol(QStringLiteral("2331.95")));
    settle();

    EXPECT_EQ(header->codeLabael()->text(), "XAUUSD");
    EXPECT_EQ(header->nameLabel()->text(), "Gold vs US Dollar");
    EXPECT_EQ(header->upView()->titleLabel()->text(), NSLocalizedString(QStringLiteral("Deal_Buy")));
    EXPECT_EQ(header->upView()->valueLabel()->text(), "2331.45");
    EXPECT_EQ(header->downView()->titleLabel()->text(), NSLocalizedString(QStringLiteral("Deal_Sell")));
    EXPECT_EQ(header->downView()->valueLabel()->text(), "2331.95");
    EXPECT_EQ(header->upView()->valueLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().increasePriceColor);
    // The boxes share the room from 120 to 50 before the right edge, side by side.
    EXPECT_EQ(header->upView()->geometry(), QRect(120, 7, 215, 35));
    EXPECT_EQ(header->downView()->geometry(), QRect(335, 7, 215, 35));
    // The code ends above the centre line, the name starts below it, the triangle beside the code.
    EXPECT_EQ(header->codeLabael()->geometry().bottom() + 1, 24);
    EXPECT_EQ(header->nameLabel()->y(), 27);
    EXPECT_EQ(header->angleImageView()->x(), header->codeLabael()->geometry().right() + 1 + 5);
    EXPECT_FALSE(header->angleImageView()->image().isNull());
    EXPECT_TRUE(platform::ScreenRender::savePng(header, testing_support::renderPath("compact-landscape-header.png")));

    // Taps: without an action nothing runs; with one, only left of the buy box.
    header->ovrin_handleTapAt(10);
    int taps = 0;
    header->onSymbolTapBlock = [&taps] { ++taps; };
    const struct {
        double x;
        int taps;
    } cases[] = {{119, 1}, {120, 1}, {300, 1}, {590, 1}, {0, 2}};
    for (const auto& c : cases) {
        header->ovrin_handleTapAt(c.x);
        EXPECT_EQ(taps, c.taps) << c.x;
    }
    driver->tap(header->codeLabael());
    EXPECT_EQ(taps, 3) << "a real tap on the code";

    // A symbol without an ask leaves the sell value empty.
    header->setSymbolModel(headerSymbol(QString()));
    EXPECT_TRUE(header->downView()->valueLabel()->text().isEmpty());
}

} // namespace
