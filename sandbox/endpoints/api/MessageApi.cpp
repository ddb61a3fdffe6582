#include "sandbox/endpoints/api/MessageApi.h"

#include "sandbox/server/SandboxServer.h"
#include "platform/core/Log.h"
#include "sandbox/desks/alarm/PriceAlarms.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/endpoints/api/CommonApi.h"
#include "sandbox/endpoints/api/ServerTexts.h"
#include "sandbox/endpoints/api/TradeRequests.h"
#include "sandbox/desks/content/MessageCentreStore.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/desks/trade/BrokerTerms.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/storage/RecordColumns.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <optional>

namespace sandbox {
namespace {

using StoredMessage = MessageCentreStore::Message;

struct MessageKind {
    const char* code;
    const char* desc;
    const char* icon;
    const char* switchKey;
};

// The kinds in the order the type list shows them.
constexpr MessageKind kMessageKinds[] = {
    {"SYSTEM", "System messages", "message_system", "FRONT_MESSAGE_SYSTEM"},
    {"QUOTATION", "Price alerts", "message_quotation", "FRONT_MESSAGE_QUOTATION"},
    {"BONUS", "Bonus", "message_bonus", "FRONT_MESSAGE_BONUS"},
};

// A credit of the bonus ledger, as its message tells it.
struct BonusCredit {
    qint64 id = 0;
    QString title;
    QString money;
    qint64 createTime = 0;
};

const RecordColumns<BonusCredit> kBonusCreditColumns{
    {"id", &BonusCredit::id},
    {"title", &BonusCredit::title},
    {"money", &BonusCredit::money},
    {"create_time", &BonusCredit::createTime},
};

struct MessageState {
    MessageState(SandboxDatabase& database, MarketSimulator& market) : db(database), store(database, &market) {
        if (!db.migrate(QStringLiteral("centre_bonus"),
                        {{1, "CREATE TABLE centre_bonus_noted (user_id TEXT PRIMARY KEY, up_to INTEGER NOT NULL);"}}))
            platform::Log::error(QStringLiteral("sandbox"),
                                 QStringLiteral("the bonus notes table is not ready: %1").arg(db.lastError()));
    }
    SandboxDatabase& db;
    MessageCentreStore store;

