#pragma once

#include <QString>
#include <optional>

// The figures of the card payment confirmation, exact decimals rounded half away from
// zero, an empty operand counting as 0:
//   raw fee   = amount x commission, to 4 places
//   fee       = raw fee x 0.01, to 2 places
//   total     = fee + amount, to 2 places
//   converted = total x rate, to the rate's digits (2 without a rate)
namespace card_figures {

struct Figures {
    QString rawFee;
    QString fee;
    QString total;
    QString converted;
};

Figures compute(const QString& amount, const QString& commission, const std::optional<QString>& rate, qint64 digits);

} // namespace card_figures
