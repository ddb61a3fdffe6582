#pragma once

#include "sandbox/http/HttpResponse.h"

#include <QString>

namespace sandbox {

// The web root for H5 test pages: files below root served by path; a folder serves its
// index.html.
class StaticFiles {
public:
    explicit StaticFiles(QString root) : m_root(std::move(root)) {}

    const QString& root() const { return m_root; }
    void setRoot(const QString& root) { m_root = root; }

    // relativePath is the request path below the mount point ("/h5/page.html").
    HttpResponse respond(const QString& relativePath) const;

    static QByteArray contentTypeFor(const QString& fileName);

private:
    QString m_root;
};

} // namespace sandbox
