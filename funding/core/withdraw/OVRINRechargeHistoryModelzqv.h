#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One deposit order as the deposit records list receives it: when, how much, its status
// word and the server's text for it, its number and the channel's name, the cash bonus and
// the cashback paid with it.
struct OVRINRechargeHistoryModelzqv : OVRINBaseModelzqv {
    double orderTime = 0;
    QString orderMoney;    // the total paid (in the paying currency for an offline order)
    QString orderRecharge; // the deposit credited, in USD
    QString orderStatus;
    QString orderStatusName;
    QString payChannel;
    QString orderNo;
    QString channelName;
    QString cashBonus;
    QString cashback;

    OVRIN_MODEL(OVRINRechargeHistoryModelzqv, OVRIN_FIELD(orderTime), OVRIN_FIELD(orderMoney), OVRIN_FIELD(orderRecharge),
                OVRIN_FIELD(orderStatus),
                OVRIN_FIELD(orderStatusName), OVRIN_FIELD(payChannel), OVRIN_FIELD(orderNo), OVRIN_FIELD(channelName),
                OVRIN_FIELD(cashBonus), OVRIN_FIELD(cashback))
};
