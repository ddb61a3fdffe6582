/*
 * Runs a sandbox back end inside the test process and drives it two ways: over loopback HTTP and
 * STOMP as an app would, and by direct calls on the server's own objects to set up state. The
 * fixture's server pointer is shared by nearly every helper, so they work only while a server is
 * held: after SetUp, and not between handOver and takeBack. HTTP helpers start a request, spin
 * until it finishes, then parse the body as JSON. Helpers returning void use ASSERT, which leaves
 * only the helper itself, while those returning a value must use EXPECT and carry on after a
 * failure.
 */
#include "TradeFixture.h"
#include "tests/sandbox/SandboxApiClient.h"

#include "sandbox/desks/user/ApiSessions.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/desks/market/MarketSymbols.h"
#include "sandbox/desks/trade/ExactDecimal.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "support/TestSupport.h"

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrlQuery>
#include <algorithm>

namespace trade_test {

// Returns without waiting, so several calls can be in flight at once. The caller takes the reply
// and must delete it.
QNetworkReply* startAppCall(QNetworkAccessManager& network, const sandbox::ApiEnvelope& envelope,
                            const QByteArray& method, QUrl url, const QVariantMap& params, const QString& token,
                            const QList<QPair<QByteArray, QByteArray>>& headers) {
    QByteArray body;
    QNetworkRequest request;
    QUrlQuery fields;
    // Values are percent-encoded before QUrlQuery sees them, because it leaves a plus sign as it
    // stands and form decoders read that as a space. "a+b" goes in as "a%2Bb" and stays so in the
    // encoded output. Keys are added as given, so they must need no escaping.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        fields.addQueryItem(it.key(), QString::fromLatin1(QUrl::toPercentEncoding(it.value().toString())));
    if (method == "GET") {
        url.setQuery(fields);
    } else {
        // The same stamp goes into the encryption and, readable, into the form beside the result;
        // change one without the other and the two no longer match. The parameters are encoded
        // twice over: once as the query text that gets encrypted, then again as the value of the
        // "data" field.
        const QByteArray stamp = "1716191234567";
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("data"),
                          QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(
                              envelope.encrypt(fields.toString(QUrl::FullyEncoded).toUtf8(), stamp)))));
        form.addQueryItem(QStringLiteral("stamp"), QString::fromLatin1(stamp));
        body = form.toString(QUrl::FullyEncoded).toLatin1();
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    }
    request.setUrl(url);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    // Set after Authorization, so an entry of that name replaces the bearer token.
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    return network.sendCustomRequest(request, method, body);
}

// The HTTP status is not looked at. A body that isn't a JSON object comes back as an empty object,
// so tests should check a field they expect.
QJsonObject appCall(QNetworkAccessManager& network, const sandbox::ApiEnvelope& envelope, const QByteArray& method,
                    QUrl url, const QVariantMap& params, const QString& token) {
    QNetworkReply* reply = startAppCall(network, envelope, method, std::move(url), params, token);
    EXPECT_TRUE(testing_support::spinUntil([&] { return reply->isFinished(); }));
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    delete reply;
    return answer;
}

void TradeFixture::SetUp() {
    sandbox::SandboxOptions options;
    // Port 0 asks for any free port, so URLs are built from the server's port() and not from these
    // options.
    options.port = 0;
    options.market = false;
    options.dataDir = testing_support::testDataDir() + QStringLiteral("/sandbox");
    m_server = std::make_unique<sandbox::SandboxServer>(options);
    ASSERT_TRUE(m_server->start());
    // Keeps loopback requests away from a proxy configured on the machine.
    m_network.setProxy(QNetworkProxy::NoProxy);
}

void TradeFixture::TearDown() { m_server.reset(); }

QString TradeFixture::upload(const User& user, const QString& uploadType, const QByteArray& jpeg) {
    return sandboxtest::uploadPicture(m_network, m_server->port(), user.token, uploadType, jpeg);
}

