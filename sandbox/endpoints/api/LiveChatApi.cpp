/*
 * Lets signed-in users chat and send gifts in live rooms, and lets control endpoints speak for a
 * chosen user, block messages and announce the microphone queue. A request is checked first, then
 * becomes a LiveMessage that is stored and published, in its stored form, on the room's topic of
 * the broker at "/webSocket/im". A gift puts a ledger payment before that, so the room hears of it
 * only once it is paid. The handlers share one LiveChatState. The broker has to exist when
 * registerLiveChatApi runs, because the rule on who may subscribe to what is set there.
 */
#include "sandbox/endpoints/api/LiveChatApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/endpoints/api/CommonApi.h"
#include "sandbox/endpoints/api/LiveRequests.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/desks/live/LiveGifts.h"
#include "sandbox/desks/live/LiveStore.h"
#include "sandbox/transport/stomp/StompBroker.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "sandbox/desks/trade/ExactDecimal.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/user/UserStore.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>

namespace sandbox {
namespace {

// These codes travel in the failure envelope. A gift can also answer with a code of the trading
// accounts, passed on unchanged when the account cannot be resolved or the ledger refuses the
// payment.
constexpr int kChatBadRequest = 400;
constexpr int kChatNoSuchRoom = 1601;
constexpr int kChatNoSuchGift = 1604;
constexpr int kChatBalanceShort = 1605;
constexpr int kChatNotAllowed = 1606;
constexpr int kChatLiveAccountNeeded = 1607;
// The refusal text of the gift endpoint spells this limit out as 999, so the two have to change
// together.
constexpr qint64 kChatMaxGiftCount = 999;
// Counted by QString::size(), that is in UTF-16 units: an emoji above U+FFFF takes two, so 250 of
// them fill a message.
constexpr int kChatMaxLength = 500;
// Rooms are numbered by their broadcast records.
constexpr qint64 kChatLargestRoomId = 1'000'000'000'000;
const QString kChatImPath = QStringLiteral("/webSocket/im");
// The room number follows this prefix and the next one directly. Publishing and the subscription
// rule both build on these constants, so a new topic form has to suit both.
const QString kChatMessagePrefix = QStringLiteral("/topic/new_message_");
const QString kChatBlockedPrefix = QStringLiteral("/topic/message_blocked_");

// Created once at registration and held through a shared pointer by each handler that needs it, so
// it lives as long as they do. It keeps only a reference to the server, which therefore has to
// outlive the handlers.
struct LiveChatState {
    explicit LiveChatState(SandboxServer& server) : server(server), store(server.database()), users(server.database()) {}
    SandboxServer& server;
    LiveStore store;
    UserStore users;
};

qint64 chatNowMs() { return QDateTime::currentMSecsSinceEpoch(); }


// The room of a room id text; none unless it is a whole number naming a record.
std::optional<LiveRecord> chatRoom(LiveChatState& state, const QString& roomId) {
    bool numeric = false;
    const qint64 id = roomId.toLongLong(&numeric);
    // Turning the number back into text admits one spelling per room: "7" passes, while "007" and
    // "+7" both parse as 7 but differ from "7" and are refused. The text goes on into stored
    // messages and topic names, where a second spelling would be a different room.
    if (!numeric || QString::number(id) != roomId)
        return std::nullopt;
    return state.store.record(id);
}

// "[emo&N;]" for N from 0 to 26, given plain or percent-encoded; the plain code, or empty.
QString customExpressionCode(const QString& content) {
    static const QRegularExpression code(QStringLiteral("^\\[emo&(\\d{1,2});\\]$"));
    // The text as given is tried first, then its decoded form: "%5Bemo%265%3B%5D" becomes
    // "[emo&5;]", and that decoded candidate is what the caller gets.
    for (const QString& candidate : {content, QUrl::fromPercentEncoding(content.toUtf8())}) {
        const QRegularExpressionMatch match = code.match(candidate);
        // The pattern alone admits 0 to 99. A code such as "[emo&27;]" falls through here and is
        // then judged by the caller as ordinary text.
        if (match.hasMatch() && match.captured(1).toInt() <= 26)
            return candidate;
    }
    return {};
}

// An emoji, or what joins or varies emoji.
enum class ChatEmojiPart { None, Emoji, Joiner };

ChatEmojiPart chatEmojiPart(char32_t u) {
    // Joiners have to be tested first: the skin tones U+1F3FB to U+1F3FF also lie within the emoji
    // range U+1F000 to U+1FAFF below, and would otherwise count as emoji in their own right.
    if (u == 0x200D || u == 0x20E3 || (u >= 0xFE00 && u <= 0xFE0F) || (u >= 0x1F3FB && u <= 0x1F3FF)
        || (u >= 0xE0020 && u <= 0xE007F))
        return ChatEmojiPart::Joiner;
    if ((u >= 0x1F000 && u <= 0x1FAFF) || (u >= 0x2600 && u <= 0x27BF) || (u >= 0x2300 && u <= 0x23FF)
        || (u >= 0x2B00 && u <= 0x2BFF) || u == 0x00A9 || u == 0x00AE || u == 0x203C || u == 0x2049 || u == 0x2122
        || u == 0x2139 || (u >= 0x2194 && u <= 0x21AA) || u == 0x3030 || u == 0x303D)
        return ChatEmojiPart::Emoji;
    return ChatEmojiPart::None;
}

// Letters, digits, punctuation and white space, and the emoji the input offers among them.
bool isPlainOrEmojiText(const QString& text) {
    for (const char32_t u : text.toUcs4()) {
        // Plain text means printable ASCII with newline and tab. Any other character has to be
        // known to chatEmojiPart, so "é" (U+00E9) or a carriage return fails the whole text.
        if (u == U'\n' || u == U'\t' || (u >= 0x20 && u < 0x7F))
            continue;
        if (chatEmojiPart(u) == ChatEmojiPart::None)
            return false;
    }
    return true;
}

// Emoji and what joins or varies them, and white space: what an emoji keyboard types.
bool isEmojiOnlyText(const QString& text) {
    // Set by a real emoji only, so a text of nothing but white space, joiners or variation
    // selectors is refused although no single character in it is.
    bool any = false;
    for (const char32_t u : text.toUcs4()) {
        if (QChar::isSpace(u))
            continue;
        const ChatEmojiPart part = chatEmojiPart(u);
        if (part == ChatEmojiPart::None)
            return false;
        any = any || part == ChatEmojiPart::Emoji;
    }
    return any;
}

// The sender as the room's messages show them.
LiveMessage chatSender(LiveChatState& state, const QString& roomId, const QString& userId) {
    LiveMessage message;
    message.roomId = roomId;
    message.userId = userId;
    const std::optional<UserStore::User> user = state.users.findById(userId);
    message.nickname = user ? user->nickname : QString();
    // House master is tested before VIP, so a user who is both gets "999". The level is more than
    // decoration: the sendMsg handler reads "999" as the right to type plain text. A user who is
    // neither keeps the default level of LiveMessage.
    if (state.store.isHouseMaster(userId))
        message.level = QStringLiteral("999");
    else if (user && user->vip)
        message.level = QStringLiteral("1");
    return message;
}

// Returns false only when no broker is registered at the path; true says the message was handed to
// the broker, not that anyone was subscribed.
bool publishTo(SandboxServer& server, const QString& destination, const QJsonObject& message) {
    StompBroker* broker = server.broker(kChatImPath);
    if (!broker)
        return false;
    broker->publish(destination, QJsonDocument(message).toJson(QJsonDocument::Compact),
                    {{QByteArrayLiteral("content-type"), QByteArrayLiteral("application/json")}});
    return true;
}

// Keeps the message and hands it to the room; the message as published, empty when it
// could not be kept.
QJsonObject keepAndPublish(LiveChatState& state, const LiveMessage& message) {
    // Storing comes first because the stored JSON is what gets published, so live subscribers see
    // the message as the store returned it. If storing fails, nothing is published, and the empty
    // result lets the caller answer with an error.
    const QJsonObject kept = state.store.addMessage(message, chatNowMs());
    if (!kept.isEmpty())
        publishLiveRoomMessage(state.server, kept);
    return kept;
}

void registerGiftEndpoints(HttpRouter& api, const std::shared_ptr<LiveChatState>& state) {
    api.get(QStringLiteral("/live/giftList"), [state](HttpRequest& request) {
        const QString base = requestBaseUrl(request, state->server.port());
        QJsonArray list;
        for (const LiveGift& gift : LiveGifts::catalogue())
            list.append(gift.json(base));
        return HttpResponse::envelope(list);
    });
    // Each animated gift's file, made from its picture the first time it is asked for.
    for (const LiveGift& gift : LiveGifts::catalogue()) {
        if (gift.animationPath.isEmpty())
            continue;
        const QString picture = state->server.web().root() + gift.iconPath;
        // One buffer per gift, owned by the handler's closure, so the generated file lasts from
        // the first request on and later requests skip the work.
        auto file = std::make_shared<QByteArray>();
        const bool archive = LiveGifts::servesArchive(gift);
        api.get(QUrl(gift.animationPath).path(), [picture, file, archive](HttpRequest&) {
            // An empty buffer means "not made yet". When the picture cannot be opened the buffer
            // stays empty, so the next request tries again instead of repeating the 404 for good.
            if (file->isEmpty()) {
                QFile png(picture);
                if (!png.open(QIODevice::ReadOnly))
                    return HttpResponse::error(404);
                *file = archive ? LiveGifts::animationArchive(png.readAll()) : LiveGifts::animationFile(png.readAll());
            }
            return HttpResponse::text(200, *file, "application/octet-stream");
        });
    }
    // The checks run from room to gift, count, account and funds, and each one returns before any
    // money is touched. Only the transaction further down changes the ledger.
    api.post(QStringLiteral("/live/gift"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                 const QString userId = ApiEnvelope::userId(request);
                 const QString roomId = trade_requests::param(request, "roomId").trimmed();
                 const std::optional<LiveRecord> room = chatRoom(*state, roomId);
                 if (!room)
                     return HttpResponse::failure(kChatNoSuchRoom, QStringLiteral("There is no such room"));
                 const std::optional<qint64> giftId = live_requests::number(request, "giftId");
                 // A missing or unreadable giftId gives the same answer as an unknown one, since
                 // both leave the gift empty.
                 const std::optional<LiveGift> gift = giftId ? LiveGifts::byId(*giftId) : std::nullopt;
                 if (!gift)
                     return HttpResponse::failure(kChatNoSuchGift, QStringLiteral("There is no such gift"));
                 const std::optional<qint64> count = live_requests::number(request, "giftCount");
                 if (!count || *count < 1 || *count > kChatMaxGiftCount)
                     return HttpResponse::failure(kChatBadRequest, QStringLiteral("giftCount must be 1 to 999"));
                 TradingAccounts& accounts = state->server.tradingAccounts();
                 const TradeOutcome<TradeAccount> account =
                     accounts.resolve(userId, trade_requests::param(request, "accountId"));
                 if (!account.ok())
                     return HttpResponse::failure(account.refusal().code, account.refusal().message);
                 // A gift is real money: demo funds pay for none.
                 if (account.value().isDemo())
                     return HttpResponse::failure(kChatLiveAccountNeeded,
                                                  QStringLiteral("Gifts are paid from a live account"));
                 // The amount goes from its text straight into ExactDecimal and is multiplied
                 // there, not in a double: an amount of "0.10" times 3 is exactly 0.30.
                 const ExactDecimal price = ExactDecimal::of(gift->amount.toLatin1().constData()) * ExactDecimal(*count);
                 // The ledger is the only way money moves: one booking per request, refused
                 // as a whole when the account cannot pay it. A gift may spend the cash bonus
                 // once the balance is spent; the ledger decides the split and books the
                 // bonus's part from the credit, so neither goes below zero.
                 const TradeAccount payer = accounts.byId(account.value().accountId()).value_or(account.value());
                 // This asks with the same CreditUse that the payment uses below. With a different
                 // one, the check and the ledger could disagree about what the account can pay.
                 if (accounts.spendable(payer, TradingAccounts::CreditUse::AfterBalance) < price)
                     return HttpResponse::failure(kChatBalanceShort, QStringLiteral("Your balance is not enough for this gift"));
                 // Together with ledgerRefusal this records how far the transaction got, because
                 // its own result says only whether it was kept.
                 bool booked = false;
                 std::optional<TradeRefusal> ledgerRefusal;
                 // Payment and gift order share one transaction, and the lambda's result says
                 // whether both may stand. Returning false after a refused payment, or when the
                 // order cannot be added, keeps a payment from standing without its order.
                 const bool kept = state->server.database().transaction([&] {
                     const TradeOutcome<TradingAccounts::Spending> paid =
                         accounts.spend(payer, price, TradingAccounts::CreditUse::AfterBalance, QStringLiteral("LIVE_GIFT"),
                                        QStringLiteral("Live gift %1 x%2").arg(gift->name).arg(*count));
                     if (!paid.ok()) {
                         ledgerRefusal = paid.refusal();
                         return false;
                     }
                     booked = true;
                     return state->store.addGiftOrder(LiveGiftOrder{userId, account.value().id, roomId, gift->id, *count,
                                                                    price.toString(2), chatNowMs()});
                 });
                 // The ledger's own answer: only a refusal for want of money is one.
                 if (!kept && ledgerRefusal)
                     return HttpResponse::failure(ledgerRefusal->code, ledgerRefusal->message);
                 // No refusal was recorded, so the storage failed. If booked is set, the payment
                 // had gone through inside the transaction and the order or the commit failed; if
                 // not, the payment step was not completed.
                 if (!kept)
                     return HttpResponse::failure(500, booked ? QStringLiteral("The gift could not be kept")
                                                              : QStringLiteral("The payment could not be booked"));
                 LiveMessage message = chatSender(*state, roomId, userId);
                 message.type = QStringLiteral("GIFT");
                 message.extra = QJsonObject{{QStringLiteral("giftType"), gift->type},
                                             {QStringLiteral("giftCount"), *count},
                                             {QStringLiteral("giftId"), gift->id}};
                 // The payment is already committed here, so the result is not looked at: the
                 // sender gets a success even if the chat message could not be kept. An error at
                 // this point would invite a second, paid attempt.
                 keepAndPublish(*state, message);
                 return HttpResponse::envelope(QJsonValue::Null);
             }));
}

void registerChatEndpoints(HttpRouter& api, const std::shared_ptr<LiveChatState>& state) {
    api.post(QStringLiteral("/im/sendMsg"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                 const QString roomId = trade_requests::param(request, "roomId").trimmed();
                 const QString type = trade_requests::param(request, "messageType");
                 QString content = trade_requests::param(request, "content");
                 // GIFT and MIC_COUNT are left out on purpose of the rule: a client cannot
                 // announce a gift here without paying for it through the gift endpoint.
                 static const QStringList kTypes{QStringLiteral("TEXT"), QStringLiteral("JOIN"),
                                                 QStringLiteral("FOLLOW"), QStringLiteral("SHARE")};
                 if (!kTypes.contains(type))
                     return HttpResponse::failure(kChatBadRequest, QStringLiteral("Unknown message type"));
                 const std::optional<LiveRecord> room = chatRoom(*state, roomId);
                 if (!room)
                     return HttpResponse::failure(kChatNoSuchRoom, QStringLiteral("There is no such room"));
                 const QString userId = ApiEnvelope::userId(request);
                 LiveMessage message = chatSender(*state, roomId, userId);
                 message.type = type;
                 // Only TEXT carries content. For JOIN, FOLLOW and SHARE whatever the client sent
                 // as content is dropped, and the message consists of its type and sender.
                 if (type == QLatin1String("TEXT")) {
                     if (content.trimmed().isEmpty())
                         return HttpResponse::failure(kChatBadRequest, QStringLiteral("The message is empty"));
                     if (content.size() > kChatMaxLength)
                         return HttpResponse::failure(kChatBadRequest, QStringLiteral("The message is too long"));
                     // A valid expression code skips the text rules below, so any viewer may send
                     // one; judged as text, its bracket would fail the emoji-only rule. The
                     // decoded form replaces the content, so the room receives "[emo&5;]" even if
                     // it arrived percent-encoded.
                     const QString code = customExpressionCode(content);
                     if (!code.isEmpty()) {
                         content = code;
                     } else {
                         // Who may type what: the room's host, and everyone in a room whose ban
                         // status is on, plain text; other viewers emoji only.
                         const bool textAllowed =
                             message.level == QLatin1String("999") || room->banStatus == BanStatus::Enable;
                         if (textAllowed ? !isPlainOrEmojiText(content) : !isEmojiOnlyText(content))
                             return HttpResponse::failure(kChatNotAllowed,
                                                          textAllowed ? QStringLiteral("Only letters, digits, punctuation and emoji can be sent")
                                                                      : QStringLiteral("Viewers can only send emoji here"));
                     }
                     message.content = content;
                 }
                 if (keepAndPublish(*state, message).isEmpty())
                     return HttpResponse::failure(500, QStringLiteral("The message could not be kept"));
                 return HttpResponse::envelope(QJsonValue::Null);
             }));
    // Open without a session, unlike sending. The room is not looked up through chatRoom; its id
    // goes to the store as given.
    api.get(QStringLiteral("/im/lastList"),
            {fields::size(QStringLiteral("roomId"), 1, kChatLargestRoomId), fields::size(QStringLiteral("length"), 1, 500).optional()},
            [state](HttpRequest& request) {
        // Without a length the last 100 messages are asked for. The clamp repeats the declared
        // range of 1 to 500, so the narrowing to int holds whatever value arrives.
        const std::optional<qint64> length = live_requests::number(request, "length");
        return HttpResponse::envelope(state->store.lastMessages(trade_requests::param(request, "roomId"),
                                                                int(std::clamp<qint64>(length.value_or(100), 1, 500))));
    });
}

