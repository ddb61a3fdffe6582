/*
 * Maps a request path to a JSON file below a root folder and replies with its bytes. respond()
 * asks fileFor(), which passes each candidate name through safeFilePath(), the check that keeps
 * the result below the root. Files are read anew for each request, so an edited one shows at once.
 */
#include "sandbox/desks/content/FixtureStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sandbox {

QString safeFilePath(const QString& root, const QString& requestPath) {
    if (root.isEmpty() || requestPath.contains(QChar(0)) || requestPath.contains(u'\\'))
        return {};
    // Empty parts are dropped, so "//a///b" means the same as "a/b".
    const QStringList segments = requestPath.split(u'/', Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return {};
    for (const QString& segment : segments)
        if (segment == QLatin1String("..") || segment == QLatin1String("."))
            return {};
    // The root is resolved as well, because the candidate is compared with it as text and a root
    // that is itself a link would not match.
    const QString base = QFileInfo(root).canonicalFilePath();
    if (base.isEmpty())
        return {};
    // A missing file resolves to an empty text. The slash added to the base in the test below
    // keeps "/data/fix" from accepting "/data/fixtures/a.json".
    const QString candidate = QFileInfo(base + u'/' + segments.join(u'/')).canonicalFilePath();
    // Symbolic links out of the root are not followed either.
    if (candidate.isEmpty() || !candidate.startsWith(base + u'/'))
        return {};
    return candidate;
}

QString FixtureStore::fileFor(const QByteArray& method, const QString& path) const {
    // The order gives the method's own file precedence: "get" on "/a/b" tries "/a/b.GET.json",
    // then "/a/b.json".
    for (const QString& name : {path + u'.' + QString::fromLatin1(method.toUpper()) + QStringLiteral(".json"),
                                path + QStringLiteral(".json")}) {
        const QString file = safeFilePath(m_root, name);
        if (!file.isEmpty() && QFileInfo(file).isFile())
            return file;
    }
    return {};
}

std::optional<HttpResponse> FixtureStore::respond(const QByteArray& method, const QString& path) const {
    const QString file = fileFor(method, path);
    // No value means no fixture, which the caller can tell from a fixture that exists but cannot
    // be opened (500).
    if (file.isEmpty())
        return std::nullopt;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return HttpResponse::error(500);
    return HttpResponse::text(200, in.readAll(), "application/json;charset=UTF-8");
}

} // namespace sandbox
