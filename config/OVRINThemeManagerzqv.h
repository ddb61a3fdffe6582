#pragma once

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

    quint64 selectIndex = 0;

    // The four schemes, each {"increasePriceColor", "decreasePriceColor"}.
    const QList<QVariantMap>& riseFallArray() const;
    void ovrin_updateDefaultThemeRiseFallColor();
    void ovrin_updateAndSaveRiseFallSelectIndex(quint64 index);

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

