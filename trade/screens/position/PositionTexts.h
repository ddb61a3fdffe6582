#pragma once

// Texts the trade cards and detail pages share: the stop lines, the price line with its
// arrow, the side tag, money with its sign, and the percentage of the margin.

#include "platform/ui/view/AttributedString.h"

#include <QColor>
#include <QString>

class OVRINLabelzqv;

namespace position_texts {

// "<caption>: " in the label's colour, then the value in the title colour, or "--" when
// the record has no value at all (a null text; an empty one shows as it is).
platform::AttributedString stopLine(const QString& captionKey, const QString& value, const QColor& labelColor);
// "from <arrow> to": the arrow image tinted in `arrowColor`, `to` in `toColor`.
platform::AttributedString arrowLine(const QString& from, const QString& to, const QColor& textColor,
                                     const QColor& arrowColor, const QColor& toColor, double arrowSize,
                                     double arrowDrop);
// The side tag of a direction: "Deal_Buy" in the rise colour or "Deal_Sell" in the fall
// colour, on a tint of it with a border of it.
void styleSideTag(OVRINLabelzqv* tag, const QString& direction);
// Money with "+" in front unless it holds "-" ("+0.00 USD", "-12.50 USD", "--").
QString signedMoney(const QString& amount);
// amount / base x 100 with two decimals, "+" in front unless negative, then "%"; empty
// when the base is missing or zero.
QString signedPercent(const QString& amount, const QString& base);
// Whether the text reads as a number of 0 or more (an empty one reads as 0).
bool isZeroOrMore(const QString& amount);
// Whether the text reads as a number above 0.
bool isAboveZero(const QString& amount);
// The same value, or "--" for a missing one (null or empty).
QString orDashes(const QString& value);
// "sl/tp", each "--" when the record has none.
QString stopsText(const QString& sl, const QString& tp);

} // namespace position_texts
