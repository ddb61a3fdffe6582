#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

namespace sandbox {

// One reply. The server adds Content-Length, Connection, Date and "nosniff" itself.
struct HttpResponse {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    // The app's response envelope: {"code": code, "msg": msg, "data": data} with HTTP 200.
    static HttpResponse envelope(const QJsonValue& data, int code = 200,
                                 const QString& msg = QStringLiteral("success"));
    // A failure inside the envelope: HTTP 200, the given code and message, data null.
    static HttpResponse failure(int code, const QString& msg);
    static HttpResponse json(const QJsonValue& value, int status = 200);
    static HttpResponse text(int status, const QByteArray& text,
                             const QByteArray& contentType = "text/plain; charset=utf-8");
    // A bare HTTP error with its reason phrase as the body.
    static HttpResponse error(int status);

    static QByteArray reasonPhrase(int status);
    // Status line, headers and body as sent on the wire.
    QByteArray serialize(bool keepAlive) const;
};

} // namespace sandbox
