#pragma once

#include "platform/ui/view/AttributedString.h"

#include <QString>

// How far an outgoing message has come (the numbers the cells were designed with).
enum class MessageDeliveryState : qint32 { None = 0, Sending = 1, Sent = 2, Failed = 3 };

// The cell message record: what the message cells and the row layout read of a message.
// Made by the chat message record (OVRINChatMessageDataModelzqv::message) or the message
// helper's factories; never mapped from JSON, never stored.
struct OVRINMessagezqv {
    QString senderName;
    QString from;       // the sender's IM identity, decimal
    QString to;         // the receiver's IM identity, decimal
    QString messageId;  // the send time in ms as text
    MessageDeliveryState deliveryState = MessageDeliveryState::None;
    qint64 date = 0;    // send time, whole seconds since 1970
    QString localMsgId;
    QString content;    // the text; the date text of a date row
    QString fileKey;
    QString type;       // "TEXT", "IMAGE", "AUDIO", "QUOTE", "Date", "GROUP_CREATED", ...
    QString lnk;        // file messages: JSON {s: size, x: file-type number, n: name}
    qint32 status = 0;
    platform::AttributedString extensionAttr; // the rendered group notice

    // The display time of `date`: "hh:mma, dd MMM" with the ordinal day (09:05AM, 21st Mar),
    // in the device's time zone.
    QString dateString() const;
};
