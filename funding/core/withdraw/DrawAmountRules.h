#pragma once

#include <QString>

// The amount rules of the withdrawal amount page, in exact decimals (never doubles).
namespace draw_amount {

enum class Verdict { Empty, NotLoaded, Invalid, BelowMin, AboveMax, AboveAvailable, Valid };

// What may be withdrawn: the free margin less the cash bonus that cannot be, never below
// 0; empty while the free margin is not known.
QString available(const QString& freeMargin, const QString& riskAmount);
// What "All" fills in: the smaller of the available amount and the upper limit, cut (not
// rounded) to cents, so it never exceeds what is available; empty when nothing is known.
QString allAmount(const QString& available, const QString& topLimit);
// The verdict on a typed amount. Until the limits and the available amount have loaded
// nothing is wrong yet (NotLoaded).
Verdict judge(const QString& amount, const QString& bottom, const QString& top, const QString& available);

} // namespace draw_amount
