#pragma once

#include <QString>
#include <optional>

// The amount arithmetic of the deposit pages, in exact decimals: comparing typed amounts
// with a channel's limits, and the preview of what a deposit costs. Texts that are empty,
// absent or hold "null" read as 0; a text that is not a number reads as 0 too.
namespace deposit_amounts {

// -1, 0 or 1 as a is below, equal to or above b.
int compare(const QString& a, const QString& b);
// Whether the value is above 0.
bool isPositive(const QString& value);

// The channel's limits as the amount entry cell reads them: a maximum that is not above
// 0 means no limit (the minimum is then not tested either); otherwise the amount is
// valid from the minimum to the maximum, both included.
bool withinChannelLimits(const QString& amount, const QString& limitMin, const QString& limitMax);
// The input cells' check: from the minimum to the maximum, both included, and not above
// the further bound when there is one.
bool withinBounds(const QString& value, const QString& minimum, const QString& maximum,
                  const std::optional<QString>& furtherMaximum = std::nullopt);

// What a deposit of `amount` US dollars costs through a channel with the fee rate
// `commission` (percent) at the exchange rate `rate`:
//   fee   = amount x commission / 100, rounded to cents (halves away from zero)
//   total = amount + fee, to cents
//   paid  = total x rate, rounded to `digits` decimals
struct Preview {
    QString fee;
    QString total;
    QString paid;
};
Preview preview(const QString& amount, const QString& commission, const QString& rate, qint64 digits);

// A channel's reward on the amount: amount x (percent x 0.01), rounded to cents.
QString rewardOf(const QString& amount, const QString& percent);

} // namespace deposit_amounts
