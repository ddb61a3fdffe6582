/*
 * Turns the bytes of an HTTP request into the method, path, headers and parameters that handlers
 * read. requestHeadSize() finds where the head ends, parseRequestHead() fills the request from it,
 * and parseBody() then builds params and parts. parseBody() reads target, headers and body, so all
 * three must be set before it runs. Form bodies, query strings and multipart fields share
 * addParam(), which gives repeated names the same list form everywhere.
 */
#include "sandbox/transport/http/HttpRequest.h"

#include <QRegularExpression>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace sandbox {
namespace {

// Adds a value; a name given twice collects its values into a list.
void addParam(QVariantMap& params, const QString& name, const QVariant& value) {
    auto it = params.find(name);
    if (it == params.end()) {
        params.insert(name, value);
        return;
    }
    // The first repeat turns the single value into a list and later ones extend it: "a=1&a=2&a=3"
    // ends as the list 1, 2, 3.
    QVariantList list = it->typeId() == QMetaType::QVariantList ? it->toList() : QVariantList{*it};
    list.append(value);
    *it = list;
}

QString decodeFormComponent(QByteArray text) {
    // Plus signs are replaced before percent decoding, so an encoded plus survives: "a+b%2Bc"
    // becomes "a b+c".
    text.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

void addFormFields(QVariantMap& params, const QByteArray& text) {
    for (const QByteArray& pair : text.split('&')) {
        if (pair.isEmpty())
            continue;
        // Only the first '=' separates, so "a=b=c" gives the value "b=c"; a pair without one, such
        // as "a", is kept with an empty value.
        const qsizetype eq = pair.indexOf('=');
        const QByteArray name = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        addParam(params, decodeFormComponent(name), decodeFormComponent(value));
    }
}

// The value of one parameter of a header value: boundary of "multipart/form-data;
// boundary=xyz", name of "form-data; name=\"file\"".
QByteArray headerParameter(const QByteArray& value, const QByteArray& name) {
    // Only the name found in the header is lower-cased, so callers must pass `name` in lower case.
    // Items without '=', such as the leading "form-data", are skipped.
    for (QByteArray item : value.split(';')) {
        item = item.trimmed();
        const qsizetype eq = item.indexOf('=');
        if (eq < 0 || item.left(eq).trimmed().toLower() != name)
            continue;
        QByteArray v = item.mid(eq + 1).trimmed();
        // The size check keeps a value that is one lone quote from counting as both the opening
        // and the closing one.
        if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
            v = v.mid(1, v.size() - 2);
        return v;
    }
    return {};
}

} // namespace

QByteArray HttpRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

bool HttpRequest::hasHeader(const QByteArray& name) const {
    for (const auto& entry : headers)
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QByteArray HttpRequest::mediaType() const {
    const QByteArray type = header("Content-Type");
    const qsizetype semi = type.indexOf(';');
    return (semi < 0 ? type : type.left(semi)).trimmed().toLower();
}

bool HttpRequest::readsIntoFields() const {
    const QByteArray type = mediaType();
    return type == "application/x-www-form-urlencoded" || type == "application/json";
}

QJsonValue HttpRequest::json() const {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    if (doc.isObject())
        return doc.object();
    if (doc.isArray())
        return doc.array();
    // Undefined, unlike a JSON null, cannot be mistaken for a value that was sent.
    return QJsonValue(QJsonValue::Undefined);
}

QJsonObject HttpRequest::arguments() const {
    const QJsonValue value = json();
    if (value.isObject())
        return value.toObject();
    // An array body also ends up here, and then only the query fields are in params.
    return QJsonObject::fromVariantMap(params);
}

bool HttpRequest::setTarget(const QByteArray& requestTarget) {
    // Tested before anything is assigned, so a refused target leaves the request as it was.
    if (!requestTarget.startsWith('/'))
        return false;
    target = requestTarget;
    const qsizetype mark = requestTarget.indexOf('?');
    // The path is cut off before decoding, so an encoded question mark stays part of it:
    // "/a%3Fb?x=1" gives the path "/a?b" and the query "x=1".
    const QByteArray rawPath = mark < 0 ? requestTarget : requestTarget.left(mark);
    path = QString::fromUtf8(QByteArray::fromPercentEncoding(rawPath));
    query = QUrlQuery(mark < 0 ? QString() : QString::fromUtf8(requestTarget.mid(mark + 1)));
    return true;
}

BodyParse HttpRequest::parseBody(const HttpLimits& limits) {
    params.clear();
    parts.clear();
    const qsizetype mark = target.indexOf('?');
    // The raw target is read rather than `query`, because QUrlQuery leaves '+' as it is while form
    // decoding makes it a space.
    if (mark >= 0)
        addFormFields(params, target.mid(mark + 1));
    if (body.isEmpty())
        return BodyParse::Ok;

    // Fields of the body win over query fields of the same name.
    QVariantMap fields;
    const QByteArray type = mediaType();
    if (readsIntoFields()) {
        // The size is checked before parsing, so an oversized body costs no parsing time. The
        // query fields are already in params at this point.
        if (body.size() > limits.maxFieldBytes)
            return BodyParse::TooLarge;
        if (type == "application/json") {
            const QJsonValue value = json();
            if (value.isUndefined())
                return BodyParse::Malformed;
            // An array is accepted but adds no fields; handlers reach it through json().
            if (value.isObject())
                fields = value.toObject().toVariantMap();
        } else {
            addFormFields(fields, body);
        }
    } else if (type == "multipart/form-data") {
        const QByteArray boundary = headerParameter(header("Content-Type"), "boundary");
        if (boundary.isEmpty())
            return BodyParse::Malformed;
        // On failure, `parts` keeps whatever was split off before the error, so its content counts
        // only when the result is Ok.
        if (const BodyParse result = parseMultipart(body, boundary, limits.maxParts, &parts); result != BodyParse::Ok)
            return result;
        qsizetype fieldBytes = 0;
        for (const MultipartPart& part : std::as_const(parts))
            fieldBytes += part.isFile ? 0 : part.data.size();
        if (fieldBytes > limits.maxFieldBytes)
            return BodyParse::TooLarge;
        for (const MultipartPart& part : std::as_const(parts))
            if (!part.isFile)
                addParam(fields, part.name, QString::fromUtf8(part.data));
    }
    // insert() replaces, where addParam() would have merged: "?id=1" with a body of "id=2" leaves
    // "2", not a list. This is why body fields are gathered in their own map first.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        params.insert(it.key(), it.value());
    return BodyParse::Ok;
}

qsizetype requestHeadSize(const QByteArray& head, qsizetype from, qsizetype* withBlankLine) {
    // The search steps back two bytes because the blank line may arrive in pieces: when "\n\r" was
    // already looked at and only the last "\n" is new, the match starts at from - 2.
    for (qsizetype at = head.indexOf('\n', qMax<qsizetype>(0, from - 2)); at >= 0; at = head.indexOf('\n', at + 1)) {
        const qsizetype next = at + 1;
        if (next < head.size() && head[next] == '\n') {
            *withBlankLine = next + 1;
            // Returns the index of the LF that ends the last header line. For "GET /
            // HTTP/1.1\r\n\r\n" that is 15, with *withBlankLine set to 18, where the body starts.
            return at;
        }
        if (next + 1 < head.size() && head[next] == '\r' && head[next + 1] == '\n') {
            *withBlankLine = next + 2;
            return at;
        }
    }
    return -1;
}

int parseRequestHead(const QByteArray& head, HttpRequest* request) {
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    // The three pieces must be separated by single spaces, as a double space yields an extra empty
    // piece and a 400. setTarget() comes last, so it runs only when the other two checks hold.
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.") || !request->setTarget(requestLine[1]))
        return 400;
    request->method = requestLine[0];
    request->version = requestLine[2];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // An empty line is refused too, so `head` must stop before the LF that requestHeadSize()
        // reports; a trailing LF would leave an empty last line here. Headers are appended, so the
        // request should start without them.
        if (colon <= 0)
            return 400;
        request->headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return 0;
}

BodyParse parseMultipart(const QByteArray& body, const QByteArray& boundary, int maxParts,
                         QList<MultipartPart>* parts) {
    const QByteArray delimiter = "--" + boundary;
    // Anything before the first delimiter is skipped.
    qsizetype pos = body.indexOf(delimiter);
    if (pos < 0)
        return BodyParse::Malformed;
    // Each round starts with pos on the first dash of a delimiter; the end of the loop restores
    // this.
    while (true) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            return BodyParse::Ok; // closing delimiter
        if (body.mid(pos, 2) != "\r\n")
            return BodyParse::Malformed;
        // Checked after the closing delimiter, so a body with exactly maxParts parts passes and
        // only the opening of one more is refused.
        if (parts->size() >= maxParts)
            return BodyParse::TooLarge;
        pos += 2;
        const qsizetype headerEnd = body.indexOf("\r\n\r\n", pos);
        if (headerEnd < 0)
            return BodyParse::Malformed;
        MultipartPart part;
        for (const QByteArray& line : body.mid(pos, headerEnd - pos).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            const qsizetype colon = trimmed.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = trimmed.left(colon).trimmed();
            const QByteArray value = trimmed.mid(colon + 1).trimmed();
            part.headers.append({name, value});
            if (name.compare("Content-Disposition", Qt::CaseInsensitive) == 0) {
                part.name = QString::fromUtf8(headerParameter(value, "name"));
                // The mere presence of a file name decides, so a file input left empty
                // (filename="") counts as a file and stays out of params.
                part.isFile = value.contains("filename=");
                part.fileName = QString::fromUtf8(headerParameter(value, "filename"));
            } else if (name.compare("Content-Type", Qt::CaseInsensitive) == 0) {
                part.contentType = value;
            }
        }
        const qsizetype dataStart = headerEnd + 4;
        // The line break before a delimiter belongs to the delimiter, not to the data. A part
        // whose content ends in its own line break therefore keeps it.
        const qsizetype next = body.indexOf("\r\n" + delimiter, dataStart);
        if (next < 0)
            return BodyParse::Malformed;
        part.data = body.mid(dataStart, next - dataStart);
        parts->append(part);
        // Skips that line break, putting pos back on the dashes.
        pos = next + 2;
    }
}

QString requestBaseUrl(const HttpRequest& request, quint16 port) {
    // Accepts a name or IPv4 address, or an IPv6 address in brackets, each with an optional port.
    // "localhost:8080" is used as sent, while "a/b" falls back to the loopback address with
    // `port`.
    static const QRegularExpression plainHost(QStringLiteral("^[A-Za-z0-9.\\-]+(:[0-9]{1,5})?$|^\\[[0-9A-Fa-f:.]+\\](:[0-9]{1,5})?$"));
    const QString host = QString::fromLatin1(request.header("Host"));
    if (!host.isEmpty() && plainHost.match(host).hasMatch())
        return QStringLiteral("http://") + host;
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

} // namespace sandbox