void TradeFixture::restart() {
    // On the ports it had, as a back end comes back: addresses it gave out stay its own.
    sandbox::SandboxOptions options = m_server->options();
    // Read before the reset below, as the running server is the one that knows its real ports. The
    // old server must be gone before the new one starts on the same ports and data directory.
    options.port = m_server->port();
    options.controlPort = m_server->controlPort();
    m_server.reset();
    m_network.clearConnectionCache(); // the old back end's connections ended with it
    m_server = std::make_unique<sandbox::SandboxServer>(options);
    ASSERT_TRUE(m_server->start());
}

// Stops the server and gives its data directory to the caller, keeping the options for takeBack.
// Unlike restart, the ports are zeroed, so URLs built earlier may not hold afterwards.
QString TradeFixture::handOver() {
    m_handedOver = m_server->options();
    m_handedOver.port = 0;
    m_handedOver.controlPort = 0;
    m_server.reset();
    m_network.clearConnectionCache();
    return m_handedOver.dataDir;
}

void TradeFixture::takeBack() {
    m_server = std::make_unique<sandbox::SandboxServer>(m_handedOver);
    ASSERT_TRUE(m_server->start());
}

sandbox::TradingEngine& TradeFixture::engine() { return m_server->trading(); }

sandbox::TradeStore& TradeFixture::store() { return m_server->trading().store(); }

TradeFixture::User TradeFixture::makeUser() {
    ++m_users;
    sandbox::UserStore::User fields;
    // The counter is padded to five digits, so the first user's number ends in 00001 and the
    // twelfth's in 00012, which keeps users of one fixture distinct.
    fields.mobile = QStringLiteral("44-77009%1").arg(m_users, 5, 10, QLatin1Char('0'));
    fields.email = QStringLiteral("trader%1@example.com").arg(m_users);
    const std::optional<sandbox::UserStore::User> user = m_server->tradingAccounts().users().create(fields);
    EXPECT_TRUE(user);
    const QString id = user ? user->id : QString();
    return User{id, m_server->sessions().issue(id)};
}

void TradeFixture::approveIdentity(const QString& userId) {
    sandbox::IdentityStatus approved;
    approved.status = sandbox::IdentityCheck::Approved;
    EXPECT_TRUE(store().setIdentity(userId, approved));
}

// A live account has its user's identity approved first, so this helper can't give one to an
// unapproved user. A refusal fails the test and yields a default account.
sandbox::TradeAccount TradeFixture::openAccount(const User& user, sandbox::AccountType type) {
    if (type == sandbox::AccountType::Live)
        approveIdentity(user.id);
    const sandbox::TradeOutcome<sandbox::TradeAccount> made = m_server->tradingAccounts().open(
        user.id, sandbox::accountTypeText(type), QString());
    EXPECT_TRUE(made.ok()) << made.refusal().message.toStdString();
    return made.ok() ? made.value() : sandbox::TradeAccount{};
}

// Accounts are held by value, so one obtained before a deposit or trade keeps its old figures
// until it is read again here. An id the store doesn't know gives a default account.
sandbox::TradeAccount TradeFixture::reload(const sandbox::TradeAccount& account) {
    return store().account(account.id).value_or(sandbox::TradeAccount{});
}

void TradeFixture::setBid(const QString& symbol, const char* bid) {
    const sandbox::MarketSymbol* s = sandbox::marketSymbol(symbol);
    ASSERT_TRUE(s);
    // The price arrives as text and is turned into whole points at the symbol's own number of
    // digits, without passing through a double.
    const std::optional<qint64> points = sandbox::ExactDecimal::of(bid).unitsAt(s->digits);
    ASSERT_TRUE(points) << bid;
    ASSERT_TRUE(m_server->market().setBid(symbol, *points));
}

void TradeFixture::deposit(const sandbox::TradeAccount& account, const char* amount) {
    const sandbox::TradeOutcome<sandbox::TradeAccount> booked =
        m_server->tradingAccounts().bookFunds(account, QString::fromLatin1(amount), QString(), QString());
    ASSERT_TRUE(booked.ok()) << booked.refusal().message.toStdString();
}

