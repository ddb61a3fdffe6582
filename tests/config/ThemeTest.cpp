#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/controller/TabBar.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {
const QColor kGreen(0x22, 0xB7, 0x59);
const QColor kRed(0xE8, 0x38, 0x61);
const QColor kBlue(0x44, 0x79, 0xFC);

// The shared theme as a new launch makes it, over whatever is stored.
OVRINThemeManagerzqv& launch() {
    OVRINThemeManagerzqv::replaceSharedManager();
    return OVRINThemeManagerzqv::sharedManager();
}
} // namespace

TEST(Theme, AFreshInstallUsesTheFirstScheme) {
    auto& theme = launch();
    EXPECT_EQ(theme.selectIndex, 0u);
    EXPECT_EQ(theme.increasePriceColor, kGreen);
    EXPECT_EQ(theme.decreasePriceColor, kRed);
    EXPECT_EQ(theme.systemBuyColor(), kGreen);
    EXPECT_EQ(theme.systemSellColor(), kRed);
    EXPECT_EQ(theme.xPadding, 15);
    EXPECT_EQ(theme.themeAuxiliaryColor, QColor(0x00, 0x6E, 0xFF));
    EXPECT_EQ(theme.goldenColor, QColor(0xf3, 0xbd, 0x4f));
    EXPECT_EQ(theme.btn_normal_backgroundColor, QColor(0x2A, 0x54, 0xFF));
    EXPECT_NEAR(theme.separatorColor.alphaF(), 0.1, 1e-3);
    EXPECT_EQ(theme.separatorColor.rgb() & 0xFFFFFF, 0u);
    EXPECT_TRUE(theme.navigationBackgroundColor_gray.isValid());
    EXPECT_TRUE(theme.btn_select_titleColor.isValid());
}

TEST(Theme, EachSchemeSetsRiseFallAndSideColoursAndSurvivesARestart) {
    struct Case {
        quint64 index;
        QColor rise, fall;
    };
    const Case cases[] = {{1, kRed, kGreen}, {2, kBlue, kRed}, {3, kRed, kBlue}, {0, kGreen, kRed}};
    launch();
    for (const Case& c : cases) {
        OVRINThemeManagerzqv::sharedManager().ovrin_updateAndSaveRiseFallSelectIndex(c.index);
        for (auto* theme : {&OVRINThemeManagerzqv::sharedManager(), &launch()}) {
            EXPECT_EQ(theme->selectIndex, c.index);
            EXPECT_EQ(theme->increasePriceColor, c.rise) << c.index;
            EXPECT_EQ(theme->decreasePriceColor, c.fall) << c.index;
            EXPECT_EQ(theme->systemBuyColor(), c.rise);
            EXPECT_EQ(theme->systemAskColor(), c.rise);
            EXPECT_EQ(theme->systemSellColor(), c.fall);
            EXPECT_EQ(theme->systemBidColor(), c.fall);
        }
        EXPECT_EQ(platform::UserDefaults::standard().integer(kThemeRiseFallDefaultIndexKey), qint64(c.index));
    }
}

TEST(Theme, SavingTheChosenIndexAgainStoresNothing) {
    auto& theme = launch();
    theme.ovrin_updateAndSaveRiseFallSelectIndex(2);
    platform::UserDefaults::standard().remove(kThemeRiseFallDefaultIndexKey);
    theme.increasePriceColor = Qt::black;
    theme.ovrin_updateAndSaveRiseFallSelectIndex(2);
    EXPECT_FALSE(platform::UserDefaults::standard().contains(kThemeRiseFallDefaultIndexKey));
    EXPECT_EQ(theme.increasePriceColor, QColor(Qt::black));
}

TEST(Theme, AStoredIndexOutsideTheSchemesKeepsTheDefaults) {
    platform::UserDefaults::standard().set(kThemeRiseFallDefaultIndexKey, 7);
    auto& theme = launch();
    EXPECT_EQ(theme.selectIndex, 7u);
    EXPECT_EQ(theme.increasePriceColor, kGreen);
    EXPECT_EQ(theme.decreasePriceColor, kRed);
    EXPECT_EQ(theme.riseFallArray().size(), 4);
}

