/*
 * Answers the live broadcast endpoints, with one LiveApiState behind the handlers that holds the
 * store, the users and the rooms. App requests read or change the store, and what others must see
 * is published afterwards: a record's status on a public topic, the number of waiting viewers as a
 * room message, a microphone decision on the viewer's own queue. The control endpoints play the
 * broadcaster's side, putting records on and off air and deciding applications. LiveRooms takes
 * the sockets of the rtc path and is told of starts, stops and ended co-hosts once the store holds
 * the change.
 */
#include "sandbox/endpoints/api/LiveApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/endpoints/api/CommonApi.h"
#include "sandbox/endpoints/api/LiveChatApi.h"
#include "sandbox/endpoints/api/LiveRequests.h"
#include "sandbox/endpoints/api/TradeRequests.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/desks/live/LiveRooms.h"
#include "sandbox/desks/live/LiveStore.h"
#include "sandbox/desks/live/PlaybackMedia.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/transport/stomp/StompBroker.h"
#include "sandbox/desks/user/UserStore.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QWebSocket>

namespace sandbox {
namespace {

constexpr int kLiveBadRequest = 400;
constexpr int kLiveNoSuchRecord = 1601;
// Given when the broadcast exists but is not Living; one that does not exist is refused with the
// code for no such record.
constexpr int kLiveNotOnAir = 1602;
// Also the answer for another user's application and for one in the wrong state, so the caller
// does not learn which of these it was.
constexpr int kLiveNoSuchApplication = 1603;
// The refusal text of the playback list names this number too, so the two have to change together.
constexpr int kLivePageSizeLimit = 50;
// publishMicEvent finds its broker by this path, so it has to be the path under which the room
// chat's broker is registered.
const QString kLiveImPath = QStringLiteral("/webSocket/im");
const QString kLiveRtcPath = QStringLiteral("/webSocket/rtc");

qint64 liveNowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// Everything the live endpoints share; lives as long as the server.
struct LiveApiState {
    // The members are initialised in the order they are declared, and rooms is built from store,
    // so store has to stay declared above it. The rooms are held by a plain pointer that this
    // struct does not delete.
    explicit LiveApiState(SandboxServer& server)
        : server(server), store(server.database()), users(server.database()), rooms(new LiveRooms(store, &server)) {}
    SandboxServer& server;
    LiveStore store;
    UserStore users;
    LiveRooms* rooms;
};

HttpResponse liveRefused(int code, const QString& message) { return HttpResponse::failure(code, message); }

// Completes an address kept as a path on this server. "/img/a.png" gets the base in front, text
// that begins with "http" passes unchanged, and an empty path stays empty so that the app does not
// take the bare server address for a picture. No slash is put between the two parts.
QString liveAddress(const QString& base, const QString& path) {
    if (path.isEmpty() || path.startsWith(QLatin1String("http")))
        return path;
    return base + path;
}

// The full form of a record, used for the detail, the playback list and the control answer. An
// empty userId stands for a guest or a control call: subscribeFlag is then false and the store is
// not asked. startTime and endTime go out as JSON numbers, which hold millisecond times exactly,
// while liveTime and answerTime are strings; a client depends on these types. PlaybackMedia is
// asked for the length only when the record itself has none.
QJsonObject recordJson(LiveApiState& state, const LiveRecord& record, const QString& base, const QString& userId) {
    return {{QStringLiteral("id"), record.id},
            {QStringLiteral("columnId"), record.columnId},
            {QStringLiteral("title"), record.title},
            {QStringLiteral("subheading"), record.subheading},
            {QStringLiteral("coverImage"), liveAddress(base, record.coverImage)},
            {QStringLiteral("liveTime"), QString::number(record.liveTime)},
            {QStringLiteral("answerTime"), QString::number(record.answerTime)},
            {QStringLiteral("startTime"), double(record.startTime)},
            {QStringLiteral("endTime"), double(record.endTime)},
            {QStringLiteral("status"), liveStatuses().text(record.status)},
            {QStringLiteral("videoUrl"), liveAddress(base, record.videoUrl)},
            // The recording's length in ms, so that the room asks for no more watching than
            // the recording holds; 0 when it is not known.
            {QStringLiteral("videoDuration"),
             record.videoDurationMs > 0 ? record.videoDurationMs : PlaybackMedia::lengthMs(record.videoUrl)},
            {QStringLiteral("pageviews"), record.pageviews},
            {QStringLiteral("subscribeFlag"), !userId.isEmpty() && state.store.subscribes(userId, record.columnId)},
            {QStringLiteral("supportCount"), record.supportCount},
            {QStringLiteral("supportFlag"), false},
            {QStringLiteral("repeatableSupportCount"), record.repeatableSupportCount},
            {QStringLiteral("commentCount"), record.commentCount},
            {QStringLiteral("teacherId"), record.teacherId},
            {QStringLiteral("liveTeacher"), record.liveTeacher},
            {QStringLiteral("liveTeacherAvatar"), liveAddress(base, record.liveTeacherAvatar)},
            {QStringLiteral("banStatus"), banStatuses().text(record.banStatus)},
            {QStringLiteral("categoryList"), record.categoryList}};
}

// Every user's live lists change as a record comes (announced), goes on air or goes off air,
// whatever did it: the public topic of live records tells it.
void tellLiveRecordChanged(LiveApiState& state, const LiveRecord& record) {
    // The callers decide when this is due: they compare the record's status before and after, so
    // an edited title alone is not told.
    state.server.market().publishPublic(QStringLiteral("/topic/public_live"),
                                        {{QStringLiteral("recordId"), QString::number(record.id)},
                                         {QStringLiteral("status"), liveStatuses().text(record.status)}});
}

QString liveBase(LiveApiState& state, const HttpRequest& request) {
    return requestBaseUrl(request, state.server.port());
}

// Apart from orderColumn these routes need no sign-in. For a guest the user id is empty, and the
// subscription flags read that as not subscribed.
void registerLiveRecords(HttpRouter& api, const std::shared_ptr<LiveApiState>& state) {
    api.get(QStringLiteral("/live/recordDetail"), [state](HttpRequest& request) {
        const std::optional<qint64> id = live_requests::number(request, "recordId");
        // An id that cannot be read skips the store and ends in the same refusal as an id that is
        // unknown.
        const std::optional<LiveRecord> record = id ? state->store.record(*id) : std::nullopt;
        if (!record)
            return liveRefused(kLiveNoSuchRecord, QStringLiteral("There is no such broadcast"));
        return HttpResponse::envelope(
            recordJson(*state, *record, liveBase(*state, request), ApiEnvelope::userId(request)));
    });
    api.get(QStringLiteral("/live/livingList"), [state](HttpRequest& request) {
        const QString base = liveBase(*state, request);
        const QString userId = ApiEnvelope::userId(request);
        QJsonArray list;
        // subscribeFlag is the number 1 or 0 in this list, but a boolean in the column list and in
        // the full record, so the entries cannot simply be built by the same code.
        for (const LiveRecord& record : state->store.records(LiveStatus::Living))
            list.append(QJsonObject{
                {QStringLiteral("id"), record.id},
                {QStringLiteral("title"), record.title},
                {QStringLiteral("coverImage"), liveAddress(base, record.coverImage)},
                {QStringLiteral("liveTime"), QString::number(record.liveTime)},
                {QStringLiteral("pageviews"), record.pageviews},
                {QStringLiteral("status"), liveStatuses().text(record.status)},
                {QStringLiteral("subscribeFlag"), !userId.isEmpty() && state->store.subscribes(userId, record.columnId) ? 1 : 0},
                {QStringLiteral("liveTeacherAvatar"), liveAddress(base, record.liveTeacherAvatar)},
                {QStringLiteral("categoryList"), record.categoryList}});
        return HttpResponse::envelope(list);
    });
    api.get(QStringLiteral("/live/columnList"), [state](HttpRequest& request) {
        const QString base = liveBase(*state, request);
        const QString userId = ApiEnvelope::userId(request);
        QJsonArray list;
        // One entry for each announced broadcast, not for each column: a column with two announced
        // broadcasts appears twice, both times with the same subscribeNumber.
        for (const LiveRecord& record : state->store.records(LiveStatus::Notice))
            list.append(QJsonObject{
                {QStringLiteral("id"), record.id},
                {QStringLiteral("columnId"), record.columnId},
                {QStringLiteral("title"), record.title},
                {QStringLiteral("coverImage"), liveAddress(base, record.coverImage)},
                {QStringLiteral("liveTime"), QString::number(record.liveTime)},
                {QStringLiteral("pageviews"), record.pageviews},
                {QStringLiteral("subscribeNumber"), state->store.subscriberCount(record.columnId)},
                {QStringLiteral("status"), liveStatuses().text(record.status)},
                {QStringLiteral("subscribeFlag"), !userId.isEmpty() && state->store.subscribes(userId, record.columnId)}});
        return HttpResponse::envelope(list);
    });
    api.get(QStringLiteral("/live/playbackList"), [state](HttpRequest& request) {
        const std::optional<qint64> pageNo = live_requests::number(request, "pageNo");
        const std::optional<qint64> pageSize = live_requests::number(request, "pageSize");
        // Paging has no defaults here: pageNo=1 with pageSize=50 passes, while a missing pageNo or
        // a pageSize of 51 is refused.
        if (!pageNo || !pageSize || *pageNo < 1 || *pageSize < 1 || *pageSize > kLivePageSizeLimit)
            return liveRefused(kLiveBadRequest, QStringLiteral("pageNo and pageSize (1 to 50) are required"));
        // The text is looked at before it is read as a number, because a missing columnId means
        // every column while one that is no number is refused. The parsed value alone would be
        // none in both cases.
        const QString columnText = trade_requests::param(request, "columnId");
        std::optional<qint64> columnId;
        if (!columnText.isEmpty()) {
            columnId = live_requests::number(request, "columnId");
            if (!columnId)
                return liveRefused(kLiveBadRequest, QStringLiteral("columnId must be a number"));
        }
        bool more = false;
        const QString base = liveBase(*state, request);
        QJsonArray list;
        // recordsPage also fills in whether more records follow, so haveNext can only be written
        // after this call.
        for (const LiveRecord& record :
             state->store.recordsPage(LiveStatus::End, columnId, int(*pageNo), int(*pageSize), &more))
            list.append(recordJson(*state, record, base, ApiEnvelope::userId(request)));
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("haveNext"), more}});
    });
    api.get(QStringLiteral("/live/indexInfo"), [state](HttpRequest& request) {
        // With several broadcasts on air only the first in the store's order is shown; with none
        // the answer is null, not an empty object. The id is a string here, though a number in the
        // lists.
        const QList<LiveRecord> living = state->store.records(LiveStatus::Living);
        if (living.isEmpty())
            return HttpResponse::envelope(QJsonValue::Null);
        return HttpResponse::envelope(QJsonObject{
            {QStringLiteral("id"), QString::number(living.first().id)},
            {QStringLiteral("liveTeacherAvatar"), liveAddress(liveBase(*state, request), living.first().liveTeacherAvatar)},
            {QStringLiteral("status"), liveStatuses().text(living.first().status)}});
    });
    api.post(QStringLiteral("/live/addPageviews"), [state](HttpRequest& request) {
        const std::optional<qint64> id = live_requests::number(request, "recordId");
        // A false from the store is answered as an unknown broadcast. There is no sign-in and no
        // check for repeats here, so each accepted call asks the store for one more view.
        if (!id || !state->store.addPageview(*id))
            return liveRefused(kLiveNoSuchRecord, QStringLiteral("There is no such broadcast"));
        return HttpResponse::envelope(QJsonValue::Null);
    });
    api.post(QStringLiteral("/live/orderColumn"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                 const std::optional<qint64> columnId = live_requests::number(request, "columnId");
                 // The column is checked before the subscription is touched, so that a false from
                 // setSubscription further down can only mean a failure to keep it, which is a 500
                 // and not the caller's mistake.
                 if (!columnId || !state->store.columnExists(*columnId))
                     return liveRefused(kLiveBadRequest, QStringLiteral("There is no such column"));
                 // The same route subscribes and unsubscribes; this flag alone decides which.
                 const bool on = trade_requests::flag(request.params.value(QStringLiteral("orderFlag")));
                 if (!state->store.setSubscription(ApiEnvelope::userId(request), *columnId, on))
                     return liveRefused(500, QStringLiteral("The subscription could not be kept"));
                 return HttpResponse::envelope(QJsonValue::Null);
             }));
}

