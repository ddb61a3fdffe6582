/*
 * Binds chat routes to ChatStore, which holds conversations and identities, and ChatGroups, which
 * handles groups, categories and batch sends. registerChatApi builds one ChatApiState, and the
 * handlers share it through a shared pointer. On app routes a signed-in user is first turned into
 * an IM identity by asIdentity, with inConversation adding a membership test, or the handler works
 * from the user id itself; control routes name their user in the arguments. Calls that yield a
 * ChatOutcome end in ChatApiState::answer, which publishes the deliveries before it builds the
 * reply. Sends first pass the file address through messageFile, so that the message carries the
 * name of the upload it shows.
 */
#include "sandbox/endpoints/api/ChatApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/desks/chat/ChatGroups.h"
#include "sandbox/desks/chat/ChatMedia.h"
#include "sandbox/desks/chat/ChatStore.h"
#include "sandbox/desks/content/UploadStore.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/transport/stomp/StompBroker.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "sandbox/desks/user/UserStore.h"

#include <QJsonDocument>
#include <limits>
#include <memory>

namespace sandbox {
namespace {

// The key publish looks the broker up by. If the server has no broker under exactly this path,
// chat requests still succeed but nothing is pushed.
const QString kChatSocketPath = QStringLiteral("/webSocket/front");
// The latest send time a history page is asked from: milliseconds, in the year 2286.
constexpr qint64 kChatLatestTimeMs = 9'999'999'999'999;

// What the handlers work on. The members depend on one another in declaration order: store is
// given the address of users, and groups is built on store. C++ initialises members in that order
// whatever the constructor lists, so users must stay above store, and store above groups.
struct ChatApiState {
    // Inside the initialiser list "server" means the parameter, not the member of the same name.
    // That is why server.database() can be called here although the reference member is declared
    // last and not yet bound.
    explicit ChatApiState(SandboxServer& server)
        : users(server.database()), store(server.database(), &users), groups(store), server(server) {}
    UserStore users;
    ChatStore store;
    ChatGroups groups;
    // A reference, not an owner: the server has to outlive the handlers that hold this state.
    SandboxServer& server;