void registerChatControl(HttpRouter& control, const std::shared_ptr<LiveChatState>& state) {
    const QString prefix = SandboxServer::kControlPrefix;
    // Speaks as the given user without that user's session. The type list, the length limit and
    // the emoji rules of sendMsg do not apply, so a test can also show a GIFT message with no
    // payment behind it.
    control.post(prefix + QStringLiteral("live/chat"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QString roomId = args.text(QStringLiteral("roomId"));
        const QString userId = args.text(QStringLiteral("userId"));
        if (!args.ok() || !chatRoom(*state, roomId) || userId.isEmpty())
            return HttpResponse::failure(kChatBadRequest, args.ok() ? QStringLiteral("roomId of a room and userId are required")
                                                                    : args.error());
        // The sender's stored nickname and level serve as defaults, which the arguments below may
        // replace. A userId unknown to the user store still works and starts with an empty
        // nickname.
        LiveMessage message = chatSender(*state, roomId, userId);
        message.type = args.text(QStringLiteral("messageType"), QStringLiteral("TEXT"));
        message.content = args.text(QStringLiteral("content"));
        message.nickname = args.text(QStringLiteral("nickname"), message.nickname);
        message.level = args.text(QStringLiteral("level"), message.level);
        message.masterFlag = args.flag(QStringLiteral("masterFlag"), false);
        if (args.has(QStringLiteral("messageExtra")))
            message.extra = args.json().value(QStringLiteral("messageExtra")).toObject();
        // Asked a second time because the reads since the first check can fail as well; nothing
        // has been stored or published up to here.
        if (!args.ok())
            return HttpResponse::failure(kChatBadRequest, args.error());
        const QJsonObject kept = keepAndPublish(*state, message);
        if (kept.isEmpty())
            return HttpResponse::failure(500, QStringLiteral("The message could not be kept"));
        return HttpResponse::envelope(kept);
    });
    control.post(prefix + QStringLiteral("live/block"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const qint64 id = args.number(QStringLiteral("messageId"), 0, 1, std::numeric_limits<qint64>::max());
        if (!args.ok())
            return HttpResponse::failure(kChatBadRequest, args.error());
        const std::optional<QJsonObject> blocked = state->store.blockMessage(id);
        if (!blocked)
            return HttpResponse::failure(kChatBadRequest, QStringLiteral("There is no such message"));
        // The room comes from the blocked message itself, as the request names only the message.
        // Subscribers hear of it on the separate blocked topic, not among the new messages.
        publishTo(state->server, kChatBlockedPrefix + blocked->value(QStringLiteral("roomId")).toString(), *blocked);
        return HttpResponse::envelope(*blocked);
    });
    control.post(prefix + QStringLiteral("live/micCount"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const qint64 roomId = args.number(QStringLiteral("roomId"), 0, 1, 1'000'000'000);
        if (!args.ok())
            return HttpResponse::failure(kChatBadRequest, args.error());
        // The room id has to be text here: publishLiveRoomMessage reads it with toString(), which
        // yields an empty string for a JSON number, and the topic would then end without a room.
        const QJsonObject message{{QStringLiteral("roomId"), QString::number(roomId)},
                                  {QStringLiteral("messageType"), QStringLiteral("MIC_COUNT")},
                                  {QStringLiteral("messageExtra"),
                                   QJsonObject{{QStringLiteral("micCount"), state->store.waitingMicCount(roomId)}}}};
        // Published directly and not through keepAndPublish, so the count reaches current
        // subscribers but is not added to the stored messages.
        publishLiveRoomMessage(state->server, message);
        return HttpResponse::envelope(message);
    });
    control.get(prefix + QStringLiteral("live/gifts"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        if (!args.ok() || userId.isEmpty())
            return HttpResponse::failure(kChatBadRequest, QStringLiteral("userId is required"));
        return HttpResponse::envelope(state->store.giftOrders(userId));
    });
}

} // namespace

