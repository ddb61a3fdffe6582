#pragma once

namespace sandbox {

class SandboxServer;

// The message centre's non-chat messages (signed in): announcements for everybody, and per
// user system, price-alert ("QUOTATION", one per fired price alert) and bonus messages,
// kept with their read marks in the sandbox database (MessageCentreStore). A
// message: {id, title, content, link, time (ms)}; reading a page of a type marks its
// messages read. The Messages page's read-all ("/chat/clearAllUnreadCount",
// "/chat/clearDefaultCategoryUnreadCount") marks every message and announcement read.
//
//   GET /front/message/type          [{typeCode, typeDesc, icon, latestMessageContent,
//                                    unreadCount, time, switchStatus}] SYSTEM, QUOTATION, BONUS
//   GET /front/message/list          type ("" for all), pageNo, pageSize   {list, haveNext}
//   GET /front/message/unread        true while any message is unread (announcements aside);
//                                    a new user finds a few welcome messages, read
//   GET /front/message/notice/info   the newest announcement as a type row, null without one
//   GET /front/message/notice/list   pageNo, pageSize   {list, haveNext}
//   GET /front/message/notice/unread the number of unread announcements
//
// Control endpoints (below "/__sandbox/"):
//   POST message/add      userId, type, title, content, link   the stored message
//   POST message/notices  notices: [{title, content, link}]   replaces the announcements
//   GET  message/list     userId, type   the user's messages, newest first
void registerMessageApi(SandboxServer& server);

} // namespace sandbox