TEST(Theme, EverySchemeColourHasOneTintAndOtherColoursTheGivenOne) {
    auto& theme = launch();
    const QColor otherwise(Qt::white);
    EXPECT_EQ(theme.riseFallTint(kGreen, otherwise), QColor(0xEE, 0xF9, 0xF4));
    EXPECT_EQ(theme.riseFallTint(kRed, otherwise), QColor(0xF9, 0xEF, 0xEF));
    EXPECT_EQ(theme.riseFallTint(kBlue, otherwise), QColor(0xD9, 0xE3, 0xFF));
    EXPECT_EQ(theme.riseFallTint(QColor(0xBE, 0xBE, 0xBE), otherwise), otherwise);
    // Whichever scheme is chosen, its rise and fall colours are among the tinted ones.
    for (quint64 index = 0; index < quint64(theme.riseFallArray().size()); ++index) {
        theme.ovrin_updateAndSaveRiseFallSelectIndex(index);
        EXPECT_NE(theme.riseFallTint(theme.increasePriceColor, otherwise), otherwise) << index;
        EXPECT_NE(theme.riseFallTint(theme.decreasePriceColor, otherwise), otherwise) << index;
    }
    theme.ovrin_updateAndSaveRiseFallSelectIndex(0);
}

TEST(Theme, SeparatorIsOnePhysicalPixel) {
    platform::DeviceProfile device;
    device.scale = 2;
    platform::DeviceProfile::setCurrent(device);
    EXPECT_DOUBLE_EQ(launch().separatorHeight, 0.5);
    device.scale = 3;
    platform::DeviceProfile::setCurrent(device);
    EXPECT_NEAR(launch().separatorHeight, 0.3333, 1e-4);
}

TEST(Theme, DefaultThemeGivesNewBarsItsLook) {
    const auto navLook = platform::NavigationBar::defaultAppearance();
    const QColor navTint = platform::NavigationBar::defaultTintColor();
    const bool navTranslucent = platform::NavigationBar::defaultTranslucent();
    const QFont itemFont = platform::BarButtonItem::defaultTitleFont();
    const QColor itemColor = platform::BarButtonItem::defaultTitleColor();
    const auto tabLook = platform::TabBar::defaultAppearance();
    const bool tabTranslucent = platform::TabBar::defaultTranslucent();

    launch();
    OVRINThemeManagerzqv::ovrin_applyDefaultTheme();
    platform::NavigationBar nav;
    EXPECT_EQ(nav.effectiveAppearance().backgroundColor, QColor(Qt::white));
    EXPECT_EQ(nav.effectiveAppearance().shadowHeight(), 0);
    EXPECT_EQ(nav.tintColor(), QColor(0x2c, 0x2e, 0x3a));
    EXPECT_FALSE(nav.isTranslucent());
    EXPECT_EQ(platform::BarButtonItem::defaultTitleFont().pixelSize(), 16);
    EXPECT_EQ(platform::BarButtonItem::defaultTitleColor(), QColor(0x2c, 0x2e, 0x3a));
    platform::TabBar tabs;
    EXPECT_EQ(tabs.appearance().selectedTitleColor, QColor(0x12, 0x12, 0x12));
    EXPECT_EQ(tabs.appearance().titleColor, QColor(0xA6, 0xA6, 0xA6));
    EXPECT_EQ(tabs.appearance().shadowColor, QColor(0xE9, 0xEA, 0xEC));
    EXPECT_TRUE(tabs.isTranslucent());

    platform::NavigationBar::setDefaultAppearance(navLook);
    platform::NavigationBar::setDefaultTintColor(navTint);
    platform::NavigationBar::setDefaultTranslucent(navTranslucent);
    platform::BarButtonItem::setDefaultTitleFont(itemFont);
    platform::BarButtonItem::setDefaultTitleColor(itemColor);
    platform::TabBar::setDefaultAppearance(tabLook);
    platform::TabBar::setDefaultTranslucent(tabTranslucent);
}