// The path follows the port directly, so it must begin with a slash.
QJsonObject TradeFixture::call(const QByteArray& method, const QString& path, const QVariantMap& params,
                               const QString& token) {
    return appCall(m_network, m_server->envelope(), method,
                   QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server->port()).arg(path)), params, token);
}

QList<QJsonObject> TradeFixture::callTogether(const QByteArray& method, const QString& path,
                                              const QList<QVariantMap>& params, const QString& token,
                                              const QList<QPair<QByteArray, QByteArray>>& headers) {
    const QUrl url(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server->port()).arg(path));
    QList<QNetworkReply*> replies;
    // Every request is started before any is waited for, which is what makes them overlap. Qt by
    // default opens six connections per host for HTTP/1.1, so a longer list partly queues.
    for (const QVariantMap& one : params)
        replies.append(startAppCall(m_network, m_server->envelope(), method, url, one, token, headers));
    EXPECT_TRUE(testing_support::spinUntil(
        [&] { return std::all_of(replies.cbegin(), replies.cend(), [](QNetworkReply* r) { return r->isFinished(); }); },
        20000));
    QList<QJsonObject> answers;
    // Answers follow the order of the parameters, not the order of arrival.
    for (QNetworkReply* reply : replies) {
        answers.append(QJsonDocument::fromJson(reply->readAll()).object());
        delete reply;
    }
    return answers;
}

// Speaks to the control port in plain JSON, with neither envelope nor token. The path is joined
// after a slash, so it must not begin with one.
QJsonObject TradeFixture::control(const QByteArray& method, const QString& path, const QJsonObject& args) {
    QUrl url(QStringLiteral("http://127.0.0.1:%1/__sandbox/%2").arg(m_server->controlPort()).arg(path));
    QByteArray body;
    if (method == "GET") {
        QUrlQuery query;
        // Scalars become text, so true is sent as "true" and 5 as "5", while a nested object would
        // become empty text.
        for (auto it = args.begin(); it != args.end(); ++it)
            query.addQueryItem(it.key(), it.value().toVariant().toString());
        url.setQuery(query);
    } else {
        body = QJsonDocument(args).toJson(QJsonDocument::Compact);
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = m_network.sendCustomRequest(request, method, body);
    EXPECT_TRUE(testing_support::spinUntil([&] { return reply->isFinished(); }));
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    delete reply;
    return answer;
}

TopicListener::TopicListener(quint16 port, const QString& socketPath, const QString& token, const QString& destination)
    : m_client(std::make_unique<platform::StompClient>(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(socketPath)),
                                                       platform::StompHeaders{}, false)) {
    bool answered = false;
    m_client->connectWithHeaders({{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token}},
                                 [&](const std::optional<platform::StompFrame>& frame, const QString& error) {
                                     answered = true;
                                     // Both are needed: a frame, and an error string that is null
                                     // rather than merely empty.
                                     m_connected = frame.has_value() && error.isNull();
                                 });
    EXPECT_TRUE(testing_support::spinUntil([&] { return answered; }));
    EXPECT_TRUE(m_connected) << socketPath.toStdString();
    // Subscribes only after the connect answer has been waited for. The callback holds this
    // object's address, so a listener must stay where it was built.
    m_subscription = m_client->subscribe(destination, [this](const platform::StompFrame& message) {
        m_messages.append(QJsonDocument::fromJson(message.body).object());
    });
    EXPECT_TRUE(m_subscription.isValid());
}

TopicListener::~TopicListener() = default;

// Counts what has arrived so far, so a test expecting a message has to wait for it. Only JSON
// strings compare as text: a field holding the number 5 reads as empty and doesn't match "5".
int TopicListener::count(const QString& field, const QString& value) const {
    return int(std::count_if(m_messages.cbegin(), m_messages.cend(),
                             [&](const QJsonObject& message) { return message.value(field).toString() == value; }));
}

} // namespace trade_test
