#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QJsonObject>
#include <QString>
#include <memory>

// The next transfer of first-deposit bonus money to the trading account
// ("/activity/transfer/calcTransferInfo"): `cashBonus` is transferred in `nextTime`
// milliseconds, once a trading loss of `lossMoney` has been made. The activity header
// counts `nextTime` down in place.
struct OVRINTransferInfoModel : OVRINBaseModelzqv {
    QString cashBonus;
    QString lossMoney;
    qint64 nextTime = 0;
    QString realTransferRatio;

    OVRIN_MODEL(OVRINTransferInfoModel, OVRIN_FIELD(cashBonus), OVRIN_FIELD(lossMoney), OVRIN_FIELD(nextTime),
                OVRIN_FIELD(realTransferRatio))

    // The cash bonus as its shortest decimal text ("12.50" becomes "12.5", none "0").
    void didReadJson(const QJsonObject& object);

    // Nothing to show: no positive cash bonus, or no time left.
    bool ovrin_hidden() const;
    // The run of the transfer line that the header replaces with its countdown.
    static QString ovrin_time_placeholder() { return QStringLiteral("0000:00:00"); }
    // The transfer line: "Mine_Transfer" (amount, time placeholder, loss money) while a
    // loss is still to be made, else "Deposit_Transfer" (amount).
    QString ovrin_string() const;
};

using OVRINTransferInfoModelPtr = std::shared_ptr<OVRINTransferInfoModel>;
