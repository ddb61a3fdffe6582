#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <memory>

// An offline deposit order (bank remittance or USDT transfer) as the server reads it back:
// what to pay, the fee, the status and the time left to pay. Amounts are decimal text;
// times and durations milliseconds. `u_remitStatus` is worked out from the status text
// once, when the order is read (OVRINVashelHelperzqv's table).
//
// Archived (the unsent proofs of the proof forms) with every field of the order's own
// type and of this base, so a restored order is the order that was stored.
struct OVRINBaseRemitModelzqv : OVRINBaseModelzqv {
    QString actualMoney;
    QString actualRecharge;
    double createTime = 0;
    QString currencyType;
    QString exchangeRate;
    QString handingFee;
    QString handingFeeRate;
    qint64 idField = 0;
    qint64 mtId = 0;
    QString orderMoney;
    QString orderNo;
    QString orderRecharge;
    QString pictureVoucher;
    QString remark;
    QString remittanceNo;
    QString remittanceStatus;
    QString remittanceStatusName;
    QString userId;
    QString userRemark;
    QJsonArray receiptInfo;
    QString cashBonus;
    double remainingTime = 0;
    qint64 u_remitStatus = 1;

    OVRIN_MODEL(OVRINBaseRemitModelzqv, OVRIN_FIELD(actualMoney), OVRIN_FIELD(actualRecharge), OVRIN_FIELD(createTime),
                OVRIN_FIELD(currencyType), OVRIN_FIELD(exchangeRate), OVRIN_FIELD(handingFee),
                OVRIN_FIELD(handingFeeRate), OVRIN_FIELD_KEY(idField, "id"), OVRIN_FIELD(mtId),
                OVRIN_FIELD(orderMoney), OVRIN_FIELD(orderNo), OVRIN_FIELD(orderRecharge),
                OVRIN_FIELD(pictureVoucher), OVRIN_FIELD(remark), OVRIN_FIELD(remittanceNo),
                OVRIN_FIELD(remittanceStatus), OVRIN_FIELD(remittanceStatusName), OVRIN_FIELD(userId),
                OVRIN_FIELD(userRemark), OVRIN_FIELD(receiptInfo), OVRIN_FIELD(cashBonus),
                OVRIN_FIELD(remainingTime), OVRIN_FIELD(u_remitStatus))

    // After the mapping: the status code of the status text.
    void didReadJson(const QJsonObject& object);
    // `actualRecharge` / `actualMoney` once the order succeeded (4), else `orderRecharge` /
    // `orderMoney`.
    QString u_orderRecharge() const;
    QString u_orderMoney() const;
};

// The archive of a derived order: every field, the base's included, under "_" + name.
namespace remit_archive {

template <class T>
QJsonObject encode(const T& model) {
    QJsonObject coder;
    platform::forEachField(model, [&](const char* name, const char*, const auto& value) {
        if (const auto encoded = ovrin_model_detail::archiveValue(value))
            coder.insert(QLatin1Char('_') + QLatin1String(name), *encoded);
    });
    return coder;
}

template <class T>
void decode(T& model, const QJsonObject& coder) {
    platform::forEachField(model, [&](const char* name, const char*, auto& value) {
        const auto it = coder.constFind(QLatin1Char('_') + QLatin1String(name));
        if (it != coder.constEnd() && !it->isNull())
            ovrin_model_detail::unarchiveValue(value, *it);
    });
}

} // namespace remit_archive
