#pragma once

#include "sandbox/transport/http/HttpResponse.h"

#include <QString>
#include <optional>

namespace sandbox {

// Canned replies for endpoints that need no logic: the request path "/a/b" is answered
// with the file <root>/a/b.json, which holds the whole reply body (the app's envelope).
// A file <root>/a/b.<METHOD>.json, when present, answers only that method.
class FixtureStore {
public:
    explicit FixtureStore(QString root) : m_root(std::move(root)) {}

    const QString& root() const { return m_root; }
    void setRoot(const QString& root) { m_root = root; }

    // The file that answers the request, or an empty text when there is none.
    QString fileFor(const QByteArray& method, const QString& path) const;
    std::optional<HttpResponse> respond(const QByteArray& method, const QString& path) const;

private:
    QString m_root;
};

// The path of a file below root for a request path, or an empty text when the request
// path would leave root ("..", back-slashes, NUL) or names no file.
QString safeFilePath(const QString& root, const QString& requestPath);

} // namespace sandbox
