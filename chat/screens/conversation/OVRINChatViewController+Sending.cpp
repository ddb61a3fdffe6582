// Sending from the conversation: every message is shown at once and goes out through the
// outbox, which uploads its file first and sends it again after a lost answer; a refused
// send, or one whose answer was lost, shows its row as failed, and the row's retry control
// sends it again (the outbox's own resend updates the row too). A group send goes out as one
// batch request through the outbox. A confirmed message takes the server's record, its
// place among the rows included.

#include "chat/screens/cells/OVRINICChatMessageBaseCellzqv.h"
#include "chat/screens/conversation/OVRINChatViewControllerzqv.h"
#include "chat/screens/input/OVRINChatBoxViewControllerzqv.h"
#include "chat/core/layout/OVRINMessageHelperzqv.h"
#include "chat/core/service/ChatOutbox.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "platform/core/Clock.h"
#include "platform/ui/list/TableView.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <cmath>

namespace {

// The length of a recording in whole seconds: from the WAV it was recorded as when it is
// still beside the AMR file, else from the file itself.
double chatRecordingSeconds(const QString& path) {
    const QFileInfo info(path);
    const QString wav = info.path() + u'/' + info.completeBaseName() + QStringLiteral(".wav");
    double seconds = QFileInfo::exists(wav) ? OVRINMessageHelperzqv::ovrin_getVoiceTimeLengthWithPath(wav) : 0;
    if (seconds <= 0)
        seconds = OVRINMessageHelperzqv::ovrin_getVoiceTimeLengthWithPath(path);
    return std::floor(seconds);
}

} // namespace

void OVRINChatViewControllerzqv::ovrin_chatBoxViewController_sendTextMessage(OVRINChatBoxViewControllerzqv&,
                                                                            const QString& text) {
    sendTextMessageWithContent(text);
}

void OVRINChatViewControllerzqv::ovrin_chatBoxViewController_editThenResendTextMessage(OVRINChatBoxViewControllerzqv&,
                                                                                      const QString& text) {
    ovrin_editMessageRequest(text);
}

void OVRINChatViewControllerzqv::ovrin_chatBoxViewController_quoteThenSendTextMessage(OVRINChatBoxViewControllerzqv&,
                                                                                     const QString& text) {
    ovrin_quoteMessageRequest(text);
}

void OVRINChatViewControllerzqv::ovrin_chatBoxViewController_sendImageMessage(OVRINChatBoxViewControllerzqv&,
                                                                             const QImage& image, const QString& imagePath) {
    sendImageMessage(image, imagePath);
}

void OVRINChatViewControllerzqv::ovrin_chatBoxViewController_sendVoiceMessage(OVRINChatBoxViewControllerzqv&,
                                                                             const QString& path) {
    ovrin_sendAuidoMessage(path);
}

void OVRINChatViewControllerzqv::sendTextMessageWithContent(const QString& text) {
    if (text.isEmpty())
        return;
    OVRINChatMessageDataModelzqv message;
    message.setFileType(TypeText);
    message.content = text;
    ovrin_sendMessage(message, {});
}

void OVRINChatViewControllerzqv::sendImageMessage(const QImage& image, const QString& path) {
    if (image.isNull() || path.isEmpty())
        return;
    OVRINChatMessageDataModelzqv message;
    message.setFileType(TypePic);
    // The size in points: a picture redrawn at the screen's scale has more pixels. Kept to
    // hundredths of a point: a third of a pixel's points has endless decimals, which the
    // server refuses.
    const QSizeF points = image.deviceIndependentSize();
    message.imageWidth = std::round(points.width() * 100) / 100;
    message.imageHeight = std::round(points.height() * 100) / 100;
    ovrin_sendMessage(message, {{QStringLiteral("imageWidth"), message.imageWidth}, {QStringLiteral("imageHeight"), message.imageHeight}},
                      path, OVRINImageUploadTypeChatMessageImage);
}

void OVRINChatViewControllerzqv::ovrin_sendAuidoMessage(const QString& path) {
    if (path.isEmpty())
        return;
    OVRINChatMessageDataModelzqv message;
    message.setFileType(TypeVoice);
    message.audioDuration = chatRecordingSeconds(path);
    ovrin_sendMessage(message, {{QStringLiteral("audioDuration"), qint64(message.audioDuration)}}, path,
                      OVRINImageUploadTypeChatMessageAudio);
}

