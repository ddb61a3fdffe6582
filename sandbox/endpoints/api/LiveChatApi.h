#pragma once

#include <QJsonObject>
#include <QString>

namespace sandbox {

class SandboxServer;

// The live rooms' chat and gifts, on "/webSocket/im" with STOMP. A room message:
// {id, roomId, userId, nickname, level ("999" the room's host, "1" a VIP, "-1" anyone
// else), masterFlag, content, messageType, messageExtra, time, app}. Every message kept
// is published on "/topic/new_message_<room>"; a blocked one on
// "/topic/message_blocked_<room>". A room's topics are open only for a room that exists,
// named in full (no wildcard reaches several rooms).
//
//   GET  /live/giftList                            [{id, name, icon, amount, type, animation,
//                                                   fileUrl, displayTime, style}]
//   POST /live/gift      (signed in) roomId, giftId, giftCount (1 to 999), accountId
//                        the price times the count is booked on the account's ledger (one
//                        fund flow "LIVE_GIFT" per request), refused (code 1605) when the
//                        free margin is short; then the GIFT message {giftType, giftCount}
//   POST /im/sendMsg     (signed in) roomId, content, messageType (TEXT, JOIN, FOLLOW, SHARE)
//                        TEXT: a custom expression "[emo&N;]" (also percent-encoded, kept
//                        plain) from anyone; otherwise the room's host and, in a room whose
//                        ban status is "ENABLE", everyone may send printable ASCII, other
//                        viewers emoji only
//   GET  /im/lastList    roomId, length             the room's latest messages, blocked ones left out
//
// Control endpoints (below "/__sandbox/"):
//   POST live/chat       roomId, userId, content, (messageType, level, masterFlag, nickname)
//                        a message as that user, published like any other
//   POST live/block      messageId                  blocks a message: the notice goes out
//   POST live/micCount   roomId                     publishes the room's waiting count
//   GET  live/gifts      userId                     the user's paid gifts
void registerLiveChatApi(SandboxServer& server);

// Publishes a room message on its room's topic.
void publishLiveRoomMessage(SandboxServer& server, const QJsonObject& message);

} // namespace sandbox
