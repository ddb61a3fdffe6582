#include "sandbox/control/ControlApi.h"

#include "sandbox/SandboxServer.h"
#include "sandbox/market/MarketSimulator.h"
#include "sandbox/stomp/StompBroker.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace sandbox {
namespace {

int intArg(const QJsonObject& args, const QString& key, int fallback) {
    const QJsonValue value = args.value(key);
    if (value.isDouble())
        return value.toInt(fallback);
    bool ok = false;
    const int number = value.toString().toInt(&ok);
    return ok ? number : fallback;
}

bool boolArg(const QJsonObject& args, const QString& key, bool fallback) {
    const QJsonValue value = args.value(key);
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0;
    const QString text = value.toString().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1") || text == QLatin1String("on"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0") || text == QLatin1String("off"))
        return false;
    return fallback;
}

// A body given as text stays as it is; any other JSON value is sent as compact JSON text.
QByteArray bodyArg(const QJsonObject& args) {
    const QJsonValue body = args.value(QStringLiteral("body"));
    if (body.isString())
        return body.toString().toUtf8();
    if (body.isObject())
        return QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    if (body.isArray())
        return QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact);
    if (body.isUndefined() || body.isNull())
        return {};
    return QJsonDocument(QJsonArray{body}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

HttpResponse badRequest(const QString& why) { return HttpResponse::failure(400, why); }

// The brokers a call is about: the one of "path", or all of them.
QList<StompBroker*> brokersOf(SandboxServer& server, const QJsonObject& args, QString* error) {
    const QString path = args.value(QStringLiteral("path")).toString();
    if (path.isEmpty()) {
        QList<StompBroker*> all;
        for (const QString& p : SandboxServer::socketPaths())
            all.append(server.broker(p));
        return all;
    }
    if (StompBroker* broker = server.broker(path))
        return {broker};
    *error = QStringLiteral("no socket path %1").arg(path);
    return {};
}

QJsonObject echo(const HttpRequest& request) {
    QJsonObject headers;
    for (const auto& [name, value] : request.headers)
        headers.insert(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
    QJsonObject query;
    for (const auto& [key, value] : request.query.queryItems(QUrl::FullyDecoded))
        query.insert(key, value);
    QJsonArray parts;
    for (const MultipartPart& part : request.parts) {
        QJsonObject item{{QStringLiteral("name"), part.name},
                         {QStringLiteral("contentType"), QString::fromLatin1(part.contentType)},
                         {QStringLiteral("size"), part.data.size()},
                         {QStringLiteral("sha1"), QString::fromLatin1(
                              QCryptographicHash::hash(part.data, QCryptographicHash::Sha1).toHex())}};
        if (part.isFile)
            item.insert(QStringLiteral("fileName"), part.fileName);
        else
            item.insert(QStringLiteral("value"), QString::fromUtf8(part.data));
        parts.append(item);
    }
    return QJsonObject{{QStringLiteral("method"), QString::fromLatin1(request.method)},
                       {QStringLiteral("path"), request.path},
                       {QStringLiteral("query"), query},
                       {QStringLiteral("headers"), headers},
                       {QStringLiteral("params"), QJsonObject::fromVariantMap(request.params)},
                       {QStringLiteral("contentType"), QString::fromLatin1(request.mediaType())},
                       {QStringLiteral("bodySize"), request.body.size()},
                       {QStringLiteral("body"), QString::fromUtf8(request.body)},
                       {QStringLiteral("parts"), parts}};
}

QJsonObject marketState(MarketSimulator& market) {
    QJsonArray quotes;
    for (const MarketSimulator::Quote& quote : market.quotes())
        quotes.append(QJsonDocument::fromJson(MarketSimulator::tickBody(quote)).object());
    QJsonArray rates;
    for (const MarketSimulator::Rate& rate : market.rates())
        rates.append(QJsonDocument::fromJson(MarketSimulator::rateBody(rate)).object());
    return QJsonObject{{QStringLiteral("running"), market.isRunning()},
                       {QStringLiteral("intervalMs"), market.interval()},
                       {QStringLiteral("steps"), qint64(market.steps())},
                       {QStringLiteral("groups"), QJsonArray::fromStringList(market.quoteGroups())},
                       {QStringLiteral("quotes"), quotes},
                       {QStringLiteral("rates"), rates}};
}

} // namespace

void registerControlApi(SandboxServer& server) {
    HttpRouter& c = server.control();
    const QString p = SandboxServer::kControlPrefix;
    SandboxServer* s = &server;

    c.get(p + QStringLiteral("ping"), [s](HttpRequest&) {
        return HttpResponse::envelope(QJsonDocument::fromJson(s->portsLine()).object());
    });
    c.any(p + QStringLiteral("echo"), [](HttpRequest& request) { return HttpResponse::envelope(echo(request)); });
    c.post(p + QStringLiteral("reset"), [s](HttpRequest&) {
        s->reset();
        return HttpResponse::envelope(QJsonValue());
    });

    // HTTP faults
    c.get(p + QStringLiteral("faults"), [s](HttpRequest&) {
        QJsonArray rules;
        for (const HttpFault& fault : s->faults().rules())
            rules.append(fault.toJson());
        return HttpResponse::envelope(rules);
    });
    c.post(p + QStringLiteral("faults"), [s](HttpRequest& request) {
        QString error;
        const std::optional<HttpFault> fault = HttpFault::fromJson(request.arguments(), &error);
        if (!fault)
            return badRequest(error);
        s->faults().add(*fault);
        return HttpResponse::envelope(fault->toJson());
    });
    c.del(p + QStringLiteral("faults"), [s](HttpRequest&) {
        s->faults().clear();
        return HttpResponse::envelope(QJsonValue());
    });

    // STOMP brokers
    c.get(p + QStringLiteral("stomp"), [s](HttpRequest&) {
        QJsonObject brokers;
        for (const QString& path : SandboxServer::socketPaths()) {
            StompBroker* broker = s->broker(path);
            brokers.insert(path, QJsonObject{{QStringLiteral("running"), s->brokersRunning()},
                                             {QStringLiteral("silent"), broker->isSilent()},
                                             {QStringLiteral("refusal"), broker->refusal()},
                                             {QStringLiteral("heartBeat"),
                                              QString::fromLatin1(broker->heartBeat().toHeader())},
                                             {QStringLiteral("sessions"), broker->describe()}});
        }
        return HttpResponse::envelope(brokers);
    });
    c.post(p + QStringLiteral("stomp/drop"), [s](HttpRequest& request) {
        const QJsonObject args = request.arguments();
        const QString mode = args.value(QStringLiteral("mode")).toString(QStringLiteral("abort"));
        StompBroker::DropMode dropMode = StompBroker::DropMode::Abort;
        if (mode == QLatin1String("close"))
            dropMode = StompBroker::DropMode::Close;
        else if (mode == QLatin1String("error"))
            dropMode = StompBroker::DropMode::Error;
        else if (mode != QLatin1String("abort"))
            return badRequest(QStringLiteral("mode must be abort, close or error"));
        QString error;
        const QList<StompBroker*> brokers = brokersOf(*s, args, &error);
        if (brokers.isEmpty())
            return badRequest(error);
        int dropped = 0;
        for (StompBroker* broker : brokers) {
            dropped += broker->sessionCount();
            broker->dropAll(dropMode, args.value(QStringLiteral("message")).toString());
        }
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("dropped"), dropped}});
    });
    c.post(p + QStringLiteral("stomp/stop"), [s](HttpRequest&) {
        s->stopBrokers();
        return HttpResponse::envelope(QJsonValue());
    });
    c.post(p + QStringLiteral("stomp/start"), [s](HttpRequest&) {
        s->startBrokers();
        return HttpResponse::envelope(QJsonValue());
    });
    c.post(p + QStringLiteral("stomp/restart"), [s](HttpRequest&) {
        s->stopBrokers();
        s->startBrokers();
        return HttpResponse::envelope(QJsonValue());
    });
    c.post(p + QStringLiteral("stomp/silence"), [s](HttpRequest& request) {
        const QJsonObject args = request.arguments();
        QString error;
        const QList<StompBroker*> brokers = brokersOf(*s, args, &error);
        if (brokers.isEmpty())
            return badRequest(error);
        for (StompBroker* broker : brokers)
            broker->setSilent(boolArg(args, QStringLiteral("on"), true));
        return HttpResponse::envelope(QJsonValue());
    });
    c.post(p + QStringLiteral("stomp/refuse"), [s](HttpRequest& request) {
        const QJsonObject args = request.arguments();
        QString error;
        const QList<StompBroker*> brokers = brokersOf(*s, args, &error);
        if (brokers.isEmpty())
            return badRequest(error);
        for (StompBroker* broker : brokers)
            broker->setRefusal(args.value(QStringLiteral("message")).toString());
        return HttpResponse::envelope(QJsonValue());
    });
    c.post(p + QStringLiteral("stomp/heart-beat"), [s](HttpRequest& request) {
        const QJsonObject args = request.arguments();
        const platform::StompHeartBeat beat{intArg(args, QStringLiteral("send"), -1),
                                            intArg(args, QStringLiteral("receive"), -1)};
        if (beat.sendMs < 0 || beat.receiveMs < 0)
            return badRequest(QStringLiteral("send and receive must be ms, 0 for none"));
        QString error;
        const QList<StompBroker*> brokers = brokersOf(*s, args, &error);
        if (brokers.isEmpty())
            return badRequest(error);
        for (StompBroker* broker : brokers)
            broker->setHeartBeat(beat);
        return HttpResponse::envelope(QJsonValue());
    });
    c.post(p + QStringLiteral("stomp/raw"), [s](HttpRequest& request) {
        const QJsonObject args = request.arguments();
        // By default a MESSAGE with a header line that has no colon.
        const QString text = args.value(QStringLiteral("text")).toString(
            QStringLiteral("MESSAGE\ndestination:/topic/x\nno-colon-here\n\nbody") + QChar(0));
        QString error;
        const QList<StompBroker*> brokers = brokersOf(*s, args, &error);
        if (brokers.isEmpty())
            return badRequest(error);
        int sent = 0;
        for (StompBroker* broker : brokers)
            sent += broker->sendRaw(text);
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("sent"), sent}});
    });
    c.post(p + QStringLiteral("stomp/publish"), [s](HttpRequest& request) {
        const QJsonObject args = request.arguments();
        StompBroker* broker = s->broker(args.value(QStringLiteral("path")).toString(SandboxServer::kMarketPath));
        const QString destination = args.value(QStringLiteral("destination")).toString();
        if (!broker || destination.isEmpty())
            return badRequest(QStringLiteral("a known path and a destination are needed"));
        QList<platform::StompHeader> headers;
        const QJsonObject extra = args.value(QStringLiteral("headers")).toObject();
        for (auto it = extra.begin(); it != extra.end(); ++it)
            headers.append({it.key().toUtf8(), it.value().toString().toUtf8()});
        const int delivered = broker->publish(destination, bodyArg(args), headers);
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("delivered"), delivered}});
    });

    // Market
    c.get(p + QStringLiteral("market"), [s](HttpRequest&) { return HttpResponse::envelope(marketState(s->market())); });
    c.post(p + QStringLiteral("market"), [s](HttpRequest& request) {
        const QJsonObject args = request.arguments();
        MarketSimulator& market = s->market();
        if (args.contains(QStringLiteral("groups"))) {
            QStringList groups{QString()};
            for (const QJsonValue& group : args.value(QStringLiteral("groups")).toArray())
                if (!group.toString().isEmpty())
                    groups.append(group.toString());
            market.setQuoteGroups(groups);
        }
        const int interval = intArg(args, QStringLiteral("intervalMs"), market.interval());
        if (interval <= 0)
            return badRequest(QStringLiteral("intervalMs must be positive"));
        if (boolArg(args, QStringLiteral("running"), market.isRunning()))
            market.start(interval);
        else
            market.stop();
        return HttpResponse::envelope(marketState(market));
    });
    c.post(p + QStringLiteral("market/step"), [s](HttpRequest& request) {
        const int count = intArg(request.arguments(), QStringLiteral("count"), 1);
        if (count <= 0 || count > 100000)
            return badRequest(QStringLiteral("count must be 1 to 100000"));
        for (int i = 0; i < count; ++i)
            s->market().step();
        return HttpResponse::envelope(marketState(s->market()));
    });
    c.post(p + QStringLiteral("market/trade-result"), [s](HttpRequest& request) {
        const QJsonObject args = request.arguments();
        const QString userId = args.value(QStringLiteral("userId")).toVariant().toString();
        if (userId.isEmpty())
            return badRequest(QStringLiteral("userId is needed"));
        const int delivered = s->market().publishToUser(userId, bodyArg(args));
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("delivered"), delivered}});
    });
}

} // namespace sandbox