    // Sends each delivery to its own destination, the topic prefix joined directly to the user id:
    // prefix "/x/" and user "7" give "/x/7". Nothing is inserted between the two, so a separator
    // has to be part of the prefix.
    void publish(const QList<ChatDelivery>& deliveries) {
        StompBroker* broker = server.broker(kChatSocketPath);
        // Having no broker is not an error: the change is already stored by now, and the HTTP
        // reply must still go out.
        if (!broker)
            return;
        for (const ChatDelivery& delivery : deliveries)
            broker->publish(delivery.topicPrefix + delivery.userId,
                            QJsonDocument(delivery.body).toJson(QJsonDocument::Compact),
                            {{QByteArrayLiteral("content-type"), QByteArrayLiteral("application/json")}});
    }
    // Turns a store or group result into the HTTP reply. A failed outcome returns before publish,
    // so its deliveries, if it had any, reach nobody; a successful one is pushed first and then
    // answered with its data.
    HttpResponse answer(const ChatOutcome& outcome) {
        if (!outcome.ok())
            return HttpResponse::failure(outcome.code, outcome.message);
        publish(outcome.deliveries);
        return HttpResponse::envelope(outcome.data);
    }
};

using ChatState = std::shared_ptr<ChatApiState>;

// A missing parameter gives an invalid QVariant, whose text is empty, so absent and empty look
// alike here. Handlers that must tell them apart ask request.params.contains first.
QString chatParam(const HttpRequest& request, const char* name) { return request.params.value(QLatin1String(name)).toString(); }

// Reads a number that may arrive as query text or as a JSON number: "12" and 12 both give 12. The
// fallback stands for an absent parameter; a text that is no number, such as "abc", converts to 0
// instead.
qint64 chatNumber(const HttpRequest& request, const char* name, qint64 fallback = 0) {
    bool ok = false;
    const qint64 value = request.params.value(QLatin1String(name)).toString().toLongLong(&ok);
    if (ok)
        return value;
    // A value held as a double can print as text that is no plain integer, such as 2.5, so the
    // stored value itself is converted as a second try. The isValid test is what sends an absent
    // parameter to the fallback.
    const QVariant raw = request.params.value(QLatin1String(name));
    return raw.canConvert<qint64>() && raw.isValid() ? raw.toLongLong() : fallback;
}

// Accepts a real boolean, or the texts "true" (in any case) and "1". Everything else is false, an
// absent parameter included, so an optional flag needs a contains test before this call.
bool chatFlag(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

// Reads ids joined by commas, keeping their order and any repeats: "5,,7" is split into "5" and
// "7". A part idNumber yields nothing for is left out rather than failing the whole list, and an
// empty text gives an empty list.
QList<qint64> chatIdList(const QString& joined) {
    QList<qint64> ids;
    for (const QString& part : joined.split(u',', Qt::SkipEmptyParts))
        if (const std::optional<qint64> id = idNumber(part))
            ids.append(*id);
    return ids;
}

// The shape of the paged replies. Callers fetch the list in a statement of its own, because the
// store sets haveNext through a pointer during that call; with both in one argument list, the flag
// could be read before it was written.
QJsonObject chatPage(const QJsonArray& list, bool haveNext) {
    return QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("haveNext"), haveNext}};
}

// Carries the same code as chatNotMember, so a client can tell the two refusals apart by their
// message alone.
HttpResponse chatForbidden() { return HttpResponse::failure(ChatStore::kForbidden, QStringLiteral("That IM account is not yours")); }
HttpResponse chatNotMember() {
    return HttpResponse::failure(ChatStore::kForbidden, QStringLiteral("You are not in this conversation"));
}

// The identity a request acts as: the one named under `key` (it must be the user's), or
// the user's current one when the request names none.
using ChatIdentityHandler = std::function<HttpResponse(HttpRequest& request, qint64 imUserId)>;
// Wraps a handler so that it runs with an identity already checked. The handler should use the
// imUserId it is passed and not read the parameter again, since the request may have named none.
// `key` is kept as a bare pointer for as long as the route exists, so it has to be a string
// literal.
HttpHandler asIdentity(const ChatState& state, const char* key, ChatIdentityHandler handler) {
    return ApiEnvelope::signedIn([state, key, handler = std::move(handler)](HttpRequest& request) {
        const QString userId = ApiEnvelope::userId(request);
        const QString named = chatParam(request, key);
        // An empty parameter counts as naming none. A text that is no number becomes 0 and still
        // has to pass the owns test below, as does the current identity.
        const qint64 imUserId = named.isEmpty() ? state->store.currentIdentity(userId).imUserId : named.toLongLong();
        if (!state->store.owns(userId, imUserId))
            return chatForbidden();
        return handler(request, imUserId);
    });
}

// The same for a conversation the identity must be in.
using ChatMemberHandler = std::function<HttpResponse(HttpRequest& request, qint64 imUserId, qint64 chatId)>;
// Builds on asIdentity, so ownership of the identity is settled before membership is looked up
// with it. A request without chatId asks about conversation 0, and isMember decides that like any
// other number.
HttpHandler inConversation(const ChatState& state, const char* key, ChatMemberHandler handler) {
    return asIdentity(state, key, [state, handler = std::move(handler)](HttpRequest& request, qint64 imUserId) {
        const qint64 chatId = chatNumber(request, "chatId");
        if (!state->store.isMember(chatId, imUserId))
            return chatNotMember();
        return handler(request, imUserId, chatId);
    });
}

// Copies the message fields out of the JSON without judging them: a missing key leaves 0 or an
// empty text. The caller still has to set imUserIdFrom to an identity it has settled, and
// attachFile has to fill in uploadName.
ChatStore::Outgoing outgoingOf(const QJsonObject& args) {
    ChatStore::Outgoing out;
    // Going through QVariant lets a client send an id as 42 or as "42"; QJsonValue's own number
    // readers would turn the second into a default.
    const auto number = [&args](const char* key) { return args.value(QLatin1String(key)).toVariant().toLongLong(); };
    const auto real = [&args](const char* key) { return args.value(QLatin1String(key)).toVariant().toDouble(); };
    const auto text = [&args](const char* key) { return args.value(QLatin1String(key)).toVariant().toString(); };
    out.imUserIdFrom = number("imUserIdFrom");
    out.chatType = text("chatType");
    out.chatId = number("chatId");
    out.imUserIdTo = number("imUserIdTo");
    out.userIdTo = text("userIdTo");
    out.groupId = number("groupId");
    out.fileType = text("fileType");
    out.content = text("content");
    out.fileUrl = text("fileUrl");
    out.quoteMessage = text("quoteMessage");
    // The data of a video, file or card message: an object, or its JSON text.
    const QJsonValue extension = args.value(QStringLiteral("extension"));
    // An object is written out as compact text, so {"a": 1} is kept as {"a":1}, while a string is
    // taken as it stands without being parsed. Any other kind, such as an array or a number, gives
    // an empty text.
    out.extension = extension.isObject() ? QString::fromUtf8(QJsonDocument(extension.toObject()).toJson(QJsonDocument::Compact))
                                         : extension.toString();
    out.imageWidth = real("imageWidth");
    out.imageHeight = real("imageHeight");
    out.audioDuration = real("audioDuration");
    // Keeps at most 64 characters, the same cut the batch route makes. Two longer ids that agree
    // in their first 64 characters become the same id.
    out.clientMsgId = text("clientMsgId").left(64);
    return out;
}

// The upload a message's file address names, checked for its sender, whatever the
// message's kind: a file of this server's (looked up by its name, whatever the address's
// host) goes only by its address here, and only from its owner or from one a conversation
// showed it to (sending it on); an address that names none of this server's files goes as
// it stands and shows nobody anything. The upload's name, or why the message is refused.
struct MessageFile {
    // Empty in two cases: the address names no upload of this server, or the message is refused.
    // Look at refusal first to know which.
    QString uploadName;
    // Empty when the message may go ahead.
    QString refusal;
};
// Finds the upload by the name in the address, then tests the address, then the sender's right to
// the file. The order matters: the later tests need the upload record, and an address without one
// leaves early with both fields empty, which lets the message pass with no upload attached.
MessageFile messageFile(ChatApiState& state, const HttpRequest& request, const QString& senderUserId,
                        const QString& address) {
    // An address that holds no file name, such as that of a plain text message, skips the lookup.
    const QString named = UploadStore::fileNameIn(address);
    const std::optional<UploadStore::Upload> upload = named.isEmpty() ? std::nullopt : state.server.uploads().find(named);
    if (!upload)
        return {};
    // The name alone does not settle it: fileNameIn reads it out of the address text, while
    // uploadNameAt judges the address against this request. An address that merely ends in the
    // name of a known upload fails here when the two disagree.
    if (state.server.uploadNameAt(request, address) != upload->name)
        return {{}, QStringLiteral("fileUrl: must be the address this server gave the file")};
    // Either ground is enough, and the conversations are searched just for a sender who is not the
    // owner.
    if (upload->userId != senderUserId && !state.store.seesUpload(senderUserId, upload->name))
        return {{}, QStringLiteral("fileUrl: must be a file you uploaded or were shown in a conversation")};
    return {upload->name, {}};
}

// A message as sent by the identity of the user, with the upload it carries checked; the
// refusal when it carries one the user may not send.
std::optional<HttpResponse> attachFile(ChatApiState& state, const HttpRequest& request, const QString& senderUserId,
                                       ChatStore::Outgoing& outgoing) {
    // Reads outgoing.fileUrl and writes outgoing.uploadName, so it belongs after outgoingOf and
    // before the store's send.
    const MessageFile file = messageFile(state, request, senderUserId, outgoing.fileUrl);
    if (!file.refusal.isEmpty())
        return HttpResponse::failure(ChatStore::kBadRequest, file.refusal);
    outgoing.uploadName = file.uploadName;
    // No value means the message may be sent. A value is the reply the handler must return at
    // once.
    return std::nullopt;
}

// What a message sent holds: an image message a picture the sender uploaded, or one a
// conversation of theirs showed them (sent on), and its size.
RequestFields chatMessageFields(const ChatState& state) {
    // The condition the address and size rules below hang on: they apply when fileType is IMAGE.
    const QStringList image{QStringLiteral("IMAGE")};
    // Decides whether a picture that is not the sender's own may be sent on: the address is
    // resolved to an upload name, and the store is asked whether the user was shown it. The state
    // is captured by value because the rules live on in the router after this function returns.
    const auto shown = [state](const HttpRequest& request, const QString& address) {
        return state->store.seesUpload(ApiEnvelope::userId(request), state->server.uploadNameAt(request, address));
    };
    // A TEXT message is therefore not asked for an address or a size. An address on any other kind
    // is not covered by these rules, but messageFile still checks it in the handler.
    return {fields::choice(QStringLiteral("fileType"), {QStringLiteral("TEXT"), QStringLiteral("IMAGE"), QStringLiteral("AUDIO"),
                                                        QStringLiteral("VIDEO"), QStringLiteral("FILE"), QStringLiteral("SHARE")}),
            fields::upload(QStringLiteral("fileUrl")).when(QStringLiteral("fileType"), image).orShownBy(shown),
            fields::measure(QStringLiteral("imageWidth"), 100'000).when(QStringLiteral("fileType"), image),
            fields::measure(QStringLiteral("imageHeight"), 100'000).when(QStringLiteral("fileType"), image)};
}

// Routes that send, page through, edit and delete messages. History goes through inConversation,
// so a reader has to be a member; edit and delete hand the acting identity to the store with the
// message id, and the store's outcome is the answer.
void registerChatMessages(HttpRouter& api, const ChatState& state) {
    // A message to one conversation says which kind it is (a batch names its chats).
    RequestFields toOne = chatMessageFields(state);
    // Changes this copy of the rules alone; the batch route below builds its own set, without
    // chatType.
    toOne.prepend(fields::choice(QStringLiteral("chatType"), {QStringLiteral("PRIVATE"), QStringLiteral("GROUP")}));
    api.post(QStringLiteral("/chat/sendMsg"), toOne, asIdentity(state, "imUserIdFrom", [state](HttpRequest& request, qint64 imUserId) {
                 ChatStore::Outgoing outgoing = outgoingOf(QJsonObject::fromVariantMap(request.params));
                 // outgoingOf leaves 0 here when the request names no sender, while asIdentity has
                 // by then chosen the current identity. Without this line such a message would
                 // have no sender.
                 outgoing.imUserIdFrom = imUserId;
                 if (auto refused = attachFile(*state, request, ApiEnvelope::userId(request), outgoing))
                     return *refused;
                 return state->answer(state->store.send(outgoing));
             }));
    api.post(QStringLiteral("/chat/sendMsg/batch"), chatMessageFields(state), asIdentity(state, "imUserIdFrom", [state](HttpRequest& request, qint64 imUserId) {
                 const QJsonObject args = QJsonObject::fromVariantMap(request.params);
                 // One file serves the whole batch, so it is checked once, before any target is
                 // read. A refusal therefore means that nobody has received the message.
                 const MessageFile file = messageFile(*state, request, ApiEnvelope::userId(request),
                                                      args.value(QStringLiteral("fileUrl")).toString());
                 if (!file.refusal.isEmpty())
                     return HttpResponse::failure(ChatStore::kBadRequest, file.refusal);
                 QList<ChatGroups::BatchTarget> targets;
                 // A missing chatList gives no targets, and an entry that is not an object gives
                 // one of zeros and empty text. Nothing is filtered here; batchSend receives the
                 // entries as they came, in order.
                 for (const QJsonValue& item : args.value(QStringLiteral("chatList")).toArray()) {
                     const QJsonObject chat = item.toObject();
                     targets.append({chat.value(QStringLiteral("chatId")).toVariant().toLongLong(),
                                     chat.value(QStringLiteral("imUserIdTo")).toVariant().toLongLong(),
                                     chat.value(QStringLiteral("userIdTo")).toVariant().toString()});
                 }
                 return state->answer(state->groups.batchSend(
                     imUserId, targets, args.value(QStringLiteral("chatCategoryId")).toVariant().toString(),
                     args.value(QStringLiteral("fileType")).toString(), args.value(QStringLiteral("content")).toString(),
                     args.value(QStringLiteral("fileUrl")).toString(), args.value(QStringLiteral("receiveNames")).toString(),
                     args, args.value(QStringLiteral("clientMsgId")).toVariant().toString().left(64), file.uploadName));
             }));
    api.get(QStringLiteral("/chat/getHistoryMessage"), inConversation(state, "imUserId", [state](HttpRequest& request, qint64, qint64 chatId) {
                bool haveNext = false;
                // Without parameters this is page 1 with 20 messages.
                const QJsonArray list = state->store.messagePage(chatId, int(chatNumber(request, "pageNo", 1)),
                                                                 int(chatNumber(request, "pageSize", 20)), &haveNext);
                return HttpResponse::envelope(chatPage(list, haveNext));
            }));
    // A page of history: how many messages, and before (or after) which send time; newer
    // ones may be asked for after a place in the conversation instead ("afterSeq").
    const RequestFields historyFields{fields::size(QStringLiteral("count"), 1, 10'000).optional(),
                                      fields::size(QStringLiteral("startSendTime"), 0, kChatLatestTimeMs).optional(),
                                      fields::size(QStringLiteral("afterSeq"), 0, std::numeric_limits<qint64>::max()).optional()};
    api.get(QStringLiteral("/chat/getHistoryMessageList"), historyFields, inConversation(state, "imUserId", [state](HttpRequest& request, qint64, qint64 chatId) {
                // Brings count into 1 to 10000: 0 becomes 1, 50000 becomes 10000, and an absent
                // count is 20. The clamp is done in 64 bits before the cast, so that a large
                // number cannot wrap into some other int.
                const int count = int(qBound(qint64(1), chatNumber(request, "count", 20), qint64(10000)));
                // Left without a value when no time is given, so that the store can tell "no
                // limit" from a limit at time 0.
                std::optional<qint64> bound;
                if (request.params.contains(QStringLiteral("startSendTime")))
                    bound = chatNumber(request, "startSendTime");
                return HttpResponse::envelope(state->store.messagesBefore(chatId, bound, count));
            }));
    api.get(QStringLiteral("/chat/getHistoryMessageListReverse"), historyFields, inConversation(state, "imUserId", [state](HttpRequest& request, qint64, qint64 chatId) {
                const int count = int(qBound(qint64(1), chatNumber(request, "count", 20), qint64(10000)));
                // A place in the conversation takes precedence: when both parameters are sent,
                // startSendTime is ignored. With neither, the messages after time 0 are asked for.
                if (request.params.contains(QStringLiteral("afterSeq")))
                    return HttpResponse::envelope(state->store.messagesAfterSeq(chatId, chatNumber(request, "afterSeq"), count));
                return HttpResponse::envelope(state->store.messagesAfter(chatId, chatNumber(request, "startSendTime", 0), count));
            }));
    api.put(QStringLiteral("/chat/updateMsg"), asIdentity(state, "imUserId", [state](HttpRequest& request, qint64 imUserId) {
                return state->answer(state->store.updateMessage(imUserId, chatNumber(request, "id"), chatParam(request, "content")));
            }));
    // Unlike the edit above, this passes the conversation's id along with the message's; either
    // one missing reaches the store as 0.
    api.post(QStringLiteral("/chat/deleteMsg"), asIdentity(state, "imUserId", [state](HttpRequest& request, qint64 imUserId) {
                 return state->answer(state->store.deleteMessage(imUserId, chatNumber(request, "id"), chatNumber(request, "chatId")));
             }));
}

// Routes about what has been read. An acknowledgement yields an outcome, so it can push deliveries
// to other users, whereas the clearing routes change the store and answer null without publishing.
void registerChatReading(HttpRouter& api, const ChatState& state) {
    // The reader is the user's identity in the conversation (the one it sends as).
    api.post(QStringLiteral("/chat/readAck"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                 const QString userId = ApiEnvelope::userId(request);
                 const qint64 chatId = chatNumber(request, "chatId");
                 // The request names no identity, so it is found from the conversation's side: the
                 // first member that belongs to the user acknowledges. With members 11, 12 and 15,
                 // of which the user owns 12 and 15, the reader is 12.
                 for (qint64 member : state->store.members(chatId))
                     if (state->store.owns(userId, member))
                         return state->answer(state->store.readAck(chatId, member));
                 return chatNotMember();
             }));
    api.post(QStringLiteral("/chat/clearUnreadCount"), inConversation(state, "imUserId", [state](HttpRequest&, qint64 imUserId, qint64 chatId) {
                 state->store.clearUnread(chatId, imUserId);
                 return HttpResponse::envelope(QJsonValue::Null);
             }));
    // Answers with the same total that the identity routes put beside each identity.
    api.get(QStringLiteral("/chat/defaultCategoryUnreadCount"), asIdentity(state, "imUserId", [state](HttpRequest&, qint64 imUserId) {
                return HttpResponse::envelope(state->store.unreadTotal(imUserId));
            }));
    // Everything read: the chats, and the message centre's rows the page clears with them.
    const auto clearAll = [state](HttpRequest& request, qint64 imUserId) {
        // The two calls differ in reach: the chats are cleared for the acting IM identity, the
        // message centre for the signed-in user as a whole.
        state->store.clearAllUnread(imUserId);
        state->server.readAllMessages(ApiEnvelope::userId(request));
        return HttpResponse::envelope(QJsonValue::Null);
    };
    // Both addresses run the same lambda, so a change to clearAll changes both.
    api.post(QStringLiteral("/chat/clearAllUnreadCount"), asIdentity(state, "imUserId", clearAll));
    api.post(QStringLiteral("/chat/clearDefaultCategoryUnreadCount"), asIdentity(state, "imUserId", clearAll));
    api.post(QStringLiteral("/chat/chatCategory/clearUnRead"), asIdentity(state, "imUserId", [state](HttpRequest& request, qint64 imUserId) {
                 // A missing id becomes 0 and has to pass the ownership test like any other.
                 const qint64 categoryId = chatNumber(request, "chatCategoryId");
                 if (!state->groups.ownsCategory(imUserId, categoryId))
                     return HttpResponse::failure(ChatStore::kForbidden, QStringLiteral("That category is not yours"));
                 // The second argument limits the clearing to one category; clearAll leaves it
                 // out.
                 state->store.clearAllUnread(imUserId, categoryId);
                 return HttpResponse::envelope(QJsonValue::Null);
             }));
}

// Routes for the conversation list and for the settings of a private chat. Reading the settings
// uses findPrivateChat, which may find nothing, whereas opening or changing a chat uses
// privateChat, which hands back a chat to work on.
void registerChatConversations(HttpRouter& api, const ChatState& state) {
    api.get(QStringLiteral("/chat/chatList"), asIdentity(state, "imUserId", [state](HttpRequest& request, qint64 imUserId) {
                const QString category = chatParam(request, "chatCategoryId");
                // Both an absent category and "0" ask for the whole list. Category "7" is first
                // checked to be the identity's own and then narrows the list.
                if (!category.isEmpty() && category != QLatin1String("0")) {
                    if (!state->groups.ownsCategory(imUserId, category.toLongLong()))
                        return HttpResponse::failure(ChatStore::kForbidden, QStringLiteral("That category is not yours"));
                    return HttpResponse::envelope(state->store.conversations(imUserId, category.toLongLong()));
                }
                return HttpResponse::envelope(state->store.conversations(imUserId));
            }));
    api.get(QStringLiteral("/chat/getChat"), asIdentity(state, "imUserIdFrom", [state](HttpRequest& request, qint64 imUserId) {
                // The other side is checked first because privateChat returns a chat and not an
                // optional, so it could not report that this user does not exist.
                const std::optional<ChatIdentity> to = state->store.identity(chatNumber(request, "imUserIdTo"));
                if (!to)
                    return HttpResponse::failure(ChatStore::kUnknown, QStringLiteral("There is no such user"));
                return HttpResponse::envelope(state->store.conversationJson(state->store.privateChat(imUserId, to->imUserId), imUserId));
            }));
    api.del(QStringLiteral("/chat/delete"), {fields::numberIdList(QStringLiteral("chatIds"))}, asIdentity(state, "imUserId", [state](HttpRequest& request, qint64 imUserId) {
                // Each conversation is hidden for the acting identity. The reply is null however
                // many ids were sent.
                for (qint64 chatId : chatIdList(chatParam(request, "chatIds")))
                    state->store.hideConversation(chatId, imUserId);
                return HttpResponse::envelope(QJsonValue::Null);
            }));
    api.get(QStringLiteral("/chat/private/setInfo"), asIdentity(state, "imUserIdFrom", [state](HttpRequest& request, qint64 imUserId) {
                const std::optional<ChatIdentity> other = state->store.identity(chatNumber(request, "imUserIdTo"));
                if (!other)
                    return HttpResponse::failure(ChatStore::kUnknown, QStringLiteral("There is no such user"));
                // The user id is kept as text but sent as a number: "900" goes out as 900.
                QJsonObject info{{QStringLiteral("userId"), other->userId.toLongLong()},
                                 {QStringLiteral("nickname"), other->nickname},
                                 {QStringLiteral("profilePhoto"), other->profilePhoto}};
                // The other person's name and phone go only to an IM account that may see them.
                if (state->store.identity(imUserId)->permissions.contains(QStringLiteral("PRIVATE_CHAT_USER_INFO"))) {
                    // The name repeats the nickname. The phone is looked up by user id, not by IM
                    // id, and just inside this branch, so an identity without the permission gets
                    // neither key.
                    info.insert(QStringLiteral("name"), other->nickname);
                    info.insert(QStringLiteral("mobile"), state->store.mobileOf(other->userId));
                }
                // These defaults are what the page sees when the two have no conversation yet.
                ChatStore::MemberSettings settings;
                QJsonArray categories;
                // Looks for an existing chat and does not ask for one to be made, so that viewing
                // someone's settings page has no need of a conversation.
                if (const auto shared = state->store.findPrivateChat(imUserId, other->imUserId)) {
                    settings = state->store.memberSettings(shared->chatId, imUserId);
                    categories = state->groups.categoriesOfChat(imUserId, shared->chatId);
                }
                info.insert(QStringLiteral("remark"), settings.remark);
                info.insert(QStringLiteral("mute"), settings.mute);
                info.insert(QStringLiteral("stickyTop"), settings.stickyTop);
                info.insert(QStringLiteral("chatCategoryDTOList"), categories);
                return HttpResponse::envelope(info);
            }));
    api.put(QStringLiteral("/chat/private/updateSetInfo"), asIdentity(state, "imUserIdFrom", [state](HttpRequest& request, qint64 imUserId) {
                const std::optional<ChatIdentity> other = state->store.identity(chatNumber(request, "imUserIdTo"));
                if (!other)
                    return HttpResponse::failure(ChatStore::kUnknown, QStringLiteral("There is no such user"));
                // The settings belong to a member of a conversation, so a chat id is needed before
                // anything can be saved; hence privateChat here and not findPrivateChat.
                const ChatStore::Chat chat = state->store.privateChat(imUserId, other->imUserId);
                // Starts from the stored settings and overwrites just what was sent. A request
                // with mute alone keeps the remark and stickyTop; starting from an empty record
                // would reset them.
                ChatStore::MemberSettings settings = state->store.memberSettings(chat.chatId, imUserId);
                // Tests for presence, not for text, so that an empty remark can clear the old one.
                // The remark is cut to 40 characters.
                if (request.params.contains(QStringLiteral("remark")))
                    settings.remark = chatParam(request, "remark").left(40);
                if (request.params.contains(QStringLiteral("mute")))
                    settings.mute = chatFlag(request.params.value(QStringLiteral("mute")));
                if (request.params.contains(QStringLiteral("stickyTop")))
                    settings.stickyTop = chatFlag(request.params.value(QStringLiteral("stickyTop")));
                state->store.setMemberSettings(chat.chatId, imUserId, settings);
                return HttpResponse::envelope(QJsonValue::Null);
            }));
}

// These routes are about the user's set of identities, so they use signedIn directly. Where a
// request carries imUserId, it names the identity to switch to or edit, not the one acting.
void registerChatIdentities(HttpRouter& api, const ChatState& state) {
    api.get(QStringLiteral("/chat/lastImUserInfo"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                const ChatIdentity current = state->store.currentIdentity(ApiEnvelope::userId(request));
                return HttpResponse::envelope(ChatStore::identityJson(current, state->store.unreadTotal(current.imUserId)));
            }));
    api.get(QStringLiteral("/chat/imUserInfoList"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                const QString userId = ApiEnvelope::userId(request);
                // The result is dropped; what counts is that the call comes before the listing.
                // The control route that adds an identity makes the same call first.
                state->store.currentIdentity(userId);
                QJsonArray list;
                // The unread total is worked out for each identity separately, so this costs one
                // more store call per identity.
                for (const ChatIdentity& identity : state->store.identitiesOf(userId))
                    list.append(ChatStore::identityJson(identity, state->store.unreadTotal(identity.imUserId)));
                return HttpResponse::envelope(list);
            }));
    api.post(QStringLiteral("/chat/switchImAccount"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                 // The store gets the user and the wanted identity together, and its outcome,
                 // refusal included, is the reply.
                 return state->answer(state->store.switchIdentity(ApiEnvelope::userId(request), chatNumber(request, "imUserId")));
             }));
    api.put(QStringLiteral("/chat/updateImUserInfo"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                // The whole parameter map is passed on, imUserId among the rest, so updateIdentity
                // picks out the fields it changes.
                return state->answer(state->store.updateIdentity(ApiEnvelope::userId(request), chatNumber(request, "imUserId"),
                                                                 QJsonObject::fromVariantMap(request.params)));
            }));
}

