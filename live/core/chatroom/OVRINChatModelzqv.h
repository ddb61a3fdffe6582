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

    QString description() const;
};

// One message of a live room's chat, as the room topic, the blocked-message topic and the
// history carry it. The rooms build messages of their own ("JOIN", "FOLLOW", "SHARE",
// "GIFT") with only the type, content and extra set; those go out over HTTP.
struct OVRINChatModelzqv : OVRINBaseModelzqv {
    // The level that marks the room's host.
    static constexpr qint64 kHostLevel = 999;

    QString id;
    QString roomId;
    QString userId;
    QString nickname;
    QString content;
    QString messageType; // "TEXT", "JOIN", "FOLLOW", "SHARE", "GIFT", "MIC_COUNT"
    std::optional<OVRINChatMessageExtraModel> messageExtra;
    // The sender's rank as text: "0" to "5" VIP grades, "999" the host, negative no grade.
    QString level;
    bool masterFlag = false;
    QString time;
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
    // The message of one frame body or history element; none for a body that is no JSON
    // object.
    static std::optional<OVRINChatModelzqv> fromBody(const QString& body);

    // The leading integer of the level text; 0 when there is none.
    qint64 integerLevel() const;
    // The localised host name for the host's level, else the stored name.
    QString displayNickname() const;
    bool isHost() const { return level == QLatin1String("999"); }
    bool isVip() const;
    // "ovrin_image_zego_vip" for the VIP grades, else empty.
    QString levelImageName() const;
    bool isHostOrVip() const;
    bool isMaster() const { return masterFlag && level == QLatin1String("-1"); }
    bool isVipAndMaster() const;
    QString u_giftType() const { return messageExtra ? messageExtra->giftType : QString(); }
    qint64 u_giftCount() const { return messageExtra ? messageExtra->giftCount : 0; }
    QString description() const;

    // Adds the other message's gift count to this one's (a combo of the same gift).
    void append(const OVRINChatModelzqv& other);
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