    static qint64 now() { return MessageCentreStore::nowMs(); }
    // Every credit of the bonus ledger is told once, at its own time, as the bonus centre
    // shows it.
    void noteBonusCredits(const QString& userId) {
        db.transaction([&] {
            const qint64 upTo = sqlFirstRow(db.query("SELECT up_to FROM centre_bonus_noted WHERE user_id = ?", userId),
                                            [](const SqlStatement& row) { return row.integer(0); })
                                    .value_or(0);
            const QList<BonusCredit> credits =
                sqlRows(db.query(QStringLiteral("SELECT %1 FROM bonus_records WHERE user_id = ? AND id > ? ORDER BY id")
                                     .arg(kBonusCreditColumns.names()),
                                 userId, upTo),
                        kBonusCreditColumns.reader());
            qint64 last = upTo;
            for (const BonusCredit& credit : credits) {
                last = credit.id;
                store.add(userId, QStringLiteral("BONUS"), QStringLiteral("Bonus credited"),
                          QStringLiteral("%1: %2 USD has been added to your bonus.").arg(credit.title, credit.money),
                          QStringLiteral("ovrin://qvx/app/bonus"), credit.createTime);
            }
            if (last == upTo)
                return true;
            return db.query("INSERT INTO centre_bonus_noted (user_id, up_to) VALUES (?, ?)"
                            " ON CONFLICT (user_id) DO UPDATE SET up_to = excluded.up_to",
                            userId, last)
                .run();
        });
    }
    // The message as the app reads it, its texts in the language when the back end wrote them.
    static QJsonObject toJson(const StoredMessage& m, const QString& language = QString()) {
        return QJsonObject{{QStringLiteral("id"), m.id},
                           {QStringLiteral("title"), ServerTexts::translate(m.title, language)},
                           {QStringLiteral("content"), ServerTexts::translate(m.content, language)},
                           {QStringLiteral("link"), m.link},
                           {QStringLiteral("time"), double(m.time)}};
    }
};

// The app's language as the device header names it.
QString messageLanguage(const HttpRequest& request) {
    return ApiEnvelope::device(request).value(QStringLiteral("locale")).toString();
}

qint64 messagePage(const HttpRequest& request, const char* name, qint64 fallback) {
    bool ok = false;
    const qint64 value = trade_requests::param(request, name).toLongLong(&ok);
    return ok && value > 0 ? value : fallback;
}

// One page of a list by id, its rows fetched for a window of it; the rows returned, marked
// read when `markRead`. With "sinceId" the page is of the messages after that one: the
// `pageSize` oldest of them, answered newest first, "haveNext" while more follow them. With
// "beforeId" it is of those before that one, from the newest on, however many came meanwhile.
QJsonObject messagePageOf(MessageState& state, const std::function<QList<StoredMessage>(const MessageCentreStore::Window&)>& fetch,
                          const HttpRequest& request, const QString& readType = QString(), bool markRead = true) {
    const qint64 pageNo = messagePage(request, "pageNo", 1);
    const qint64 pageSize = std::min<qint64>(messagePage(request, "pageSize", 20), 100);
    MessageCentreStore::Window window;
    window.sinceId = messagePage(request, "sinceId", 0);
    window.beforeId = messagePage(request, "beforeId", 0);
    window.oldestFirst = window.sinceId > 0;
    window.offset = window.sinceId > 0 || window.beforeId > 0 ? 0 : (pageNo - 1) * pageSize;
    // One row past the page tells whether more follow it.
    window.limit = pageSize + 1;
    QList<StoredMessage> page = fetch(window);
    const bool haveNext = page.size() > pageSize;
    if (haveNext)
        page.removeLast();
    if (window.oldestFirst)
        std::reverse(page.begin(), page.end());
    QJsonArray rows;
    QList<qint64> shown;
    for (const StoredMessage& m : page) {
        shown.append(m.id);
        rows.append(MessageState::toJson(m, messageLanguage(request)));
    }
    if (markRead)
        state.store.markRead(ApiEnvelope::userId(request), shown, readType);
    return QJsonObject{{QStringLiteral("list"), rows}, {QStringLiteral("haveNext"), haveNext}};
}

QString alarmContent(const QJsonObject& push) {
    // The fired alert travels in the push link's jsonParam.
    const QUrlQuery query(QUrl(push.value(QStringLiteral("link")).toString()));
    const QJsonObject fired =
        QJsonDocument::fromJson(query.queryItemValue(QStringLiteral("jsonParam"), QUrl::FullyDecoded).toUtf8()).object();
    const QJsonObject content{{QStringLiteral("symbolCode"), fired.value(QStringLiteral("symbolCode"))},
                              {QStringLiteral("askPrice"), fired.value(QStringLiteral("askPrice"))},
                              {QStringLiteral("bidPrice"), fired.value(QStringLiteral("bidPrice"))},
                              {QStringLiteral("triggerPrice"), fired.value(QStringLiteral("price"))}};
    return QString::fromUtf8(QJsonDocument(content).toJson(QJsonDocument::Compact));
}

void registerMessageLists(HttpRouter& api, SandboxServer* server, const std::shared_ptr<MessageState>& state) {
    api.get(QStringLiteral("/front/message/type"), ApiEnvelope::signedIn([server, state](HttpRequest& request) {
        const QString user = ApiEnvelope::userId(request);
        state->noteBonusCredits(user);
        QJsonArray types;
        for (const MessageKind& kind : kMessageKinds) {
            const QString code = QString::fromLatin1(kind.code);
            const MessageCentreStore::Kind read = state->store.kind(user, code);
            const std::optional<StoredMessage>& latest = read.latest;
            types.append(QJsonObject{
                {QStringLiteral("typeCode"), code},
                {QStringLiteral("typeDesc"), ServerTexts::translate(QString::fromLatin1(kind.desc), messageLanguage(request))},
                {QStringLiteral("icon"), requestBaseUrl(request, server->port()) + QStringLiteral("/assets/menu/") + QString::fromLatin1(kind.icon) + QStringLiteral(".png")},
                {QStringLiteral("latestMessageContent"),
                 latest ? ServerTexts::translate(latest->content, messageLanguage(request)) : QString()},
                {QStringLiteral("unreadCount"), read.unread},
                {QStringLiteral("time"), latest ? double(latest->time) : 0.0},
                {QStringLiteral("switchStatus"), server->userSwitchOn(user, QString::fromLatin1(kind.switchKey))
                                                     ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE")}});
        }
        return HttpResponse::envelope(types);
    }));
    api.get(QStringLiteral("/front/message/list"), ApiEnvelope::signedIn([state](HttpRequest& request) {
        const QString user = ApiEnvelope::userId(request);
        const QString type = trade_requests::param(request, "type");
        state->noteBonusCredits(user);
        return HttpResponse::envelope(messagePageOf(
            *state, [state, user, type](const MessageCentreStore::Window& window) { return state->store.messagesIn(user, type, window); },
            request, type));
    }));
    api.get(QStringLiteral("/front/message/unread"), ApiEnvelope::signedIn([state](HttpRequest& request) {
        const QString user = ApiEnvelope::userId(request);
        state->noteBonusCredits(user);
        // Announcements have their own count ("/front/message/notice/unread").
        return HttpResponse::envelope(state->store.hasUnread(user));
    }));
}

void registerNotices(HttpRouter& api, SandboxServer* server, const std::shared_ptr<MessageState>& state) {
    api.get(QStringLiteral("/front/message/notice/info"), ApiEnvelope::signedIn([server, state](HttpRequest& request) {
        const QList<StoredMessage> notices = state->store.noticesIn(MessageCentreStore::Window{0, 0, false, 0, 1});
        if (notices.isEmpty())
            return HttpResponse::envelope(QJsonValue());
        const QString user = ApiEnvelope::userId(request);
        const StoredMessage& latest = notices.first();
        return HttpResponse::envelope(QJsonObject{
            {QStringLiteral("typeCode"), QStringLiteral("NOTICE")},
            {QStringLiteral("typeDesc"), ServerTexts::translate(QStringLiteral("Announcements"), messageLanguage(request))},
            {QStringLiteral("icon"), requestBaseUrl(request, server->port()) + QStringLiteral("/assets/menu/message_notice.png")},
            {QStringLiteral("latestMessageContent"), ServerTexts::translate(latest.title, messageLanguage(request))},
            {QStringLiteral("unreadCount"), state->store.unreadNotices(user)},
            {QStringLiteral("time"), double(latest.time)},
            {QStringLiteral("switchStatus"), server->userSwitchOn(user, QStringLiteral("FRONT_NOTICE"))
                                                 ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE")}});
    }));
    api.get(QStringLiteral("/front/message/notice/list"), ApiEnvelope::signedIn([state](HttpRequest& request) {
        const QString user = ApiEnvelope::userId(request);
        const QJsonObject page =
            messagePageOf(*state, [state](const MessageCentreStore::Window& window) { return state->store.noticesIn(window); },
                          request, QString(), false);
        // Announcements are shared: reading one marks it read for this user alone.
        for (const QJsonValue& row : page.value(QStringLiteral("list")).toArray())
            state->store.readNoticesUpTo(user, qint64(row.toObject().value(QStringLiteral("id")).toDouble()));
        return HttpResponse::envelope(page);
    }));
    api.get(QStringLiteral("/front/message/notice/unread"), ApiEnvelope::signedIn([state](HttpRequest& request) {
        return HttpResponse::envelope(state->store.unreadNotices(ApiEnvelope::userId(request)));
    }));
}

void registerMessageControl(HttpRouter& control, const std::shared_ptr<MessageState>& state) {
    const QString prefix = SandboxServer::kControlPrefix + QStringLiteral("message/");
    control.post(prefix + QStringLiteral("add"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QString user = args.text(QStringLiteral("userId"));
        const QString type = args.text(QStringLiteral("type"));
        if (user.isEmpty() || type.isEmpty())
            args.reject(QStringLiteral("userId and type are required"));
        if (!args.ok())
            return HttpResponse::failure(broker_terms::kBadRequest, args.error());
        const StoredMessage message = state->store.add(user, type, args.text(QStringLiteral("title")),
                                                       args.text(QStringLiteral("content")), args.text(QStringLiteral("link")),
                                                       state->now());
        return HttpResponse::envelope(state->toJson(message));
    });
    control.post(prefix + QStringLiteral("notices"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QJsonValue list = args.json().value(QStringLiteral("notices"));
        if (!list.isArray())
            return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("notices must be a list"));
        QList<StoredMessage> given;
        for (const QJsonValue& entry : list.toArray()) {
            const QJsonObject notice = entry.toObject();
            given.append(StoredMessage{0, QStringLiteral("NOTICE"), notice.value(QStringLiteral("title")).toString(),
                                       notice.value(QStringLiteral("content")).toString(),
                                       notice.value(QStringLiteral("link")).toString(), state->now(), false});
        }
        QJsonArray out;
        for (const StoredMessage& stored : state->store.replaceNotices(given))
            out.append(state->toJson(stored));
        return HttpResponse::envelope(out);
    });
    control.get(prefix + QStringLiteral("list"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QString type = args.text(QStringLiteral("type"));
        QJsonArray out;
        for (const StoredMessage& m : state->store.messagesOf(args.text(QStringLiteral("userId")))) {
            if (!type.isEmpty() && m.type != type)
                continue;
            QJsonObject row = state->toJson(m);
            row.insert(QStringLiteral("type"), m.type);
            row.insert(QStringLiteral("read"), m.read);
            out.append(row);
        }
        return HttpResponse::envelope(out);
    });
}

} // namespace

void registerMessageApi(SandboxServer& server) {
    auto state = std::make_shared<MessageState>(server.database(), server.market());
    // The welcome messages are sent when the user registered.
    UserStore* users = &server.tradingAccounts().users();
    state->store.setRegisteredAt([users](const QString& userId) {
        const std::optional<UserStore::User> user = users->findById(userId);
        return user ? user->createdMs : qint64(0);
    });
    // Every fired price alert leaves a message with the prices of the moment.
    QObject::connect(&server.priceAlarms(), &PriceAlarms::triggered, &server.priceAlarms(),
                     [state](const QString& userId, const QJsonObject& push) {
                         state->store.add(userId, QStringLiteral("QUOTATION"), push.value(QStringLiteral("title")).toString(),
                                          alarmContent(push), QString(), state->now());
                     });
    // The Messages page's read-all reads the message centre too.
    server.setReadAllMessages([state](const QString& userId) { state->store.readEverything(userId); });
    registerMessageLists(server.api(), &server, state);
    registerNotices(server.api(), &server, state);
    registerMessageControl(server.control(), state);
}

} // namespace sandbox
