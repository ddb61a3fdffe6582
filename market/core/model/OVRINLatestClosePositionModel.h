#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <QtGlobal>

// A message on the signed-in user's own topic: whom it is for, its type (a trade result:
// "SUCCESS", "FAIL", "SL", "TP", "MARGIN_CALL", "STOP_OUT"; or the word of a change of one
// kind of the user's objects: "ACCOUNT", "IDENTITY", "ORDER", "FUNDING", "FUNDS", "MESSAGE",
// "ALARM", "COUPON", "INVITE"), the toast's title and text as sent, the link opened when the
// toast is tapped, and what changed: the trading account and order, the funding order's number
// and its new status, the category of the message centre's messages, the price alert, the
// coupon, the invited friend (each empty or 0 where the kind has none). The topic's reader
// (UserTopic) makes a typed message of it.
struct OVRINLatestClosePositionModel : OVRINBaseModelzqv {
    QString userId;
    QString type;
    QString title;
    QString content;
    QString link;
    QString accountId;
    qint64 orderId = 0;
    QString orderNo;
    QString status;
    QString messageType;
    QString alarmId;
    QString couponId;
    QString inviteeId;

    OVRIN_MODEL(OVRINLatestClosePositionModel, OVRIN_FIELD(userId), OVRIN_FIELD(type), OVRIN_FIELD(title),
                OVRIN_FIELD(content), OVRIN_FIELD(link), OVRIN_FIELD(accountId), OVRIN_FIELD(orderId),
                OVRIN_FIELD(orderNo), OVRIN_FIELD(status), OVRIN_FIELD(messageType), OVRIN_FIELD(alarmId),
                OVRIN_FIELD(couponId), OVRIN_FIELD(inviteeId))
};
