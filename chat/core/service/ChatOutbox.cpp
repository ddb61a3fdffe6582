/*
 * Carries an outgoing chat message from the message store to the server and records how each
 * attempt ended. A new message is saved as pending first; attempt() then uploads its file when one
 * is still needed, post() or postBatch() sends the request, and finish() closes the attempt.
 * m_inFlight ties these steps together: it holds a client id from attempt() to finish(), which
 * keeps a second attempt out and remembers the owner the message belongs to. Lost answers leave
 * the message waiting for resendWaiting(), while refusals stay in the store until retry() or
 * discard().
 */
#include "chat/core/service/ChatOutbox.h"

#include "chat/core/service/ChatCatchUp.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "chat/core/store/ChatMessageStore.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

namespace {

const QString kOutboxCategory = QStringLiteral("chat");

// The server never answered the request (or its answer did not arrive whole): it may or
// may not have the message, so it is sent again with the same client id.
bool answerWasLost(const OVRINResponseResultzqv& result) {
    // Code 0 counts as lost, and so does a 500 without response data. A 500 that does carry data
    // is an answer from the server, so the callers treat it as a refusal.
    if (result.responseCode == 0)
        return true; // the body was not JSON: cut off on the way
    return result.responseCode == 500 && !result.originResponseData;
}

QString outboxChatType(const OVRINChatListModelzqv& conversation) {
    return conversation.type.isEmpty() ? OVRINChatListModelzqv::kTypePrivate : conversation.type;
}

// An id of 0 becomes the text "0", which sendMessageParameters() takes to mean that there is no
// chat id yet and leaves out.
QString outboxIdText(qint64 id) { return QString::number(id); }

} // namespace

ChatOutbox& ChatOutbox::shared() {
    // Built on the first call and never deleted. The connection to ownerChanged is made in the
    // same step, so opening another owner's store resends what waits there, but only once
    // something has called shared().
    static ChatOutbox* outbox = [] {
        auto* made = new ChatOutbox();
        QObject::connect(&ChatMessageStore::shared(), &ChatMessageStore::ownerChanged, made,
                         [made] { made->resendWaiting(); });
        return made;
    }();
    return *outbox;
}

ChatOutbox::ChatOutbox(QObject* parent) : QObject(parent) {}

QString ChatOutbox::newClientMsgId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// The empty chat list and null category let a single send share the save-then-attempt path of the
// group send.
std::optional<OVRINChatPendingMessagezqv> ChatOutbox::send(Outgoing outgoing, Completion completion) {
    return sendToChats(std::move(outgoing), {}, QString(), std::move(completion));
}

std::optional<OVRINChatPendingMessagezqv> ChatOutbox::sendToChats(Outgoing outgoing, const QList<OVRINChatListModelzqv>& chats,
                                                                  const QString& chatCategoryId, Completion completion) {
    ChatMessageStore& store = ChatMessageStore::shared();
    if (!store.isOpen())
        return std::nullopt;
    // The client id is written both to the pending entry and to its record, so the record handed
    // to listeners can be matched with the entry it came from.
    OVRINChatPendingMessagezqv pending;
    pending.clientMsgId = newClientMsgId();
    pending.conversation = outgoing.conversation;
    pending.record = outgoing.record;
    pending.record.clientMsgId = pending.clientMsgId;
    // A sender set by the caller is kept; only 0 is replaced by the identity that owns the open
    // store.
    if (pending.record.imUserIdFrom == 0)
        pending.record.imUserIdFrom = store.owner().imUserId;
    if (pending.record.fileType.isEmpty())
        pending.record.setFileType(QString());
    pending.extra = outgoing.extra;
    pending.localFilePath = outgoing.localFilePath;
    pending.uploadType = outgoing.uploadType;
    pending.batchChats = chats;
    pending.chatCategoryId = chatCategoryId;
    pending.createdMs = platform::Clock::nowMs();
    // Saved before the first request goes out, so a process that ends during the send finds the
    // message again. If it cannot be saved, nothing is sent.
    if (!store.savePending(pending))
        return std::nullopt;
    // attempt() works on its own copy, and with a missing file it finishes at once. The completion
    // can therefore run before this method returns, and the returned value does not show the
    // result.
    attempt(pending, std::move(completion));
    return pending;
}

void ChatOutbox::resendWaiting() {
    ChatMessageStore& store = ChatMessageStore::shared();
    // Refused messages are skipped because they need retry(). Those in flight are skipped because
    // their answer is still to come.
    for (const OVRINChatPendingMessagezqv& pending : store.pendingMessages())
        if (pending.sendState() == PendingSendState::Waiting && !m_inFlight.contains(pending.clientMsgId))
            attempt(pending, {});
}