// Search routes and the records of batch sends. The paged ones share the defaults of page 1 and 20
// entries, and let the store or ChatGroups report through haveNext whether more follow.
void registerChatSearch(HttpRouter& api, const ChatState& state) {
    api.get(QStringLiteral("/chat/searchUser"), asIdentity(state, "imUserId", [state](HttpRequest& request, qint64 imUserId) {
                // The permission belongs to the IM identity, not to the user, so one person's two
                // identities can get different answers. The lookup is dereferenced directly
                // because asIdentity has already passed imUserId through owns.
                if (!state->store.identity(imUserId)->permissions.contains(QStringLiteral("SEARCH")))
                    return HttpResponse::failure(ChatStore::kForbidden, QStringLiteral("This IM account may not search"));
                bool haveNext = false;
                const QJsonArray list = state->store.searchUsers(imUserId, chatParam(request, "keywords"),
                                                                 int(chatNumber(request, "pageNo", 1)),
                                                                 int(chatNumber(request, "pageSize", 20)), &haveNext);
                return HttpResponse::envelope(chatPage(list, haveNext));
            }));
    api.get(QStringLiteral("/chat/group/search"), asIdentity(state, "imUserId", [state](HttpRequest& request, qint64 imUserId) {
                bool haveNext = false;
                const QJsonArray list = state->groups.searchGroups(imUserId, chatParam(request, "keywords"),
                                                                   int(chatNumber(request, "pageNo", 1)),
                                                                   int(chatNumber(request, "pageSize", 20)), &haveNext);
                return HttpResponse::envelope(chatPage(list, haveNext));
            }));
    // This takes no chatId, so the identity alone bounds the search. The route after it looks
    // inside one conversation and therefore requires membership.
    api.get(QStringLiteral("/chat/searchHistoryMessageCountByKeywords"), asIdentity(state, "imUserId", [state](HttpRequest& request, qint64 imUserId) {
                return HttpResponse::envelope(state->store.searchHistoryCounts(imUserId, chatParam(request, "keywords")));
            }));
    api.get(QStringLiteral("/chat/searchHistoryMessageByKeywords"), inConversation(state, "imUserId", [state](HttpRequest& request, qint64 imUserId, qint64 chatId) {
                bool haveNext = false;
                const QJsonArray list = state->store.searchHistory(imUserId, chatId, chatParam(request, "keywords"),
                                                                   int(chatNumber(request, "pageNo", 1)),
                                                                   int(chatNumber(request, "pageSize", 20)), &haveNext);
                return HttpResponse::envelope(chatPage(list, haveNext));
            }));
    api.get(QStringLiteral("/chat/batchMsgRecord"), asIdentity(state, "imUserId", [state](HttpRequest& request, qint64 imUserId) {
                bool haveNext = false;
                // The category is handed over as text, so an absent one arrives as an empty string
                // and not as 0.
                const QJsonArray list = state->groups.batchRecords(imUserId, chatParam(request, "chatCategoryId"),
                                                                   int(chatNumber(request, "pageNo", 1)),
                                                                   int(chatNumber(request, "pageSize", 20)), &haveNext);
                return HttpResponse::envelope(chatPage(list, haveNext));
            }));
    api.del(QStringLiteral("/chat/batchMsgRecord"), asIdentity(state, "imUserId", [state](HttpRequest& request, qint64 imUserId) {
                // The record's id travels with the acting identity, so ChatGroups has what it
                // needs to decide whose record it is; its outcome is the reply.
                return state->answer(state->groups.deleteBatchRecord(imUserId, chatNumber(request, "batchSendRecordId")));
            }));
    api.get(QStringLiteral("/chat/batchMsgRecord/againChat"), asIdentity(state, "imUserId", [state](HttpRequest& request, qint64 imUserId) {
                return state->answer(state->groups.batchChats(imUserId, chatNumber(request, "batchSendRecordId")));
            }));
}

