#pragma once

#include "chat/core/model/OVRINChatListModelzqv.h"
#include "chat/core/model/OVRINChatMessageDataModelzqv.h"
#include "chat/core/store/OVRINChatOwnerzqv.h"
#include "chat/core/store/OVRINChatPendingMessagezqv.h"
#include "foundation/network/OVRINResponseResultzqv.h"

#include <QObject>
#include <QHash>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

// Sends the user's chat messages so that none is lost or sent twice: each gets a client id
// and waits in the message store (ChatMessageStore) until the server has confirmed it. A
// send whose answer is lost (a dropped connection, a reply cut short, a killed app) is sent
// again with the same client id at the next chance (resendWaiting: on start, sign-in and
// each connect of the chat socket), and the server keeps one message per sender and client
// id. A group send (sendToChats) goes out as one batch request the same way: one client id,
// all chats or none. A picture or voice file is uploaded first; a file that is missing fails the send and
// nothing is uploaded. A refusal by the server leaves the message refused in the outbox
// (retry() or discard()). Main thread only.
class ChatOutbox : public QObject {
    Q_OBJECT
public:
    // Sends of a message after which a failing upload counts as refused.
    static constexpr int kMaxUploadAttempts = 5;

    struct Outgoing {
        OVRINChatListModelzqv conversation;
        OVRINChatMessageDataModelzqv record; // fileType, content and the shown fields
        QVariantMap extra;                   // imageWidth/imageHeight, audioDuration, quoteMessage
        QString localFilePath;               // a picture or voice file to upload first
        qint64 uploadType = 0;
    };

    // How one attempt ended.
    enum class Outcome { Sent, Waiting, Refused };
    using Completion = std::function<void(Outcome outcome, const OVRINChatPendingMessagezqv& pending,
                                          const std::optional<OVRINChatMessageDataModelzqv>& stored)>;

    static ChatOutbox& shared();
    explicit ChatOutbox(QObject* parent = nullptr);

    // Stores the message with a new client id and sends it. None when there is no store (no
    // signed-in IM identity): nothing is sent then.
    std::optional<OVRINChatPendingMessagezqv> send(Outgoing outgoing, Completion completion = {});
    // The same for a group send: the message goes to every one of the chats (the outgoing
    // conversation is not used), sent from the category ("0": none).
    std::optional<OVRINChatPendingMessagezqv> sendToChats(Outgoing outgoing, const QList<OVRINChatListModelzqv>& chats,
                                                          const QString& chatCategoryId, Completion completion = {});
    // Sends every waiting message of the owner again, oldest first.
    void resendWaiting();
    // A refused message waits again and is sent.
    bool retry(const QString& clientMsgId, Completion completion = {});
    bool discard(const QString& clientMsgId);
    bool isSending(const QString& clientMsgId) const { return m_inFlight.contains(clientMsgId); }

    // A new client id.
    static QString newClientMsgId();

signals:
    // The server has the message; it is in the store as `stored` (a group send: `stored` is
    // the record as sent, without a server id).
    void messageSent(const OVRINChatPendingMessagezqv& pending, const OVRINChatMessageDataModelzqv& stored);
    // The server refused it, or its file is missing.
    void messageRefused(const OVRINChatPendingMessagezqv& pending, const QString& reason);

private:
    void attempt(OVRINChatPendingMessagezqv pending, Completion completion);
    void post(OVRINChatPendingMessagezqv pending, Completion completion);
    void postBatch(OVRINChatPendingMessagezqv pending, Completion completion);
    void finish(Outcome outcome, OVRINChatPendingMessagezqv pending, const Completion& completion,
                const std::optional<OVRINChatMessageDataModelzqv>& stored, const QString& reason);

    // The messages being sent, with the owner whose store they came from: an answer that
    // arrives after another owner's store was opened leaves both stores alone.
    QHash<QString, OVRINChatOwnerzqv> m_inFlight;
};