bool ChatOutbox::retry(const QString& clientMsgId, Completion completion) {
    ChatMessageStore& store = ChatMessageStore::shared();
    std::optional<OVRINChatPendingMessagezqv> pending = store.pending(clientMsgId);
    // The state is not checked, so a waiting message may be retried too; only an unknown id or one
    // in flight is turned down.
    if (!pending || m_inFlight.contains(clientMsgId))
        return false;
    // The client id stays the same, so the server can still recognise a message it already has.
    // Resetting the count to 0 gives the file a full set of upload attempts again.
    pending->state = qint64(PendingSendState::Waiting);
    pending->attempts = 0;
    pending->lastError.clear();
    store.savePending(*pending);
    attempt(*pending, std::move(completion));
    return true;
}

bool ChatOutbox::discard(const QString& clientMsgId) {
    // An answer still to come would reach finish(), whose savePending() could write the removed
    // message back.
    if (m_inFlight.contains(clientMsgId))
        return false;
    return ChatMessageStore::shared().removePending(clientMsgId);
}

void ChatOutbox::attempt(OVRINChatPendingMessagezqv pending, Completion completion) {
    if (m_inFlight.contains(pending.clientMsgId))
        return;
    // The owner is noted at the start and compared when answers arrive, because the open store may
    // belong to someone else by then.
    m_inFlight.insert(pending.clientMsgId, ChatMessageStore::shared().owner());
    ++pending.attempts;
    // A file address from an earlier attempt is reused, so only the message itself is posted
    // again.
    if (pending.localFilePath.isEmpty() || !pending.record.fileUrl.isEmpty()) {
        post(std::move(pending), std::move(completion));
        return;
    }
    if (!QFileInfo(pending.localFilePath).isFile()) {
        finish(Outcome::Refused, std::move(pending), completion, std::nullopt,
               QStringLiteral("the file to send is missing"));
        return;
    }
    // Copied out first, because the lambda's capture moves `pending` away within the same call.
    const QString path = pending.localFilePath;
    const quint64 type = quint64(pending.uploadType);
    OVRINImageUploadHelperzqv::doUploadDataWithPath(
        path, type, nullptr,
        [this, pending = std::move(pending), completion = std::move(completion)](const QImage&, const QString& address,
                                                                                 const QString& message) mutable {
            if (address.isEmpty()) {
                // With a limit of 5, failures on attempts 1 to 4 leave the message waiting and the
                // fifth refuses it. The outcome is worked out before the call because `pending` is
                // moved into its arguments.
                const Outcome outcome = pending.attempts >= kMaxUploadAttempts ? Outcome::Refused : Outcome::Waiting;
                finish(outcome, std::move(pending), completion, std::nullopt,
                       message.isEmpty() ? QStringLiteral("the upload failed") : message);
                return;
            }
            // The address is saved before posting, so a lost answer to the post does not cause a
            // second upload. It is not saved when another owner's store is open, since the entry
            // does not belong there.
            pending.record.fileUrl = address;
            if (ChatMessageStore::shared().owner() == m_inFlight.value(pending.clientMsgId))
                ChatMessageStore::shared().savePending(pending);
            post(std::move(pending), std::move(completion));
        });
}

void ChatOutbox::post(OVRINChatPendingMessagezqv pending, Completion completion) {
    if (pending.isBatch()) {
        postBatch(std::move(pending), std::move(completion));
        return;
    }
    // Copies: the answer's handler below takes the pending message over.
    const OVRINChatListModelzqv chat = pending.conversation;
    const OVRINChatMessageDataModelzqv record = pending.record;
    QVariantMap extra = pending.extra;
    // Inserted after the caller's extras, so the outbox's own id replaces any clientMsgId among
    // them.
    extra.insert(QStringLiteral("clientMsgId"), pending.clientMsgId);
    OVRINChatNetServicezqv::ovrin_sendMessageWithChatId(
        outboxIdText(chat.chatId), outboxChatType(chat), record.content, record.fileType, record.fileUrl,
        outboxIdText(record.imUserIdFrom), outboxIdText(chat.imUserIdTo), outboxIdText(chat.userIdTo),
        outboxIdText(chat.groupId), extra,
        [this, pending = std::move(pending), completion = std::move(completion)](const OVRINResponseResultzqv& result) mutable {
            if (result.isSuccess()) {
                const QJsonValue data = result.responseJson();
                OVRINChatMessageDataModelzqv stored{};
                if (data.isObject())
                    platform::readModel(stored, data.toObject());
                // A success without a usable message does not prove what was stored, so the
                // message waits and goes out again under the same client id.
                if (stored.id.isEmpty()) {
                    finish(Outcome::Waiting, std::move(pending), completion, std::nullopt,
                           QStringLiteral("the server's answer holds no message"));
                    return;
                }
                // Kept as the server placed it; a place that does not follow the stored ones
                // shows that others wrote meanwhile, and the conversation catches up.
                if (ChatMessageStore::shared().owner() == m_inFlight.value(pending.clientMsgId))
                    ChatCatchUp::shared().received(stored);
                finish(Outcome::Sent, std::move(pending), completion, stored, QString());
                return;
            }
            const Outcome outcome = answerWasLost(result) ? Outcome::Waiting : Outcome::Refused;
            finish(outcome, std::move(pending), completion, std::nullopt, result.responseMessage);
        });
}

