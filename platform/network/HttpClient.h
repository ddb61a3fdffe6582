#pragma once

#include "platform/core/NetworkModule.h"
#include "platform/network/HttpRequest.h"
#include "platform/network/HttpResponse.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

class QTimer;

namespace platform {

class HttpClient;

// A request on its way. Cancelling may be done from any thread; the completion then
// comes with Error::Cancelled, unless it has already come.
class HttpTask : public std::enable_shared_from_this<HttpTask> {
public:
    void cancel();
    bool isCancelled() const { return m_cancelled; }
    bool isFinished() const { return m_finished; }

private:
    friend class HttpClient;
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_finished{false};
    bool m_timedOut = false;               // main thread only
    bool m_tooLarge = false;               // main thread only
    std::unique_ptr<NetworkTransfer> m_transfer; // main thread only
    QPointer<QTimer> m_idle;               // main thread only
};

// HTTP on the network module's sessions (QNetworkAccessManager), loaded with the first
// request that goes out: a client that has sent nothing holds no session. Requests may be
// made from any thread; they go out from the main thread, and progress and the completion
// always come on the main thread, the completion exactly once (an error when the module
// cannot be loaded). Standard certificate checks apply; redirects are followed unless they
// lead from https to http. Create the client on the main thread.
class HttpClient : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const HttpResponse& response)>;
    // Bytes done and expected so far (upload progress for bodies, download for GET);
    // total is -1 while unknown.
    using Progress = std::function<void(qint64 completed, qint64 total)>;

    explicit HttpClient(QObject* parent = nullptr);
    // Outstanding requests are aborted; their completions are not called.
    ~HttpClient() override;

    std::shared_ptr<HttpTask> send(HttpRequest request, Completion completion, Progress progress = {});
    // A multipart/form-data POST: the parameters as fields (flattened like a query), then
    // the file parts.
    std::shared_ptr<HttpTask> upload(HttpRequest request, QList<HttpFilePart> files, Completion completion,
                                     Progress progress = {});

    // Headers sent with every request: "Accept-Language" from the preferred languages and
    // "User-Agent" from the device profile at first, changed on the main thread. An empty
    // value removes the header. Until a value of its own is set, "Accept-Language" follows
    // the preferred languages at each request.
    void setDefaultHeader(const QByteArray& name, const QByteArray& value);
    HttpHeaders defaultHeaders() const;

    // The languages the app prefers, most preferred first: the language chosen in the app
    // (a BCP 47 tag such as "de" or "zh-Hant-TW"; empty for none) before the system's,
    // each once. As on the phone, choosing a language in the app makes it the app's first.
    static void setAppLanguage(const QString& tag);
    static QStringList preferredLanguages();
    // "Accept-Language" of the preferred languages: at most six, weighted from 1 down.
    static QByteArray acceptLanguage();
    static QByteArray deviceUserAgent();

    // Who asks, for addresses that serve only to those they belong to (a user's uploads):
    // the "Authorization" value for the address, or empty for none. Asked for each request
    // of every client that carries no Authorization of its own; none until set. Main thread.
    using Credentials = std::function<QByteArray(const QUrl& url)>;
    static void setCredentials(Credentials credentials);

    // Replies of every client that have gone out and not yet been delivered and deleted
    // (main thread): zero when the app waits on no answer, which is what a driver of the
    // whole app waits for before it takes the app to be still.
    static int requestsInFlight();

    // Start-up: the requests of every client made from now until the first screen has been
    // shown (platform::AppState) go out right after it, in the order they were made, so that
    // their sockets and answers do not hold up that screen; after the limit they go out
    // anyway. A request held counts as in flight. Main thread; once per run.
    static void holdRequestsUntilFirstFrame(std::chrono::milliseconds limit);
    // Start-up: the requests of every client made from now on also wait, in their order,
    // for releaseHeldRequests(): what they carry (an identity read from the keychain) is not
    // known yet. As each of them goes out, `prepare` brings it up to date. Main thread.
    using Prepare = std::function<void(HttpRequest& request)>;
    static void holdRequestsUntilReleased(Prepare prepare);
    static void releaseHeldRequests();
    // True from holdRequestsUntilReleased() until releaseHeldRequests().
    static bool isHoldingUntilReleased();

private:
    void start(const std::shared_ptr<HttpTask>& task, const HttpRequest& request,
               const QList<HttpFilePart>* files, Completion completion, Progress progress);
    HttpHeaders sentHeaders(const HttpRequest& request) const;
    void finish(const std::shared_ptr<HttpTask>& task, const NetworkTransferAnswer& answer, int timeoutMs,
                const Completion& completion);

    // Made with the first request that goes out.
    std::unique_ptr<NetworkSession> m_session;
    HttpHeaders m_defaultHeaders;
    // Whether "Accept-Language" still follows the preferred languages.
    bool m_followsLanguages = true;
};

} // namespace platform
