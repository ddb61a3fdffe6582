#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <optional>

namespace platform {

enum class HttpMethod { Get, Post, Put, Delete };

// How the parameters of a POST or PUT become its body. GET and DELETE always carry them
// in the query string.
enum class HttpBodyEncoding {
    Form,   // application/x-www-form-urlencoded, UTF-8
    Json,   // application/json
};

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// The value of the first header of this name, compared without case; null when there is none.
inline const QByteArray* findHeader(const HttpHeaders& headers, QByteArrayView name) {
    for (const auto& h : headers)
        if (QByteArrayView(h.first).compare(name, Qt::CaseInsensitive) == 0)
            return &h.second;
    return nullptr;
}

// Whether a header can go out as it is: a header whose name or value would end its line
// early (a line break or a NUL, or a colon in the name) could smuggle others in.
inline bool isSafeHeader(const QByteArray& name, const QByteArray& value) {
    auto clean = [](const QByteArray& text) {
        return !text.contains('\r') && !text.contains('\n') && !text.contains('\0');
    };
    return !name.isEmpty() && clean(name) && clean(value) && !name.contains(':');
}

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    QUrl url;
    QVariantMap parameters;
    HttpBodyEncoding bodyEncoding = HttpBodyEncoding::Form;
    // For this request only, over the client's default headers of the same name.
    HttpHeaders headers;
    // The request fails when nothing moves in either direction for this long.
    int timeoutMs = 30000;
    // The answer's body may be at most this long (0: no bound); a longer one is cut off
    // while it comes and the request fails as too large.
    qint64 maxResponseBytes = 0;

    static QByteArray methodName(HttpMethod method);
    // "GET", "POST", "PUT" or "DELETE", compared exactly; anything else gives none.
    static std::optional<HttpMethod> methodFromName(QStringView name);

    // Percent-encoded "key=value" pairs joined by "&", keys in order; nested maps become
    // key[sub]=..., lists key[]=..., a null value a bare key, booleans 1 and 0.
    static QByteArray queryString(const QVariantMap& parameters);
    // The same pairs, unencoded, as they go into multipart fields.
    static QList<QPair<QString, QString>> queryPairs(const QVariantMap& parameters);
    static QByteArray jsonBody(const QVariantMap& parameters);

    // The address with the parameters appended to its query (GET and DELETE).
    QUrl urlWithQuery() const;
    bool carriesParametersInUrl() const { return method == HttpMethod::Get || method == HttpMethod::Delete; }
};

// One part of a multipart upload that carries a file's bytes.
struct HttpFilePart {
    QString name = QStringLiteral("file");
    QString fileName;
    QByteArray mimeType;
    QByteArray data;
};

} // namespace platform
