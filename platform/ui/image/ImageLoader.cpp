/*
 * Answers a load from memory inside the call, or registers it as a waiter on a Pending entry for
 * its key and fetches the picture from disk or network. Pool threads only read and decode; their
 * results are queued back to the loader's thread, where decoded() fills the caches and finish()
 * tells the waiters. Two maps must agree: m_pending leads from a key to its fetch, m_keyOfLoad
 * from a load's id to its key. An id missing from the second map marks a load that was cancelled
 * or already told.
 */
#include "platform/ui/image/ImageLoader.h"

#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"
#include "platform/network/HttpClient.h"
#include "platform/ui/image/ImageCache.h"
#include "platform/ui/image/Images.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>

namespace platform {

// One fetch of a key, shared by all loads waiting for it. The task is set only while a download
// runs, which is what pendingDownloads() counts.
struct ImageLoader::Pending {
    QList<QPair<quint64, Completion>> waiters;
    std::shared_ptr<HttpTask> task;
};

ImageLoader& ImageLoader::shared() {
    // The application object owns the loader and deletes it; the QPointer then turns null, where a
    // plain static pointer would dangle, and a later call creates a new loader.
    static QPointer<ImageLoader> loader;
    if (!loader)
        loader = new ImageLoader(QCoreApplication::instance());
    return *loader;
}

ImageLoader::ImageLoader(QObject* parent) : QObject(parent), m_client(new HttpClient(this)) {
    // One thread that runs only when nothing else on its core wants to (the scheduler's
    // idle class); its priority is its own, never handed back to the shared pool.
    m_startUpDecoder.setMaxThreadCount(1);
    m_startUpDecoder.setThreadPriority(QThread::IdlePriority);
    // The disk cache is kept within its age and size while the app is away.
    NotificationCenter::defaultCenter().addObserver(this, kAppDidEnterBackgroundNotification,
                                                    [](const Notification&) { ImageCache::shared().trimDisk(); });
}

int ImageLoader::pendingDownloads() const {
    int n = 0;
    for (const auto& p : m_pending)
        n += p->task ? 1 : 0;
    return n;
}

void ImageLoader::store(const QUrl& url, const QImage& image) {
    if (image.isNull() || !url.isValid() || url.isEmpty())
        return;
    const QString key = cacheKey(url);
    ImageCache& cache = ImageCache::shared();
    cache.storeInMemory(key, AnimatedImage::still(image));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded again because the disk cache holds file bytes, not pixels. If
    // encoding fails, it stays in memory only.
    if (image.save(&buffer, "PNG"))
        cache.storeOnDisk(key, bytes);
}

quint64 ImageLoader::load(const QUrl& url, Completion completion) {
    return start(url, std::move(completion), true);
}

quint64 ImageLoader::loadStored(const QUrl& url, Completion completion) {
    return start(url, std::move(completion), false);
}

// Tries the cheapest answer first: memory, then a fetch already under way for the key, then the
// disk file, then the network. Outcomes known at once call the completion before returning 0, so a
// caller must be ready for its completion to run before it has an id.
quint64 ImageLoader::start(const QUrl& url, Completion completion, bool download) {
    if (!url.isValid() || url.isEmpty() || url.isRelative()) {
        if (completion)
            completion({{}, ImageSource::None, QStringLiteral("no usable address")});
        return 0;
    }
    const QString key = cacheKey(url);
    ImageCache& cache = ImageCache::shared();
    if (auto image = cache.memoryImage(key)) {
        if (completion)
            completion({*image, ImageSource::Memory, QString()});
        return 0;
    }
    const quint64 id = m_nextId++;
    if (auto it = m_pending.find(key); it != m_pending.end()) {
        m_keyOfLoad.insert(id, key);
        (*it)->waiters.append({id, std::move(completion)});
        return id;
    }
    // Whether the disk cache has it is asked here (one look at the folder); the bytes are
    // read with the decoding.
    const QString path = cache.diskPath(key);
    const bool stored = QFile::exists(path);
    if (!stored && !download) {
        if (completion)
            completion({{}, ImageSource::None, QStringLiteral("not in the image cache")});
        return 0;
    }
    // The entry must be in m_pending before the fetch starts, as readStored() and startDownload()
    // look it up there.
    m_keyOfLoad.insert(id, key);
    auto pending = std::make_shared<Pending>();
    pending->waiters.append({id, std::move(completion)});
    m_pending.insert(key, pending);
    if (stored)
        readStored(key, url, path, download);
    else
        startDownload(key, url);
    return id;
}

void ImageLoader::cancel(quint64 id) {
    // Taking the id out is what silences the load: finish() skips waiters whose id is gone. An
    // unknown or completed id yields a null key and changes nothing.
    const QString key = m_keyOfLoad.take(id);
    if (key.isNull())
        return;
    const auto it = m_pending.find(key);
    if (it == m_pending.end())
        return;
    std::shared_ptr<Pending> pending = *it;
    pending->waiters.removeIf([id](const auto& w) { return w.first == id; });
    if (!pending->waiters.isEmpty())
        return;
    // Erased before the task is cancelled, so that a callback from the cancelled request finds no
    // entry to finish. The local pointer keeps the entry alive until then.
    m_pending.erase(it);
    if (pending->task)
        pending->task->cancel();
}

void ImageLoader::startDownload(const QString& key, const QUrl& url) {
    HttpRequest request;
    request.url = url;
    auto pending = m_pending.value(key);
    pending->task = m_client->send(request, [this, key, url](const HttpResponse& response) {
        const auto current = m_pending.value(key);
        if (!current || response.error == HttpResponse::Error::Cancelled)
            return;
        // From here on the entry waits for decoding and no longer counts as a download.
        current->task.reset();
        if (!response.isSuccess()) {
            const QString error = response.error == HttpResponse::Error::HttpStatus
                                      ? QStringLiteral("HTTP status %1").arg(response.status)
                                      : response.errorString;
            finish(key, {{}, ImageSource::None, error});
            return;
        }
        decodeDownloaded(key, response.body, Images::scaleOfName(url.fileName()));
    });
}

QThreadPool* ImageLoader::decoder() {
    // The loader lives as long as the application, which waits for the pool when it ends;
    // the start-up decoder is the loader's own and is waited for as the loader goes.
    return AppState::shared().isAwaitingFirstFrame() ? &m_startUpDecoder : QThreadPool::globalInstance();
}

void ImageLoader::readStored(const QString& key, const QUrl& url, const QString& path, bool download) {
    const double scale = Images::scaleOfName(url.fileName());
    // Identifies this read when its result comes back: after a cancel and a new load, the key
    // leads to another entry. Holding the pointer also keeps the old entry's address from being
    // reused, so comparing pointers is reliable.
    const std::shared_ptr<Pending> pending = m_pending.value(key);
    // The age limit is captured here, on the main thread, because the worker must not touch the
    // cache object.
    decoder()->start([this, key, url, scale, download, pending, path,
                      maxAge = ImageCache::shared().maxDiskAgeSeconds()] {
        const std::optional<QByteArray> data = ImageCache::readStoredFile(path, maxAge);
        const AnimatedImage image = data ? Images::decode(*data, scale) : AnimatedImage();
        QMetaObject::invokeMethod(
            this,
            [this, key, url, data, image, download, pending] {
                // Every load of it was cancelled meanwhile (a later one has its own read).
                if (m_pending.value(key) != pending)
                    return;
                if (data)
                    decoded(key, *data, image, ImageSource::Disk);
                else if (download)  // gone meanwhile, or too old
                    startDownload(key, url);
                else
                    finish(key, {{}, ImageSource::None, QStringLiteral("not in the image cache")});
            },
            Qt::QueuedConnection);
    });
}

void ImageLoader::decodeDownloaded(const QString& key, const QByteArray& data, double scale) {
    decoder()->start([this, key, data, scale] {
        const AnimatedImage image = Images::decode(data, scale);
        // Queued, because the caches and the maps of loads belong to the main thread.
        QMetaObject::invokeMethod(
            this, [this, key, data, image] { decoded(key, data, image, ImageSource::Network); }, Qt::QueuedConnection);
    });
}

void ImageLoader::decoded(const QString& key, const QByteArray& data, const AnimatedImage& image, ImageSource source) {
    ImageCache& cache = ImageCache::shared();
    if (image.isNull()) {
        // A stored file that does not decode would fail every later load as well; with it gone,
        // the next load() can download the picture again.
        if (source == ImageSource::Disk)
            cache.remove(key);
        finish(key, {{}, ImageSource::None, QStringLiteral("the data is not a picture")});
        return;
    }
    cache.storeInMemory(key, image);
    if (source == ImageSource::Network)
        cache.storeOnDisk(key, data);
    finish(key, {image, source, QString()});
}

void ImageLoader::finish(const QString& key, const ImageLoadResult& result) {
    // The entry leaves the map before any completion runs. A completion that loads the same
    // address again, for example after an error, thus starts a new fetch instead of joining this
    // finished one, and the list being walked does not change.
    const std::shared_ptr<Pending> pending = m_pending.take(key);
    if (!pending)
        return;
    for (const auto& [id, completion] : std::as_const(pending->waiters)) {
        // A completion may cancel loads that have not been told yet.
        if (!m_keyOfLoad.remove(id))
            continue;
        if (completion)
            completion(result);
    }
}

} // namespace platform