// The message has to carry its roomId as a string, since the topic is derived from it: "12" goes
// to "/topic/new_message_12". Nothing is stored here, and without a broker the call does nothing.
void publishLiveRoomMessage(SandboxServer& server, const QJsonObject& message) {
    publishTo(server, kChatMessagePrefix + message.value(QStringLiteral("roomId")).toString(), message);
}

void registerLiveChatApi(SandboxServer& server) {
    auto state = std::make_shared<LiveChatState>(server);
    registerGiftEndpoints(server.api(), state);
    registerChatEndpoints(server.api(), state);
    registerChatControl(server.control(), state);
    // A room's topics: one room's, named in full by its number. No pattern that could
    // reach several rooms (the mic queues are the owned topics' business).
    if (StompBroker* broker = server.broker(kChatImPath)) {
        // The broker's present authenticator is handed back in, so only the rule on destinations
        // changes. Calling this before the authenticator is set up would pin the earlier one.
        broker->setAccessControl(broker->authenticator(), [](const QString&, const QString& destination) {
            // At most 18 digits without a leading zero, which fits a qint64.
            // "/topic/new_message_12" is allowed; "/topic/new_message_012", "/topic/new_message_*"
            // and the bare prefix are refused.
            static const QRegularExpression roomNumber(QStringLiteral("^[1-9][0-9]{0,17}$"));
            for (const QString& prefix : {kChatMessagePrefix, kChatBlockedPrefix}) {
                if (destination.startsWith(prefix))
                    return roomNumber.match(destination.mid(prefix.size())).hasMatch();
            }
            return !destination.contains(QLatin1Char('*')) || destination.startsWith(QLatin1String("/queue/mic_"));
        });
    }
}

} // namespace sandbox
