#pragma once

namespace sandbox {

class SandboxServer;

// The chat server (see ChatStore and ChatGroups): the "/chat/" endpoints the app calls, all
// signed in, and the socket path "/webSocket/front", where each new message goes to
// "/topic/new_message_<userId>" of every member's user, the sender's too, and each read
// receipt to "/topic/message_read_ack_<userId>" of the sender's user. An IM identity a
// request names ("imUserId", "imUserIdFrom") must be the signed-in user's (else 403);
// a conversation it names must be one of that identity's. Paged answers are
// {list, haveNext}. A send carrying "clientMsgId" is stored once per sender and client id:
// a repeat answers the stored message and publishes nothing. A member's name and phone go
// only to an IM account holding "PRIVATE_CHAT_USER_INFO" (staff).
//
//   POST /chat/sendMsg          chatType, imUserIdFrom, fileType (TEXT|IMAGE|AUDIO), chatId or
//                               groupId or imUserIdTo + userIdTo, content, fileUrl, imageWidth,
//                               imageHeight, audioDuration, quoteMessage, clientMsgId; the message
//   POST /chat/sendMsg/batch    (JSON) chatList [{chatId, chatType, imUserIdTo, userIdTo}], ...,
//                               clientMsgId; every chat or none, {batchSendRecordId}
//   GET  /chat/getHistoryMessage, /chat/getHistoryMessageList, /chat/getHistoryMessageListReverse
//   PUT  /chat/updateMsg, POST /chat/deleteMsg, POST /chat/readAck, POST /chat/clearUnreadCount,
//   GET  /chat/defaultCategoryUnreadCount, POST /chat/clearAllUnreadCount,
//   POST /chat/chatCategory/clearUnRead, POST /chat/clearDefaultCategoryUnreadCount,
//   GET  /chat/chatList, /chat/getChat, DELETE /chat/delete, GET /chat/private/setInfo,
//   PUT  /chat/private/updateSetInfo, GET /chat/imUserInfoList, /chat/lastImUserInfo,
//   POST /chat/switchImAccount, PUT /chat/updateImUserInfo, GET /chat/searchUser,
//   GET  /chat/group/search, /chat/searchHistoryMessageCountByKeywords,
//   GET  /chat/searchHistoryMessageByKeywords, GET|DELETE /chat/batchMsgRecord,
//   GET  /chat/batchMsgRecord/againChat, the group endpoints under /chat/group/ and the
//   category endpoints under /chat/chatCategory/.
//
// Control endpoints (below "/__sandbox/"), to play the other side:
//   GET  chat/identity       userId             the user's current IM identity (made when missing)
//   POST chat/identity/add   userId, nickname, permissions   one more IM identity of the user
//   POST chat/send           {fromUserId or fromImUserId, chatId or toUserId or toImUserId or
//                            groupId, fileType, content, fileUrl, imageWidth, imageHeight,
//                            audioDuration, clientMsgId}   sends as that user; the message
//   POST chat/read           {userId, chatId}   that user reads the conversation (a receipt)
//   GET  chat/messages       chatId             every message of a conversation, oldest first
//   GET  chat/conversations  userId             the conversations of the user's current identity
//   GET  chat/seeds                             the seeded identities and groups
void registerChatApi(SandboxServer& server);

} // namespace sandbox
