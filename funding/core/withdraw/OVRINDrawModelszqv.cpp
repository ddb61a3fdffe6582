/*
 * Holds the decimal arithmetic and small text rules behind the withdrawal models. Amounts stay
 * texts: sums and products go through qj_decimalWithType, comparisons through
 * OVRINQuotationUtilzqv::compare, and two local helpers settle how missing amounts count. The fee
 * and its minimum test repeat one formula and must change together. The didReadJson methods fill a
 * field from an alternative key.
 */
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "funding/core/withdraw/OVRINDrawFeeInfoModelzqv.h"
#include "funding/core/withdraw/OVRINDrawInfoModelzqv.h"
#include "funding/core/withdraw/OVRINDrawPageInfoModelzqv.h"
#include "funding/core/withdraw/OVRINDrawRecordModelzqv.h"
#include "funding/core/withdraw/OVRINDrawZotaInfoModelzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"

namespace {

// 0 for a missing, empty or unreadable text, as the amount rules read them.
bool drawIsZeroOrNone(const QString& text) {
    const DecimalNumber value = qj_decimalOperand(text);
    return value.isNaN() || value.isZero();
}

// Missing and "null" operands count as 0, as the decimal helpers read them.
QString drawOperand(const QString& text) {
    return text.isEmpty() || text.contains(QLatin1String("null")) ? QStringLiteral("0") : text;
}

} // namespace

QString OVRINDrawFeeInfoModelzqv::u_feeRate() const { return freeOfCharge ? QStringLiteral("0") : feeRate; }

// Rate "1.5", fixed fee "2" and amount "200" give 1.5 x 0.01 x 200 = 3, so the total is 5. A
// minimum of "4" returns that total, "10" returns the minimum. The amount is tested first, so a
// free channel still shows "--" until there is one.
QString OVRINDrawFeeInfoModelzqv::calculateFee(const QString& amount) const {
    if (drawIsZeroOrNone(amount))
        return QStringLiteral("--");
    if (freeOfCharge)
        return QStringLiteral("0");
    const QString rate = qj_decimalWithType(2, feeRate, QStringLiteral("0.01"));
    const QString variable = qj_decimalWithType(2, rate, amount);
    const QString total = qj_decimalWithType(0, variable, fee);
    // Compared exactly: a total equal to the minimum gives the minimum's own text.
    if (OVRINQuotationUtilzqv::compare(total, drawOperand(minFee)) > 0)
        return total;
    return minFee;
}

// Mirrors calculateFee: true just where that returns a positive minFee. A total of 5 against a
// minimum of "5" counts as the minimum.
bool OVRINDrawFeeInfoModelzqv::chargesTheMinimum(const QString& amount) const {
    if (freeOfCharge || drawIsZeroOrNone(amount) || OVRINQuotationUtilzqv::compare(drawOperand(minFee), QStringLiteral("0")) <= 0)
        return false;
    const QString rate = qj_decimalWithType(2, feeRate, QStringLiteral("0.01"));
    const QString total = qj_decimalWithType(0, qj_decimalWithType(2, rate, amount), fee);
    return OVRINQuotationUtilzqv::compare(total, drawOperand(minFee)) <= 0;
}

// Amount "100" at factor "0.3" costs 30: with a risk amount of "50" the product is returned, with
// "20" the cap.
QString OVRINDrawPageInfoModelzqv::lossAmount(const QString& amount) const {
    const QString product = qj_decimalWithType(2, amount, bonusLossFactor);
    if (OVRINQuotationUtilzqv::compare(product, drawOperand(riskAmount)) < 0)
        return product;
    return riskAmount;
}

QString OVRINDrawPageInfoModelzqv::ovrin_handledBonusLossDesc(const QString& amount) const {
    if (bonusLossDesc.isNull())
        return QString();
    QString text = bonusLossDesc;
    return text.replace(QLatin1String("{amount}"), lossAmount(amount));
}

// Tests for the key, not its value: an "idField" of 0 still blocks "id". The variant step accepts
// "id" as a number or as numeric text.
void OVRINDrawInfoModelzqv::didReadJson(const QJsonObject& object) {
    if (!object.contains(QLatin1String("idField")) && object.contains(QLatin1String("id")))
        idField = object.value(QLatin1String("id")).toVariant().toLongLong();
}

QString OVRINDrawInfoModelzqv::u_localizedGenterString() const {
    if (gender == QLatin1String("MALE"))
        return NSLocalizedString(QStringLiteral("WithDraw_Auth_Other_Gender_Meal"));
    if (gender == QLatin1String("FEMALE"))
        return NSLocalizedString(QStringLiteral("WithDraw_Auth_Other_Gender_Femal"));
    return QString(QLatin1String(""));
}

// Only emptiness is tested, so a blank space counts as filled.
bool OVRINDrawZotaInfoModelzqv::canSubmit() const {
    if (name.isEmpty() || bankName.isEmpty() || bankAccountNumber.isEmpty() || u_verificationCode.isEmpty())
        return false;
    if (OVRINRunInfozqv::isJP() && (nameInKatakana.isEmpty() || bankAccountType.isEmpty() || bankBranch.isEmpty()))
        return false;
    if (OVRINRunInfozqv::isIn() && bankRoutingNumber.isEmpty())
        return false;
    return true;
}

void OVRINDrawRecordModelzqv::didReadJson(const QJsonObject& object) {
    if (!object.contains(QLatin1String("lossCashBonus")) && object.contains(QLatin1String("cashBonus")))
        lossCashBonus = object.value(QLatin1String("cashBonus")).toVariant().toString();
}

QString OVRINDrawRecordModelzqv::u_cashBonusTaken() const {
    return status == QLatin1String("CANCEL") || status == QLatin1String("REFUNDED") ? QStringLiteral("0") : lossCashBonus;
}

// Five or more characters are cut to the last four: "12345" gives "2345", "1234" stays whole. The
// two-argument arg fills both places in one pass, so a "%2" inside a bank name is left alone.
QString OVRINDrawRecordModelzqv::u_bankNameCardNoString() const {
    const QString card = cardNo.size() >= 5 ? cardNo.right(4) : cardNo;
    if (!bankName.isEmpty())
        return QStringLiteral("%1(%2)").arg(bankName, card);
    return card;
}
