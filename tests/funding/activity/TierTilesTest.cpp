// The bonus tier tiles of the deposit activities, shown in a phone window offscreen and
// read back: the dark tile with its extra bonus line and badge, the light tile with the
// amount alone, their selection looks and their taps.

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/screens/activity/OVRINFirstDepositStarterCreditViewzqv.h"
#include "funding/screens/activity/OVRINNewFirstDepositStarterCreditViewzqv.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Label.h"
#include "support/TestSupport.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/OVRINLabelzqv.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Places tiles on a page in a window, gives them tiers and checks their text, colours, selection
// and taps. This helper makes the tiers, with null strings for a cash reward or percentage left
// out, and the fixture puts each tile into a slot of a simple grid. A tile reports a tap but
// changes its look only through setSelected, so the tests drive the two separately. The last test
// changes the process-wide language and has to set it back to English.
OVRINFirstDepositNoviceRechargeModelPtr tier(const QString& money, const QString& cash = QString(),
                                             const QString& percent = QString()) {
    auto model = std::make_shared<OVRINFirstDepositNoviceRechargeModelzqv>();
    model->money = money;
    model->cashReward = cash;
    model->cashPercent = percent;
    return model;
}

class TierTiles : public testing_support::ScreenFixture<> {
protected:
    // The page becomes the window's root here, before a test body runs, because place puts every
    // tile into this page's view.
    void SetUp() override {
        ScreenFixture::SetUp();
        page = std::make_shared<platform::ViewController>();
        page->view()->setBackgroundColor(QColor(0xF5, 0xF5, 0xF5));
        showRoot(page);
    }
    // Steps of 185 and 75 around a tile of 170 by 60 leave 15 between neighbours both ways, so
    // slots do not overlap. The tile belongs to the page's view through its parent, and callers
    // need not free it. A child added to a visible parent stays hidden until show is called.
    template <class Tile>
    Tile* place(int row, int column) {
        auto* tile = new Tile;
        tile->setParent(page->view());
        tile->setGeometry(15 + column * 185, 100 + row * 75, 170, 60);
        tile->show();
        settle();
        return tile;
    }

    std::shared_ptr<platform::ViewController> page;
};

} // namespace

TEST_F(TierTiles, TheLightTileShowsTheAmountAloneAndItsBorderFollowsTheSelection) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Thousands are grouped and decimals stay as given, so 1000.5 becomes 1,000.5 and not
    // 1,000.50. An empty amount is shown as 0.
    const struct {
        const char* money;
        const char* shown;
    } cases[] = {{"1000", "1,000 USD"}, {"1000.5", "1,000.5 USD"}, {"", "0 USD"}, {"250.25", "250.25 USD"}};
    int row = 0;
    for (const auto& c : cases) {
        auto* tile = place<OVRINNewFirstDepositStarterCreditViewzqv>(row++, 0);
        tile->setModel(tier(QString::fromLatin1(c.money)));
        EXPECT_EQ(tile->amountL()->text(), QString::fromLatin1(c.shown)) << c.money;
        EXPECT_EQ(tile->borderColor(), QColor(0xEE, 0xEE, 0xEE));
        EXPECT_EQ(tile->backgroundColor(), theme.backgroundColor);
    }
    // The second column is still free, so no tile from the loop lies under the tap.
    auto* tile = place<OVRINNewFirstDepositStarterCreditViewzqv>(0, 1);
    tile->setModel(tier(QStringLiteral("500")));
    int taps = 0;
    tile->selectBlock = [&taps] { ++taps; };
    tile->setSelected(false);
    EXPECT_EQ(tile->borderColor(), QColor(0xEE, 0xEE, 0xEE)) << "false on a new tile changes nothing";
    driver->tap(tile);
    settle();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(tile->selected()) << "a tap does not select the tile by itself";
    // Selection comes from outside, through setSelected. Repeating the same value must change
    // nothing: if the call toggled, the second true would turn the border grey again.
    tile->setSelected(true);
    EXPECT_EQ(tile->borderColor(), theme.titleColor);
    tile->setSelected(true);
    EXPECT_EQ(tile->borderColor(), theme.titleColor);
    tile->setSelected(false);
    EXPECT_EQ(tile->borderColor(), QColor(0xEE, 0xEE, 0xEE));
    // Selected once more so that the picture holds both looks: four plain tiles and this one.
    tile->setSelected(true);
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath("tier-tiles-light.png")));
}

TEST_F(TierTiles, TheDarkTileNamesTheExtraBonusAndItsBadge) {
    auto* tile = place<OVRINFirstDepositStarterCreditViewzqv>(0, 0);
    tile->setModel(tier(QStringLiteral("1000"), QStringLiteral("300"), QStringLiteral("30")));
    EXPECT_EQ(tile->amountL()->text(), "1,000 USD");
    EXPECT_EQ(tile->cashL()->text(), NSLocalizedString(QStringLiteral("First_Deposit_Extra")) + QStringLiteral(" 300 USD ")
                                         + NSLocalizedString(QStringLiteral("Ranking_Bonus")));
    EXPECT_EQ(tile->percentL()->text(), "+30%");
    // The cash reward is null here, and the line shows dashes in place of an amount.
    auto* empty = place<OVRINFirstDepositStarterCreditViewzqv>(0, 1);
    empty->setModel(tier(QStringLiteral("100"), QString(), QStringLiteral("5")));
    EXPECT_TRUE(empty->cashL()->text().contains(QStringLiteral(" -- "))) << empty->cashL()->text().toStdString();
    tile->setSelected(true);
    EXPECT_EQ(tile->backgroundColor(), OVRINThemeManagerzqv::sharedManager().backgroundColor);
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath("tier-tiles-dark.png")));
}

// At the width the activity header gives a tile on the phone, the extra bonus line of the
// largest tier is drawn whole in every language, smaller where it must be.
TEST_F(TierTiles, TheExtraBonusLineIsWholeInEveryLanguage) {
    OVRINLocalizedzqv& localized = OVRINLocalizedzqv::sharedInstance();
    for (const QVariantMap& language : OVRINLocalizedzqv::languages()) {
        const QString code = language.value(QStringLiteral("code")).toString();
        SCOPED_TRACE(code.toStdString());
        // The language is set before the tile is made, so that its texts are looked up in it.
        localized.setLanguage(code);
        auto* tile = place<OVRINFirstDepositStarterCreditViewzqv>(0, 0);
        // Whole-number division gives 345 / 2 = 172, slightly wider than the 170 that place sets.
        tile->setGeometry(15, 100, (390 - 45) / 2, 60);
        tile->setModel(tier(QStringLiteral("5000"), QStringLiteral("1500"), QStringLiteral("30")));
        // Size and text have both changed since place settled the page, so the line must be fitted
        // again before isTruncated is asked.
        settle();
        EXPECT_FALSE(tile->cashL()->isTruncated()) << tile->cashL()->text().toStdString();
        if (code == QLatin1String("en"))
            EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath("tier-tile-whole-en.png")));
        // Every language uses the same slot. Without this the tiles would pile up there, and the
        // picture could show more than one. Deleting a child also takes it off its parent.
        delete tile;
    }
    // The loop uses only EXPECT, which carries on after a failure, so this line is reached. An
    // ASSERT inside the loop would return early and leave another language set.
    localized.setLanguage(QStringLiteral("en"));
}
