#include "sandbox/endpoints/control/ControlApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/transport/stomp/StompBroker.h"
#include "sandbox/desks/trade/ExactDecimal.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace sandbox {
namespace {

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

// The brokers a call is about: the one of "path", or all of them; none after a fault.
QList<StompBroker*> brokersOf(SandboxServer& server, ControlArgs& args) {
    const QString path = args.text(QStringLiteral("path"));
    if (!args.ok())
        return {};
    if (path.isEmpty()) {
        QList<StompBroker*> all;
        for (const QString& p : SandboxServer::socketPaths())
            all.append(server.broker(p));
        return all;
    }
    if (StompBroker* broker = server.broker(path))
        return {broker};
    args.reject(QStringLiteral("no socket path %1").arg(path));
    return {};
}

// Quote groups as the market takes them: the group without a name first, then each named
// one, letters, digits, '_' and '-'.
std::optional<QStringList> quoteGroupsOf(ControlArgs& args) {
    QStringList groups{QString()};
    for (const QString& group : args.texts(QStringLiteral("groups"))) {
        if (!SandboxOptions::isQuoteGroupName(group)) {
            args.reject(QStringLiteral("groups: \"%1\" is not a group name (letters, digits, _ and -)").arg(group));
            return std::nullopt;
        }
        groups.append(group);
    }
    if (!args.ok())
        return std::nullopt;
    return groups;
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
        ControlArgs args(request);
        const std::optional<HttpFault> fault = HttpFault::fromArgs(args);
        if (!fault)
            return badRequest(args.error());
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
                                             {QStringLiteral("clientDestinations"),
                                              QJsonArray::fromStringList(broker->clientDestinations())},
                                             {QStringLiteral("ownedTopics"),
                                              QJsonArray::fromStringList(broker->ownedTopics().rows())},
                                             {QStringLiteral("sessions"), broker->describe()}});
        }
        return HttpResponse::envelope(brokers);
    });
    c.post(p + QStringLiteral("stomp/drop"), [s](HttpRequest& request) {
        ControlArgs args(request);
        const QString mode = args.text(QStringLiteral("mode"), QStringLiteral("abort"));
        StompBroker::DropMode dropMode = StompBroker::DropMode::Abort;
        if (mode == QLatin1String("close"))
            dropMode = StompBroker::DropMode::Close;
        else if (mode == QLatin1String("error"))
            dropMode = StompBroker::DropMode::Error;
        else if (mode != QLatin1String("abort"))
            args.reject(QStringLiteral("mode must be abort, close or error"));
        const QString message = args.text(QStringLiteral("message"));
        const QList<StompBroker*> brokers = brokersOf(*s, args);
        if (!args.ok())
            return badRequest(args.error());
        int dropped = 0;
        for (StompBroker* broker : brokers) {
            dropped += broker->sessionCount();
            broker->dropAll(dropMode, message);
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
        ControlArgs args(request);
        const bool on = args.flag(QStringLiteral("on"), true);
        const QList<StompBroker*> brokers = brokersOf(*s, args);
        if (!args.ok())
            return badRequest(args.error());
        for (StompBroker* broker : brokers)
            broker->setSilent(on);
        return HttpResponse::envelope(QJsonValue());
    });
    c.post(p + QStringLiteral("stomp/refuse"), [s](HttpRequest& request) {
        ControlArgs args(request);
        const QString message = args.text(QStringLiteral("message"));
        const QList<StompBroker*> brokers = brokersOf(*s, args);
        if (!args.ok())
            return badRequest(args.error());
        for (StompBroker* broker : brokers)
            broker->setRefusal(message);
        return HttpResponse::envelope(QJsonValue());
    });
    c.post(p + QStringLiteral("stomp/heart-beat"), [s](HttpRequest& request) {
        ControlArgs args(request);
        constexpr qint64 kDayMs = 24 * 3600 * 1000;
        const platform::StompHeartBeat beat{int(args.number(QStringLiteral("send"), -1, 0, kDayMs)),
                                            int(args.number(QStringLiteral("receive"), -1, 0, kDayMs))};
        if (beat.sendMs < 0 || beat.receiveMs < 0)
            args.reject(QStringLiteral("send and receive must be ms, 0 for none"));
        const QList<StompBroker*> brokers = brokersOf(*s, args);
        if (!args.ok())
            return badRequest(args.error());
        for (StompBroker* broker : brokers)
            broker->setHeartBeat(beat);
        return HttpResponse::envelope(QJsonValue());
    });
    c.post(p + QStringLiteral("stomp/client-destinations"), [s](HttpRequest& request) {
        ControlArgs args(request);
        const QStringList destinations = args.texts(QStringLiteral("destinations"));
        const QList<StompBroker*> brokers = brokersOf(*s, args);
        if (!args.ok())
            return badRequest(args.error());
        for (StompBroker* broker : brokers)
            broker->setClientDestinations(destinations);
        return HttpResponse::envelope(QJsonArray::fromStringList(destinations));
    });
    c.post(p + QStringLiteral("stomp/raw"), [s](HttpRequest& request) {
        ControlArgs args(request);
        // By default a MESSAGE with a header line that has no colon.
        const QString text = args.text(QStringLiteral("text"), QStringLiteral("MESSAGE\ndestination:/topic/x\nno-colon-here\n\nbody")
                                                                   + QChar(0));
        const QList<StompBroker*> brokers = brokersOf(*s, args);
        if (!args.ok())
            return badRequest(args.error());
        int sent = 0;
        for (StompBroker* broker : brokers)
            sent += broker->sendRaw(text);
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("sent"), sent}});
    });
    c.post(p + QStringLiteral("stomp/publish"), [s](HttpRequest& request) {
        ControlArgs args(request);
        StompBroker* broker = s->broker(args.text(QStringLiteral("path"), SandboxServer::kMarketPath));
        const QString destination = args.text(QStringLiteral("destination"));
        if (!broker || destination.isEmpty())
            args.reject(QStringLiteral("a known path and a destination are needed"));
        const QJsonValue extra = args.json().value(QStringLiteral("headers"));
        if (!extra.isUndefined() && !extra.isObject())
            args.reject(QStringLiteral("headers must be an object of texts"));
        QList<platform::StompHeader> headers;
        const QJsonObject extraHeaders = extra.toObject();
        for (auto it = extraHeaders.begin(); it != extraHeaders.end(); ++it) {
            if (!it.value().isString())
                args.reject(QStringLiteral("headers must be an object of texts"));
            headers.append({it.key().toUtf8(), it.value().toString().toUtf8()});
        }
        if (!args.ok())
            return badRequest(args.error());
        const int delivered = broker->publish(destination, bodyArg(args.json()), headers);
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("delivered"), delivered}});
    });

    // Market
    c.get(p + QStringLiteral("market"), [s](HttpRequest&) { return HttpResponse::envelope(marketState(s->market())); });
    c.post(p + QStringLiteral("market"), [s](HttpRequest& request) {
        ControlArgs args(request);
        MarketSimulator& market = s->market();
        const std::optional<QStringList> groups =
            args.has(QStringLiteral("groups")) ? quoteGroupsOf(args) : std::optional<QStringList>();
        const int interval = int(args.number(QStringLiteral("intervalMs"), market.interval(), 1, 3600 * 1000));
        const bool running = args.flag(QStringLiteral("running"), market.isRunning());
        if (!args.ok())
            return badRequest(args.error());
        if (groups)
            market.setQuoteGroups(*groups);
        market.setInterval(interval);
        if (running)
            market.start(interval);
        else
            market.stop();
        return HttpResponse::envelope(marketState(market));
    });
    c.post(p + QStringLiteral("market/step"), [s](HttpRequest& request) {
        ControlArgs args(request);
        const qint64 count = args.number(QStringLiteral("count"), 1, 1, 100000);
        if (!args.ok())
            return badRequest(args.error());
        for (qint64 i = 0; i < count; ++i)
            s->market().step();
        return HttpResponse::envelope(marketState(s->market()));
    });
    c.post(p + QStringLiteral("market/price"), [s](HttpRequest& request) {
        ControlArgs args(request);
        const MarketSymbol* symbol = marketSymbol(args.text(QStringLiteral("code")));
        const std::optional<ExactDecimal> bid = ExactDecimal::parse(args.text(QStringLiteral("bid")));
        const std::optional<qint64> points = symbol && bid ? bid->unitsAt(symbol->digits) : std::nullopt;
        if (!args.ok())
            return badRequest(args.error());
        if (!points || !s->market().setBid(symbol->code, *points))
            return badRequest(QStringLiteral("a known code and a bid above 0 with at most the symbol's digits are needed"));
        return HttpResponse::envelope(marketState(s->market()));
    });
    c.post(p + QStringLiteral("market/trade-result"), [s](HttpRequest& request) {
        ControlArgs args(request);
        const QJsonValue id = args.json().value(QStringLiteral("userId"));
        const QString userId = id.isDouble() ? QString::number(args.number(QStringLiteral("userId"), 0, 1, qint64(1) << 53))
                                             : args.text(QStringLiteral("userId"));
        if (userId.isEmpty())
            args.reject(QStringLiteral("userId is needed"));
        if (!args.ok())
            return badRequest(args.error());
        const int delivered = s->market().publishToUser(userId, bodyArg(args.json()));
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("delivered"), delivered}});
    });
}

} // namespace sandbox
