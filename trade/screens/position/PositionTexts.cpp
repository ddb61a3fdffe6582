/*
 * Builds display texts from amounts and prices that arrive as strings. Arithmetic and sign tests
 * go through DecimalNumber rather than double, so decimal figures are not distorted by binary
 * rounding. The functions keep no state; styleSideTag is the one that changes an object, the label
 * passed to it. Some helpers tell a null string from an empty one and others do not, so check
 * which before swapping them.
 */
#include "trade/screens/position/PositionTexts.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/Images.h"
#include "trade/screens/position/PositionStyle.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/input/NSString+Extension.h"

namespace position_texts {

platform::AttributedString stopLine(const QString& captionKey, const QString& value, const QColor& labelColor) {
    platform::AttributedString line(NSLocalizedString(captionKey) + QStringLiteral(": "),
                                    platform::TextAttributes().withColor(labelColor));
    // Tests isNull, not isEmpty: QString() gives "--", while an empty but non-null string leaves
    // nothing after the colon.
    line.append(value.isNull() ? QStringLiteral("--") : value,
                platform::TextAttributes().withColor(OVRINThemeManagerzqv::sharedManager().titleColor));
    return line;
}

platform::AttributedString arrowLine(const QString& from, const QString& to, const QColor& textColor,
                                     const QColor& arrowColor, const QColor& toColor, double arrowSize,
                                     double arrowDrop) {
    platform::AttributedString line(from + QLatin1Char(' '), platform::TextAttributes().withColor(textColor));
    const QImage arrow = platform::Images::tinted(platform::Images::named(position_style::kArrowRightImage), arrowColor);
    // The rectangle's y is the negated drop: size 12 and drop 1 give (0, -1, 12, 12). The spaces
    // around the image belong to the neighbouring texts and take their colours.
    line.append(platform::AttributedString::attachment(arrow, QRectF(0, -arrowDrop, arrowSize, arrowSize)));
    line.append(QLatin1Char(' ') + to, platform::TextAttributes().withColor(toColor));
    return line;
}

void styleSideTag(OVRINLabelzqv* tag, const QString& direction) {
    const QColor color = OVRINQuotationUtilzqv::ovrin_colorWithDirection(direction);
    QColor tint = color;
    // Alpha is set on a copy, so text and border keep the full colour.
    tint.setAlphaF(position_style::kTagTint);
    tag->setText(OVRINQuotationUtilzqv::ovrin_sideStringWithDirection(direction));
    tag->setTextColor(color);
    tag->setBorderColor(color);
    tag->setBackgroundColor(tint);
}

QString signedMoney(const QString& amount) { return addSymbol(OVRINQuotationUtilzqv::currencyString(amount)); }

QString signedPercent(const QString& amount, const QString& base) {
    const DecimalNumber divisor = qj_decimalOperand(base);
    // Stops before the division, which has no result for a zero or unreadable base.
    if (base.isEmpty() || divisor.isNaN() || divisor.isZero())
        return QString();
    // Example: amount 12.5 on base 200 is 0.0625, times 100 is 6.25, shown as "+6.25%"; amount
    // -12.5 gives "-6.25%".
    const DecimalNumber share = qj_decimalOperand(amount).divide(divisor).multiply(DecimalNumber(100));
    if (share.isNaN())
        return QString();
    return addSymbol(share.toString(2, DecimalNumber::Plain)) + QLatin1Char('%');
}

bool isZeroOrMore(const QString& amount) {
    const DecimalNumber value = qj_decimalOperand(amount);
    // NaN is ruled out first, so unreadable text counts neither as a gain nor as zero.
    return !value.isNaN() && (value.isZero() || !value.isNegative());
}

bool isAboveZero(const QString& amount) {
    const DecimalNumber value = qj_decimalOperand(amount);
    return !value.isNaN() && !value.isZero() && !value.isNegative();
}

QString orDashes(const QString& value) { return value.isEmpty() ? QStringLiteral("--") : value; }

QString stopsText(const QString& sl, const QString& tp) {
    // Both values go into one arg call, which replaces the two markers in a single pass; a percent
    // sign inside sl could not be taken for a marker.
    return QStringLiteral("%1/%2").arg(sl.isNull() ? QStringLiteral("--") : sl, tp.isNull() ? QStringLiteral("--") : tp);
}

} // namespace position_texts
