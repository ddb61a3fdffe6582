#pragma once

// What the chat tests share: the sign-in suite's local back end and session, a signed-in
// user with the IM identity the back end gave it, a second user on the back end to talk
// to (it acts through the back end's control endpoints), the user's other device, and calls
// that wait for the chat server's answers.

#include "chat/core/service/ChatOutbox.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "chat/core/socket/OVRINChatReadAckSocketzqv.h"
#include "chat/core/socket/OVRINChatSocketzqv.h"
#include "chat/core/store/ChatMessageStore.h"
#include "foundation/socket/OVRINWebSocketzqv.h"
#include "platform/core/AppState.h"
#include "user/core/session/OVRINChatImUserInfoModelzqv.h"
#include "tests/user/UserTestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>

namespace chattest {

struct ChatPeer {
    QString userId;
    qint64 imUserId = 0;
    QString token;
};

class ChatSandboxSuite : public usertest::UserSandboxSuite {
protected:
    void SetUp() override {
        UserSandboxSuite::SetUp();
        platform::AppState::shared().becomeActive();
        OVRINWebSocketzqv::setDefaultReconnectBaseDelay(20);
        sandbox().control("DELETE", "api/requests");
    }
    void TearDown() override {
        OVRINChatSocketzqv::resetSharedInstance();
        OVRINChatReadAckSocketzqv::resetSharedInstance();
        ChatMessageStore::shared().waitForBackgroundSaves();
        OVRINWebSocketzqv::setDefaultReconnectBaseDelay(OVRINWebSocketzqv::kReconnectBaseDelayMs);
        UserSandboxSuite::TearDown();
    }

    // Registers and signs in a new user and waits for its IM identity; answers its user id.
    static QString signInChatUser() {
        signInNewUser(AccountKind::Phone, newPhone());
        EXPECT_TRUE(testing_support::spinUntil([] { return session().user() && session().user()->imUserInfo; }));
        return session().user() ? session().user()->userId : QString();
    }
    static qint64 ownImUserId() { return session().imUserId().toLongLong(); }

    // Gives the signed-in user a staff IM identity (every permission, the details of other
    // people included) and makes it the current one, as the account switch does; answers
    // its IM id. A new identity is a plain member.
    static qint64 becomeStaff() {
        const QJsonObject made =
            sandbox()
                .control("POST", "chat/identity/add",
                         {{"userId", session().user()->userId},
                          {"nickname", "Desk"},
                          {"permissions", QJsonArray{"SEARCH", "PRIVATE_CHAT_USER_INFO", "MODIFY_IM_USER_INFO",
                                                     "SWITCH_IM_ACCOUNT", "CREATE_GROUP_CHAT"}}})
                .toObject();
        const qint64 staff = qint64(made.value("imUserId").toDouble());
        EXPECT_GT(staff, 0);
        const OVRINResponseResultzqv switched = await([&](auto done) {
            OVRINChatNetServicezqv::ovrin_switchImAccountWithModelClass(OVRINModelClass::of<OVRINChatImUserInfoModelzqv>(),
                                                                       QString::number(staff), done);
        });
        EXPECT_EQ(switched.responseCode, 200) << switched.responseMessage.toStdString();
        if (const auto* active = switched.responseDataAs<OVRINChatImUserInfoModelzqv>())
            if (auto user = session().user()) {
                user->imUserInfo = *active;
                session().updateUserInfo(user);
            }
        return staff;
    }

    // Another registered user, with a session of its own and its IM identity.
    static ChatPeer newPeer() {
        const QString phone = newPhone();
        ChatPeer peer;
        peer.token = registerAccount(AccountKind::Phone, phone);
        QUrlQuery query{{"type", "PHONE"}, {"dest", phone}};
        peer.userId = sandbox().control("GET", "user/find?" + query.toString(QUrl::FullyEncoded)).toObject().value("id").toString();
        peer.imUserId = identityOf(peer.userId);
        return peer;
    }
    static qint64 identityOf(const QString& userId) {
        return qint64(sandbox().control("GET", "chat/identity?userId=" + userId).toObject().value("imUserId").toDouble());
    }
    // The peer sends through the back end; answers the stored message.
    static QJsonObject peerSends(const ChatPeer& peer, const QJsonObject& message) {
        QJsonObject args = message;
        args.insert("fromUserId", peer.userId);
        return sandbox().control("POST", "chat/send", args).toObject();
    }
    // The signed-in user's other device: the back end sends as the user's current IM
    // identity, as a send from another session of the user would; answers the stored message.
    static QJsonObject otherDeviceSends(const QJsonObject& message) {
        QJsonObject args = message;
        args.insert("fromUserId", session().user()->userId);
        const QJsonObject sent = sandbox().control("POST", "chat/send", args).toObject();
        EXPECT_FALSE(sent.isEmpty()) << "the other device's message was refused";
        return sent;
    }
    static QJsonArray serverMessages(qint64 chatId) {
        return sandbox().control("GET", QStringLiteral("chat/messages?chatId=%1").arg(chatId)).toArray();
    }
    static QJsonObject conversationWith(const ChatPeer& peer) {
        OVRINChatListModelzqv conversation;
        conversation.type = OVRINChatListModelzqv::kTypePrivate;
        conversation.imUserIdTo = peer.imUserId;
        conversation.userIdTo = peer.userId.toLongLong();
        return platform::writeModel(conversation);
    }
    static OVRINChatListModelzqv privateChatWith(const ChatPeer& peer) {
        return platform::modelFromJson<OVRINChatListModelzqv>(conversationWith(peer));
    }
    // The paths of the API requests the back end saw, oldest first.
    static QStringList requestPaths() {
        QStringList paths;
        for (const QJsonValue& request : sandbox().control("GET", "api/requests").toArray())
            paths.append(request.toObject().value("path").toString());
        return paths;
    }
    // Sends through the outbox and waits for the outcome.
    static std::pair<ChatOutbox::Outcome, std::optional<OVRINChatMessageDataModelzqv>> sendAndWait(ChatOutbox& outbox,
                                                                                                  ChatOutbox::Outgoing outgoing) {
        std::optional<std::pair<ChatOutbox::Outcome, std::optional<OVRINChatMessageDataModelzqv>>> answer;
        const auto pending = outbox.send(std::move(outgoing), [&](ChatOutbox::Outcome outcome, const OVRINChatPendingMessagezqv& p,
                                                                  const std::optional<OVRINChatMessageDataModelzqv>& stored) {
            answer = {outcome, stored};
            lastSendError() = p.lastError;
        });
        EXPECT_TRUE(pending.has_value());
        EXPECT_TRUE(testing_support::spinUntil([&] { return answer.has_value(); }, 15000));
        return answer.value_or(std::pair<ChatOutbox::Outcome, std::optional<OVRINChatMessageDataModelzqv>>{
            ChatOutbox::Outcome::Refused, std::nullopt});
    }
    // Why the last send through sendAndWait did not go out ("" when it did).
    static QString& lastSendError() {
        static QString error;
        return error;
    }
    static OVRINChatMessageDataModelzqv outgoingText(const QString& text) {
        OVRINChatMessageDataModelzqv record;
        record.setFileType(TypeText);
        record.content = text;
        return record;
    }
};

} // namespace chattest
