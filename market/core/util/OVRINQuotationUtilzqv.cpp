/*
 * Computes and formats trading values, picks their colours and side names, applies ticks to symbol
 * lists and opens the quotation detail screen. Amounts come in and go out as decimal text, and the
 * arithmetic runs on decimal helpers rather than on doubles. The money texts share moneyNumber()
 * for rounding and grouping, and the colours come from the theme manager. The functions keep no
 * state of their own, but ovrin_syncLatestQuotation() changes the symbols it is given, and the
 * navigation and alert functions act on the current screen.
 */
#include "market/core/util/OVRINQuotationUtilzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/DecimalNumber.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/NoticePresenter.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "market/core/model/DecimalCompare.h"
#include "market/core/model/MarketStyle.h"
#include "platform/core/Log.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>

namespace {

const QString kDetailPage = QStringLiteral("OVRINQuotationDetailPagerControllerzqv");

// Multiplies from left to right, starting at "1", so the first factor passes through the same
// decimal multiplication as the others.
QString multiplyAll(std::initializer_list<QString> factors) {
    QString product = QStringLiteral("1");
    for (const QString& factor : factors)
        product = decimal::multiply(product, factor);
    return product;
}

// The amount as an en_US money number: "," grouping, fraction digits between the least
// and the most (halves to even), a leading "-" below zero.
QString moneyNumber(const QString& amount, int leastDecimals, int mostDecimals) {
    const DecimalNumber value = DecimalNumber::fromString(amount);
    if (value.isNaN())
        return QStringLiteral("NaN");
    const DecimalNumber rounded = value.rounded(mostDecimals, DecimalNumber::Bankers);
    QString digits = rounded.toString(mostDecimals, DecimalNumber::Bankers);
    // The sign is taken off before grouping; otherwise "-123" would count as four characters and
    // become "-,123".
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    qsizetype point = digits.indexOf(u'.');
    if (point >= 0) {
        qsizetype end = digits.size();
        // Drops trailing zeros down to leastDecimals: with 0, "5.10" becomes "5.1" and "5.00"
        // becomes "5.", whose bare point is removed next.
        while (end - point - 1 > leastDecimals && digits.at(end - 1) == u'0')
            --end;
        if (end - point - 1 == 0)
            --end;
        digits.truncate(end);
    }
    point = digits.indexOf(u'.');
    // Commas go in from right to left, so the positions still to come do not shift: "1234567.50"
    // becomes "1234,567.50" and then "1,234,567.50". The condition at > 0 avoids a leading comma
    // on "123".
    for (qsizetype at = (point < 0 ? digits.size() : point) - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return negative ? u'-' + digits : digits;
}

const OVRINThemeManagerzqv& theme() { return OVRINThemeManagerzqv::sharedManager(); }

} // namespace

// ---- money arithmetic ------------------------------------------------------------------

QString OVRINQuotationUtilzqv::profitWithPriceChange(const QString& priceChange, const QString& lot,
                                                     const QString& contractSize, const QString& rate) {
    // A price change of 5 on 0.1 lot of 100 units at rate 1 gives 50.
    return multiplyAll({priceChange, lot, contractSize, rate});
}

QString OVRINQuotationUtilzqv::priceChangeWithProfit(const QString& profit, const QString& lot,
                                                     const QString& contractSize, const QString& rate) {
    const QString product = multiplyAll({lot, contractSize, rate});
    // The reverse of profitWithPriceChange(): a profit of 50 over 0.1 × 100 × 1 gives a change of
    // 5. A zero product is answered with "0" before it could become a divisor.
    if (market::isZeroOrEmptyDecimal(product))
        return QStringLiteral("0");
    return decimal::divide(profit, product);
}

QString OVRINQuotationUtilzqv::marginWithPrice(const QString& price, const QString& lots, const QString& contractSize,
                                               const QString& initMarginRate, qint64 leverage,
                                               const QString& marginRate, const QString& type) {
    const QString margin = multiplyAll({lots, contractSize, initMarginRate, marginRate});
    // A leverage of 0 or below counts as 1, which keeps the divisions below from dividing by zero.
    const QString lever = QString::number(qMax<qint64>(leverage, 1));
    // The price takes no part for this type: 1 lot × 100000 with both rates 1 and leverage 100
    // gives 1000.
    if (type == QLatin1String("FOREX"))
        return decimal::divide(margin, lever);
    // Here the price counts too: 2 lots × 100 with both rates 1, at price 50 and leverage 20,
    // gives 200 × 50 / 20 = 500.
    if (type == QLatin1String("CFD_LEVERAGE"))
        return decimal::divide(decimal::multiply(margin, price), lever);
    if (type == QLatin1String("CFD"))
        return decimal::multiply(margin, price);
    // Any other type gets the product of lots, contract size and the two rates, with neither price
    // nor leverage.
    return margin;
}

QString OVRINQuotationUtilzqv::sltpWithCurrenPrice(const QString& price, OrderSide side, qint64 limitLevel,
                                                   const QString& tickSize, bool isTP, qint64 priceScale) {
    Q_UNUSED(priceScale);
    const QString distance = decimal::multiply(QString::number(limitLevel), tickSize);
    // A buy takes profit above the price and stops below it; a sell does the opposite. With price
    // 1.1000, level 50 and tick size 0.0001 the distance is 0.0050, so a buy's take profit is
    // 1.1050 and its stop 1.0950.
    const bool above = (side == OrderSide::Buy && isTP) || (side == OrderSide::Sell && !isTP);
    return above ? decimal::add(price, distance) : decimal::subtract(price, distance);
}

QString OVRINQuotationUtilzqv::priceWithDigits(const QString& price, qint64 digits) {
    // With digits at 0 or below the text comes back as it is, not rounded to a whole number.
    if (price.isEmpty() || digits <= 0)
        return price;
    const DecimalNumber value = qj_decimalOperand(price);
    if (value.isNaN())
        return price;
    // For example, "1.23456" with 3 digits becomes "1.235".
    return value.toString(int(digits), DecimalNumber::Plain);
}

bool OVRINQuotationUtilzqv::isValidStepValue(const QString& value, const QString& ticketSize) {
    // Without a step there is nothing to check, so this comes first and even an empty value
    // passes.
    if (market::isZeroOrEmptyDecimal(ticketSize))
        return true;
    if (value.isEmpty())
        return false;
    const DecimalNumber quotient = DecimalNumber::fromString(value).divide(DecimalNumber::fromString(ticketSize));
    // Valid when the value is a whole number of steps: 0.03 / 0.01 = 3 passes, while 0.015 / 0.01
    // = 1.5 differs from its rounded form and fails.
    return !quotient.isNaN() && quotient == quotient.rounded(0, DecimalNumber::Plain);
}

int OVRINQuotationUtilzqv::compare(const QString& str1, const QString& str2) { return market::compareDecimals(str1, str2); }

// ---- colours -----------------------------------------------------------------------------

QColor OVRINQuotationUtilzqv::colorForSide(OrderSide side) {
    // Any side other than Sell gets the colour of a rising price.
    return side == OrderSide::Sell ? theme().decreasePriceColor : theme().increasePriceColor;
}

QColor OVRINQuotationUtilzqv::colorWithRise(qint64 riseType) {
    return colorWithRise(riseType, OVRINThemeManagerzqv::sharedManager().market.unmovedPrice);
}

QColor OVRINQuotationUtilzqv::colorWithRise(qint64 riseType, const QColor& defaultColor) {
    // 1 stands for a rise and 2 for a fall; any other value keeps the caller's default.
    if (riseType == 1)
        return theme().increasePriceColor;
    if (riseType == 2)
        return theme().decreasePriceColor;
    return defaultColor;
}

QColor OVRINQuotationUtilzqv::currencyColor(const QString& amount) { return currencyColor(amount, theme().titleColor); }

QColor OVRINQuotationUtilzqv::currencyColor(const QString& amount, const QColor& defaultColor) {
    const DecimalNumber value = DecimalNumber::fromString(amount);
    // Zero and text that is no number have no direction, so they take the default colour.
    if (value.isNaN() || value.isZero())
        return defaultColor;
    return value.isNegative() ? theme().decreasePriceColor : theme().increasePriceColor;
}

QColor OVRINQuotationUtilzqv::ovrin_colorWithDirection(const QString& direction) {
    return colorForSide(order_side::fromText(direction));
}

// ---- sides -------------------------------------------------------------------------------

OrderSide OVRINQuotationUtilzqv::ovrin_sideWithDirection(const QString& direction) { return order_side::fromText(direction); }

QString OVRINQuotationUtilzqv::ovrin_sideStringWithDirection(const QString& direction) {
    return ovrin_sideStringWithSide(ovrin_sideWithDirection(direction));
}

QString OVRINQuotationUtilzqv::ovrin_oppositeSideStringWithDirection(const QString& direction) {
    // The text is turned into a side first and then reversed, so both side names come from the
    // same lookup.
    return ovrin_sideStringWithSide(order_side::opposite(ovrin_sideWithDirection(direction)));
}

QString OVRINQuotationUtilzqv::ovrin_sideStringWithSide(OrderSide side) {
    if (side == OrderSide::Buy)
        return NSLocalizedString(QStringLiteral("Deal_Buy"));
    if (side == OrderSide::Sell)
        return NSLocalizedString(QStringLiteral("Deal_Sell"));
    return QStringLiteral("");
}

// ---- money texts ---------------------------------------------------------------------------

QString OVRINQuotationUtilzqv::currencyString(const QString& amount) {
    return currencyString(amount, QStringLiteral("--"));
}

QString OVRINQuotationUtilzqv::currencyString(const QString& amount, const QString& emptyReplace) {
    return currencyString(amount, emptyReplace, QString());
}

QString OVRINQuotationUtilzqv::currencyString(const QString& amount, const QString& emptyReplace,
                                              const QString& symbol) {
    if (amount.isEmpty())
        return emptyReplace;
    const QString number = moneyNumber(amount, 2, 2);
    if (symbol.isEmpty())
        return number + QStringLiteral(" USD");
    // The minus goes before the symbol: "-1234.5" with "$" reads "-$1,234.50", and without a
    // symbol "-1,234.50 USD".
    return number.startsWith(u'-') ? u'-' + symbol + number.mid(1) : symbol + number;
}

QString OVRINQuotationUtilzqv::currencyString_minDecimals(const QString& amount, qint64 minDecimals) {
    if (amount.isEmpty())
        return QStringLiteral("--");
    const int least = int(std::clamp<qint64>(minDecimals, 0, 16));
    // The upper limit is 2 decimals, or the minimum if that is larger. A minimum of 0 turns 5.10
    // into "5.1 USD"; a minimum of 4 gives exactly 4 decimals.
    return moneyNumber(amount, least, qMax(2, least)) + QStringLiteral(" USD");
}

QString OVRINQuotationUtilzqv::ovrin_marginLevelPercentFormmate(const QString& value) {
    // A positive value keeps its own digits, so "153.27" becomes "153.27%"; zero and below show
    // the fixed text.
    if (market::compareDecimals(value, QStringLiteral("0")) > 0)
        return value + u'%';
    return QStringLiteral("0.00%");
}

// ---- ticks -------------------------------------------------------------------------------

OVRINSymbolModelPtr OVRINQuotationUtilzqv::ovrin_syncLatestQuotation(const OVRINLatestQuotationModelzqv* latestQuotation,
                                                                     const QList<OVRINSymbolModelPtr>& symbols) {
    if (!latestQuotation)
        return nullptr;
    // Most codes of a list are turned away by their length, held here for the whole search.
    const qsizetype size = latestQuotation->s.size();
    for (const OVRINSymbolModelPtr& symbol : symbols) {
        if (!symbol || symbol->symbolCode.size() != size || !latestQuotation->isFor(symbol->symbolCode))
            continue;
        // Updates the symbol in the caller's list, whatever is returned afterwards.
        symbol->syncAsk(latestQuotation->a, latestQuotation->b);
        // The symbol is returned only when ask and bid have the same rise type. A null result
        // therefore does not mean that no symbol was updated. The search ends at the first match,
        // so a second entry with the same code is left alone.
        return symbol->askRiseType == symbol->bidRiseType ? symbol : nullptr;
    }
    return nullptr;
}

// ---- navigation and alerts -------------------------------------------------------------------

void OVRINQuotationUtilzqv::ovrin_pushNewQuotationDetailWithParams(const QVariantMap& params) {
    const auto& registry = platform::TypeRegistry::shared();
    platform::ViewController::Ptr page(registry.create<platform::ViewController>(kDetailPage));
    if (!page) {
        platform::Log::warn(QStringLiteral("market"), QStringLiteral("no screen registered as %1").arg(kDetailPage));
        return;
    }
    // A class that offers this method builds its own page: the instance made above serves as the
    // builder and is replaced by what it returns. Otherwise the parameters are set on that
    // instance.
    if (registry.offers(kDetailPage, OVRINRouterzqv::kInstanceWithParms)) {
        auto* builder = dynamic_cast<QZRRouterInstanceCreateProtocol*>(page.get());
        page = builder ? builder->instanceWithParms(params) : nullptr;
    } else {
        OVRINRouterzqv::setTarget(page.get(), params);
    }
    platform::NavigationController* navigation =
        OVRINRouterzqv::ovrin_navigationControllerFromController(OVRINRouterzqv::currentViewController());
    // Checked again because the builder may have given no page, and the current screen may have no
    // navigation controller.
    if (!page || !navigation)
        return;
    // Set before the push, so the page already carries it when the navigation controller takes it
    // over.
    page->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(page, true);
}

void OVRINQuotationUtilzqv::ovrin_pushQuotationDetailWithParams(const QVariantMap& params) {
    ovrin_pushNewQuotationDetailWithParams(params);
}

void OVRINQuotationUtilzqv::pushQuotationDetailWithSymbol(const OVRINSymbolModelzqv* symbol, OrderSide side) {
    Q_UNUSED(side);
    if (!symbol || symbol->symbolCode.isEmpty())
        return;
    // A null description is passed as an empty string, so the map holds a string that is not null.
    ovrin_pushQuotationDetailWithParams({{QStringLiteral("symbolCode"), symbol->symbolCode},
                                         {QStringLiteral("desc"), symbol->desc.isNull() ? QStringLiteral("") : symbol->desc}});
}

void OVRINQuotationUtilzqv::pushQuotationDetailWithSymbol(const OVRINSymbolModelzqv* symbol) {
    pushQuotationDetailWithSymbol(symbol, OrderSide::Sell);
}

void OVRINQuotationUtilzqv::ovrin_showNextOpenTimeAlert(qint64 nextOpenTime, platform::ViewController* controller) {
    // Zero means no opening time is known, and no alert is shown.
    if (nextOpenTime == 0)
        return;
    // The abbreviation is asked for the opening moment, not for now, so it is right even when
    // daylight saving time changes in between.
    const QString zone = QTimeZone::systemTimeZone().abbreviation(QDateTime::fromMSecsSinceEpoch(nextOpenTime));
    const QString content = QStringLiteral("%1: %2\n(%3)").arg(NSLocalizedString(QStringLiteral("Quotation_NextOpenTime")),
                                                               OVRINDateFormatterzqv::stringFromTimeInteval(double(nextOpenTime)),
                                                               zone);
    notice::showAlert(NSLocalizedString(QStringLiteral("Deal_ISClosed")), content,
                      {{.title = NSLocalizedString(QStringLiteral("Btn_IKnow")), .primary = true}},
                      controller ? controller : OVRINRouterzqv::currentViewController());
}

QVariantMap OVRINQuotationUtilzqv::assembleAccountWithParms(const QVariantMap& parms) {
    return OVRINBaseNetServicezqv::assembleAccountWithParms(parms);
}
