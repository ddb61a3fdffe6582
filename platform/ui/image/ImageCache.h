#pragma once

#include "platform/ui/image/AnimatedImage.h"

#include <QByteArray>
#include <QCache>
#include <QString>
#include <optional>

namespace platform {

// The two caches of downloaded pictures: decoded pictures in memory, bounded by their
// size in bytes (the least recently used go first), and the downloaded bytes on disk in
// the "ImageCache" folder of the app's data folder, one file per key named by the key's
// SHA-1, kept for maxDiskAgeSeconds. Keys are the pictures' addresses. The memory cache
// is emptied when the data folder changes. Main thread only, but for readStoredFile().
class ImageCache {
public:
    static ImageCache& shared();

    std::optional<AnimatedImage> memoryImage(const QString& key);
    void storeInMemory(const QString& key, const AnimatedImage& image);
    bool isInMemory(const QString& key);

    // The stored bytes, or none when absent or older than the age limit (then removed).
    std::optional<QByteArray> diskData(const QString& key);
    // The same for the file at a key's disk path, with the age limit given: it touches
    // nothing of the cache, so any thread may read.
    static std::optional<QByteArray> readStoredFile(const QString& path, qint64 maxAgeSeconds);
    // The disk path of a key's stored file when it is there and within the age limit (an
    // older one is removed), else the empty text: for a reader that maps the file.
    QString freshDiskPath(const QString& key);
    // Writes the bytes through a temporary file, so a reader never sees half a file.
    bool storeOnDisk(const QString& key, const QByteArray& data);
    QString diskPath(const QString& key) const;
    // The name of a key's file: the key's SHA-1 (the key is outside input, an address).
    static QString fileNameOf(const QString& key);

    void remove(const QString& key);
    void clearMemory();
    void clearDisk();
    // Removes files past the age limit, then the oldest until the folder fits maxDiskBytes.
    void trimDisk();

    qint64 memoryLimitBytes() const { return m_memoryLimit; }
    void setMemoryLimitBytes(qint64 bytes);
    qint64 maxDiskBytes() const { return m_maxDiskBytes; }
    void setMaxDiskBytes(qint64 bytes) { m_maxDiskBytes = bytes; }
    qint64 maxDiskAgeSeconds() const { return m_maxAge; }
    void setMaxDiskAgeSeconds(qint64 seconds) { m_maxAge = seconds; }

private:
    ImageCache();
    void followDataFolder();
    QString folder() const;

    QCache<QString, AnimatedImage> m_memory;  // costs in KiB
    qint64 m_memoryLimit = 64ll << 20;
    qint64 m_maxDiskBytes = 256ll << 20;
    qint64 m_maxAge = 7 * 24 * 3600;
    int m_generation = -1;
};

} // namespace platform
