#pragma once

#include <QString>

// The amount rules of the withdrawal amount page, in exact decimals (never doubles).
namespace draw_amount {

enum class Verdict { Empty, NotLoaded, Invalid, BelowMin, AboveMax, AboveAvailable, Valid };

// What a limit or an available amount that has not loaded (empty or not a number) means to
// the verdict: Wait holds the verdict back (NotLoaded) until all three are known; NoLimit
// judges without that limit (no lower limit beyond 0, no upper limit), and an available
// amount not known as nothing available.
enum class Unloaded { Wait, NoLimit };

// What may be withdrawn: the free margin less the cash bonus that cannot be, and at most
// the balance: the cash bonus is booked as credit, outside the balance, so the balance's
// bound is balance and credit less the risk amount. The smaller of the two, never below 0;
// a position in profit raises the free margin, never what the balance allows. Empty while
// the free margin or the balance is not known; a credit or risk not known reads as 0.
QString available(const QString& balance, const QString& credit, const QString& freeMargin, const QString& riskAmount);
// What "All" fills in: the smaller of the available amount and the upper limit, cut (not
// rounded) to cents, so it never exceeds what is available; empty when nothing is known.
QString allAmount(const QString& available, const QString& topLimit);
// The verdict on a typed amount: a whole amount above 0, then the lower limit, the upper
// limit (one of 0 or below is no upper limit) and the available amount, in that order.
// What has not loaded counts as `unloaded` says.
Verdict judge(const QString& amount, const QString& bottom, const QString& top, const QString& available,
              Unloaded unloaded);

} // namespace draw_amount
