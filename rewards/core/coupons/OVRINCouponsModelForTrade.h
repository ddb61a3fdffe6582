#pragma once

// A coupon usable when opening a position, as "/redpackage/openPosition" lists it. Its
// `id` travels with the order; its mark holds the protection terms shown while it is
// chosen. Amounts are decimal texts in US dollars.

#include "foundation/util/OVRINBaseModelzqv.h"
#include "trade/core/records/OVRINTradeMarkModel.h"

#include <QJsonObject>
#include <QString>
#include <optional>

struct OVRINCouponsModelForTrade : OVRINBaseModelzqv {
    QJsonObject mark;      // as received: markType, markTitle, markContent
    double expireTime = 0; // ms since 1970
    QString id;
    QString name;
    QString receiveType;
    QString redPackageType;
    QString rewardMoney;

    // The mark as a model; none when the coupon came without one.
    std::optional<OVRINTradeMarkModel> u_mark;

    OVRIN_MODEL(OVRINCouponsModelForTrade, OVRIN_FIELD(mark), OVRIN_FIELD(expireTime), OVRIN_FIELD(id),
                OVRIN_FIELD(name), OVRIN_FIELD(receiveType), OVRIN_FIELD(redPackageType), OVRIN_FIELD(rewardMoney))

    void didReadJson(const QJsonObject& object) {
        if (object.value(QStringLiteral("mark")).isObject())
            u_mark = platform::modelFromJson<OVRINTradeMarkModel>(mark);
        else
            u_mark.reset();
    }
};
