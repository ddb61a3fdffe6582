#include "app/config/OVRINThemeManagerzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/UserDefaults.h"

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

TEST(Theme, SeparatorIsOnePhysicalPixel) {
    platform::DeviceProfile device;
    device.scale = 2;
    platform::DeviceProfile::setCurrent(device);
    EXPECT_DOUBLE_EQ(launch().separatorHeight, 0.5);
    device.scale = 3;
    platform::DeviceProfile::setCurrent(device);
    EXPECT_NEAR(launch().separatorHeight, 0.3333, 1e-4);
}

TEST(Theme, DefaultThemeSetsTheBarAppearance) {
    launch();
    OVRINThemeManagerzqv::ovrin_applyDefaultTheme();
    const BarAppearance& look = BarAppearance::standard();
    EXPECT_TRUE(look.applied);
    EXPECT_EQ(look.navigationBar.backgroundColor, QColor(Qt::white));
    EXPECT_EQ(look.navigationBar.tintColor, QColor(0x2c, 0x2e, 0x3a));
    EXPECT_FALSE(look.navigationBar.hairlineColor.isValid());
    EXPECT_FALSE(look.navigationBar.translucent);
    EXPECT_EQ(look.barButtonItem.titleFontSize, 16);
    EXPECT_EQ(look.tabBarItem.selectedTitleColor, QColor(0x12, 0x12, 0x12));
    EXPECT_EQ(look.tabBarItem.titleColor, QColor(0xA6, 0xA6, 0xA6));
    EXPECT_EQ(look.tabBar.hairlineColor, QColor(0xE9, 0xEA, 0xEC));
    EXPECT_TRUE(look.tabBar.translucent);
}
