#pragma once

#include "foundation/util/OrderSide.h"
#include "market/core/model/OVRINLatestQuotationModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace platform {
class ViewController;
}

// The money arithmetic, comparisons, colours, texts and navigation every quote and trade
// screen shares. Prices, lots, rates and amounts are decimal texts and every result is
// worked in exact decimal; an empty operand (or "null") reads as 0. Main thread.
class OVRINQuotationUtilzqv {
public:
    // ---- money arithmetic --------------------------------------------------------
    // change x lots x contractSize x rate, exact.
    static QString profitWithPriceChange(const QString& priceChange, const QString& lot, const QString& contractSize,
                                         const QString& rate);
    // profit / (lots x contractSize x rate); "0" when that product is zero.
    static QString priceChangeWithProfit(const QString& profit, const QString& lot, const QString& contractSize,
                                         const QString& rate);
    // m = lots x contractSize x initMarginRate x marginRate; then "FOREX" m / leverage,
    // "CFD_LEVERAGE" m x price / leverage, "CFD" m x price, any other type m. The leverage
    // counts as at least 1.
    static QString marginWithPrice(const QString& price, const QString& lots, const QString& contractSize,
                                   const QString& initMarginRate, qint64 leverage, const QString& marginRate,
                                   const QString& type);
    // A price written with the symbol's digits, trailing zeros kept ("1.084" at 5 gives
    // "1.08400", "2300" at 2 "2300.00"); a missing price, one that is no number or unknown
    // digits (0 or less) leave the text as it is.
    static QString priceWithDigits(const QString& price, qint64 digits);
    // The price limitLevel ticks away: above for a buy take-profit (side 0) or a sell
    // stop-loss (side 1), below otherwise. Exact; the price scale is not applied.
    static QString sltpWithCurrenPrice(const QString& price, OrderSide side, qint64 limitLevel, const QString& tickSize,
                                       bool isTP, qint64 priceScale);
    // True when the step is empty or zero, false for an empty value, else whether value /
    // step is a whole number.
    static bool isValidStepValue(const QString& value, const QString& ticketSize);

    // ---- comparison ------------------------------------------------------------------
    // -1, 0 or 1 as the first decimal text is below, equal to or above the second; a text
    // that is no number (the empty one too) orders before every number.
    static int compare(const QString& str1, const QString& str2);

    // ---- colours (the theme's) -------------------------------------------------------
    // Sell (1) in the fall colour, any other side in the rise colour.
    static QColor colorForSide(OrderSide side);
    // Rise type 1 in the rise colour, 2 in the fall colour, else grey (or the given colour).
    static QColor colorWithRise(qint64 riseType);
    static QColor colorWithRise(qint64 riseType, const QColor& defaultColor);
    // An amount's colour by its sign: fall colour below zero, rise colour above, the title
    // colour (or the given one) at zero. A text such as "-0.25%" is read by its leading
    // number; a text without one counts as zero.
    static QColor currencyColor(const QString& amount);
    static QColor currencyColor(const QString& amount, const QColor& defaultColor);
    // "BUY" in the rise colour, anything else in the fall colour.
    static QColor ovrin_colorWithDirection(const QString& direction);

    // ---- sides -------------------------------------------------------------------------
    // A buy for "BUY", a sell for anything else.
    static OrderSide ovrin_sideWithDirection(const QString& direction);
    static QString ovrin_sideStringWithDirection(const QString& direction);
    static QString ovrin_oppositeSideStringWithDirection(const QString& direction);
    // "Deal_Buy" for a buy, "Deal_Sell" for a sell (localised), empty for any other value.
    static QString ovrin_sideStringWithSide(OrderSide side);

    // ---- money texts (en_US style, "," grouping, halves to even) -------------------------
    // "1,234.50 USD"; "--" for an empty text.
    static QString currencyString(const QString& amount);
    // The same with the given text for an empty amount.
    static QString currencyString(const QString& amount, const QString& emptyReplace);
    // With a symbol: "$1,234.50" ("-$12.50"); with an empty symbol: "1,234.50 USD".
    static QString currencyString(const QString& amount, const QString& emptyReplace, const QString& symbol);
    // At least minDecimals decimals and at most two (or minDecimals when that is more):
    // 100000 with 0 -> "100,000 USD", 100.5 with 0 -> "100.5 USD"; "--" for an empty text.
    static QString currencyString_minDecimals(const QString& amount, qint64 minDecimals);
    // "150.5%" for a value above zero, else "0.00%".
    static QString ovrin_marginLevelPercentFormmate(const QString& value);
    static QString ovrin_USDCurrencyString() { return QStringLiteral("USD"); }

    // ---- ticks -------------------------------------------------------------------------
    // Applies the tick to the first symbol of its code (keeping its open flag) and returns
    // that symbol when its ask and bid moved the same way; none otherwise.
    static OVRINSymbolModelPtr ovrin_syncLatestQuotation(const OVRINLatestQuotationModelzqv* latestQuotation,
                                                         const QList<OVRINSymbolModelPtr>& symbols);

    // ---- navigation and alerts -----------------------------------------------------------
    // Opens the symbol detail page with the parameters ("symbolCode", "desc"), pushed with
    // the bottom bar hidden on the navigation controller of the top screen.
    static void ovrin_pushNewQuotationDetailWithParams(const QVariantMap& params);
    static void ovrin_pushQuotationDetailWithParams(const QVariantMap& params);
    // The detail page of the symbol (its code and description); nothing without a code.
    // The side is not passed on.
    static void pushQuotationDetailWithSymbol(const OVRINSymbolModelzqv* symbol, OrderSide side);
    static void pushQuotationDetailWithSymbol(const OVRINSymbolModelzqv* symbol);
    // The market-closed alert with the next opening (ms since 1970) in local time, over
    // the controller or the top screen; nothing for 0.
    static void ovrin_showNextOpenTimeAlert(qint64 nextOpenTime, platform::ViewController* controller);
    // The parameters with "accountId" of the current trading account in front (the given
    // ones win).
    static QVariantMap assembleAccountWithParms(const QVariantMap& parms);
};
