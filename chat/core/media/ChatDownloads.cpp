/*
 * Downloads files to paths chosen by the caller and reports the result through callbacks. A fetch
 * is answered at once for a bad address or a file already there, joins a running download of the
 * same path, or starts a new one. m_waiting ties these cases together: a path is a key in it
 * exactly while its download runs.
 */
#include "chat/core/media/ChatDownloads.h"

#include "platform/network/HttpClient.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

ChatDownloads& ChatDownloads::shared() {
    static ChatDownloads* downloads = new ChatDownloads;
    return *downloads;
}

ChatDownloads::ChatDownloads() : m_client(new platform::HttpClient(this)) {}

void ChatDownloads::fetch(const QString& address, const QString& localPath, PathCompletion completion, Progress progress) {
    const QUrl url(address);
    const QString scheme = url.scheme();
    if (localPath.isEmpty() || address.isEmpty() || !url.isValid() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        if (completion)
            completion(QString());
        return;
    }
    if (QFileInfo(localPath).isFile()) {
        if (completion)
            completion(localPath);
        return;
    }
    const bool started = m_waiting.contains(localPath);
    // A joining caller's address and progress callback are not used; it shares the first caller's
    // download.
    m_waiting[localPath].append(std::move(completion));
    if (started)
        return;
    platform::HttpRequest request;
    request.url = url;
    m_client->send(
        request,
        [this, localPath](const platform::HttpResponse& response) {
            QString path;
            if (response.isSuccess() && !response.body.isEmpty()) {
                // QSaveFile replaces the target on commit alone, so a failed write leaves no
                // partial file. It creates no folders: the parent of localPath must exist.
                QSaveFile file(localPath);
                if (file.open(QIODevice::WriteOnly) && file.write(response.body) == response.body.size() && file.commit())
                    path = localPath;
            }
            // Removed before the callbacks run, so one that calls fetch again for this path starts
            // a new download.
            const QList<PathCompletion> waiting = m_waiting.take(localPath);
            for (const PathCompletion& done : waiting)
                if (done)
                    done(path);
        },
        [progress](qint64 received, qint64 total) {
            if (progress)
                progress(received, total);
        });
}
