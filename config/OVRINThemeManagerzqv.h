#pragma once

#include "config/ThemeColourGroups.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantMap>

// User-defaults key of the chosen rise/fall colour scheme.
inline const QString kThemeRiseFallDefaultIndexKey = QStringLiteral("kThemeRiseFallDefaultIndex");

// The app's colours and two layout metrics, from the built-in theme table. The one user
// choice is the rise/fall scheme; buy, sell, bid and ask colours follow it.
class OVRINThemeManagerzqv {
public:
    static OVRINThemeManagerzqv& sharedManager();
    // A fresh shared theme, as after a restart (tests).
    static void replaceSharedManager();

    // A new theme with every property from the built-in theme table, scheme not applied.
    static OVRINThemeManagerzqv ovrin_themeManagerFormConfingSetting();

    double xPadding = 0;
    double separatorHeight = 0;
    QColor themeMainColor;
    QColor themeAuxiliaryColor;
    QColor themeTextColor;
    QColor redColor;
    QColor blueColor;
    QColor greenColor;
    QColor blackColor;
    QColor darkColor;
    QColor goldenColor;
    QColor backgroundColor;
    QColor lightBackgroundColor;
    QColor darkBackgroundColor;
    QColor disableColor;
    QColor titleColor;
    QColor subTitleColor;
    QColor lightTitleColor;
    QColor navigationBackgroundColor;
    QColor navigationBackgroundColor_gray;
    QColor navigationTitleColor;
    QColor tabbarBackgroundColor;
    QColor tabbarTitleColor;
    QColor tabbarTitleSelectColor;
    QColor increasePriceColor;
    QColor decreasePriceColor;
    QColor zeroPriceColor;
    QColor separatorColor;
    QColor separatorColor_new;
    QColor errorTipColor;
    QColor btn_normal_backgroundColor;
    QColor btn_select_backgroundColor;
    QColor btn_normal_titleColor;
    QColor btn_select_titleColor;

    // Colours of the kit's own views that the built-in table does not hold; the same in
    // every theme.
    struct KitColours {
        QColor disabledAccentButton{QRgb(0xDBDCE0)};   // a disabled accent-filled button
        QColor disabledMainButton{QRgb(0xD3D3D3)};     // a disabled title-coloured button
        QColor helpPillBackground{QRgb(0xF6F8FF)};     // the "need help" pill
        QColor sheetHandle{QRgb(0x9B9FA9)};            // the grip on a bottom sheet's top
        QColor toastBorder{QRgb(0xDBDADA)};
        QColor toastDetailBackground{QRgb(0xFAFAFA)};
        QColor toastShadow{0, 0, 0, 20};
        QColor noteText{QRgb(0xA4A5B0)};               // the small notes of rule texts
        QColor darkMenuBackground{QRgb(0x414969)};
        QColor darkMenuSeparator{QRgb(0x7A8096)};
        QColor onlineDot{QRgb(0x04CF66)};
        QColor softButtonBackground{QRgb(0xECF0FA)};   // the text-field alert's confirm button
        QColor selectedRowBackground{QRgb(0xF5FBFF)};  // the chosen row of a bottom sheet
        QColor importantText{255, 0, 0};               // the phrase marked in a message alert
        QColor hudBackground{0, 0, 0, 204};
        QColor skeletonBar{QRgb(0xEEEFF2)};
        QColor skeletonShine{255, 255, 255, 150};
        QColor tabBarHairline{QRgb(0xE9EAEC)};
        QColor onPictureButtonBackground{0, 0, 0, 100};   // buttons laid over a picture
    };
    KitColours kit;
    // The subsystems' own colours (config/ThemeColourGroups.h).
    MarketColours market;
    ChartColours charts;
    TradeColours trade;
    AppColours app;
    ChatColours chat;
    DiscoverColours discover;
    LiveColours live;
    FundingColours funding;
    RewardsColours rewards;
    MessagesColours messages;
    GeniusColours genius;

    quint64 selectIndex = 0;

    // The four schemes, each {"increasePriceColor", "decreasePriceColor"}.
    const QList<QVariantMap>& riseFallArray() const;
    void ovrin_updateDefaultThemeRiseFallColor();
    void ovrin_updateAndSaveRiseFallSelectIndex(quint64 index);

    // The light tint of one of the schemes' rise/fall colours, for a background behind a
    // price of that colour; `otherwise` for any other colour.
    QColor riseFallTint(const QColor& colour, const QColor& otherwise) const;

    // Buying and asking show the rise colour, selling and bidding the fall colour.
    QColor systemBidColor() const { return decreasePriceColor; }
    QColor systemAskColor() const { return increasePriceColor; }
    QColor systemBuyColor() const { return increasePriceColor; }
    QColor systemSellColor() const { return decreasePriceColor; }

    // Gives every navigation bar, bar button item and tab bar made from now on the
    // theme's look.
    static void ovrin_applyDefaultTheme();

private:
    mutable QList<QVariantMap> m_riseFallArray;
};

