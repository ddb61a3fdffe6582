// Every endpoint of the app's API against bad values in every field it declares and in
// every field whose name means the same everywhere: each bad value is refused, a missing
// required field never answers success, and nothing answers a server error. The requests
// go through the server's own handling (envelope, field check, endpoint) in this process.

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/desks/user/ApiSessions.h"
#include "sandbox/desks/content/UploadStore.h"
#include "sandbox/transport/http/HttpServer.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/user/UserStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <iostream>

using namespace sandbox;

namespace {

// A value as it goes into a request: text, or (in a JSON body only) a list or an object.
struct SweepValue {
    const char* name;
    QVariant value;
    bool jsonOnly = false;
};

const QList<SweepValue>& badValues() {
    static const QList<SweepValue> values{
        {"empty", QString()},
        {"a list", QVariantList{QStringLiteral("10"), QStringLiteral("11")}, true},
        {"an object", QVariantMap{{QStringLiteral("a"), QStringLiteral("10")}}, true},
        {"1 MB", QString(1024 * 1024, u'7')},
        {"20 KB", QString(20 * 1024, u'7')},
        {"-10", QStringLiteral("-10")},
        {"0", QStringLiteral("0")},
        {"NaN", QStringLiteral("NaN")},
        {"1e30", QStringLiteral("1e30")},
        {"ten decimals", QStringLiteral("1.0123456789")},
        {"an RTL override", QStringLiteral("abc\u202Egpj.exe")},
        {"NUL", QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("cd")},
        {"CR LF", QStringLiteral("ab\r\nSet-Cookie: x=1")},
        {"SQL", QStringLiteral("1' OR '1'='1'; DROP TABLE users; --")},
        {"../", QStringLiteral("../../sandbox.sqlite3")},
        {"an absolute path", QStringLiteral("/etc/passwd")},
        {"file://", QStringLiteral("file:///etc/passwd")},
        {"a foreign address", QStringLiteral("http://example.com/uploads/a.png")},
        {"spaces", QStringLiteral(" 10 ")},
        {"+10", QStringLiteral("+10")},
        {"10,5", QStringLiteral("10,5")},
        {"23 digits", QStringLiteral("12345678901234567890123")},
    };
    return values;
}

// Whether a field of the rule's kind may hold the value (what the sweep expects, worked out
// apart from the server's check).
bool fits(const FieldRule& rule, const SweepValue& bad) {
    if (bad.value.typeId() != QMetaType::QString)
        return false;
    const QString text = bad.value.toString();
    if (text.isEmpty())
        return !rule.required;
    const bool control = text.contains(QChar(u'\0')) || text.contains(QChar(0x202E));
    const bool lineBreak = text.contains(u'\n');
    switch (rule.kind) {
    case FieldKind::Text:
        return !control && (!lineBreak || rule.lines) && text.size() <= rule.maxLength;
    case FieldKind::Id: {
        static const QRegularExpression id(QStringLiteral("^[A-Za-z0-9_.:-]{1,64}$"));
        if (!id.match(text).hasMatch())
            return false;
        bool number = false;
        text.toLongLong(&number);
        return number || text.size() <= 1 || !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
    }
    case FieldKind::NumberId:
    case FieldKind::NumberIdList: {
        // Digits only, as sent, that a 64-bit id holds.
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,19}$"));
        const QStringList items = rule.kind == FieldKind::NumberIdList ? text.split(u',') : QStringList{text};
        if (items.size() > rule.maxItems)
            return false;
        for (const QString& item : items) {
            bool number = false;
            item.toLongLong(&number);
            if (!digits.match(item).hasMatch() || !number)
                return false;
        }
        return true;
    }
    case FieldKind::Choice:
        return rule.choices.contains(text);
    case FieldKind::Size: {
        bool ok = false;
        const qint64 n = text.toLongLong(&ok);
        return ok && text == QString::number(n) && n >= rule.minValue && n <= rule.maxValue;
    }
    case FieldKind::Flag:
        return text == QLatin1String("0") || text == QLatin1String("1");
    case FieldKind::Money:
    case FieldKind::Upload:
    case FieldKind::UploadList:
    case FieldKind::Date:
    case FieldKind::DateTime:
        return false; // none of the bad values is an amount, an upload of one's own or a date
    }
    return false;
}

QString goodSize(const FieldRule& rule) { return QString::number(std::clamp<qint64>(1, rule.minValue, rule.maxValue)); }