void registerLivePresence(HttpRouter& api, const std::shared_ptr<LiveApiState>& state) {
    api.post(QStringLiteral("/live/uploadLiveInfo"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                 const QString direction = trade_requests::param(request, "direction");
                 // The words are compared exactly, so "in" is refused although "IN" passes.
                 if (direction != QLatin1String("IN") && direction != QLatin1String("OUT")
                     && direction != QLatin1String("HEARTBEAT"))
                     return liveRefused(kLiveBadRequest, QStringLiteral("direction is IN, OUT or HEARTBEAT"));
                 // A report names a broadcast there is and the moment the app saw; the watch
                 // time itself is counted from when the reports arrive.
                 const std::optional<qint64> recordId = live_requests::number(request, "recordId");
                 if (!recordId || !state->store.record(*recordId))
                     return liveRefused(kLiveNoSuchRecord, QStringLiteral("There is no such broadcast"));
                 bool timed = false;
                 const QString time = trade_requests::param(request, "time");
                 // The conversion has to stand left of the ||, because it is what sets the flag
                 // tested on the right. "abc" converts to 0 and is refused like "0" or "-5".
                 if (time.toLongLong(&timed) <= 0 || !timed)
                     return liveRefused(kLiveBadRequest, QStringLiteral("time must be a moment in ms"));
                 // The broadcast's id is written anew from the parsed number rather than passed on
                 // as sent, so that one broadcast is kept under one spelling. The app's moment and
                 // the server's clock are handed over side by side.
                 if (!state->store.addPresence(ApiEnvelope::userId(request), QString::number(*recordId), direction, time,
                                               liveNowMs()))
                     return liveRefused(500, QStringLiteral("The report could not be kept"));
                 return HttpResponse::envelope(QJsonValue::Null);
             }));
    api.post(QStringLiteral("/live/repeatSupport"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                 const std::optional<qint64> id = live_requests::number(request, "recordId");
                 // Repeats are allowed by design of the counter: nothing here holds back a user
                 // who has already given support, and the store gets the user and the moment with
                 // each call.
                 if (!id || !state->store.addRepeatableSupport(*id, ApiEnvelope::userId(request), liveNowMs()))
                     return liveRefused(kLiveNoSuchRecord, QStringLiteral("There is no such broadcast"));
                 return HttpResponse::envelope(QJsonValue::Null);
             }));
    api.post(QStringLiteral("/mission/finishViewMission"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                 const QString mission = trade_requests::param(request, "missionName");
                 if (mission != QLatin1String("WATCH_LIVE"))
                     return liveRefused(kLiveBadRequest, QStringLiteral("There is no such mission"));
                 // The answer is the same null whether or not the mission had been finished
                 // before, so a repeated call does no harm to the app.
                 state->store.finishMission(ApiEnvelope::userId(request), mission, liveNowMs());
                 return HttpResponse::envelope(QJsonValue::Null);
             }));
    // Not wrapped in the sign-in check, because a guest may ask for a token as well; the two kinds
    // are told apart by the empty user id.
    api.get(QStringLiteral("/live/zegoToken"), [state](HttpRequest& request) {
        QString userId = ApiEnvelope::userId(request);
        QString userName;
        // Has to be noted before the id is replaced below: afterwards the id is never empty and
        // would no longer show a guest.
        const bool guest = userId.isEmpty();
        // The random number is written as 16 hex digits with leading zeros, so the value 255 gives
        // "guest_00000000000000ff" and guest ids are all 22 characters long.
        if (guest) {
            // Somebody watching without an account gets a guest of their own.
            userId = QStringLiteral("guest_%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
            userName = QStringLiteral("Guest");
        } else {
            const std::optional<UserStore::User> user = state->users.findById(userId);
            // A user who is not found or has no nickname is named by id, for example "User 42", so
            // the name is never empty.
            userName = user && !user->nickname.isEmpty() ? user->nickname : QStringLiteral("User %1").arg(userId);
        }
        // The token is issued for the id and the name the answer carries, so a guest has to use
        // the id from this answer. The tokens of a user who signs out are ended by the listener in
        // registerLiveApi.
        const QString token = state->store.issueRoomToken(userId, userName, liveNowMs(), guest);
        if (token.isEmpty())
            return liveRefused(500, QStringLiteral("No room token could be issued"));
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("userId"), userId},
                                                  {QStringLiteral("userName"), userName},
                                                  {QStringLiteral("zegoToken"), token}});
    });
}

