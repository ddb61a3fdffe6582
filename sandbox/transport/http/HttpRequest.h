#pragma once

#include "sandbox/transport/http/HttpLimits.h"

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>
#include <QVariantMap>

namespace sandbox {

// How reading a body into parameters went.
enum class BodyParse {
    Ok,
    Malformed, // not what its content type says
    TooLarge,  // more fields or parts than the limits take
};

// One part of a multipart/form-data body.
struct MultipartPart {
    QString name;
    QString fileName;
    bool isFile = false; // the part named a file name (may be empty)
    QByteArray contentType;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray data;
};

// One request as the HTTP server received it, whole (the body included).
struct HttpRequest {
    QByteArray method;  // upper case, as sent
    QByteArray target;  // the request target: path and query, as sent
    QString path;       // decoded path, without the query
    QUrlQuery query;
    QByteArray version; // "HTTP/1.1"
    QList<QPair<QByteArray, QByteArray>> headers; // in the order sent, names as sent
    QByteArray body;
    QHostAddress peer;

    // The request's parameters: the query, then the fields of a form or JSON object body
    // (which win). Filled by parseBody(); middlewares may replace them (a decrypted
    // envelope, for instance) before the handler reads them.
    QVariantMap params;
    // The parts of a multipart/form-data body; plain fields of it are also in params.
    QList<MultipartPart> parts;
    // Values middlewares hand on to handlers (the signed-in user, for instance).
    QVariantMap context;

    // First header of that name, case-insensitive; empty when absent.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    // The media type of the body without its parameters, lower case.
    QByteArray mediaType() const;
    // Whether the body is a form or JSON, read whole into params.
    bool readsIntoFields() const;
    // The body parsed as JSON; undefined when it is not JSON.
    QJsonValue json() const;
    // The arguments of a call: a JSON object body as sent (its types kept), else params.
    QJsonObject arguments() const;

    // Takes the request target apart into path and query; false when it is not an
    // absolute path.
    bool setTarget(const QByteArray& requestTarget);
    // Fills params and parts from the query and the body, within the limits on fields and
    // parts (files count only toward the body's size).
    BodyParse parseBody(const HttpLimits& limits);
};

// The size of a request's head up to its blank line, and with that line (*withBlankLine);
// -1 while the blank line has not come. Lines end in CR LF; a bare LF is taken as well, as
// the clients that write one expect. Looking starts a little before `from`, where the bytes
// before were looked at already.
qsizetype requestHeadSize(const QByteArray& head, qsizetype from, qsizetype* withBlankLine);
// Reads a request's head (without its blank line: the request line and the headers) into
// method, target, version and headers; 0, or the status to refuse it with.
int parseRequestHead(const QByteArray& head, HttpRequest* request);

// Splits a multipart body at the boundary into at most maxParts parts.
BodyParse parseMultipart(const QByteArray& body, const QByteArray& boundary, int maxParts,
                         QList<MultipartPart>* parts);

// The address the app reached us by, for links back to this server. A Host header that
// is not a plain host and port is not echoed.
QString requestBaseUrl(const HttpRequest& request, quint16 port);

} // namespace sandbox