void OVRINChatViewControllerzqv::ovrin_sendMessage(OVRINChatMessageDataModelzqv message, const QVariantMap& extra,
                                                   const QString& localFilePath, qint64 uploadType) {
    const auto user = OVRINUserManagerzqv::sharedManager().user();
    const bool groupSend = m_isGroupSend;
    message.chatId = groupSend ? 0 : m_chat.chatId;
    message.imUserIdTo = groupSend ? 0 : m_chat.imUserIdTo;
    message.userIdTo = groupSend ? 0 : m_chat.userIdTo;
    message.groupId = groupSend ? 0 : m_chat.groupId;
    if (user && user->imUserInfo) {
        message.imUserIdFrom = user->imUserInfo->imUserId;
        message.imUserFromProfilePhoto = user->imUserInfo->profilePhoto;
        message.imUserFromNickname = user->imUserInfo->nickname;
    }
    message.sendTime = double(platform::Clock::nowMs());

    // A group send goes to every chat of the list in one batch request, all or none; the
    // outbox keeps it under its client id like any other message.
    ChatOutbox::Outgoing outgoing{groupSend ? OVRINChatListModelzqv{} : m_chat, message, extra, localFilePath, uploadType};
    const std::optional<OVRINChatPendingMessagezqv> pending =
        groupSend ? ChatOutbox::shared().sendToChats(outgoing, m_groupSendChatList, QString::number(m_chatCategoryId), sendCompletion())
                  : ChatOutbox::shared().send(outgoing, sendCompletion());
    if (!pending)
        return;
    OVRINChatMessageDataModelzqv shown = pending->record;
    if (!localFilePath.isEmpty() && shown.fileUrl.isEmpty())
        shown.fileUrl = localFilePath;
    if (!m_states.contains(shown.clientMsgId))
        m_states.insert(shown.clientMsgId, MessageDeliveryState::Sending);
    showNewMessage(shown);
    ovrin_readAckRequest();
}

void OVRINChatViewControllerzqv::showNewMessage(const OVRINChatMessageDataModelzqv& message) {
    if (message.chatId != m_chat.chatId && !(m_isGroupSend && message.chatId == 0))
        return;
    appendRows({message}, true);
}

ChatOutbox::Completion OVRINChatViewControllerzqv::sendCompletion() {
    QPointer<OVRINChatViewControllerzqv> self(this);
    return [self](ChatOutbox::Outcome outcome, const OVRINChatPendingMessagezqv& sent,
                  const std::optional<OVRINChatMessageDataModelzqv>& stored) {
        if (!self)
            return;
        self->sendFinished(sent.clientMsgId, int(outcome), stored);
        // The back end sends a group send to all or none; its refusal names the chats that
        // could not receive the message.
        if (sent.isBatch() && outcome == ChatOutbox::Outcome::Refused && !sent.lastError.isEmpty() && self->isViewLoaded())
            showHUDMessage(self->view(), sent.lastError);
    };
}

void OVRINChatViewControllerzqv::followOutbox() {
    // The outbox sends waiting messages again on its own (a reconnect, a sign-in): the rows
    // of this visit follow it.
    ChatOutbox& outbox = ChatOutbox::shared();
    connect(&outbox, &ChatOutbox::messageSent, this,
            [this](const OVRINChatPendingMessagezqv& pending, const OVRINChatMessageDataModelzqv& stored) {
                if (m_states.contains(pending.clientMsgId))
                    sendFinished(pending.clientMsgId, int(ChatOutbox::Outcome::Sent), stored);
            });
    connect(&outbox, &ChatOutbox::messageRefused, this, [this](const OVRINChatPendingMessagezqv& pending, const QString&) {
        if (m_states.contains(pending.clientMsgId))
            sendFinished(pending.clientMsgId, int(ChatOutbox::Outcome::Refused), std::nullopt);
    });
}

