#include "config/OVRINThemeManagerzqv.h"

#include "config/OVRINGeneralConfigSettingzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/controller/TabBar.h"

#include <memory>
#include <mutex>

namespace {
using Theme = OVRINThemeManagerzqv;

struct ColourProperty {
    const char* name;
    QColor Theme::*member;
};
const ColourProperty kColours[] = {
    {"themeMainColor", &Theme::themeMainColor},
    {"themeAuxiliaryColor", &Theme::themeAuxiliaryColor},
    {"themeTextColor", &Theme::themeTextColor},
    {"redColor", &Theme::redColor},
    {"blueColor", &Theme::blueColor},
    {"greenColor", &Theme::greenColor},
    {"blackColor", &Theme::blackColor},
    {"darkColor", &Theme::darkColor},
    {"goldenColor", &Theme::goldenColor},
    {"backgroundColor", &Theme::backgroundColor},
    {"lightBackgroundColor", &Theme::lightBackgroundColor},
    {"darkBackgroundColor", &Theme::darkBackgroundColor},
    {"disableColor", &Theme::disableColor},
    {"titleColor", &Theme::titleColor},
    {"subTitleColor", &Theme::subTitleColor},
    {"lightTitleColor", &Theme::lightTitleColor},
    {"navigationBackgroundColor", &Theme::navigationBackgroundColor},
    {"navigationBackgroundColor_gray", &Theme::navigationBackgroundColor_gray},
    {"navigationTitleColor", &Theme::navigationTitleColor},
    {"tabbarBackgroundColor", &Theme::tabbarBackgroundColor},
    {"tabbarTitleColor", &Theme::tabbarTitleColor},
    {"tabbarTitleSelectColor", &Theme::tabbarTitleSelectColor},
    {"increasePriceColor", &Theme::increasePriceColor},
    {"decreasePriceColor", &Theme::decreasePriceColor},
    {"zeroPriceColor", &Theme::zeroPriceColor},
    {"separatorColor", &Theme::separatorColor},
    {"separatorColor_new", &Theme::separatorColor_new},
    {"errorTipColor", &Theme::errorTipColor},
    {"btn_normal_backgroundColor", &Theme::btn_normal_backgroundColor},
    {"btn_select_backgroundColor", &Theme::btn_select_backgroundColor},
    {"btn_normal_titleColor", &Theme::btn_normal_titleColor},
    {"btn_select_titleColor", &Theme::btn_select_titleColor},
};

const QString kIncrease = QStringLiteral("increasePriceColor");

// The schemes' rise/fall colours and the tint each shows behind its prices.
struct RiseFallColour {
    QRgb colour;
    QRgb tint;
};
constexpr RiseFallColour kGreen{tone::green43b, tone::mutedTeal95};
constexpr RiseFallColour kRed{tone::red56, tone::mutedRed96};
constexpr RiseFallColour kBlue{tone::blue63b, tone::blue93};
const QString kDecrease = QStringLiteral("decreasePriceColor");

std::unique_ptr<Theme>& sharedTheme() {
    static std::unique_ptr<Theme> shared;
    return shared;
}
// The shared instance is made once, also when first asked for from two threads.
std::recursive_mutex& themeMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

std::unique_ptr<Theme> makeShared() {
    auto theme = std::make_unique<Theme>(Theme::ovrin_themeManagerFormConfingSetting());
    theme->selectIndex = static_cast<quint64>(
        platform::UserDefaults::standard().integer(kThemeRiseFallDefaultIndexKey));
    theme->ovrin_updateDefaultThemeRiseFallColor();
    return theme;
}
} // namespace

OVRINThemeManagerzqv& OVRINThemeManagerzqv::sharedManager() {
    std::lock_guard lock(themeMutex());
    auto& shared = sharedTheme();
    if (!shared)
        shared = makeShared();
    return *shared;
}

void OVRINThemeManagerzqv::replaceSharedManager() {
    std::lock_guard lock(themeMutex());
    sharedTheme() = makeShared();
}