struct Outcome {
    int status = 0;
    int code = 0; // the envelope's code; 0 for an answer that is no envelope
    QString msg;
    bool accepted() const { return status >= 200 && status < 300 && (code == 0 || code == 200); }
    bool serverError() const { return status >= 500 || code == 500; }
};

// Sends requests into a server in this process as the app sends them.
class Sweeper {
public:
    explicit Sweeper(SandboxServer& server) : m_server(server) {}

    Outcome send(const QByteArray& method, const QString& path, const QVariantMap& params, const QString& token,
                 bool json) {
        HttpRequest request;
        request.method = method;
        const bool query = method == "GET" || method == "DELETE";
        // What the server's connection refuses before the request is read: a head or a
        // form larger than its limits (a text that large alone makes one).
        const HttpLimits& limits = m_server.options().httpLimits;
        qsizetype raw = 0;
        for (const QVariant& value : params)
            raw += value.typeId() == QMetaType::QString ? value.toString().size() : 0;
        if (raw > (query ? limits.maxHeaderBytes : limits.maxFieldBytes))
            return Outcome{query ? 431 : 413, 0, {}};
        QUrlQuery items;
        if (query)
            for (auto it = params.cbegin(); it != params.cend(); ++it)
                items.addQueryItem(it.key(), QString::fromLatin1(QUrl::toPercentEncoding(it.value().toString())));
        const QByteArray target = QUrl::toPercentEncoding(path, "/") + (items.isEmpty() ? QByteArray() : "?" + items.toString(QUrl::FullyEncoded).toLatin1());
        if (target.size() > limits.maxHeaderBytes)
            return Outcome{431, 0, {}};
        if (!request.setTarget(target))
            return Outcome{400, 0, {}};
        request.version = "HTTP/1.1";
        request.peer = QHostAddress::LocalHost;
        request.headers.append({QByteArray("Host"), QStringLiteral("127.0.0.1:%1").arg(m_server.port()).toLatin1()});
        if (!token.isEmpty())
            request.headers.append({QByteArray("Authorization"), "Bearer " + token.toLatin1()});
        if (!query) {
            QByteArray plain;
            if (json) {
                plain = QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact);
            } else {
                QStringList pairs;
                for (auto it = params.cbegin(); it != params.cend(); ++it)
                    pairs << it.key() + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(it.value().toString()));
                plain = pairs.join(u'&').toUtf8();
            }
            if (plain.size() > limits.maxFieldBytes)
                return Outcome{413, 0, {}};
            const QByteArray stamp = "1716191234567";
            const QByteArray data = m_server.envelope().encrypt(plain, stamp);
            if (json) {
                request.headers.append({QByteArray("Content-Type"), QByteArray("application/json")});
                request.body = QJsonDocument(QJsonObject{{"data", QString::fromLatin1(data)}, {"stamp", QString::fromLatin1(stamp)}})
                                   .toJson(QJsonDocument::Compact);
            } else {
                request.headers.append({QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")});
                request.body = "data=" + QUrl::toPercentEncoding(QString::fromLatin1(data)) + "&stamp=" + stamp;
            }
        }
        if (request.body.size() > limits.maxFieldBytes)
            return Outcome{413, 0, {}};
        if (request.parseBody(limits) != BodyParse::Ok)
            return Outcome{400, 0, {}};
        const HttpReply reply = m_server.handle(request);
        Outcome outcome;
        outcome.status = reply.response.status;
        const QJsonObject answer = QJsonDocument::fromJson(reply.response.body).object();
        if (answer.contains(QStringLiteral("code"))) {
            outcome.code = answer.value(QStringLiteral("code")).toInt();
            outcome.msg = answer.value(QStringLiteral("msg")).toString();
        }
        return outcome;
    }

private:
    SandboxServer& m_server;
};

// What the sweep did and found wrong (one line per request).
struct SweepResult {
    QStringList faults;
    int endpoints = 0;  // routes swept (a route of any method counts once)
    int parameters = 0; // declared or catalogued fields swept, over all routes and methods
    int tried = 0;      // bad values (and missing required fields) sent
    int refused = 0;    // of them, answered with a refusal
    int acceptedWrongly = 0;
};

