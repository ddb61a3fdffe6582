#pragma once

// The back end on a thread of its own (BackEndThread) and the calls a benchmark of its
// answers makes to it: its API as the app calls it (a POST's fields encrypted as the app's
// envelope does), its control side, and its database's size on disk.

#include "bench/support/BackEndThread.h"
#include "sandbox/server/ApiEnvelope.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrl>
#include <QUrlQuery>
#include <QVariantMap>
#include <benchmark/benchmark.h>

#include <optional>

namespace benchsupport {

class BackEndCalls {
public:
    BackEndCalls() { m_network.setProxy(QNetworkProxy::NoProxy); }
    bool started() const { return m_backEnd.httpPort() != 0; }
    // The back end's database file.
    QString databasePath() const { return m_backEnd.dataDir() + QStringLiteral("/sandbox.sqlite3"); }

    // A call, waited for: the envelope's data (undefined when it failed).
    QJsonValue call(const QByteArray& method, const QUrl& url, const QJsonObject& args = {}, const QString& token = {}) {
        return answerOf(send(method, url, args, token));
    }
    // An API POST as the app sends it, its fields encrypted: the envelope's data
    // (undefined when it failed).
    QJsonValue post(const QString& path, const QVariantMap& fields, const QString& token) {
        QUrlQuery plain;
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            plain.addQueryItem(it.key(), QString::fromLatin1(QUrl::toPercentEncoding(it.value().toString())));
        const QByteArray stamp = QByteArray::number(QDateTime::currentMSecsSinceEpoch());
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("data"),
                          QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(
                              m_envelope.encrypt(plain.toString(QUrl::FullyEncoded).toUtf8(), stamp)))));
        form.addQueryItem(QStringLiteral("stamp"), QString::fromLatin1(stamp));
        QNetworkRequest request(api(path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        return answerOf(m_network.post(request, form.toString(QUrl::FullyEncoded).toLatin1()));
    }
    // The database's files on disk (its write-ahead log too).
    double databaseBytes() const {
        const QString path = databasePath();
        return double(QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size());
    }
    QUrl control(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/__sandbox/%2").arg(m_backEnd.controlPort()).arg(path));
    }
    QUrl api(const QString& pathAndQuery) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_backEnd.httpPort()).arg(pathAndQuery));
    }
    // A session of the user, as signing in gives it: its token (empty when refused).
    QString session(const QString& userId) {
        return call("POST", control(QStringLiteral("api/session")), {{"userId", userId}})
            .toObject()
            .value(QStringLiteral("token"))
            .toString();
    }

    // The rows of an answer that is a list, and of one that is a page ({list, haveNext}).
    static qsizetype listed(const QJsonValue& answer) { return answer.toArray().size(); }
    static qsizetype paged(const QJsonValue& answer) {
        return answer.toObject().value(QStringLiteral("list")).toArray().size();
    }
    // The benchmark's iterations, each one GET of the url in the session of the token: the
    // rows the last answer held (`rows` counts them), none when one was refused (the
    // benchmark told so).
    std::optional<qsizetype> timeReads(benchmark::State& state, const QUrl& url, const QString& token,
                                       qsizetype (*rows)(const QJsonValue&)) {
        qsizetype held = 0;
        for (auto _ : state) {
            const QJsonValue answer = call("GET", url, {}, token);
            if (answer.isUndefined()) {
                state.SkipWithError("the back end refused the read");
                return std::nullopt;
            }
            held = rows(answer);
        }
        return held;
    }

private:
    // The reply waited for: the envelope's data (undefined when it failed).
    static QJsonValue answerOf(QNetworkReply* reply) {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return answer.value(QStringLiteral("code")).toInt() == 200 ? answer.value(QStringLiteral("data"))
                                                                   : QJsonValue(QJsonValue::Undefined);
    }
    QNetworkReply* send(const QByteArray& method, const QUrl& url, const QJsonObject& args, const QString& token) {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        const QByteArray body = args.isEmpty() ? QByteArray() : QJsonDocument(args).toJson(QJsonDocument::Compact);
        return m_network.sendCustomRequest(request, method, body);
    }

    BackEndThread m_backEnd;
    QNetworkAccessManager m_network;
    const sandbox::ApiEnvelope m_envelope;
};

} // namespace benchsupport
