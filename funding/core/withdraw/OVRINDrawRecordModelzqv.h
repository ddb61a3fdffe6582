#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QJsonObject>
#include <QString>
#include <memory>

// One withdrawal as the records list and the status page receive it. Times are ms since
// 1970; money is decimal text.
struct OVRINDrawRecordModelzqv : OVRINBaseModelzqv {
    qint64 id = 0;
    QString withdrawNo;
    QString status;
    QString orderStatusName;
    bool cancelAble = false;
    QString withdrawMoney;
    QString withdrawActualMoney;
    QString exchangeRate;
    QString exchangeRateMoney;
    QString receiveMoney;
    QString receiveCurrency;
    QString handingFee;
    QString lossCashBonus;
    QString bankName;
    QString cardNo;
    QString failReason;
    double createTime = 0;
    double actualArriveTime = 0;

    OVRIN_MODEL(OVRINDrawRecordModelzqv, OVRIN_FIELD(id), OVRIN_FIELD(withdrawNo), OVRIN_FIELD(status),
                OVRIN_FIELD(orderStatusName), OVRIN_FIELD(cancelAble), OVRIN_FIELD(withdrawMoney),
                OVRIN_FIELD(withdrawActualMoney), OVRIN_FIELD(exchangeRate), OVRIN_FIELD(exchangeRateMoney),
                OVRIN_FIELD(receiveMoney), OVRIN_FIELD(receiveCurrency), OVRIN_FIELD(handingFee),
                OVRIN_FIELD(lossCashBonus), OVRIN_FIELD(bankName), OVRIN_FIELD(cardNo), OVRIN_FIELD(failReason),
                OVRIN_FIELD(createTime), OVRIN_FIELD(actualArriveTime))

    // "lossCashBonus", or "cashBonus" when the first is absent.
    void didReadJson(const QJsonObject& object);
    // The bank name with the card number's last four in parentheses ("B(5678)"), or the
    // card part alone without a bank name.
    QString u_bankNameCardNoString() const;
    // The cash bonus the withdrawal keeps off the account: none once it was undone or
    // returned, when the bonus came back with the money.
    QString u_cashBonusTaken() const;
};

using OVRINDrawRecordModelPtr = std::shared_ptr<OVRINDrawRecordModelzqv>;
