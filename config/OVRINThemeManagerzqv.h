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
        QColor disabledAccentButton{tone::greyBlue87};  // a disabled accent-filled button
        QColor disabledMainButton{tone::grey211};       // a disabled title-coloured button
        QColor helpPillBackground{tone::blue98};        // the "need help" pill
        QColor sheetHandle{tone::greyBlue64a};          // the grip on a bottom sheet's top
        QColor toastBorder{tone::nearGrey86};
        QColor toastDetailBackground{tone::grey250};
        QColor toastShadow = tone::withAlpha(tone::black, 20);
        QColor noteText{tone::greyBlue67};              // the small notes of rule texts
        QColor darkMenuBackground{tone::mutedBlue33};
        QColor darkMenuSeparator{tone::greyBlue53};
        QColor onlineDot{tone::green41};
        QColor softButtonBackground{tone::mutedBlue95};  // the text-field alert's confirm button
        QColor selectedRowBackground{tone::azure98d};   // the chosen row of a bottom sheet
        QColor importantText{tone::red50c};             // the phrase marked in a message alert
        QColor hudBackground = tone::withAlpha(tone::black, 204);
        QColor skeletonBar{tone::nearGrey94};
        QColor skeletonShine = tone::withAlpha(tone::white, 150);
        QColor tabBarHairline{tone::nearGrey92a};
        QColor onPictureButtonBackground = tone::withAlpha(tone::black, 100);  // buttons laid over a picture
        QColor notLiveBackground{tone::amber96};        // the bar that says a page is not live
        QColor notLiveText{tone::orange49a};
        QColor notLiveFigure{tone::grey190};            // a price or profit while it is not live
        QColor refusedFieldLine{tone::red50c};          // the line under a field that refused what was typed
        QColor fieldPlaceholder{tone::grey170};         // the animated field's placeholder
        QColor dashLine{tone::grey170};                 // a dashed line until its colour is set
        QColor categoryDot{tone::red50c};               // a category title's dot until its colour is set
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
    HomeColours home;
    UserColours user;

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

