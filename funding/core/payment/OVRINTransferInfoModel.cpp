/*
 * Decides whether a transfer offer is worth showing and writes its line. The two are separate:
 * ovrin_string does not check ovrin_hidden, so the caller asks first.
 */
#include "funding/core/payment/OVRINTransferInfoModel.h"

#include "config/OVRINBundleExzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "funding/core/payment/DepositText.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"

void OVRINTransferInfoModel::didReadJson(const QJsonObject&) { cashBonus = qj_decimalNumberString(cashBonus); }

bool OVRINTransferInfoModel::ovrin_hidden() const {
    if (cashBonus.isEmpty())
        return true;
    const DecimalNumber bonus = qj_decimalOperand(cashBonus);
    // Each test hides the offer alone: a bonus of "12.5" with nextTime 0 is hidden, as is "0" with
    // time left.
    return bonus.isNaN() || bonus.isZero() || bonus.isNegative() || nextTime <= 0;
}

QString OVRINTransferInfoModel::ovrin_string() const {
    const QString amount =
        QStringLiteral("%1%2%3").arg(cashBonus, QStringLiteral(" "), OVRINQuotationUtilzqv::ovrin_USDCurrencyString());
    const DecimalNumber loss = qj_decimalOperand(lossMoney);
    // Only a positive loss picks the longer line, with the placeholder left in for the countdown;
    // "0", an empty text or a non-number gives the line with the amount alone.
    if (!lossMoney.isEmpty() && !loss.isNaN() && !loss.isZero() && !loss.isNegative())
        return deposit_text::format(
            NSLocalizedString(QStringLiteral("Mine_Transfer")),
            {amount, ovrin_time_placeholder(), OVRINQuotationUtilzqv::currencyString(lossMoney)});
    return deposit_text::format(NSLocalizedString(QStringLiteral("Deposit_Transfer")), {amount});
}