SweepResult sweep(SandboxServer& server, const HttpRouter& router, const QString& userId, const QString& upload,
                  const std::function<bool(const HttpRoute&)>& include = {}) {
    Sweeper sweeper(server);
    SweepResult result;
    QStringList& faults = result.faults;
    const RequestFields& catalogue = router.fieldCatalogue();
    const auto catalogued = [&catalogue](const QString& name) -> const FieldRule* {
        for (const FieldRule& rule : catalogue)
            if (rule.name == name)
                return &rule;
        return nullptr;
    };
    const auto goodValue = [&](const FieldRule& rule) -> QString {
        switch (rule.kind) {
        case FieldKind::Money:
            return QStringLiteral("10");
        case FieldKind::Id:
        case FieldKind::NumberId:
        case FieldKind::NumberIdList:
            return QStringLiteral("1");
        case FieldKind::Choice:
            return rule.choices.value(0);
        case FieldKind::Text:
            return QStringLiteral("abc");
        case FieldKind::Upload:
        case FieldKind::UploadList:
            return upload;
        case FieldKind::Date:
            return QStringLiteral("1990-01-31");
        case FieldKind::DateTime:
            return QStringLiteral("2024-05-20 14:30");
        case FieldKind::Size:
            return goodSize(rule);
        case FieldKind::Flag:
            return QStringLiteral("true");
        }
        return QString();
    };
    qsizetype routeIndex = -1;
    for (const HttpRoute& route : router.routes()) {
        ++routeIndex;
        if (include && !include(route))
            continue;
        ++result.endpoints;
        const QString path = route.isPrefix() ? route.path.chopped(2) + QStringLiteral("/x") : route.path;
        const QList<QByteArray> methods = route.method == "*" ? QList<QByteArray>{"GET", "POST"} : QList<QByteArray>{route.method};
        // The rules the sweep holds the route to: a name of the catalogue keeps the
        // catalogue's kind (the route may narrow it), the rest are the route's own.
        RequestFields rules;
        for (const FieldRule& own : route.fields) {
            const FieldRule* shared = catalogued(own.name);
            rules.append(shared && shared->kind != own.kind ? *shared : own);
            if (shared && shared->kind != own.kind)
                rules.last().required = own.required;
        }
        // Of the catalogue's names the route leaves to the catalogue, one of each kind (and
        // of each condition), taken in turn from route to route so that every name is swept
        // somewhere: the check of a name is the same at every route.
        QMap<QString, QList<const FieldRule*>> byKind;
        for (const FieldRule& shared : catalogue)
            if (std::none_of(rules.cbegin(), rules.cend(), [&shared](const FieldRule& r) { return r.name == shared.name; }))
                byKind[QStringLiteral("%1/%2").arg(int(shared.kind)).arg(shared.whenField)].append(&shared);
        for (const QList<const FieldRule*>& kind : std::as_const(byKind)) {
            rules.append(*kind.at(routeIndex % kind.size()));
            rules.last().required = false; // the catalogue requires nothing
        }
        QVariantMap good;
        for (const FieldRule& rule : rules)
            if (rule.required && !rule.whenField.isEmpty())
                good.insert(rule.whenField, rule.whenValues.value(0));
        for (const FieldRule& rule : route.fields)
            if (rule.required && !good.contains(rule.name) && rule.whenField.isEmpty())
                good.insert(rule.name, goodValue(rule));
        for (const QByteArray& method : methods) {
            const bool query = method == "GET" || method == "DELETE";
            // A fresh session each time: an endpoint that signs out does not close the ones after it.
            const QString token = server.sessions().issue(userId);
            const auto label = [&](const QString& field, const char* what, const Outcome& o) {
                return QStringLiteral("%1 %2 %3=%4: HTTP %5 code %6 %7")
                    .arg(QString::fromLatin1(method), route.path, field, QString::fromLatin1(what))
                    .arg(o.status)
                    .arg(o.code)
                    .arg(o.msg.left(80));
            };
            const Outcome plain = sweeper.send(method, path, good, token, false);
            if (plain.serverError())
                faults << label(QStringLiteral("(good values)"), "", plain);
            result.parameters += int(rules.size());
            for (const FieldRule& rule : rules) {
                QVariantMap base = good;
                if (!rule.whenField.isEmpty())
                    base.insert(rule.whenField, rule.whenValues.value(0));
                if (rule.required) {
                    QVariantMap missing = base;
                    missing.remove(rule.name);
                    const Outcome o = sweeper.send(method, path, missing, token, false);
                    ++result.tried;
                    result.refused += !o.accepted();
                    result.acceptedWrongly += o.accepted();
                    if (o.accepted() || o.serverError())
                        faults << label(rule.name, "missing", o);
                }
                for (const SweepValue& bad : badValues()) {
                    if (bad.jsonOnly && query)
                        continue;
                    QVariantMap params = base;
                    params.insert(rule.name, bad.value);
                    const Outcome o = sweeper.send(method, path, params, token, bad.jsonOnly);
                    const bool fitting = fits(rule, bad);
                    // A value the field may hold is no bad value for it.
                    result.tried += !fitting;
                    result.refused += !fitting && !o.accepted();
                    result.acceptedWrongly += !fitting && o.accepted();
                    if (o.serverError() || (o.accepted() && !fitting))
                        faults << label(rule.name, bad.name, o);
                }
            }
        }
    }
    return result;
}

