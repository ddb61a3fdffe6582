/*
 * Keeps pictures under a text key in two independent stores: decoded in a cost-bounded QCache, and
 * as raw bytes in files whose modification time gives their age. Lookups and inserts in memory
 * first call followDataFolder(), while disk paths are built anew from the current data folder on
 * each call. Nothing here moves a picture from one store to the other; the caller does that. Old
 * files go when they are read or when trimDisk() runs.
 */
#include "platform/ui/image/ImageCache.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <limits>

namespace platform {

namespace {

// Rounds up, so 1025 bytes cost 2. The lower bound of 1 keeps any picture from being free, the
// upper one keeps the cost within an int.
int kibibytes(qint64 bytes) {
    return int(std::clamp<qint64>((bytes + 1023) / 1024, 1, std::numeric_limits<int>::max()));
}

} // namespace

ImageCache& ImageCache::shared() {
    static ImageCache cache;
    return cache;
}

ImageCache::ImageCache() {
    m_memory.setMaxCost(kibibytes(m_memoryLimit));
}

void ImageCache::followDataFolder() {
    const int generation = AppPaths::generation();
    // Pictures cached under the former data folder must not answer for the new one.
    if (generation != m_generation) {
        m_generation = generation;
        m_memory.clear();
    }
}

QString ImageCache::folder() const {
    return AppPaths::dataDir() + QStringLiteral("/ImageCache");
}

QString ImageCache::diskPath(const QString& key) const { return QDir(folder()).filePath(fileNameOf(key)); }

QString ImageCache::fileNameOf(const QString& key) {
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex());
}

std::optional<AnimatedImage> ImageCache::memoryImage(const QString& key) {
    followDataFolder();
    // Handed out as a copy, because a later insert may evict and delete the cached object.
    if (const AnimatedImage* image = m_memory.object(key))
        return *image;
    return std::nullopt;
}

bool ImageCache::isInMemory(const QString& key) {
    followDataFolder();
    return m_memory.contains(key);
}

void ImageCache::storeInMemory(const QString& key, const AnimatedImage& image) {
    followDataFolder();
    if (image.isNull())
        return;
    // QCache owns the new object and deletes it at once if its cost alone exceeds the limit, so a
    // picture that large is not kept.
    m_memory.insert(key, new AnimatedImage(image), kibibytes(image.byteCount()));
}

std::optional<QByteArray> ImageCache::diskData(const QString& key) { return readStoredFile(diskPath(key), m_maxAge); }

namespace {

// Whether the open file is older than the limit; then it is removed.
bool removedWhenOld(QFile& file, qint64 maxAgeSeconds) {
    // The age in whole seconds, counted in UTC: no time zone to look up for each picture.
    const qint64 ageMs =
        QDateTime::currentMSecsSinceEpoch() - file.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch();
    // Whole seconds are compared: with a limit of 10, a file aged 10,999 ms still counts as fresh.
    if (ageMs / 1000 <= maxAgeSeconds)
        return false;
    // Closed first, since Windows does not delete a file that is open.
    file.close();
    QFile::remove(file.fileName());
    return true;
}

} // namespace

std::optional<QByteArray> ImageCache::readStoredFile(const QString& path, qint64 maxAgeSeconds) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || removedWhenOld(file, maxAgeSeconds))
        return std::nullopt;
    return file.readAll();
}

QString ImageCache::freshDiskPath(const QString& key) {
    const QString path = diskPath(key);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || removedWhenOld(file, m_maxAge))
        return {};
    return path;
}

bool ImageCache::storeOnDisk(const QString& key, const QByteArray& data) {
    QDir().mkpath(folder());
    QSaveFile file(diskPath(key));
    // Until commit() succeeds, an earlier file under this key stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        Log::warn(QStringLiteral("ui"), QStringLiteral("could not write the image cache file for %1").arg(key));
        return false;
    }
    return true;
}

void ImageCache::remove(const QString& key) {
    followDataFolder();
    m_memory.remove(key);
    QFile::remove(diskPath(key));
}

void ImageCache::clearMemory() {
    m_memory.clear();
}

void ImageCache::clearDisk() {
    QDir dir(folder());
    for (const QString& name : dir.entryList(QDir::Files))
        dir.remove(name);
}

void ImageCache::trimDisk() {
    const QDateTime now = QDateTime::currentDateTime();
    QList<QFileInfo> files;
    qint64 total = 0;
    for (const QFileInfo& info : QDir(folder()).entryInfoList(QDir::Files)) {
        // Expired files go whatever the folder's size, and do not count towards the total.
        if (info.lastModified().secsTo(now) > m_maxAge) {
            QFile::remove(info.filePath());
            continue;
        }
        files.append(info);
        total += info.size();
    }
    if (total <= m_maxDiskBytes)
        return;
    std::sort(files.begin(), files.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() < b.lastModified(); });
    for (const QFileInfo& info : std::as_const(files)) {
        if (total <= m_maxDiskBytes)
            break;
        // Only a successful removal lowers the total, so a file that cannot be deleted makes the
        // loop go on to the next oldest.
        if (QFile::remove(info.filePath()))
            total -= info.size();
    }
}

void ImageCache::setMemoryLimitBytes(qint64 bytes) {
    m_memoryLimit = std::max<qint64>(0, bytes);
    // kibibytes() returns at least 1, so zero is passed on directly; every picture then costs more
    // than the limit and none is kept.
    m_memory.setMaxCost(m_memoryLimit == 0 ? 0 : kibibytes(m_memoryLimit));
}

} // namespace platform
