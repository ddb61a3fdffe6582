#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One conversation: the row of every chat list ("/chat/chatList", "/chat/getChat",
// "/chat/batchMsgRecord/againChat"), and what the chat screen's link carries.
struct OVRINChatListModelzqv : OVRINBaseModelzqv {
    qint64 chatId = 0;
    qint64 groupId = 0;      // 0 for a private conversation
    qint64 imUserIdTo = 0;   // the other party's IM identity (private conversation)
    qint64 userIdTo = 0;     // the other party's app user
    qint64 unreadCount = 0;
    double sendTime = 0;     // time of the latest message (ms)
    bool mute = false;
    QString latestMessageContent;
    QString name;
    QString profilePhoto;
    QString type;            // "PRIVATE" or "GROUP"

    // Local: the row is ticked in a multi-select list. Never read from JSON nor written to
    // it; a copy of the record keeps it.
    bool u_selectFlag = false;

    static inline const QString kTypePrivate = QStringLiteral("PRIVATE");
    static inline const QString kTypeGroup = QStringLiteral("GROUP");

    // True exactly when `type` is "GROUP" (case-sensitive).
    bool u_isGroup() const { return type == kTypeGroup; }

    OVRIN_MODEL(OVRINChatListModelzqv, OVRIN_FIELD(chatId), OVRIN_FIELD(groupId), OVRIN_FIELD(imUserIdTo),
                OVRIN_FIELD(userIdTo), OVRIN_FIELD(unreadCount), OVRIN_FIELD(sendTime), OVRIN_FIELD(mute),
                OVRIN_FIELD(latestMessageContent), OVRIN_FIELD(name), OVRIN_FIELD(profilePhoto), OVRIN_FIELD(type))
};
