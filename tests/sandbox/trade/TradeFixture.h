#pragma once

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "platform/network/StompClient.h"
#include "sandbox/desks/trade/TradeRecords.h"

#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QUrl>
#include <QString>
#include <QVariantMap>
#include <gtest/gtest.h>

class QNetworkReply;
#include <memory>

#include <ostream>

namespace sandbox {
// Readable values in test failures.
inline void PrintTo(const ExactDecimal& value, std::ostream* out) { *out << value.toString().toStdString(); }
inline void PrintTo(OrderStatus status, std::ostream* out) { *out << orderStatuses().text(status).toStdString(); }
} // namespace sandbox

namespace trade_test {

// One call as the app makes it: GET parameters in the query, POST and PUT parameters
// encrypted into "data" and "stamp" as a form, the bearer token; the answer's JSON.
QJsonObject appCall(QNetworkAccessManager& network, const sandbox::ApiEnvelope& envelope, const QByteArray& method,
                    QUrl url, const QVariantMap& params, const QString& token);
// The same call started, with headers of its own besides; the reply is the caller's.
QNetworkReply* startAppCall(QNetworkAccessManager& network, const sandbox::ApiEnvelope& envelope,
                            const QByteArray& method, QUrl url, const QVariantMap& params, const QString& token,
                            const QList<QPair<QByteArray, QByteArray>>& headers = {});

// What a signed-in user's socket receives on one destination, as the app's STOMP client
// reads it: each message's JSON body, oldest first.
class TopicListener {
public:
    // Connects to the socket path of the sandbox's port with the user's token and
    // subscribes (the broker's hasSubscriber() tells when it holds the subscription).
    TopicListener(quint16 port, const QString& socketPath, const QString& token, const QString& destination);
    ~TopicListener();
    const QList<QJsonObject>& messages() const { return m_messages; }
    // The messages whose field holds the value.
    int count(const QString& field, const QString& value) const;

private:
    std::unique_ptr<platform::StompClient> m_client;
    platform::StompSubscription m_subscription;
    bool m_connected = false;
    QList<QJsonObject> m_messages;
};

// A sandbox in this process with its market standing still, so prices move only where a
// test puts them, and users made straight in its store.
class TradeFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    sandbox::SandboxServer& server() { return *m_server; }
    sandbox::TradingEngine& engine();
    sandbox::TradeStore& store();

    // A user with a phone and an e-mail address, and a session token for it.
    struct User {
        QString id;
        QString token;
    };
    User makeUser();
    void approveIdentity(const QString& userId);
    // An account opened for the user (identity approved first for a live one).
    sandbox::TradeAccount openAccount(const User& user, sandbox::AccountType type);
    // The account as stored now.
    sandbox::TradeAccount reload(const sandbox::TradeAccount& account);
    // Puts the symbol's bid (decimal text); the broker acts on it at once.
    void setBid(const QString& symbol, const char* bid);
    void deposit(const sandbox::TradeAccount& account, const char* amount);

    // One call as the app makes it: POST and PUT parameters encrypted, the bearer token.
    QJsonObject call(const QByteArray& method, const QString& path, const QVariantMap& params = {},
                     const QString& token = {});
    // Calls of the same method and path, one for each set of parameters, all sent before
    // the first answer is read (the server meets them together); the answers in order.
    QList<QJsonObject> callTogether(const QByteArray& method, const QString& path, const QList<QVariantMap>& params,
                                    const QString& token, const QList<QPair<QByteArray, QByteArray>>& headers = {});
    QJsonObject control(const QByteArray& method, const QString& path, const QJsonObject& args = {});
    // A picture sent by the user through the upload endpoint as the app sends it; its
    // address (empty when the upload was refused).
    QString upload(const User& user, const QString& uploadType = QStringLiteral("FEED_BACK"),
                   const QByteArray& jpeg = QByteArray("\xff\xd8\xff\xe0 picture"));
    static int code(const QJsonObject& answer) { return answer.value(QStringLiteral("code")).toInt(); }
    // Stops the back end and starts it again on the same data folder and ports.
    void restart();
    // Stops the back end of this process and gives its data folder, for a back end run as a
    // process of its own; takeBack() starts this process's again on it.
    QString handOver();
    void takeBack();

private:
    std::unique_ptr<sandbox::SandboxServer> m_server;
    sandbox::SandboxOptions m_handedOver;
    QNetworkAccessManager m_network;
    int m_users = 0;
};

} // namespace trade_test