class EndpointFieldSweep : public ::testing::Test {
protected:
    void SetUp() override {
        SandboxOptions options;
        options.port = 0;
        options.market = false;
        options.dataDir = m_data.path();
        m_server = std::make_unique<SandboxServer>(options);
        ASSERT_TRUE(m_server->start());
        // A user of the back end's own, signed up with a phone and an address.
        UserStore::User fields;
        fields.mobile = QStringLiteral("44-7700900777");
        fields.email = QStringLiteral("sweep@example.com");
        const std::optional<UserStore::User> user = m_server->tradingAccounts().users().create(fields);
        ASSERT_TRUE(user);
        kUser = user->id;
        // With a demo account the trading endpoints go past "no account".
        ASSERT_TRUE(m_server->tradingAccounts().open(kUser, QStringLiteral("DEMO"), QString()).ok());
        // One picture of the user's own, stored as the upload endpoint stores it.
        ASSERT_TRUE(m_server->uploads().add({QStringLiteral("0a1b2c3d-sweep.png"), kUser, QStringLiteral("FEED_BACK"), 8}));
        m_upload = QStringLiteral("http://127.0.0.1:%1/uploads/0a1b2c3d-sweep.png").arg(m_server->port());
    }

    QString kUser;
    QTemporaryDir m_data;
    std::unique_ptr<SandboxServer> m_server;
    QString m_upload;
};

} // namespace

TEST_F(EndpointFieldSweep, EveryEndpointRefusesBadValuesAndNeverFailsOnThem) {
    // The server's ties to the outside (push, media streams) are left out of the sweep's
    // way: only the HTTP API is swept.
    const SweepResult result = sweep(*m_server, m_server->api(), kUser, m_upload);
    const QStringList& faults = result.faults;
    EXPECT_GT(m_server->api().routes().size(), 250u);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " wrong answers, the first:\n"
                                  << faults.mid(0, 40).join(u'\n').toStdString();
    EXPECT_EQ(result.acceptedWrongly, 0);
    std::cout << "field sweep: endpoints " << result.endpoints << ", parameters " << result.parameters
              << ", bad values tried " << result.tried << ", refused " << result.refused << ", accepted wrongly "
              << result.acceptedWrongly << std::endl;
}

TEST_F(EndpointFieldSweep, AnEndpointThatTakesAnyTextAsMoneyIsFound) {
    // Planted: an endpoint that declares its amount as plain text and books whatever comes.
    int booked = 0;
    m_server->api().post(QStringLiteral("/planted/deposit"), {fields::text(QStringLiteral("amount"), 2 * 1024 * 1024)},
                         [&booked](HttpRequest&) {
                             ++booked;
                             return HttpResponse::envelope(QJsonValue::Null);
                         });
    const auto planted = [](const HttpRoute& route) { return route.path.startsWith(QLatin1String("/planted/")); };
    const QStringList faults = sweep(*m_server, m_server->api(), kUser, m_upload, planted).faults;
    EXPECT_GT(booked, 0);
    const QString all = faults.join(u'\n');
    for (const char* value : {"amount=-10", "amount=0", "amount=NaN", "amount=1e30", "amount=ten decimals", "amount=+10",
                              "amount=10,5", "amount=SQL"})
        EXPECT_TRUE(all.contains(QLatin1String(value))) << value << " not found in:\n" << all.toStdString();

    // Declared as money, the same endpoint passes.
    m_server->api().post(QStringLiteral("/planted/deposit-money"), {fields::money(QStringLiteral("amount"), 6)},
                         [](HttpRequest&) { return HttpResponse::envelope(QJsonValue::Null); });
    const QStringList clean = sweep(*m_server, m_server->api(), kUser, m_upload,
                                    [](const HttpRoute& route) { return route.path == QLatin1String("/planted/deposit-money"); })
                                  .faults;
    EXPECT_TRUE(clean.isEmpty()) << clean.join(u'\n').toStdString();
}