// Hands the mic event to the viewer's own queue of the room chat socket.
void publishMicEvent(LiveApiState& state, const LiveMicRecord& mic, const QString& status) {
    // Looked up only to name the teacher as the sender; the event still goes out, with 0 as the
    // sender, when the broadcast is not found. The status in it is the control endpoint's action
    // word, such as ACCEPT, and not the stored state.
    const std::optional<LiveRecord> record = state.store.record(mic.roomId);
    const QJsonObject event{{QStringLiteral("micRecordId"), mic.id},
                            {QStringLiteral("fromUserId"), record ? record->teacherId : 0},
                            {QStringLiteral("toUserId"), mic.userId.toLongLong()},
                            {QStringLiteral("timestamp"), double(liveNowMs())},
                            {QStringLiteral("status"), status}};
    // When there is no broker at that path the event is dropped without an error; what the store
    // holds is not affected. The queue's name ends in the viewer's id, so each viewer has a queue
    // apart.
    if (StompBroker* broker = state.server.broker(kLiveImPath))
        broker->publish(QStringLiteral("/queue/mic_%1").arg(mic.userId),
                        QJsonDocument(event).toJson(QJsonDocument::Compact),
                        {{QByteArrayLiteral("content-type"), QByteArrayLiteral("application/json")}});
}