void ChatOutbox::postBatch(OVRINChatPendingMessagezqv pending, Completion completion) {
    QJsonArray chatList;
    QStringList names;
    for (const OVRINChatListModelzqv& chat : pending.batchChats) {
        chatList.append(QJsonObject{{QStringLiteral("chatId"), chat.chatId},
                                    {QStringLiteral("chatType"), OVRINChatListModelzqv::kTypePrivate},
                                    {QStringLiteral("imUserIdTo"), chat.imUserIdTo},
                                    {QStringLiteral("userIdTo"), chat.userIdTo}});
        names.append(chat.name.isNull() ? QString(QLatin1String("")) : chat.name);
    }
    // Taken before the call for the same reason as in post(): the handler's capture moves
    // `pending`.
    const OVRINChatMessageDataModelzqv record = pending.record;
    QVariantMap extra = pending.extra;
    extra.insert(QStringLiteral("clientMsgId"), pending.clientMsgId);
    const auto user = OVRINUserManagerzqv::sharedManager().user();
    OVRINChatNetServicezqv::ovrin_batchSendMessageWithChatList(
        chatList, pending.chatCategoryId.isEmpty() ? QStringLiteral("0") : pending.chatCategoryId, record.content,
        record.fileType, record.fileUrl, outboxIdText(record.imUserIdFrom), user ? user->userId : QString(),
        chatList.size(), names.join(u','), extra,
        [this, pending = std::move(pending), completion = std::move(completion)](const OVRINResponseResultzqv& result) mutable {
            if (result.isSuccess()) {
                // The batch answer is not read for messages, so the record as sent stands in for
                // the stored one. It is copied first because `pending` is moved in the next call.
                const OVRINChatMessageDataModelzqv sent = pending.record;
                finish(Outcome::Sent, std::move(pending), completion, sent, QString());
                return;
            }
            const Outcome outcome = answerWasLost(result) ? Outcome::Waiting : Outcome::Refused;
            finish(outcome, std::move(pending), completion, std::nullopt, result.responseMessage);
        });
}

// Ends every attempt that was started. `stored` must hold a value when the outcome is Sent, since
// it is dereferenced for the signal.
void ChatOutbox::finish(Outcome outcome, OVRINChatPendingMessagezqv pending, const Completion& completion,
                        const std::optional<OVRINChatMessageDataModelzqv>& stored, const QString& reason) {
    // Removed before any signal or completion runs, so a handler may call retry() or discard() on
    // this message straight away.
    const OVRINChatOwnerzqv owner = m_inFlight.take(pending.clientMsgId);
    ChatMessageStore& store = ChatMessageStore::shared();
    if (!(store.owner() == owner)) {
        // Another user or identity took over meanwhile: the message stays in its owner's
        // outbox and the server keeps it once whatever happens next.
        if (completion)
            completion(Outcome::Waiting, pending, std::nullopt);
        return;
    }
    switch (outcome) {
    case Outcome::Sent:
        store.removePending(pending.clientMsgId);
        emit messageSent(pending, *stored);
        break;
    case Outcome::Waiting:
        pending.lastError = reason;
        store.savePending(pending);
        platform::Log::info(kOutboxCategory, QStringLiteral("a message waits to be sent again"));
        break;
    case Outcome::Refused:
        // The changed state takes the message out of resendWaiting(), so it is not sent again
        // until retry() sets it back.
        pending.state = qint64(PendingSendState::Refused);
        pending.lastError = reason;
        store.savePending(pending);
        emit messageRefused(pending, reason);
        break;
    }
    if (completion)
        completion(outcome, pending, stored);
}