// Reads the members from a list of objects: [{"imUserId": 5}, {"imUserId": "6"}] gives 5 and 6.
// Order and repeats are kept, an entry without the key gives 0, and a missing list gives no ids.
QList<qint64> chatGroupUsers(const HttpRequest& request) {
    QList<qint64> ids;
    const QJsonArray list = QJsonObject::fromVariantMap(request.params).value(QStringLiteral("groupUserList")).toArray();
    for (const QJsonValue& item : list)
        ids.append(item.toObject().value(QStringLiteral("imUserId")).toVariant().toLongLong());
    return ids;
}

// Routes for groups. In most of them the acting identity is the one asIdentity settled; where
// imUserId has to name another member, the caller's own identity is found through inGroup.
void registerChatGroupEndpoints(HttpRouter& api, const ChatState& state) {
    // A plain pointer into the shared state. It stays valid because the handlers that hold it also
    // hold the state, directly or through asIdentity.
    ChatGroups* groups = &state->groups;
    api.post(QStringLiteral("/chat/group/create"), asIdentity(state, "imUserId", [state, groups](HttpRequest& request, qint64 imUserId) {
                 return state->answer(groups->create(imUserId, chatParam(request, "name"), chatParam(request, "groupProfilePhoto"),
                                                     chatGroupUsers(request)));
             }));
    api.post(QStringLiteral("/chat/group/addMember"), asIdentity(state, "imUserId", [state, groups](HttpRequest& request, qint64 imUserId) {
                 return state->answer(groups->addMembers(imUserId, chatNumber(request, "groupId"), chatGroupUsers(request)));
             }));
    api.del(QStringLiteral("/chat/group/delete"), asIdentity(state, "imUserId", [state, groups](HttpRequest& request, qint64 imUserId) {
                return state->answer(groups->remove(imUserId, chatNumber(request, "groupId")));
            }));
    // The one who removes is named under imUserIdFrom, since imUserIds lists the members to be
    // removed.
    api.del(QStringLiteral("/chat/group/deleteMember"), asIdentity(state, "imUserIdFrom", [state, groups](HttpRequest& request, qint64 imUserId) {
                return state->answer(groups->removeMembers(imUserId, chatNumber(request, "groupId"), chatIdList(chatParam(request, "imUserIds"))));
            }));
    // Here the acting identity is itself the one who leaves, so no other member is named.
    api.del(QStringLiteral("/chat/group/exit"), asIdentity(state, "imUserId", [state, groups](HttpRequest& request, qint64 imUserId) {
                return state->answer(groups->exit(imUserId, chatNumber(request, "groupId")));
            }));
    // Two identities are involved: imUserIdFrom asks and has to be the caller's, imUserIdTo is the
    // member being looked at.
    api.get(QStringLiteral("/chat/group/memberInfo"), asIdentity(state, "imUserIdFrom", [state, groups](HttpRequest& request, qint64 imUserId) {
                return state->answer(groups->memberInfo(imUserId, chatNumber(request, "groupId"), chatNumber(request, "imUserIdTo")));
            }));
    api.get(QStringLiteral("/chat/group/memberList"), asIdentity(state, "imUserId", [state, groups](HttpRequest& request, qint64 imUserId) {
                // Three states are needed: absent means no filter, while "true" and "false" each
                // ask for one side. chatFlag alone would turn an absent parameter into false.
                std::optional<bool> banned;
                if (request.params.contains(QStringLiteral("banned")))
                    banned = chatFlag(request.params.value(QStringLiteral("banned")));
                // Likewise left without a value when not sent, so that it differs from a time of
                // 0.
                std::optional<qint64> silentSince;
                if (request.params.contains(QStringLiteral("noSpeakDeadLineTimestamp")))
                    silentSince = chatNumber(request, "noSpeakDeadLineTimestamp");
                return state->answer(groups->memberList(imUserId, chatNumber(request, "groupId"), int(chatNumber(request, "pageNo", 1)),
                                                        int(chatNumber(request, "pageSize", 20)), banned, silentSince));
            }));
    api.get(QStringLiteral("/chat/group/canAddUserList"), asIdentity(state, "imUserId", [state, groups](HttpRequest& request, qint64 imUserId) {
                return state->answer(groups->canAddList(imUserId, chatNumber(request, "groupId"), int(chatNumber(request, "pageNo", 1)),
                                                        int(chatNumber(request, "pageSize", 20))));
            }));
    api.get(QStringLiteral("/chat/group/setInfo"), asIdentity(state, "imUserId", [state, groups](HttpRequest& request, qint64 imUserId) {
                return state->answer(groups->setInfo(imUserId, chatNumber(request, "groupId")));
            }));
    api.put(QStringLiteral("/chat/group/updateSetInfo"), asIdentity(state, "imUserId", [state, groups](HttpRequest& request, qint64 imUserId) {
                // The row is named by the member's record id and not by the group. The three flags
                // are passed together, and an absent one reads as false, so a request has to carry
                // all three to keep those that are on; the private chat's update keeps what is not
                // sent.
                return state->answer(groups->updateSetInfo(imUserId, chatNumber(request, "groupMemberRecordId"),
                                                           chatFlag(request.params.value(QStringLiteral("mute"))),
                                                           chatFlag(request.params.value(QStringLiteral("onlyReceiveAdmin"))),
                                                           chatFlag(request.params.value(QStringLiteral("stickyTop")))));
            }));
    api.put(QStringLiteral("/chat/group/info/update"), asIdentity(state, "imUserId", [state, groups](HttpRequest& request, qint64 imUserId) {
                return state->answer(groups->updateInfo(imUserId, chatNumber(request, "groupId"), QJsonObject::fromVariantMap(request.params)));
            }));
    // The acting identity is the user's one in the group; "imUserId" names the member.
    const auto inGroup = [state, groups](HttpRequest& request) -> std::optional<qint64> {
        // Tries the user's identities in the store's order and takes the first that is in the
        // group: with identities 21 and 34, and 34 alone a member, the result is 34. asIdentity
        // would not do here, as it would demand that the member named by imUserId belong to the
        // caller.
        const QString userId = ApiEnvelope::userId(request);
        const qint64 groupId = chatNumber(request, "groupId");
        for (const ChatIdentity& identity : state->store.identitiesOf(userId))
            if (groups->member(groupId, identity.imUserId))
                return identity.imUserId;
        return std::nullopt;
    };
    api.put(QStringLiteral("/chat/group/updateBannedStatus"), ApiEnvelope::signedIn([state, groups, inGroup](HttpRequest& request) {
                const std::optional<qint64> self = inGroup(request);
                if (!self)
                    return chatNotMember();
                // The order is actor, group, target. All three ids are plain 64-bit numbers, so
                // the compiler would not notice two of them swapped.
                return state->answer(groups->setBanned(*self, chatNumber(request, "groupId"), chatNumber(request, "imUserId"),
                                                       chatFlag(request.params.value(QStringLiteral("banned")))));
            }));
    api.get(QStringLiteral("/chat/group/getBannedStatus"), asIdentity(state, "imUserId", [state, groups](HttpRequest& request, qint64 imUserId) {
                // Takes the group first and the identity second, the reverse of the neighbouring
                // calls. Here imUserId is the caller's own identity, unlike in the update above.
                return state->answer(groups->bannedStatus(chatNumber(request, "groupId"), imUserId));
            }));
    api.put(QStringLiteral("/chat/group/updateGroupMemberRole"), ApiEnvelope::signedIn([state, groups, inGroup](HttpRequest& request) {
                const std::optional<qint64> self = inGroup(request);
                if (!self)
                    return chatNotMember();
                // The members are given by their record ids in the group, not by IM ids. A missing
                // roleLevel is passed on as 0.
                return state->answer(groups->setRoles(*self, chatNumber(request, "groupId"),
                                                      chatIdList(chatParam(request, "groupMemberRecordIds")),
                                                      chatNumber(request, "roleLevel")));
            }));
}