void OVRINChatViewControllerzqv::sendFinished(const QString& clientMsgId, int outcome,
                                              const std::optional<OVRINChatMessageDataModelzqv>& stored) {
    const auto result = ChatOutbox::Outcome(outcome);
    // A send whose answer was lost waits in the outbox, which sends it again at the next
    // chance; the row shows it failed with its retry until then, never a lasting spinner.
    // Once sent, a late answer of an earlier attempt changes nothing.
    if (m_states.value(clientMsgId) == MessageDeliveryState::Sent && result != ChatOutbox::Outcome::Sent)
        return;
    const MessageDeliveryState state =
        result == ChatOutbox::Outcome::Sent ? MessageDeliveryState::Sent : MessageDeliveryState::Failed;
    m_states.insert(clientMsgId, state);
    const int row = rowIndexOfClient(clientMsgId);
    if (row < 0 || !stored || stored->id.isEmpty()) {
        reloadRowOf(clientMsgId);
        return;
    }
    // The row takes the server's record: its id, its place and the time the server gave it.
    const bool chatBegun = m_chat.chatId == 0 && stored->chatId != 0;
    if (chatBegun)
        m_chat.chatId = stored->chatId;
    OVRINChatMessageDataModelzqv& shown = m_rows[row];
    shown.id = stored->id;
    m_rowIds.insert(stored->id);
    shown.chatId = stored->chatId;
    shown.seq = stored->seq;
    shown.imUserFromNickname = stored->imUserFromNickname;
    bool relaid = false;
    if (!stored->fileUrl.isEmpty() && shown.fileUrl != stored->fileUrl) {
        shown.fileUrl = stored->fileUrl;
        relaid = true;
    }
    if (stored->sendTime > 0 && shown.sendTime != stored->sendTime) {
        shown.sendTime = stored->sendTime;
        relaid = true;
    }
    if (relaid)
        shown.resetMessageFrame();
    // Stored by the server before messages this visit shows above it (its first answer
    // was lost): the rows go in the server's order.
    if (inServerOrder())
        reloadRowOf(clientMsgId);
    else
        setRows(chat_rows::merged(m_rows, {}), ovrin_shouldScrollToBottom());
    if (chatBegun && !m_isGroupSend)
        ovrin_handleHistoryCache();
}

bool OVRINChatViewControllerzqv::inServerOrder() const {
    const OVRINChatMessageDataModelzqv* previous = nullptr;
    bool waiting = false;
    for (const OVRINChatMessageDataModelzqv& row : m_rows) {
        if (chat_rows::isDateRow(row))
            continue;
        if (row.id.isEmpty()) {
            waiting = true;
            continue;
        }
        if (waiting || (previous && chat_rows::comesBefore(row, *previous)))
            return false;
        previous = &row;
    }
    return true;
}

void OVRINChatViewControllerzqv::reloadRowOf(const QString& clientMsgId) {
    const int row = rowIndexOfClient(clientMsgId);
    if (row >= 0 && m_tableView)
        m_tableView->reloadRows({platform::IndexPath{0, row}}, false);
}

void OVRINChatViewControllerzqv::reSendMessage(OVRINICChatMessageBaseCellzqv& cell) {
    const OVRINChatMessageDataModelzqv& message = cell.dataModel();
    const QString clientMsgId = message.clientMsgId;
    // One retry per failure: a row already sending again does nothing.
    if (clientMsgId.isEmpty() || m_states.value(clientMsgId) != MessageDeliveryState::Failed)
        return;
    // The outbox may be sending it again already (a reconnect): the row waits for that.
    const bool started = ChatOutbox::shared().retry(clientMsgId, sendCompletion());
    if (!started && !ChatOutbox::shared().isSending(clientMsgId))
        return;
    m_states.insert(clientMsgId, MessageDeliveryState::Sending);
    reloadRowOf(clientMsgId);
}

void OVRINChatViewControllerzqv::ovrin_getBannedStatus() {
    if (m_isGroupSend || !m_chat.u_isGroup())
        return;
    QPointer<OVRINChatViewControllerzqv> self(this);
    OVRINChatNetServicezqv::ovrin_getBannedStatusWithGroupId(
        QString::number(m_chat.groupId), OVRINUserManagerzqv::sharedManager().imUserId(),
        [self](const OVRINResponseResultzqv& result) {
            if (self && result.isSuccess() && result.responseJson().toBool())
                self->m_chatBoxVC->setBanned(true);
        });
}
