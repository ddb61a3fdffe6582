#pragma once

#include "platform/ui/image/AnimatedImage.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QUrl>
#include <functional>
#include <memory>

namespace platform {

class HttpClient;
class HttpTask;

// Where a loaded picture came from.
enum class ImageSource { None, Memory, Disk, Network };

struct ImageLoadResult {
    AnimatedImage image;
    ImageSource source = ImageSource::None;
    QString error;  // empty on success
    bool isSuccess() const { return !image.isNull(); }
};

// Loads pictures by address: from the memory cache at once, else from the disk cache,
// else over HTTP, reading the disk cache and decoding away from the main thread.
// Downloaded bytes go to the disk cache and decoded pictures to the memory cache. Loads
// of the same address share one download. A picture whose file name ends in "@2x" or
// "@3x" gets that pixel ratio. When the app goes to the background the disk cache is
// trimmed to its limits. While the app's first screen is awaited, pictures are read and
// decoded on a thread of the lowest priority, so on a busy core they take only the time
// the first screen leaves.
// Main thread only; completions run on the main thread.
class ImageLoader : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const ImageLoadResult& result)>;

    static ImageLoader& shared();

    // A memory hit completes inside the call. Returns an id for cancel (0 when the load
    // already completed). A cancelled load never completes; the download stops when no
    // load waits for it any more.
    quint64 load(const QUrl& url, Completion completion);
    // The same from the two caches only: a picture neither holds completes at once with an
    // error, and nothing is downloaded.
    quint64 loadStored(const QUrl& url, Completion completion);
    void cancel(quint64 id);
    // Keeps a picture under the address in both caches, as if it had been downloaded
    // from there: a load of the address then completes at once from memory.
    void store(const QUrl& url, const QImage& image);
    // Downloads in progress.
    int pendingDownloads() const;

    static QString cacheKey(const QUrl& url) { return url.toString(QUrl::FullyEncoded); }

private:
    explicit ImageLoader(QObject* parent);
    struct Pending;
    quint64 start(const QUrl& url, Completion completion, bool download);
    // The pool pictures are read and decoded on.
    QThreadPool* decoder();
    // Reads the key's stored bytes from `path` and decodes them; should they be gone or too
    // old, it downloads the picture when `download` holds and fails the load otherwise.
    void readStored(const QString& key, const QUrl& url, const QString& path, bool download);
    void startDownload(const QString& key, const QUrl& url);
    void decodeDownloaded(const QString& key, const QByteArray& data, double scale);
    // On the main thread, with what a pool thread decoded from `data`: downloaded bytes go
    // to the disk cache, stored ones that are no picture leave it.
    void decoded(const QString& key, const QByteArray& data, const AnimatedImage& image, ImageSource source);
    void finish(const QString& key, const ImageLoadResult& result);

    HttpClient* m_client;
    QThreadPool m_startUpDecoder;
    QHash<QString, std::shared_ptr<Pending>> m_pending;
    QHash<quint64, QString> m_keyOfLoad;
    quint64 m_nextId = 1;
};

} // namespace platform
