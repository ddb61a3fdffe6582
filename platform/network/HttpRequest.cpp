/*
 * Turns a request's parameters into the shapes they travel in: a query string, unencoded pairs,
 * compact JSON, or the address with the query appended. The query string and the pairs come from
 * the same recursive flattening, so they agree in keys and order. JSON skips that step and keeps
 * the nesting.
 */
#include "platform/network/HttpRequest.h"

#include "platform/core/ModelJson.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace platform {

QByteArray HttpRequest::methodName(HttpMethod method) {
    switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Delete: return "DELETE";
    }
    return {};
}

// Compares against methodName(), so the spellings live in one place; a new method has to be added
// to this list as well as to that switch.
std::optional<HttpMethod> HttpRequest::methodFromName(QStringView name) {
    for (HttpMethod m : {HttpMethod::Get, HttpMethod::Post, HttpMethod::Put, HttpMethod::Delete})
        if (name == QLatin1String(methodName(m)))
            return m;
    return std::nullopt;
}

namespace {

// QVariant's own text for a boolean would be "true" or "false", hence the case of its own.
QString valueText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float: return jsonNumberText(value.toDouble());
    default: return value.toString();
    }
}

// Recurses with the key built so far: "a" holding {"b": [1, 2]} gives a[b][] twice, with 1 and
// then 2. An empty map or list adds no pair, so its key disappears.
void appendPairs(QList<std::pair<QString, std::optional<QString>>>& out, const QString& key,
                 const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            appendPairs(out, key + u'[' + it.key() + u']', it.value());
        return;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        for (const QVariant& item : value.toList())
            appendPairs(out, key + QStringLiteral("[]"), item);
        return;
    default:
        if (value.isNull())
            out.append({key, std::nullopt});
        else
            out.append({key, valueText(value)});
    }
}

QList<std::pair<QString, std::optional<QString>>> flatten(const QVariantMap& parameters) {
    QList<std::pair<QString, std::optional<QString>>> pairs;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        appendPairs(pairs, it.key(), it.value());
    return pairs;
}

// Everything but the unreserved characters, "/" and "?" is escaped, keys included.
QByteArray escaped(const QString& text) {
    // The brackets made by flattening are escaped too: a[b] goes out as a%5Bb%5D, and a space as
    // %20.
    return QUrl::toPercentEncoding(text, "/?");
}

} // namespace

QByteArray HttpRequest::queryString(const QVariantMap& parameters) {
    QByteArray out;
    for (const auto& [key, value] : flatten(parameters)) {
        if (!out.isEmpty())
            out.append('&');
        out.append(escaped(key));
        // A null gives the bare key, while an empty string still gets its "=".
        if (value) {
            out.append('=');
            out.append(escaped(*value));
        }
    }
    return out;
}

QList<QPair<QString, QString>> HttpRequest::queryPairs(const QVariantMap& parameters) {
    QList<QPair<QString, QString>> out;
    for (const auto& [key, value] : flatten(parameters))
        out.append({key, value.value_or(QString())});
    return out;
}

QByteArray HttpRequest::jsonBody(const QVariantMap& parameters) {
    return QJsonDocument(QJsonObject::fromVariantMap(parameters)).toJson(QJsonDocument::Compact);
}

QUrl HttpRequest::urlWithQuery() const {
    if (parameters.isEmpty())
        return url;
    QByteArray encoded = url.toEncoded();
    // The query has to stand before the fragment, so that is cut off and put back last: p?x=1#top
    // with a=2 becomes p?x=1&a=2#top.
    const qsizetype hash = encoded.indexOf('#');
    QByteArray fragment;
    if (hash >= 0) {
        fragment = encoded.mid(hash);
        encoded.truncate(hash);
    }
    encoded.append(url.hasQuery() ? '&' : '?');
    encoded.append(queryString(parameters));
    encoded.append(fragment);
    // The bytes are escaped already; reading them as encoded keeps a "%" from being escaped again.
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

} // namespace platform
