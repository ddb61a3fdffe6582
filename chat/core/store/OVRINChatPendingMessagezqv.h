#pragma once

#include "chat/core/model/OVRINChatListModelzqv.h"
#include "chat/core/model/OVRINChatMessageDataModelzqv.h"
#include "foundation/util/OVRINBaseModelzqv.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// Where a message waiting in the outbox stands.
enum class PendingSendState : qint64 {
    Waiting = 0, // sent again at the next chance until the server has it
    Refused = 1, // the server answered with a refusal: kept for the user to retry or drop
};

// A message the user sent that the server has not confirmed yet, kept in the message
// store so that it survives a lost connection and a killed app.
struct OVRINChatPendingMessagezqv : OVRINBaseModelzqv {
    QString clientMsgId;
    OVRINChatListModelzqv conversation;   // where it goes
    OVRINChatMessageDataModelzqv record;  // as the screen shows it
    QVariantMap extra;                    // the send's extra keys (sizes, quote, ...)
    QString localFilePath;                // a picture or voice file still to upload
    qint64 uploadType = 0;                // its upload type
    qint64 state = qint64(PendingSendState::Waiting);
    qint64 createdMs = 0;
    qint64 attempts = 0;
    QString lastError;
    // A group send: the chats it goes to (each by its own conversation) and the category it
    // was sent from ("0" or empty: none); `conversation` is then unused.
    QList<OVRINChatListModelzqv> batchChats;
    QString chatCategoryId;

    bool isBatch() const { return !batchChats.isEmpty(); }
    PendingSendState sendState() const { return PendingSendState(state); }

    OVRIN_MODEL(OVRINChatPendingMessagezqv, OVRIN_FIELD(clientMsgId), OVRIN_FIELD(conversation), OVRIN_FIELD(record),
                OVRIN_FIELD(extra), OVRIN_FIELD(localFilePath), OVRIN_FIELD(uploadType), OVRIN_FIELD(state),
                OVRIN_FIELD(createdMs), OVRIN_FIELD(attempts), OVRIN_FIELD(lastError), OVRIN_FIELD(batchChats),
                OVRIN_FIELD(chatCategoryId))
};
