#include "funding/core/withdraw/DrawAmountRules.h"

#include "foundation/util/NSString+Decimal.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"

namespace draw_amount {
namespace {

bool drawIsNumber(const QString& text) { return !text.isEmpty() && !qj_decimalOperand(text).isNaN(); }

// A typed amount is a number only as a whole: digits with at most one decimal point, nothing
// before or after them ("12a", "1e3", " 5" and "1.2.3" are not amounts).
bool drawIsTypedAmount(const QString& text) {
    qsizetype digits = 0;
    bool point = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            ++digits;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits > 0;
}

int drawCompare(const QString& a, const QString& b) { return OVRINQuotationUtilzqv::compare(a, b); }

} // namespace

QString available(const QString& balance, const QString& credit, const QString& freeMargin, const QString& riskAmount) {
    if (!drawIsNumber(freeMargin) || !drawIsNumber(balance))
        return QString();
    const QString risk = drawIsNumber(riskAmount) ? riskAmount : QStringLiteral("0");
    const QString byMargin = qj_decimalWithType(1, freeMargin, risk);
    const QString byBalance =
        qj_decimalWithType(1, qj_decimalWithType(0, balance, drawIsNumber(credit) ? credit : QStringLiteral("0")), risk);
    const QString left = drawCompare(byBalance, byMargin) < 0 ? byBalance : byMargin;
    return drawCompare(left, QStringLiteral("0")) < 0 ? QStringLiteral("0") : left;
}

QString allAmount(const QString& availableAmount, const QString& topLimit) {
    if (!drawIsNumber(availableAmount))
        return QString();
    QString most = availableAmount;
    if (drawIsNumber(topLimit) && drawCompare(topLimit, most) < 0)
        most = topLimit;
    return qj_decimalWithType(0, most, QStringLiteral("0"), 2, DecimalNumber::Down, QString());
}

Verdict judge(const QString& amount, const QString& bottom, const QString& top, const QString& availableAmount,
              Unloaded unloaded) {
    if (amount.isEmpty())
        return Verdict::Empty;
    if (!drawIsTypedAmount(amount) || drawCompare(amount, QStringLiteral("0")) <= 0)
        return Verdict::Invalid;
    const bool loaded = drawIsNumber(bottom) && drawIsNumber(top) && drawIsNumber(availableAmount);
    if (!loaded && unloaded == Unloaded::Wait)
        return Verdict::NotLoaded;
    if (drawIsNumber(bottom) && drawCompare(amount, bottom) < 0)
        return Verdict::BelowMin;
    if (drawIsNumber(top) && drawCompare(top, QStringLiteral("0")) > 0 && drawCompare(amount, top) > 0)
        return Verdict::AboveMax;
    if (drawCompare(amount, drawIsNumber(availableAmount) ? availableAmount : QStringLiteral("0")) > 0)
        return Verdict::AboveAvailable;
    return Verdict::Valid;
}

} // namespace draw_amount
