/*
 * Replies with whole files read from disk, in two ways. respond() serves a site below the root: it
 * resolves the path with safeFilePath(), falls back to a folder's index page and takes the type
 * from the full table. storedFile() opens the path it is given and uses a narrower table, sending
 * whatever is not listed there as a download.
 */
#include "sandbox/desks/content/StaticFiles.h"

#include "sandbox/desks/content/FixtureStore.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace sandbox {

// Only the last suffix counts, in any letter case: "app.min.JS" is served as JavaScript.
QByteArray StaticFiles::contentTypeFor(const QString& fileName) {
    static const QHash<QString, QByteArray> types{
        {QStringLiteral("html"), "text/html; charset=utf-8"},
        {QStringLiteral("htm"), "text/html; charset=utf-8"},
        {QStringLiteral("js"), "text/javascript; charset=utf-8"},
        {QStringLiteral("css"), "text/css; charset=utf-8"},
        {QStringLiteral("json"), "application/json;charset=UTF-8"},
        {QStringLiteral("txt"), "text/plain; charset=utf-8"},
        {QStringLiteral("svg"), "image/svg+xml"},
        {QStringLiteral("png"), "image/png"},
        {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("jpeg"), "image/jpeg"},
        {QStringLiteral("gif"), "image/gif"},
        {QStringLiteral("webp"), "image/webp"},
        {QStringLiteral("ico"), "image/x-icon"},
        {QStringLiteral("woff2"), "font/woff2"},
    };
    return types.value(QFileInfo(fileName).suffix().toLower(), "application/octet-stream");
}

// Types a browser could run as a page or script, HTML and SVG among them, are left out, so
// "note.svg" goes out as plain bytes. A type added here also loses the download header in
// storedFile().
QByteArray StaticFiles::storedFileContentType(const QString& fileName) {
    static const QHash<QString, QByteArray> passive{
        {QStringLiteral("png"), "image/png"},   {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("jpeg"), "image/jpeg"}, {QStringLiteral("gif"), "image/gif"},
        {QStringLiteral("webp"), "image/webp"}, {QStringLiteral("amr"), "audio/amr"},
    };
    return passive.value(QFileInfo(fileName).suffix().toLower(), "application/octet-stream");
}

// No root is applied here, so the caller settles which file the path may name. An empty path, a
// folder, a missing file and one that cannot be opened all give 404.
HttpResponse StaticFiles::storedFile(const QString& path) {
    QFile in(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !in.open(QIODevice::ReadOnly))
        return HttpResponse::error(404);
    HttpResponse response = HttpResponse::text(200, in.readAll(), storedFileContentType(path));
    if (response.contentType == "application/octet-stream")
        response.headers.append({QByteArrayLiteral("Content-Disposition"), QByteArrayLiteral("attachment")});
    return response;
}

HttpResponse StaticFiles::respond(const QString& relativePath) const {
    const QString index = QStringLiteral("/index.html");
    QString file = safeFilePath(m_root, relativePath);
    // The slash count equals the length only for "" or a path of slashes alone. safeFilePath()
    // returns nothing for those, so the folder test cannot catch them and the site's front page
    // needs this second condition.
    if (QFileInfo(file).isDir() || relativePath.count(u'/') == relativePath.size())
        file = safeFilePath(m_root, relativePath + index);
    // A folder without an index page ends here as 404, while a file that exists but cannot be
    // opened gives 403 below.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return HttpResponse::error(404);
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return HttpResponse::error(403);
    return HttpResponse::text(200, in.readAll(), contentTypeFor(file));
}

} // namespace sandbox