// Tells the room how many viewers wait for the microphone now.
void publishWaitingCount(LiveApiState& state, qint64 roomId) {
    // The count is read from the store at this moment, so the change has to be stored before the
    // call. The message carries the whole number and not a difference, so a client that missed one
    // is right again after the next.
    publishLiveRoomMessage(state.server,
                           QJsonObject{{QStringLiteral("roomId"), QString::number(roomId)},
                                       {QStringLiteral("messageType"), QStringLiteral("MIC_COUNT")},
                                       {QStringLiteral("messageExtra"),
                                        QJsonObject{{QStringLiteral("micCount"), state.store.waitingMicCount(roomId)}}}});
}

void registerLiveMic(HttpRouter& api, const std::shared_ptr<LiveApiState>& state) {
    api.get(QStringLiteral("/live/getWaitMicCount"), [state](HttpRequest& request) {
        const std::optional<qint64> roomId = live_requests::number(request, "roomId");
        if (!roomId)
            return liveRefused(kLiveBadRequest, QStringLiteral("roomId is required"));
        return HttpResponse::envelope(state->store.waitingMicCount(*roomId));
    });
    api.get(QStringLiteral("/live/getInMicUser"), [state](HttpRequest& request) {
        const std::optional<qint64> roomId = live_requests::number(request, "roomId");
        if (!roomId)
            return liveRefused(kLiveBadRequest, QStringLiteral("roomId is required"));
        // Answers with the first record found on the microphone and looks no further; null when
        // there is none. A user who cannot be found still gives an answer, with an empty nickname
        // and photo.
        for (const LiveMicRecord& mic : state->store.micRecords(*roomId)) {
            if (mic.status != MicStatus::OnMic)
                continue;
            const std::optional<UserStore::User> user = state->users.findById(mic.userId);
            return HttpResponse::envelope(QJsonObject{
                {QStringLiteral("userId"), mic.userId},
                {QStringLiteral("nickname"), user ? user->nickname : QString()},
                {QStringLiteral("profilePhoto"), user ? user->profilePhoto : QString()},
                {QStringLiteral("micRecordId"), mic.id}});
        }
        return HttpResponse::envelope(QJsonValue::Null);
    });
    api.post(QStringLiteral("/live/mic/apply"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                 const std::optional<qint64> roomId = live_requests::number(request, "roomId");
                 const std::optional<LiveRecord> record = roomId ? state->store.record(*roomId) : std::nullopt;
                 if (!record)
                     return liveRefused(kLiveNoSuchRecord, QStringLiteral("There is no such broadcast"));
                 // Only a broadcast on air takes applications: an announced or ended one is
                 // refused with a code of its own, which lets the app tell it from a broadcast
                 // that does not exist.
                 if (record->status != LiveStatus::Living)
                     return liveRefused(kLiveNotOnAir, QStringLiteral("The broadcast is not on air"));
                 const QString userId = ApiEnvelope::userId(request);
                 // An application still open is given back instead of a second one being made, so
                 // pressing the button twice returns the same micRecordId and leaves the viewer in
                 // the queue once.
                 std::optional<LiveMicRecord> mic = state->store.openMicRecord(*roomId, userId);
                 if (!mic)
                     mic = state->store.addMicRecord(*roomId, userId);
                 if (!mic)
                     return liveRefused(500, QStringLiteral("The application could not be kept"));
                 // Sent for a repeated application too; the number is then simply the same as
                 // before.
                 publishWaitingCount(*state, *roomId);
                 return HttpResponse::envelope(QJsonObject{{QStringLiteral("micRecordId"), mic->id}});
             }));
    // The viewer's own application, in one of the states.
    auto ownMic = [state](const HttpRequest& request, QList<MicStatus> states) -> std::optional<LiveMicRecord> {
        const std::optional<qint64> id = live_requests::number(request, "micRecordId");
        std::optional<LiveMicRecord> mic = id ? state->store.micRecord(*id) : std::nullopt;
        // None covers an unknown id, another user's application and a state not listed, so the
        // callers need only one refusal. The copy returned keeps the status it had when it was
        // read.
        if (!mic || mic->userId != ApiEnvelope::userId(request) || !states.contains(mic->status))
            return std::nullopt;
        return mic;
    };
    api.post(QStringLiteral("/live/mic/cancel"), ApiEnvelope::signedIn([state, ownMic](HttpRequest& request) {
                 // Cancelling is for a waiting application only; a viewer already on the
                 // microphone leaves through /live/mic/end.
                 const std::optional<LiveMicRecord> mic = ownMic(request, {MicStatus::Waiting});
                 if (!mic || !state->store.setMicStatus(mic->id, MicStatus::Cancelled))
                     return liveRefused(kLiveNoSuchApplication, QStringLiteral("There is no such application"));
                 publishWaitingCount(*state, mic->roomId);
                 return HttpResponse::envelope(QJsonValue::Null);
             }));
    api.post(QStringLiteral("/live/mic/end"), ApiEnvelope::signedIn([state, ownMic](HttpRequest& request) {
                 const std::optional<LiveMicRecord> mic =
                     ownMic(request, {MicStatus::Waiting, MicStatus::OnMic});
                 if (!mic || !state->store.setMicStatus(mic->id, MicStatus::Ended))
                     return liveRefused(kLiveNoSuchApplication, QStringLiteral("There is no such application"));
                 // The room is told once the store holds the end, and for a waiting application as
                 // well as for one on the microphone.
                 state->rooms->coHostEnded(mic->roomId, mic->userId);
                 // mic was read before the status was set, so it still shows the earlier state.
                 // Ending a waiting application leaves one fewer in the queue and is told; ending
                 // one on the microphone leaves the queue as it was.
                 if (mic->status == MicStatus::Waiting)
                     publishWaitingCount(*state, mic->roomId);
                 return HttpResponse::envelope(QJsonValue::Null);
             }));
}