OVRINThemeManagerzqv OVRINThemeManagerzqv::ovrin_themeManagerFormConfingSetting() {
    const QVariantMap table = OVRINGeneralConfigSettingzqv::themeConfig();
    Theme theme;
    theme.xPadding = table.value(QStringLiteral("xPadding")).toDouble();
    theme.separatorHeight = table.value(QStringLiteral("separatorHeight")).toDouble();
    for (const ColourProperty& p : kColours)
        theme.*(p.member) = table.value(QLatin1String(p.name)).value<QColor>();
    return theme;
}

const QList<QVariantMap>& OVRINThemeManagerzqv::riseFallArray() const {
    if (m_riseFallArray.isEmpty()) {
        const QColor green(kGreen.colour);
        const QColor red(kRed.colour);
        const QColor blue(kBlue.colour);
        m_riseFallArray = {
            {{kIncrease, green}, {kDecrease, red}},
            {{kIncrease, red}, {kDecrease, green}},
            {{kIncrease, blue}, {kDecrease, red}},
            {{kIncrease, red}, {kDecrease, blue}},
        };
    }
    return m_riseFallArray;
}

QColor OVRINThemeManagerzqv::riseFallTint(const QColor& colour, const QColor& otherwise) const {
    for (const RiseFallColour& entry : {kGreen, kRed, kBlue}) {
        if (QColor(entry.colour) == colour)
            return QColor(entry.tint);
    }
    return otherwise;
}

void OVRINThemeManagerzqv::ovrin_updateDefaultThemeRiseFallColor() {
    const QList<QVariantMap>& schemes = riseFallArray();
    if (selectIndex >= static_cast<quint64>(schemes.size()))
        return;
    const QVariantMap& scheme = schemes.at(static_cast<qsizetype>(selectIndex));
    if (scheme.value(kIncrease).canConvert<QColor>())
        increasePriceColor = scheme.value(kIncrease).value<QColor>();
    if (scheme.value(kDecrease).canConvert<QColor>())
        decreasePriceColor = scheme.value(kDecrease).value<QColor>();
}

void OVRINThemeManagerzqv::ovrin_updateAndSaveRiseFallSelectIndex(quint64 index) {
    if (index == selectIndex)
        return;
    selectIndex = index;
    ovrin_updateDefaultThemeRiseFallColor();
    platform::UserDefaults::standard().set(kThemeRiseFallDefaultIndexKey, static_cast<qint64>(index));
}

void OVRINThemeManagerzqv::ovrin_applyDefaultTheme() {
    const Theme& theme = sharedManager();
    // Every navigation bar made from now on: the theme's colour, no hairline, opaque.
    platform::NavigationBarAppearance bar = platform::NavigationBar::defaultAppearance();
    bar.backgroundColor = theme.navigationBackgroundColor;
    bar.backgroundImage = QImage();
    bar.shadowColor = Qt::transparent;
    bar.shadowImage = QImage();
    platform::NavigationBar::setDefaultAppearance(bar);
    platform::NavigationBar::setDefaultTintColor(theme.navigationTitleColor);
    platform::NavigationBar::setDefaultTranslucent(false);

    QFont itemFont = platform::BarButtonItem::defaultTitleFont();
    itemFont.setPixelSize(16);
    platform::BarButtonItem::setDefaultTitleFont(itemFont);
    platform::BarButtonItem::setDefaultTitleColor(theme.navigationTitleColor);

    platform::TabBarAppearance tabs = platform::TabBar::defaultAppearance();
    tabs.backgroundColor = theme.tabbarBackgroundColor;
    tabs.shadowColor = theme.kit.tabBarHairline;
    tabs.titleColor = theme.tabbarTitleColor;
    tabs.selectedTitleColor = theme.tabbarTitleSelectColor;
    platform::TabBar::setDefaultAppearance(tabs);
    platform::TabBar::setDefaultTranslucent(true);
}