// Routes for the categories an identity sorts its conversations into. The two reads put their list
// straight into an envelope; the changes return an outcome and so can publish.
void registerChatCategories(HttpRouter& api, const ChatState& state) {
    // Some handlers below capture this pointer alone. That is enough because asIdentity keeps its
    // own copy of the state beside the handler.
    ChatGroups* groups = &state->groups;
    api.get(QStringLiteral("/chat/chatCategory/list"), asIdentity(state, "imUserId", [groups](HttpRequest&, qint64 imUserId) {
                return HttpResponse::envelope(groups->categories(imUserId));
            }));
    api.get(QStringLiteral("/chat/chatCategory/info"), asIdentity(state, "imUserId", [groups](HttpRequest& request, qint64 imUserId) {
                return HttpResponse::envelope(groups->categories(imUserId, chatIdList(chatParam(request, "chatIds"))));
            }));
    api.post(QStringLiteral("/chat/chatCategory/add"), asIdentity(state, "imUserId", [state, groups](HttpRequest& request, qint64 imUserId) {
                 // A request without chatIds passes an empty list of chats along with the name.
                 return state->answer(groups->addCategory(imUserId, chatParam(request, "name"), chatIdList(chatParam(request, "chatIds"))));
             }));
    api.put(QStringLiteral("/chat/chatCategory/update"), asIdentity(state, "imUserId", [state, groups](HttpRequest& request, qint64 imUserId) {
                return state->answer(groups->renameCategory(imUserId, chatNumber(request, "chatCategoryId"), chatParam(request, "name")));
            }));
    api.del(QStringLiteral("/chat/chatCategory/delete"), asIdentity(state, "imUserId", [state, groups](HttpRequest& request, qint64 imUserId) {
                return state->answer(groups->deleteCategory(imUserId, chatNumber(request, "chatCategoryId")));
            }));
    api.put(QStringLiteral("/chat/chatCategory/updateSort"), {fields::numberIdList(QStringLiteral("chatCategoryIdList"))}, asIdentity(state, "imUserId", [state, groups](HttpRequest& request, qint64 imUserId) {
                // The position in the list is the order wanted: "9,4,7" must arrive as 9, 4, 7.
                // This relies on chatIdList neither sorting nor dropping repeats.
                return state->answer(groups->sortCategories(imUserId, chatIdList(chatParam(request, "chatCategoryIdList"))));
            }));
    api.post(QStringLiteral("/chat/chatCategory/addChat"),
             {fields::numberIdList(QStringLiteral("chatCategoryIds")), fields::numberIdList(QStringLiteral("chatIds"))}, asIdentity(state, "imUserId", [state, groups](HttpRequest& request, qint64 imUserId) {
                 // Both sides are lists, so one request can put several conversations into several
                 // categories. The other chat routes of this group name a single category.
                 return state->answer(groups->addChats(imUserId, chatIdList(chatParam(request, "chatCategoryIds")),
                                                       chatIdList(chatParam(request, "chatIds"))));
             }));
    api.put(QStringLiteral("/chat/chatCategory/updateChat"), asIdentity(state, "imUserId", [state, groups](HttpRequest& request, qint64 imUserId) {
                // Hands over the full list for the category, and an empty chatIds arrives as an
                // empty list. The removal below names the chats to take out instead.
                return state->answer(groups->setChats(imUserId, chatNumber(request, "chatCategoryId"), chatIdList(chatParam(request, "chatIds"))));
            }));
    api.del(QStringLiteral("/chat/chatCategory/removeChat"), asIdentity(state, "imUserId", [state, groups](HttpRequest& request, qint64 imUserId) {
                return state->answer(groups->removeChats(imUserId, chatNumber(request, "chatCategoryId"), chatIdList(chatParam(request, "chatIds"))));
            }));
}

