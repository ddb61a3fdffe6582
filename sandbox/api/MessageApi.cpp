#include "sandbox/api/MessageApi.h"

#include "sandbox/SandboxServer.h"
#include "sandbox/alarm/PriceAlarms.h"
#include "sandbox/api/ApiEnvelope.h"
#include "sandbox/api/CommonApi.h"
#include "sandbox/api/TradeRequests.h"
#include "sandbox/control/ControlArgs.h"
#include "sandbox/trade/BrokerTerms.h"
#include "sandbox/trade/TradingAccounts.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

namespace sandbox {
namespace {

struct StoredMessage {
    qint64 id = 0;
    QString type;
    QString title;
    QString content;
    QString link;
    qint64 time = 0;
    bool read = false;
};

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

struct MessageState {
    qint64 nextId = 1;
    QList<StoredMessage> notices;           // newest last
    QHash<QString, QList<StoredMessage>> byUser; // newest last
    QHash<QString, qint64> noticesReadUpTo; // user -> highest announcement id read
    QSet<QString> seeded;
    UserStore* users = nullptr; // the registered users (their registration time)

    qint64 now() const { return QDateTime::currentMSecsSinceEpoch(); }

    StoredMessage make(const QString& type, const QString& title, const QString& content, const QString& link,
                       qint64 time) {
        return StoredMessage{nextId++, type, title, content, link, time, false};
    }
    // A new user finds the welcome messages, sent when the user registered.
    QList<StoredMessage>& messagesOf(const QString& userId) {
        QList<StoredMessage>& list = byUser[userId];
        if (!seeded.contains(userId)) {
            seeded.insert(userId);
            const std::optional<UserStore::User> user = users ? users->findById(userId) : std::nullopt;
            const qint64 t = user && user->createdMs > 0 ? user->createdMs : now();
            const qsizetype before = list.size();
            list.prepend(make(QStringLiteral("SYSTEM"), QStringLiteral("Security reminder"),
                              QStringLiteral("Never share your password or verification codes with anyone, staff included."),
                              QString(), t));
            list.prepend(make(QStringLiteral("SYSTEM"), QStringLiteral("Welcome to Ovrin"),
                              QStringLiteral("Your account is ready. Read how trading hours change over the holidays."),
                              QStringLiteral("ovrin://qvx/app/news"), t));
            // The welcome messages come read: a new user has nothing waiting.
            for (qsizetype i = 0; i < list.size() - before; ++i)
                list[i].read = true;
        }
        return list;
    }
    QJsonObject toJson(const StoredMessage& m) const {
        return QJsonObject{{QStringLiteral("id"), m.id},          {QStringLiteral("title"), m.title},
                           {QStringLiteral("content"), m.content}, {QStringLiteral("link"), m.link},
                           {QStringLiteral("time"), double(m.time)}};
    }
    int unreadNotices(const QString& userId) const {
        const qint64 upTo = noticesReadUpTo.value(userId);
        return int(std::count_if(notices.begin(), notices.end(), [upTo](const StoredMessage& m) { return m.id > upTo; }));
    }
};

qint64 messagePage(const HttpRequest& request, const char* name, qint64 fallback) {
    bool ok = false;
    const qint64 value = trade_requests::param(request, name).toLongLong(&ok);
    return ok && value > 0 ? value : fallback;
}

// One page of the list, newest first; the rows returned are marked read.
QJsonObject messagePageOf(MessageState& state, QList<StoredMessage>& list, const HttpRequest& request,
                          const std::function<bool(const StoredMessage&)>& take) {
    const qint64 pageNo = messagePage(request, "pageNo", 1);
    const qint64 pageSize = std::min<qint64>(messagePage(request, "pageSize", 20), 100);
    QList<StoredMessage*> matching;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (take(*it))
            matching.append(&*it);
    QJsonArray rows;
    const qint64 first = (pageNo - 1) * pageSize;
    for (qint64 i = first; i < std::min<qint64>(first + pageSize, matching.size()); ++i) {
        matching[i]->read = true;
        rows.append(state.toJson(*matching[i]));
    }
    return QJsonObject{{QStringLiteral("list"), rows},
                       {QStringLiteral("haveNext"), first + pageSize < matching.size()}};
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
        const QList<StoredMessage>& list = state->messagesOf(user);
        QJsonArray types;
        for (const MessageKind& kind : kMessageKinds) {
            const QString code = QString::fromLatin1(kind.code);
            qint64 unread = 0;
            const StoredMessage* latest = nullptr;
            for (const StoredMessage& m : list) {
                if (m.type != code)
                    continue;
                latest = &m;
                unread += m.read ? 0 : 1;
            }
            types.append(QJsonObject{
                {QStringLiteral("typeCode"), code},
                {QStringLiteral("typeDesc"), QString::fromLatin1(kind.desc)},
                {QStringLiteral("icon"), requestBaseUrl(request, server->port()) + QStringLiteral("/assets/menu/") + QString::fromLatin1(kind.icon) + QStringLiteral(".png")},
                {QStringLiteral("latestMessageContent"), latest ? latest->content : QString()},
                {QStringLiteral("unreadCount"), unread},
                {QStringLiteral("time"), latest ? double(latest->time) : 0.0},
                {QStringLiteral("switchStatus"), server->userSwitchOn(user, QString::fromLatin1(kind.switchKey))
                                                     ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE")}});
        }
        return HttpResponse::envelope(types);
    }));
    api.get(QStringLiteral("/front/message/list"), ApiEnvelope::signedIn([state](HttpRequest& request) {
        const QString user = ApiEnvelope::userId(request);
        const QString type = trade_requests::param(request, "type");
        return HttpResponse::envelope(messagePageOf(*state, state->messagesOf(user), request, [type](const StoredMessage& m) {
            return type.isEmpty() || m.type == type;
        }));
    }));
    api.get(QStringLiteral("/front/message/unread"), ApiEnvelope::signedIn([state](HttpRequest& request) {
        const QString user = ApiEnvelope::userId(request);
        const QList<StoredMessage>& list = state->messagesOf(user);
        // Announcements have their own count ("/front/message/notice/unread").
        const bool unread = std::any_of(list.begin(), list.end(), [](const StoredMessage& m) { return !m.read; });
        return HttpResponse::envelope(unread);
    }));
}

void registerNotices(HttpRouter& api, SandboxServer* server, const std::shared_ptr<MessageState>& state) {
    api.get(QStringLiteral("/front/message/notice/info"), ApiEnvelope::signedIn([server, state](HttpRequest& request) {
        if (state->notices.isEmpty())
            return HttpResponse::envelope(QJsonValue());
        const QString user = ApiEnvelope::userId(request);
        const StoredMessage& latest = state->notices.last();
        return HttpResponse::envelope(QJsonObject{
            {QStringLiteral("typeCode"), QStringLiteral("NOTICE")},
            {QStringLiteral("typeDesc"), QStringLiteral("Announcements")},
            {QStringLiteral("icon"), requestBaseUrl(request, server->port()) + QStringLiteral("/assets/menu/message_notice.png")},
            {QStringLiteral("latestMessageContent"), latest.title},
            {QStringLiteral("unreadCount"), state->unreadNotices(user)},
            {QStringLiteral("time"), double(latest.time)},
            {QStringLiteral("switchStatus"), server->userSwitchOn(user, QStringLiteral("FRONT_NOTICE"))
                                                 ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE")}});
    }));
    api.get(QStringLiteral("/front/message/notice/list"), ApiEnvelope::signedIn([state](HttpRequest& request) {
        const QString user = ApiEnvelope::userId(request);
        const QJsonObject page = messagePageOf(*state, state->notices, request, [](const StoredMessage&) { return true; });
        // Announcements are shared: reading one marks it read for this user alone.
        for (const QJsonValue& row : page.value(QStringLiteral("list")).toArray())
            state->noticesReadUpTo[user] =
                std::max<qint64>(state->noticesReadUpTo.value(user), qint64(row.toObject().value(QStringLiteral("id")).toDouble()));
        for (StoredMessage& notice : state->notices)
            notice.read = false;
        return HttpResponse::envelope(page);
    }));
    api.get(QStringLiteral("/front/message/notice/unread"), ApiEnvelope::signedIn([state](HttpRequest& request) {
        return HttpResponse::envelope(state->unreadNotices(ApiEnvelope::userId(request)));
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
        StoredMessage message = state->make(type, args.text(QStringLiteral("title")), args.text(QStringLiteral("content")),
                                            args.text(QStringLiteral("link")), state->now());
        state->messagesOf(user).append(message);
        return HttpResponse::envelope(state->toJson(message));
    });
    control.post(prefix + QStringLiteral("notices"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QJsonValue list = args.json().value(QStringLiteral("notices"));
        if (!list.isArray())
            return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("notices must be a list"));
        state->notices.clear();
        state->noticesReadUpTo.clear();
        QJsonArray out;
        for (const QJsonValue& entry : list.toArray()) {
            const QJsonObject given = entry.toObject();
            state->notices.append(state->make(QStringLiteral("NOTICE"), given.value(QStringLiteral("title")).toString(),
                                              given.value(QStringLiteral("content")).toString(),
                                              given.value(QStringLiteral("link")).toString(), state->now()));
            out.append(state->toJson(state->notices.last()));
        }
        return HttpResponse::envelope(out);
    });
    control.get(prefix + QStringLiteral("list"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QString type = args.text(QStringLiteral("type"));
        QJsonArray out;
        const QList<StoredMessage>& list = state->messagesOf(args.text(QStringLiteral("userId")));
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (!type.isEmpty() && it->type != type)
                continue;
            QJsonObject row = state->toJson(*it);
            row.insert(QStringLiteral("type"), it->type);
            row.insert(QStringLiteral("read"), it->read);
            out.append(row);
        }
        return HttpResponse::envelope(out);
    });
}

} // namespace

void registerMessageApi(SandboxServer& server) {
    auto state = std::make_shared<MessageState>();
    state->users = &server.tradingAccounts().users();
    const qint64 t = state->now();
    state->notices = {
        state->make(QStringLiteral("NOTICE"), QStringLiteral("Holiday trading hours"),
                    QStringLiteral("Metals and indices close early on 24 and 31 December."), QStringLiteral("ovrin://qvx/app/news"),
                    t - 172'800'000),
        state->make(QStringLiteral("NOTICE"), QStringLiteral("Scheduled maintenance on Sunday 02:00 UTC"),
                    QStringLiteral("Quotes pause for about ten minutes."), QString(), t - 43'200'000),
    };
    // Every fired price alert leaves a message with the prices of the moment.
    QObject::connect(&server.priceAlarms(), &PriceAlarms::triggered, &server.priceAlarms(),
                     [state](const QString& userId, const QJsonObject& push) {
                         state->messagesOf(userId).append(state->make(QStringLiteral("QUOTATION"),
                                                                      push.value(QStringLiteral("title")).toString(),
                                                                      alarmContent(push), QString(), state->now()));
                     });
    registerMessageLists(server.api(), &server, state);
    registerNotices(server.api(), &server, state);
    registerMessageControl(server.control(), state);
}

} // namespace sandbox
