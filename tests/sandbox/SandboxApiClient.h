#pragma once

// Speaks to an in-process sandbox as the app does: GET and DELETE parameters in the query,
// POST and PUT parameters encrypted in the envelope's form body, the bearer token when one
// is given; the control endpoints ("/__sandbox/...") on their own port. Waits for each answer and returns its JSON object.

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "support/TestSupport.h"

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrlQuery>
#include <QVariantMap>
#include <gtest/gtest.h>

namespace sandboxtest {

// A picture sent through the upload endpoint as the app sends it, with the user's token;
// its address (empty when the upload was refused).
inline QString uploadPicture(QNetworkAccessManager& network, quint16 port, const QString& token,
                             const QString& uploadType = QStringLiteral("FEED_BACK"),
                             const QByteArray& jpeg = QByteArray("\xff\xd8\xff\xe0 picture")) {
    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart type;
    type.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"uploadType\""));
    type.setBody(uploadType.toUtf8());
    multi->append(type);
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"file\"; filename=\"p.jpg\""));
    file.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/jpeg"));
    file.setBody(jpeg);
    multi->append(file);
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/common/upload").arg(port)));
    request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    QNetworkReply* reply = network.post(request, multi);
    multi->setParent(reply);
    EXPECT_TRUE(testing_support::spinUntil([&] { return reply->isFinished(); }));
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    delete reply;
    return answer.value(QStringLiteral("data")).toArray().first().toString();
}

class SandboxApiClient {
public:
    SandboxApiClient() { m_network.setProxy(QNetworkProxy::NoProxy); }

    QJsonObject call(sandbox::SandboxServer& server, const QByteArray& method, const QString& path,
                     const QVariantMap& params = {}, const QString& token = {},
                     const QList<QPair<QByteArray, QByteArray>>& headers = {}) {
        // The control endpoints answer on their own port.
        const quint16 port = path.startsWith(QLatin1String("/__sandbox/")) ? server.controlPort() : server.port();
        QUrl url(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path));
        QByteArray body;
        QNetworkRequest request;
        if (method == "GET" || method == "DELETE") {
            QUrlQuery query(url);
            for (auto it = params.cbegin(); it != params.cend(); ++it)
                query.addQueryItem(it.key(), QString::fromLatin1(QUrl::toPercentEncoding(it.value().toString())));
            url.setQuery(query);
        } else {
            QStringList pairs;
            for (auto it = params.cbegin(); it != params.cend(); ++it)
                pairs << it.key() + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(it.value().toString()));
            const QByteArray stamp = "1716191234567";
            QUrlQuery form;
            form.addQueryItem("data", QString::fromLatin1(QUrl::toPercentEncoding(
                                          QString::fromLatin1(server.envelope().encrypt(pairs.join(u'&').toUtf8(), stamp)))));
            form.addQueryItem("stamp", QString::fromLatin1(stamp));
            body = form.toString(QUrl::FullyEncoded).toLatin1();
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        }
        request.setUrl(url);
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        for (const auto& [name, value] : headers)
            request.setRawHeader(name, value);
        QNetworkReply* reply = m_network.sendCustomRequest(request, method, body);
        EXPECT_TRUE(testing_support::spinUntil([&] { return reply->isFinished(); })) << path.toStdString();
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        delete reply;
        return answer;
    }

private:
    QNetworkAccessManager m_network;
};

} // namespace sandboxtest
