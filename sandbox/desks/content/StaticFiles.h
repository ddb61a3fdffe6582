#pragma once

#include "sandbox/transport/http/HttpResponse.h"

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

    // A file a user stored (an upload), or 404. It is served as what it is only when that
    // is a passive kind (pictures, sound); anything else goes as an attachment of no
    // particular type, so that a page or script a user uploaded never runs as this site's.
    static HttpResponse storedFile(const QString& path);
    static QByteArray storedFileContentType(const QString& fileName);

private:
    QString m_root;
};

} // namespace sandbox
