#include "live/core/animation/SVGAManager.h"

#include "live/core/animation/SVGAVideoEntity.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/network/HttpClient.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace {

platform::HttpClient& svgaHttp() {
    static platform::HttpClient* client = new platform::HttpClient;
    return *client;
}

bool svgaDownloadable(const QUrl& url) {
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
           && !url.host().isEmpty();
}

} // namespace

QString SVGAManager::cacheDir() { return platform::AppPaths::subDir(QStringLiteral("Caches/svga")); }

QString SVGAManager::pathFor(const QString& url) {
    const QByteArray key = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(cacheDir()).filePath(QString::fromLatin1(key) + QStringLiteral(".svga"));
}

QString SVGAManager::getCache(const QString& url) {
    if (url.isEmpty())
        return QString();
    const QString path = pathFor(url);
    if (!QFileInfo::exists(path))
        return QString();
    // Used now: the last to go when the folder is trimmed.
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return path;
}

void SVGAManager::removeCache(const QString& url) {
    if (!url.isEmpty())
        QFile::remove(pathFor(url));
}

qint64 SVGAManager::cacheBytes() {
    qint64 total = 0;
    for (const QFileInfo& info : QDir(cacheDir()).entryInfoList({QStringLiteral("*.svga")}, QDir::Files))
        total += info.size();
    return total;
}

void SVGAManager::trim(const QString& keep) {
    QFileInfoList files = QDir(cacheDir()).entryInfoList({QStringLiteral("*.svga")}, QDir::Files, QDir::Time | QDir::Reversed);
    qint64 total = 0;
    for (const QFileInfo& info : files)
        total += info.size();
    for (const QFileInfo& info : files) {
        if (total <= kMaxBytes)
            break;
        if (info.absoluteFilePath() == keep)
            continue;
        if (QFile::remove(info.absoluteFilePath()))
            total -= info.size();
    }
}

void SVGAManager::cacheSVGA(const QString& url, std::function<void(bool success)> completion) {
    const QUrl address(url);
    if (url.isEmpty() || !svgaDownloadable(address)) {
        if (completion)
            completion(false);
        return;
    }
    if (!getCache(url).isEmpty()) {
        if (completion)
            completion(true);
        return;
    }
    platform::HttpRequest request;
    request.url = address;
    // A file larger than any that parses is cut off as it comes, not held in memory.
    request.maxResponseBytes = SVGAVideoEntity::kLimits.maxFileBytes;
    svgaHttp().send(request, [url, completion = std::move(completion)](const platform::HttpResponse& response) {
        bool stored = false;
        if (response.error == platform::HttpResponse::Error::None && !response.body.isEmpty()
            && response.body.size() <= SVGAVideoEntity::kLimits.maxFileBytes) {
            const QString path = pathFor(url);
            QSaveFile file(path);
            stored = file.open(QIODevice::WriteOnly) && file.write(response.body) == response.body.size() && file.commit();
            if (stored)
                trim(path);
        }
        platform::Log::info(QStringLiteral("live"), stored ? QStringLiteral("gift animation cached")
                                                           : QStringLiteral("gift animation download failed"));
        if (completion)
            completion(stored);
    });
}
