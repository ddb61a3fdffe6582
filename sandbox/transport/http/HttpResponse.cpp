/*
 * Builds replies and writes them out as HTTP/1.1 messages. envelope() and failure() both end in
 * json(), and error() goes through text(), so the body and its content type are set together.
 * serialize() then adds the headers that depend on the finished body and on the connection.
 */
#include "sandbox/transport/http/HttpResponse.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace sandbox {

HttpResponse HttpResponse::envelope(const QJsonValue& data, int code, const QString& msg) {
    // `code` goes only into the body; the HTTP status stays at json()'s default of 200. Undefined
    // data is turned into null because QJsonObject drops a key whose value is undefined, and
    // "data" would be missing from the reply.
    QJsonObject body{{QStringLiteral("code"), code}, {QStringLiteral("msg"), msg},
                     {QStringLiteral("data"), data.isUndefined() ? QJsonValue() : data}};
    return json(body);
}

HttpResponse HttpResponse::failure(int code, const QString& msg) {
    return envelope(QJsonValue(), code, msg);
}

HttpResponse HttpResponse::json(const QJsonValue& value, int status) {
    HttpResponse response;
    response.status = status;
    response.contentType = "application/json;charset=UTF-8";
    // QJsonDocument holds only an object or an array, so other values are wrapped in an array and
    // its brackets cut off again: 5 is written as "[5]" and sent as "5".
    if (value.isObject())
        response.body = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    else if (value.isArray())
        response.body = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    else
        response.body = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    return response;
}

HttpResponse HttpResponse::text(int status, const QByteArray& text, const QByteArray& contentType) {
    HttpResponse response;
    response.status = status;
    response.contentType = contentType;
    response.body = text;
    return response;
}

HttpResponse HttpResponse::error(int status) { return text(status, reasonPhrase(status)); }

QByteArray HttpResponse::reasonPhrase(int status) {
    switch (status) {
    case 100: return "Continue";
    case 101: return "Switching Protocols";
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 416: return "Range Not Satisfiable";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    case 505: return "HTTP Version Not Supported";
    // Codes not listed still get a phrase by their range: 599 gives "Server Error", 418 "Client
    // Error" and 299 "Status".
    default: return status >= 500 ? "Server Error" : status >= 400 ? "Client Error" : "Status";
    }
}

QByteArray HttpResponse::serialize(bool keepAlive) const {
    QByteArray out;
    out.reserve(body.size() + 256);
    out += "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    // The C locale keeps day and month names in English, as HTTP dates require, whatever the
    // system's language.
    out += "Date: "
           + QLocale::c()
                 .toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"))
                 .toLatin1()
           + "\r\n";
    out += "Server: ovrin-sandbox\r\n";
    if (!contentType.isEmpty())
        out += "Content-Type: " + contentType + "\r\n";
    // A body is only ever what its type says: a browser never guesses a script out of it.
    out += "X-Content-Type-Options: nosniff\r\n";
    // Entries are written one by one in list order, so a name that appears twice, such as
    // Set-Cookie, gives two header lines.
    for (const auto& [name, value] : headers)
        out += name + ": " + value + "\r\n";
    // Written even for an empty body: on a kept-alive connection the client needs the length to
    // know where this reply ends.
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    out += "\r\n";
    out += body;
    return out;
}

} // namespace sandbox
