/*
 * Holds a pay method as texts, with the limits and the id unparsed until a channel is made from
 * it.
 */
#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "funding/core/payment/OVRINVashelAmountListModelzqv.h"

#include <QString>
#include <optional>

// A pay method of the older first-recharge interface; OVRINChannelModelzqv::initWithModel
// turns it into a channel.
struct OVRINFirstDepositPayMethodModelzqv : OVRINBaseModelzqv {
    QString commission;
    QString helpUrl;
    // Becomes the channel's integer channelId, so a text that is not a whole number ends as 0
    // there.
    QString id;
    QString limitMaxMoney;
    QString limitMinMoney;
    QString name;
    QString openType;
    QString remark;
    QString tag;
    QString type;
    // Stays with the pay method: initWithModel copies neither this, amountList nor isSelected, so
    // changes to them don't reach the channel.
    QString icon;
    double createTime = 0;
    std::optional<OVRINVashelAmountListModelzqv> amountList;
    bool isSelected = false;

    OVRIN_MODEL(OVRINFirstDepositPayMethodModelzqv, OVRIN_FIELD(commission), OVRIN_FIELD(helpUrl), OVRIN_FIELD(id),
                OVRIN_FIELD(limitMaxMoney), OVRIN_FIELD(limitMinMoney), OVRIN_FIELD(name), OVRIN_FIELD(openType),
                OVRIN_FIELD(remark), OVRIN_FIELD(tag), OVRIN_FIELD(type), OVRIN_FIELD(icon), OVRIN_FIELD(createTime),
                OVRIN_FIELD(amountList), OVRIN_FIELD(isSelected))
};
