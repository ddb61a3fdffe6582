#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

namespace platform {
class HttpClient;
}

// Local copies of the files of received messages (voice, video, documents): a file is
// fetched from its web address once and written whole under the path the caller chose, or
// not at all. Only http and https addresses are fetched. Asking again for a path being
// fetched waits for that fetch. Main thread only.
class ChatDownloads : public QObject {
    Q_OBJECT
public:
    using PathCompletion = std::function<void(const QString& path)>;
    // Bytes reported so far, and the total (0 while unknown).
    using Progress = std::function<void(qint64 received, qint64 total)>;

    static ChatDownloads& shared();

    // The local path at once when the file is there, else after fetching it; a null path
    // when the address is not a web address or the fetch or the write failed.
    void fetch(const QString& address, const QString& localPath, PathCompletion completion, Progress progress = {});
    bool isFetching(const QString& localPath) const { return m_waiting.contains(localPath); }

private:
    ChatDownloads();

    platform::HttpClient* m_client;
    QHash<QString, QList<PathCompletion>> m_waiting;
};
