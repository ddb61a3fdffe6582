#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One conversation with messages matching a search
// ("/chat/searchHistoryMessageCountByKeywords").
struct OVRINChatSearchHistoryListModelzqv : OVRINBaseModelzqv {
    qint64 chatId = 0;
    qint64 count = 0;   // matching messages
    double sendTime = 0;
    QString name;
    QString type;
    QString profilePhoto;
    QString content;    // the matching message when there is one

    OVRIN_MODEL(OVRINChatSearchHistoryListModelzqv, OVRIN_FIELD(chatId), OVRIN_FIELD(count), OVRIN_FIELD(sendTime),
                OVRIN_FIELD(name), OVRIN_FIELD(type), OVRIN_FIELD(profilePhoto), OVRIN_FIELD(content))
};