// ---- control -----------------------------------------------------------------------------

void registerChatControl(HttpRouter& control, const ChatState& state) {
    // The routes under this prefix are not wrapped in signedIn: the user each one acts for comes
    // from the arguments, so they can play any user's part.
    const QString prefix = SandboxServer::kControlPrefix;
    control.get(prefix + QStringLiteral("chat/identity"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        // A missing user is reported through args, so that the single ok test below covers it
        // together with whatever ControlArgs itself objected to.
        if (userId.isEmpty())
            args.reject(QStringLiteral("userId is required"));
        if (!args.ok())
            return HttpResponse::failure(ChatStore::kBadRequest, args.error());
        const ChatIdentity identity = state->store.currentIdentity(userId);
        return HttpResponse::envelope(ChatStore::identityJson(identity, state->store.unreadTotal(identity.imUserId)));
    });
    // Gives the user one more IM identity: {userId, nickname, permissions (codes)}.
    control.post(prefix + QStringLiteral("chat/identity/add"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        const QString nickname = args.text(QStringLiteral("nickname"));
        if (userId.isEmpty() || nickname.isEmpty())
            args.reject(QStringLiteral("userId and nickname are required"));
        // Read before ok is asked, so that a problem with this argument is reported by the same
        // test and no identity is added.
        const QStringList permissions = args.texts(QStringLiteral("permissions"));
        if (!args.ok())
            return HttpResponse::failure(ChatStore::kBadRequest, args.error());
        // As in the identity list, made for its place in the order: the user's current identity is
        // dealt with before one more is added.
        state->store.currentIdentity(userId);
        const ChatIdentity made = state->store.addIdentity(userId, nickname, permissions);
        // The unread total is given as 0 without asking the store, the identity having just been
        // made.
        return HttpResponse::envelope(ChatStore::identityJson(made, 0));
    });
    control.post(prefix + QStringLiteral("chat/send"), [state](HttpRequest& request) {
        ControlArgs args(request);
        // Fills the message from the body in the app's own field names; the lines below then
        // replace the sender, and the receiver where one is named in the control route's terms.
        ChatStore::Outgoing outgoing = outgoingOf(args.json());
        const QString fromUser = args.text(QStringLiteral("fromUserId"));
        // An IM id wins over a user id, and a user id stands for that user's current identity.
        // This replaces whatever imUserIdFrom the body held, so a request with neither argument
        // ends at 0 and is refused below.
        outgoing.imUserIdFrom = args.has(QStringLiteral("fromImUserId"))
                                    ? args.number(QStringLiteral("fromImUserId"), 0, 1, std::numeric_limits<qint64>::max())
                                    : (fromUser.isEmpty() ? 0 : state->store.currentIdentity(fromUser).imUserId);
        // The app's route has field rules that ask for a kind; this one has none, so a message
        // without a kind is taken as text.
        if (outgoing.fileType.isEmpty())
            outgoing.fileType = QStringLiteral("TEXT");
        const QString toUser = args.text(QStringLiteral("toUserId"));
        // A named receiver makes the message private whatever chatType the body gave. The IM id is
        // preferred over the user id here too, and userIdTo is cleared so that the receiver is not
        // named twice.
        if (args.has(QStringLiteral("toImUserId")) || !toUser.isEmpty()) {
            outgoing.imUserIdTo = args.has(QStringLiteral("toImUserId"))
                                      ? args.number(QStringLiteral("toImUserId"), 0, 1, std::numeric_limits<qint64>::max())
                                      : state->store.currentIdentity(toUser).imUserId;
            outgoing.chatType = QStringLiteral("PRIVATE");
            outgoing.userIdTo.clear();
        } else if (outgoing.chatType.isEmpty()) {
            // With neither a receiver nor a type, the type is worked out: that of the conversation
            // if chatId names one, otherwise GROUP when a groupId is given, otherwise PRIVATE. For
            // example, an unknown chatId with groupId 5 gives GROUP.
            const std::optional<ChatStore::Chat> chat = state->store.chat(outgoing.chatId);
            outgoing.chatType = chat ? chat->type : (outgoing.groupId ? QStringLiteral("GROUP") : QStringLiteral("PRIVATE"));
        }
        // Asked after the reads above because the number calls among them can fail as well.
        if (!args.ok())
            return HttpResponse::failure(ChatStore::kBadRequest, args.error());
        if (outgoing.imUserIdFrom == 0)
            return HttpResponse::failure(ChatStore::kBadRequest, QStringLiteral("fromUserId or fromImUserId is required"));
        // The other user is held to the app's rule: a file is sent by the one who may.
        const std::optional<ChatIdentity> sender = state->store.identity(outgoing.imUserIdFrom);
        // The file rules work with user ids, while the message names its sender by IM id, hence
        // the lookup of the identity just before.
        if (auto refused = attachFile(*state, request, sender ? sender->userId : QString(), outgoing))
            return *refused;
        return state->answer(state->store.send(outgoing));
    });
    control.post(prefix + QStringLiteral("chat/read"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        const qint64 chatId = args.number(QStringLiteral("chatId"), 0, 1, std::numeric_limits<qint64>::max());
        if (!args.ok())
            return HttpResponse::failure(ChatStore::kBadRequest, args.error());
        // The same search as in /chat/readAck, with the user taken from the arguments: the first
        // member that belongs to them acknowledges, and the outcome is published as if they had
        // read it in the app.
        for (qint64 member : state->store.members(chatId))
            if (state->store.owns(userId, member))
                return state->answer(state->store.readAck(chatId, member));
        return chatNotMember();
    });
    control.get(prefix + QStringLiteral("chat/messages"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const qint64 chatId = args.number(QStringLiteral("chatId"), 0, 1, std::numeric_limits<qint64>::max());
        if (!args.ok())
            return HttpResponse::failure(ChatStore::kBadRequest, args.error());
        // Returns the messages for a chatId with no reader involved, so neither membership nor
        // paging plays a part.
        return HttpResponse::envelope(state->store.allMessages(chatId));
    });
    control.get(prefix + QStringLiteral("chat/conversations"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        // Both causes share one message, so a fault found by ControlArgs is also reported as a
        // missing userId.
        if (!args.ok() || userId.isEmpty())
            return HttpResponse::failure(ChatStore::kBadRequest, QStringLiteral("userId is required"));
        return HttpResponse::envelope(state->store.conversations(state->store.currentIdentity(userId).imUserId));
    });
    control.get(prefix + QStringLiteral("chat/seeds"), [state](HttpRequest&) {
        QJsonArray people;
        // Builds the user ids 9000001 to 9000004 by putting i in place of %1. Users without
        // identities add nothing to the list.
        for (int i = 1; i <= 4; ++i)
            for (const ChatIdentity& identity : state->store.identitiesOf(QStringLiteral("900000%1").arg(i)))
                people.append(ChatStore::identityJson(identity));
        // The groups are taken from the support user's conversation list by keeping the rows of
        // type GROUP, so a group missing from that list is not reported.
        QJsonArray groups;
        for (const QJsonValue& row : state->store.conversations(state->store.currentIdentity(ChatStore::kSupportUserId).imUserId))
            if (row.toObject().value(QStringLiteral("type")).toString() == QLatin1String("GROUP"))
                groups.append(row);
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("identities"), people}, {QStringLiteral("groups"), groups}});
    });
}

} // namespace

// The one entry point. The local pointer ends with this call, but the registered handlers hold
// copies, so the state lives as long as they do and they all see the same store.
void registerChatApi(SandboxServer& server) {
    auto state = std::make_shared<ChatApiState>(server);
    registerChatMessages(server.api(), state);
    registerChatReading(server.api(), state);
    registerChatConversations(server.api(), state);
    registerChatIdentities(server.api(), state);
    registerChatSearch(server.api(), state);
    registerChatGroupEndpoints(server.api(), state);
    registerChatCategories(server.api(), state);
    // Goes to the control router, not the app's, so these routes stay apart from those a signed-in
    // user calls.
    registerChatControl(server.control(), state);
    // A picture or voice note sent in a conversation is its members' to see.
    server.addUploadViewer(
        [state](const QString& userId, const QString& fileName) { return state->store.seesUpload(userId, fileName); });
    // Needs no shared state, since ChatMedia::serve works from the request alone.
    server.api().get(QStringLiteral("/media/chat/*"), [](HttpRequest& request) { return ChatMedia::serve(request); });
}

} // namespace sandbox
