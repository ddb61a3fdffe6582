#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <optional>

// The extra data of a room message: the gift of a "GIFT" message, the waiting count of a
// "MIC_COUNT" one.
struct OVRINChatMessageExtraModel : OVRINBaseModelzqv {
    QString giftType;
    qint64 micCount = 0;
    qint64 giftId = 0;
    qint64 giftCount = 0;

    OVRIN_MODEL(OVRINChatMessageExtraModel, OVRIN_FIELD(giftType), OVRIN_FIELD(micCount), OVRIN_FIELD(giftId),
                OVRIN_FIELD(giftCount))
};

// One message of a live room's chat. The room builds messages of its own ("JOIN",
// "FOLLOW", "SHARE") with only the type set.
struct OVRINChatModelzqv : OVRINBaseModelzqv {
    QString id;
    QString roomId;
    QString userId;
    QString nickname;
    QString content;
    QString messageType; // "TEXT", "JOIN", "FOLLOW", "SHARE", "GIFT", "MIC_COUNT"
    std::optional<OVRINChatMessageExtraModel> messageExtra;
    qint64 level = 0;
    bool masterFlag = false;
    double time = 0;
    QString app;

    OVRIN_MODEL(OVRINChatModelzqv, OVRIN_FIELD(id), OVRIN_FIELD(roomId), OVRIN_FIELD(userId), OVRIN_FIELD(nickname),
                OVRIN_FIELD(content), OVRIN_FIELD(messageType), OVRIN_FIELD(messageExtra), OVRIN_FIELD(level),
                OVRIN_FIELD(masterFlag), OVRIN_FIELD(time), OVRIN_FIELD(app))

    // A message of the type with nothing else set.
    static OVRINChatModelzqv ofType(const QString& type) {
        OVRINChatModelzqv message;
        message.messageType = type;
        return message;
    }
};

// The message types the live rooms build or read.
namespace chat_message_type {
inline const QString kText = QStringLiteral("TEXT");
inline const QString kJoin = QStringLiteral("JOIN");
inline const QString kFollow = QStringLiteral("FOLLOW");
inline const QString kShare = QStringLiteral("SHARE");
inline const QString kGift = QStringLiteral("GIFT");
inline const QString kMicCount = QStringLiteral("MIC_COUNT");
} // namespace chat_message_type