void registerLiveHosts(HttpRouter& api, const std::shared_ptr<LiveApiState>& state) {
    api.get(QStringLiteral("/im/houseMasterFlag"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                return HttpResponse::envelope(state->store.isHouseMaster(ApiEnvelope::userId(request)));
            }));
}

// Lays the arguments over a record: the earlier one when editing, a blank one when new. Each field
// that was not sent keeps its value, because that value is passed as the fallback. Mistakes are
// gathered in args while reading goes on, so the result may be used only after the caller has seen
// args.ok().
LiveRecord liveRecordFromArgs(ControlArgs& args, LiveRecord record) {
    if (args.has(QStringLiteral("id")))
        record.id = args.number(QStringLiteral("id"), record.id, 1, 1'000'000'000);
    // The allowed range begins at 1, so the 0 of a blank record cannot serve as the fallback and
    // column 1 takes its place. teacherId below works the same way with 70001. A record that
    // already has a value keeps it.
    record.columnId = args.number(QStringLiteral("columnId"), record.columnId ? record.columnId : 1, 1, 1'000'000);
    record.title = args.text(QStringLiteral("title"), record.title);
    record.subheading = args.text(QStringLiteral("subheading"), record.subheading);
    record.coverImage = args.text(QStringLiteral("coverImage"), record.coverImage);
    record.liveTime = args.number(QStringLiteral("liveTime"), record.liveTime, 0, 9'999'999'999'999);
    record.startTime = args.number(QStringLiteral("startTime"), record.startTime, 0, 9'999'999'999'999);
    record.endTime = args.number(QStringLiteral("endTime"), record.endTime, 0, 9'999'999'999'999);
    if (args.has(QStringLiteral("status"))) {
        // A word that is not known leaves the status as it was and marks args as failed, which
        // keeps the record from being saved.
        if (const std::optional<LiveStatus> status = liveStatuses().of(args.text(QStringLiteral("status"))))
            record.status = *status;
        else
            args.reject(QStringLiteral("status must be LIVING, NOTICE or END"));
    }
    record.repeatableSupportCount =
        args.number(QStringLiteral("repeatableSupportCount"), record.repeatableSupportCount, 0, 1'000'000'000);
    record.teacherId = args.number(QStringLiteral("teacherId"), record.teacherId ? record.teacherId : 70001, 1, 1'000'000'000);
    record.liveTeacher = args.text(QStringLiteral("liveTeacher"), record.liveTeacher);
    record.liveTeacherAvatar = args.text(QStringLiteral("liveTeacherAvatar"), record.liveTeacherAvatar);
    if (args.has(QStringLiteral("banStatus"))) {
        if (const std::optional<BanStatus> ban = banStatuses().of(args.text(QStringLiteral("banStatus"))))
            record.banStatus = *ban;
        else
            args.reject(QStringLiteral("banStatus must be ENABLE or DISABLE"));
    }
    // Replaces the list as a whole; nothing is merged. A value that is not an array reads as an
    // empty list and so clears it.
    if (args.has(QStringLiteral("categoryList")))
        record.categoryList = args.json().value(QStringLiteral("categoryList")).toArray();
    return record;
}

void registerLiveControl(HttpRouter& control, const std::shared_ptr<LiveApiState>& state) {
    const QString prefix = SandboxServer::kControlPrefix;
    control.post(prefix + QStringLiteral("live/record"), [state](HttpRequest& request) {
        ControlArgs args(request);
        std::optional<LiveRecord> earlier;
        // With an id already stored this is an edit. An unknown id leaves the earlier record
        // empty, and a blank one that carries the id sent is filled instead.
        if (args.has(QStringLiteral("id")))
            earlier = state->store.record(args.number(QStringLiteral("id"), 0, 1, 1'000'000'000));
        const LiveRecord record = liveRecordFromArgs(args, earlier.value_or(LiveRecord{}));
        if (!args.ok())
            return HttpResponse::failure(kLiveBadRequest, args.error());
        const std::optional<LiveRecord> saved = state->store.saveRecord(record);
        if (!saved)
            return HttpResponse::failure(500, QStringLiteral("The record could not be kept"));
        // Told for a new record or a changed status, compared with what was read before saving.
        // Only live/start and live/stop pass a status on to the rooms as well.
        if (!earlier || earlier->status != saved->status)
            tellLiveRecordChanged(*state, *saved);
        // No user is behind a control call, hence the empty id: subscribeFlag is false in this
        // answer.
        return HttpResponse::envelope(recordJson(*state, *saved, requestBaseUrl(request, state->server.port()), QString()));
    });
    // Makes the handler for both routes: true puts the record on air, false ends it.
    auto onAir = [state](bool on) {
        return [state, on](HttpRequest& request) {
            ControlArgs args(request);
            const qint64 id = args.number(QStringLiteral("recordId"), 0, 1, 1'000'000'000);
            if (!args.ok())
                return HttpResponse::failure(kLiveBadRequest, args.error());
            // Read before the status is set, since afterwards the store no longer has the old
            // status to compare with.
            const std::optional<LiveRecord> earlier = state->store.record(id);
            if (!earlier || !state->store.setStatus(id, on ? LiveStatus::Living : LiveStatus::End, liveNowMs()))
                return HttpResponse::failure(kLiveNoSuchRecord, QStringLiteral("There is no such broadcast"));
            // Read again because setStatus changes the store and not the copy above. Starting a
            // broadcast that is already on air is therefore not announced a second time, although
            // the rooms are still told below.
            if (const std::optional<LiveRecord> now = state->store.record(id); now && now->status != earlier->status)
                tellLiveRecordChanged(*state, *now);
            if (on)
                state->rooms->liveStarted(id);
            else
                state->rooms->liveEnded(id);
            return HttpResponse::envelope(QJsonValue::Null);
        };
    };
    control.post(prefix + QStringLiteral("live/start"), onAir(true));
    control.post(prefix + QStringLiteral("live/stop"), onAir(false));
    control.post(prefix + QStringLiteral("live/mic"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QString action = args.text(QStringLiteral("action"));
        // Handled before the rest because it names a room and a user, while the other actions need
        // the micRecordId of an application that exists. Unlike the app's own route it adds a
        // record without looking for an open one or asking whether the broadcast is on air.
        if (action == QLatin1String("APPLY")) {
            // A viewer's application made for a test that has no app to make it.
            const qint64 roomId = args.number(QStringLiteral("roomId"), 0, 1, 1'000'000'000);
            const QString userId = args.text(QStringLiteral("userId"));
            if (!args.ok() || userId.isEmpty())
                return HttpResponse::failure(kLiveBadRequest, args.ok() ? QStringLiteral("userId is required") : args.error());
            const std::optional<LiveMicRecord> mic = state->store.addMicRecord(roomId, userId);
            if (!mic)
                return HttpResponse::failure(500, QStringLiteral("The application could not be kept"));
            publishWaitingCount(*state, roomId);
            return HttpResponse::envelope(QJsonObject{{QStringLiteral("micRecordId"), mic->id}});
        }
        const qint64 id = args.number(QStringLiteral("micRecordId"), 0, 1, 1'000'000'000);
        if (!args.ok())
            return HttpResponse::failure(kLiveBadRequest, args.error());
        // This copy is taken before the change and keeps the old status, which the last check of
        // this handler relies on to know whether the viewer had been waiting.
        const std::optional<LiveMicRecord> mic = state->store.micRecord(id);
        if (!mic)
            return HttpResponse::failure(kLiveNoSuchApplication, QStringLiteral("There is no such application"));
        // ACCEPT, REJECT and END set a status; CLOSE_MIC and OPEN_MIC only switch the muted mark
        // and leave the status alone. An unknown action is refused before anything is stored or
        // sent.
        bool changed = false;
        if (action == QLatin1String("ACCEPT"))
            changed = state->store.setMicStatus(id, MicStatus::OnMic);
        else if (action == QLatin1String("REJECT"))
            changed = state->store.setMicStatus(id, MicStatus::Rejected);
        else if (action == QLatin1String("END"))
            changed = state->store.setMicStatus(id, MicStatus::Ended);
        else if (action == QLatin1String("CLOSE_MIC") || action == QLatin1String("OPEN_MIC"))
            changed = state->store.setMicMuted(id, action == QLatin1String("CLOSE_MIC"));
        else
            return HttpResponse::failure(kLiveBadRequest, QStringLiteral("Unknown action"));
        if (!changed)
            return HttpResponse::failure(500, QStringLiteral("The application could not be changed"));
        // Both leave the viewer without the microphone, so the room is told before the viewer gets
        // the event. The other actions do not end a co-host.
        if (action == QLatin1String("END") || action == QLatin1String("REJECT"))
            state->rooms->coHostEnded(mic->roomId, mic->userId);
        publishMicEvent(*state, *mic, action);
        // A decision on a waiting application leaves one viewer fewer waiting: the room hears it.
        if (mic->status == MicStatus::Waiting && action != QLatin1String("CLOSE_MIC") && action != QLatin1String("OPEN_MIC"))
            publishWaitingCount(*state, mic->roomId);
        return HttpResponse::envelope(QJsonValue::Null);
    });
    control.get(prefix + QStringLiteral("live/mic"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const qint64 roomId = args.number(QStringLiteral("roomId"), 0, 1, 1'000'000'000);
        if (!args.ok())
            return HttpResponse::failure(kLiveBadRequest, args.error());
        QJsonArray list;
        for (const LiveMicRecord& mic : state->store.micRecords(roomId))
            list.append(QJsonObject{{QStringLiteral("micRecordId"), mic.id},
                                    {QStringLiteral("userId"), mic.userId},
                                    {QStringLiteral("status"), micStatuses().text(mic.status)},
                                    {QStringLiteral("muted"), mic.muted}});
        return HttpResponse::envelope(list);
    });
    control.get(prefix + QStringLiteral("live/room"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const qint64 roomId = args.number(QStringLiteral("roomId"), 0, 1, 1'000'000'000);
        if (!args.ok())
            return HttpResponse::failure(kLiveBadRequest, args.error());
        return HttpResponse::envelope(state->rooms->describe(roomId));
    });
    control.post(prefix + QStringLiteral("live/host"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        // Left out, it counts as true: a userId alone makes the user a host, and on=false takes
        // that away again.
        const bool on = args.flag(QStringLiteral("on"), true);
        if (!args.ok() || userId.isEmpty())
            return HttpResponse::failure(kLiveBadRequest, args.ok() ? QStringLiteral("userId is required") : args.error());
        state->store.setHouseMaster(userId, on);
        return HttpResponse::envelope(QJsonValue::Null);
    });
    control.get(prefix + QStringLiteral("live/presence"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        if (!args.ok())
            return HttpResponse::failure(kLiveBadRequest, args.error());
        return HttpResponse::envelope(state->store.presence(userId));
    });
}

} // namespace

// The state made here is kept alive by the lambdas that capture it. The rooms are handed on as a
// plain pointer and must last as long as the socket service and the sign-out listener do.
void registerLiveApi(SandboxServer& server) {
    auto state = std::make_shared<LiveApiState>(server);
    registerLiveRecords(server.api(), state);
    registerLivePresence(server.api(), state);
    registerLiveMic(server.api(), state);
    registerLiveHosts(server.api(), state);
    registerLiveChatApi(server);
    registerLiveControl(server.control(), state);
    LiveRooms* rooms = state->rooms;
    // The rooms can change the number of waiting viewers without a request to these routes; their
    // signal leads to the same message. The context object is the rooms object itself, so the
    // connection ends with it.
    QObject::connect(rooms, &LiveRooms::waitingCountChanged, rooms,
                     [state](qint64 recordId) { publishWaitingCount(*state, recordId); });
    server.addSocketService(kLiveRtcPath, [rooms](QWebSocket* socket) { rooms->accept(socket); });
    // Signing out ends the user's room tokens and room connections.
    server.addSignOutListener([state, rooms](const QString& userId) {
        // The tokens end before the connections do. In the other order a client just disconnected
        // could come straight back with a token that still worked.
        state->store.endRoomTokensOf(userId);
        rooms->endUser(userId);
    });
}

} // namespace sandbox
