/*
 * Sends HTTP requests from the main thread and reports their outcome through completions. send()
 * and upload() return a task and pass the request to the main queue, where startOrHold() either
 * starts it or parks it until the start-up holds are lifted. start() builds the transfer and hands
 * it to the network session; finish() turns the session's answer into a response. The code that
 * ends a transfer early marks the task before aborting it, and finish() chooses the error from
 * those marks. The held requests, the credentials and the count of requests in flight are shared
 * by all clients.
 */
#include "platform/network/HttpClient.h"

#include "platform/core/AppState.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"

#include <QLocale>
#include <QMutex>
#include <QRandomGenerator>
#include <QTimer>

namespace platform {

namespace {
// Counts held requests as well as running transfers. A held request gives up its place in
// startHeldRequests() just before start() counts it anew as a transfer.
int g_requestsInFlight = 0; // main thread only

// Requests held at start-up, oldest first (main thread only): until the first screen is on
// the display, and until what they carry is known.
struct HeldRequests {
    // The two holds are independent, and requests go out only when both are lifted. Lifting one
    // while the other stands starts nothing.
    bool untilFirstFrame = false;
    bool untilReleased = false;
    HttpClient::Prepare prepare;
    QList<std::function<void()>> waiting;
    bool holding() const { return untilFirstFrame || untilReleased; }
};

HttpClient::Credentials& credentialsFor() {
    static HttpClient::Credentials credentials;
    return credentials;
}

HeldRequests& heldRequests() {
    static HeldRequests held;
    return held;
}

void startHeldRequests() {
    HeldRequests& held = heldRequests();
    if (held.holding())
        return;
    // The list is taken out before the loop, so a request made by one of these starts cannot
    // change the list being walked.
    for (auto& start : std::exchange(held.waiting, {})) {
        // Given back before the start, because start() counts the transfer itself. One that ends
        // without a transfer, such as a cancelled request, is then no longer counted.
        --g_requestsInFlight;
        start();
    }
}

// Reached from both the first frame and the time limit. Whichever comes second normally finds the
// hold lifted and nothing waiting.
void releaseAtFirstFrame() {
    heldRequests().untilFirstFrame = false;
    startHeldRequests();
}

// Runs the start of a request now, or once the held requests go out; one held until
// released is prepared again as it goes out.
void startOrHold(HttpRequest request, std::function<void(const HttpRequest&)> start) {
    HeldRequests& held = heldRequests();
    if (!held.holding()) {
        start(request);
        return;
    }
    // A held request counts as on its way: the app is not still while it waits.
    ++g_requestsInFlight;
    // The preparation is copied into each held request, so releaseHeldRequests() can clear the
    // shared one while requests still wait for the first frame. A request held only for that frame
    // gets none.
    HttpClient::Prepare prepare = held.untilReleased ? held.prepare : HttpClient::Prepare();
    held.waiting.append([request = std::move(request), prepare = std::move(prepare), start = std::move(start)]() mutable {
        if (prepare)
            prepare(request);
        start(request);
    });
}
} // namespace

void HttpClient::holdRequestsUntilFirstFrame(std::chrono::milliseconds limit) {
    Q_ASSERT(MainQueue::isMainThread());
    AppState& state = AppState::shared();
    HeldRequests& held = heldRequests();
    // Nothing to hold once the frame has been shown, and a hold already in place has its callback
    // and timer, so they are not set up twice.
    if (state.hasShownFirstFrame() || held.untilFirstFrame)
        return;
    held.untilFirstFrame = true;
    state.afterFirstFrame(releaseAtFirstFrame);
    // Should the window stay unseen, the requests do not wait for it.
    QTimer::singleShot(limit, releaseAtFirstFrame);
}

void HttpClient::holdRequestsUntilReleased(Prepare prepare) {
    Q_ASSERT(MainQueue::isMainThread());
    HeldRequests& held = heldRequests();
    // Only requests made after this call are held. A second call replaces the preparation for
    // later requests; those already waiting keep the one they were given.
    held.untilReleased = true;
    held.prepare = std::move(prepare);
}

void HttpClient::releaseHeldRequests() {
    Q_ASSERT(MainQueue::isMainThread());
    HeldRequests& held = heldRequests();
    if (!held.untilReleased)
        return;
    held.untilReleased = false;
    // If the first frame is still awaited this starts nothing, and the requests go out when
    // releaseAtFirstFrame() runs.
    startHeldRequests();
    held.prepare = nullptr;
}

bool HttpClient::isHoldingUntilReleased() {
    return heldRequests().untilReleased;
}

int HttpClient::requestsInFlight() {
    return g_requestsInFlight;
}

void HttpTask::cancel() {
    // Only the first call on an unfinished task goes on. If the request is still held there is no
    // transfer to abort; start() sees the mark later and completes it as cancelled.
    if (m_finished || m_cancelled.exchange(true))
        return;
    // The completion reports the cancellation from here on; the transfer stops shortly.
    MainQueue::async([self = shared_from_this()] {
        if (self->m_transfer)
            self->m_transfer->abort();
    });
}

HttpClient::HttpClient(QObject* parent) : QObject(parent) {
    m_defaultHeaders = {{"User-Agent", deviceUserAgent()}};
}

// The session aborts what is on its way, without the completions.
HttpClient::~HttpClient() = default;

namespace {
// The language chosen in the app; requests may be made from any thread.
struct AppLanguage {
    QMutex lock;
    QString tag;
};
AppLanguage& appLanguage() {
    static AppLanguage language;
    return language;
}
} // namespace

void HttpClient::setAppLanguage(const QString& tag) {
    AppLanguage& language = appLanguage();
    const QMutexLocker locked(&language.lock);
    // An empty or blank tag withdraws the choice, and the system's languages stand alone again.
    language.tag = tag.trimmed();
}

QStringList HttpClient::preferredLanguages() {
    QStringList languages;
    AppLanguage& language = appLanguage();
    QString chosen;
    {
        // The lock covers only the copy of the tag, not the slower question to the system below.
        const QMutexLocker locked(&language.lock);
        chosen = language.tag;
    }
    if (!chosen.isEmpty())
        languages.append(chosen);
    for (const QString& system : QLocale::system().uiLanguages()) {
        // Compared without regard to case, so a chosen "fr-FR" with the system's "en-US" and
        // "fr-fr" gives just "fr-FR" and "en-US", the choice first.
        if (!languages.contains(system, Qt::CaseInsensitive))
            languages.append(system);
    }
    return languages;
}

// Weights fall by a tenth for each place, as in "fr-FR;q=1, en-US;q=0.9". The list ends at six
// languages, whose last weight is 0.5, so no weight comes near zero.
QByteArray HttpClient::acceptLanguage() {
    QByteArrayList parts;
    const QStringList languages = preferredLanguages();
    for (qsizetype i = 0; i < languages.size() && i < 6; ++i) {
        const double q = 1.0 - double(i) * 0.1;
        parts.append(languages[i].toUtf8() + ";q=" + QByteArray::number(q, 'g', 1));
    }
    return parts.join(", ");
}

HttpHeaders HttpClient::defaultHeaders() const {
    HttpHeaders headers = m_defaultHeaders;
    // Worked out on each call, so a change of language shows in the next request without the
    // client being told.
    if (m_followsLanguages)
        headers.prepend({"Accept-Language", acceptLanguage()});
    return headers;
}

// The scale is written with two decimals, so 3 appears as "3.00".
QByteArray HttpClient::deviceUserAgent() {
    const DeviceProfile& d = DeviceProfile::current();
    return QStringLiteral("%1/%2 (%3; iOS %4; Scale/%5)")
        .arg(d.appName, d.appVersion, d.modelCode, d.systemVersion, QString::number(d.scale, 'f', 2))
        .toUtf8();
}

void HttpClient::setDefaultHeader(const QByteArray& name, const QByteArray& value) {
    // Setting this header by hand ends the automatic one for this client, even with an empty
    // value, which then means that none is sent by default.
    if (name.compare("Accept-Language", Qt::CaseInsensitive) == 0)
        m_followsLanguages = false;
    // The old value goes whatever the case of its name. An empty new value is not stored, so it
    // serves to remove a default header.
    m_defaultHeaders.removeIf([&](const auto& h) { return h.first.compare(name, Qt::CaseInsensitive) == 0; });
    if (!value.isEmpty())
        m_defaultHeaders.append({name, value});
}

// The client is held weakly: if it is deleted before the request starts, nothing is sent and the
// completion is not called.
std::shared_ptr<HttpTask> HttpClient::send(HttpRequest request, Completion completion, Progress progress) {
    auto task = std::make_shared<HttpTask>();
    MainQueue::run([self = QPointer<HttpClient>(this), task, request = std::move(request),
                    completion = std::move(completion), progress = std::move(progress)]() mutable {
        startOrHold(std::move(request), [self, task, completion = std::move(completion),
                                         progress = std::move(progress)](const HttpRequest& request) mutable {
            if (self)
                self->start(task, request, nullptr, std::move(completion), std::move(progress));
        });
    });
    return task;
}

std::shared_ptr<HttpTask> HttpClient::upload(HttpRequest request, QList<HttpFilePart> files, Completion completion,
                                             Progress progress) {
    auto task = std::make_shared<HttpTask>();
    // Set before the request can be held, so a preparation that looks at the method sees the one
    // that will be used.
    request.method = HttpMethod::Post;
    MainQueue::run([self = QPointer<HttpClient>(this), task, request = std::move(request), files = std::move(files),
                    completion = std::move(completion), progress = std::move(progress)]() mutable {
        startOrHold(std::move(request), [self, task, files = std::move(files), completion = std::move(completion),
                                         progress = std::move(progress)](const HttpRequest& request) mutable {
            // The pointer is good only during this call, which is enough: start() copies the files
            // into parts before it returns.
            if (self)
                self->start(task, request, &files, std::move(completion), std::move(progress));
        });
    });
    return task;
}

namespace {
// Replaces instead of adding, comparing names without regard to case, so the list holds one header
// of the name. The new one goes to the end.
void setHeader(HttpHeaders& headers, const QByteArray& name, const QByteArray& value) {
    headers.removeIf([&](const auto& h) { return h.first.compare(name, Qt::CaseInsensitive) == 0; });
    headers.append({name, value});
}

// Names in a part's header are quoted; quotes and line breaks in them are percent-encoded
// so that they cannot end the header.
QByteArray quotedPartName(const QString& text) {
    QByteArray out = text.toUtf8();
    // A file called a"b is sent as "a%22b".
    out.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + out + '"';
}

// The ordinary parameters come first and the files after them, each in its given order.
QList<NetworkTransferRequest::Part> multipartParts(const HttpRequest& request, const QList<HttpFilePart>& files) {
    QList<NetworkTransferRequest::Part> parts;
    for (const auto& [key, value] : HttpRequest::queryPairs(request.parameters))
        parts.append({{{"Content-Disposition", "form-data; name=" + quotedPartName(key)}}, value.toUtf8()});
    for (const HttpFilePart& file : files) {
        NetworkTransferRequest::Part part;
        part.headers.append({"Content-Disposition", "form-data; name=" + quotedPartName(file.name) +
                                                        "; filename=" + quotedPartName(file.fileName)});
        // A type that could break the header is left out, and the part is still sent without one.
        if (!file.mimeType.isEmpty() && isSafeHeader("Content-Type", file.mimeType))
            part.headers.append({"Content-Type", file.mimeType});
        part.body = file.data;
        parts.append(std::move(part));
    }
    return parts;
}

// A boundary no part's bytes are likely to hold.
QByteArray multipartBoundary() {
    QByteArray random(24, Qt::Uninitialized);
    // The 24 bytes are filled as six 32-bit numbers and become 32 characters of the URL-safe
    // alphabet, which may stand in a header without quotes.
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    return "boundary_.oOo._" + random.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Answers a request that ends before any transfer is made, so the response carries only the
// address and the error. An empty completion is allowed.
void complete(const HttpClient::Completion& completion, const QUrl& url, HttpResponse::Error error,
              const QString& errorString) {
    HttpResponse response;
    response.url = url;
    response.error = error;
    response.errorString = errorString;
    if (completion)
        completion(response);
}

} // namespace

HttpHeaders HttpClient::sentHeaders(const HttpRequest& request) const {
    HttpHeaders sent;
    const HttpHeaders defaults = defaultHeaders();
    // The order decides who wins: defaults are laid down first and the request's own headers
    // replace them. A header refused for a line break leaves an earlier one of its name in place.
    for (const HttpHeaders* list : {&defaults, &request.headers}) {
        for (const auto& [name, value] : *list) {
            // A later header of the same name (the request's own) stands over an earlier one.
            if (isSafeHeader(name, value))
                setHeader(sent, name, value);
            else
                Log::warn(QStringLiteral("http"), QStringLiteral("header %1 not sent: it holds a line break")
                                                      .arg(QString::fromLatin1(name.left(64))));
        }
    }
    // The credentials are asked only when neither list gave an Authorization header, and they see
    // the address so that they can answer for some servers and not for others. An empty answer
    // sends no header.
    if (const Credentials& credentials = credentialsFor(); credentials && !findHeader(sent, "Authorization")) {
        const QByteArray value = credentials(request.url);
        if (!value.isEmpty() && isSafeHeader("Authorization", value))
            setHeader(sent, "Authorization", value);
    }
    return sent;
}

// Applies to every client, from the next request that is started. An empty function takes the
// credentials away.
void HttpClient::setCredentials(Credentials credentials) { credentialsFor() = std::move(credentials); }

void HttpClient::start(const std::shared_ptr<HttpTask>& task, const HttpRequest& request,
                       const QList<HttpFilePart>* files, Completion completion, Progress progress) {
    // A task can be cancelled while its request waits to start. Its completion still runs, but no
    // session or transfer is made for it.
    if (task->m_cancelled) {
        task->m_finished = true;
        complete(completion, request.url, HttpResponse::Error::Cancelled, QStringLiteral("cancelled"));
        return;
    }
    // The session is made by the first request that needs it and then kept. If that fails the
    // member stays empty, so the next request tries again.
    if (!m_session) {
        if (NetworkModule* module = networkModule())
            m_session = module->createSession();
    }
    if (!m_session) {
        task->m_finished = true;
        complete(completion, request.url, HttpResponse::Error::Network, QStringLiteral("the network module cannot be loaded"));
        return;
    }

    // An upload never puts its parameters in the address, as they travel as parts beside the
    // files.
    const bool inUrl = !files && request.carriesParametersInUrl();
    NetworkTransferRequest transfer;
    transfer.verb = HttpRequest::methodName(files ? HttpMethod::Post : request.method);
    transfer.url = inUrl ? request.urlWithQuery() : request.url;
    transfer.headers = sentHeaders(request);
    // Looked up before any type is added below, so it tells whether the defaults or the request
    // gave one. For a plain body that type is kept, while the body is still written as
    // bodyEncoding says.
    const bool typeGiven = findHeader(transfer.headers, "Content-Type") != nullptr;
    if (files) {
        transfer.parts = multipartParts(request, *files);
        transfer.boundary = multipartBoundary();
        if (typeGiven)   // the boundary must be ours
            setHeader(transfer.headers, "Content-Type", "multipart/form-data; boundary=" + transfer.boundary);
    } else if (!inUrl) {
        if (request.bodyEncoding == HttpBodyEncoding::Json) {
            transfer.body = HttpRequest::jsonBody(request.parameters);
            if (!typeGiven)
                setHeader(transfer.headers, "Content-Type", "application/json");
        } else {
            transfer.body = HttpRequest::queryString(request.parameters);
            if (!typeGiven)
                setHeader(transfer.headers, "Content-Type", "application/x-www-form-urlencoded");
        }
    }

    // The timeout counts from the last sign of life, as a slow upload still moves.
    QPointer<QTimer> idle;
    // Zero or a negative value means no timeout, and the pointer stays null, which the callbacks
    // below test for.
    if (request.timeoutMs > 0) {
        idle = new QTimer(this);
        idle->setSingleShot(true);
        idle->setInterval(request.timeoutMs);
        connect(idle, &QTimer::timeout, this, [task] {
            // Marked before the abort, because aborting can run finish() at once, and finish()
            // reads the mark to report a timeout.
            task->m_timedOut = true;
            if (task->m_transfer)
                task->m_transfer->abort();
        });
        idle->start();
    }
    task->m_idle = idle;

    NetworkTransferCallbacks callbacks;
    // A request reports progress one way only: of its body if it has one, otherwise of the answer.
    // Both directions restart the timer, so a slow answer after an upload still counts as alive.
    const bool uploads = files || !inUrl;
    callbacks.uploadProgress = [idle, uploads, progress](qint64 done, qint64 total) {
        if (idle)
            idle->start();
        // A total of zero means there was nothing to send, so it is not reported as progress.
        if (uploads && progress && total != 0)
            progress(done, total);
    };
    const qint64 maxBytes = request.maxResponseBytes;
    callbacks.downloadProgress = [task, idle, uploads, progress, maxBytes](qint64 done, qint64 total) {
        // A body past the bound is not taken in: the transfer ends as it grows too large
        // (or as soon as its announced length says it will).
        if (maxBytes > 0 && (done > maxBytes || total > maxBytes)) {
            task->m_tooLarge = true;
            if (task->m_transfer)
                task->m_transfer->abort();
            return;
        }
        if (idle)
            idle->start();
        if (!uploads && progress)
            progress(done, total);
    };
    callbacks.finished = [this, task, timeoutMs = request.timeoutMs,
                          completion = std::move(completion)](const NetworkTransferAnswer& answer) {
        finish(task, answer, timeoutMs, completion);
    };
    // A transfer counts until what it holds is gone: after its completion, or with its client.
    callbacks.released = [] { --g_requestsInFlight; };
    // Counted before the session starts the transfer, so that one released at once cannot take the
    // count below its true value.
    ++g_requestsInFlight;
    task->m_transfer = m_session->start(transfer, std::move(callbacks));
}

void HttpClient::finish(const std::shared_ptr<HttpTask>& task, const NetworkTransferAnswer& answer, int timeoutMs,
                        const Completion& completion) {
    // Let go once the completion has run. Both may be inside their own signals (an abort
    // over the timeout or the size ends the transfer at once).
    const std::unique_ptr<NetworkTransfer> transfer = std::move(task->m_transfer);
    // The pointer is null if there was no timeout or the timer has gone with its client. Deletion
    // is put off because this may be running inside the timer's own signal.
    if (QTimer* idle = task->m_idle) {
        idle->stop();
        idle->deleteLater();
    }
    // Whatever ends the transfer, the completion runs once; a second end stops here.
    if (task->m_finished.exchange(true))
        return;
    HttpResponse response;
    response.url = answer.url;
    response.status = answer.status;
    // The marks are tested in order of precedence: a request both cancelled and timed out is
    // reported as cancelled. In these three cases the headers and body are left out, but a status
    // already received stays.
    if (task->m_cancelled) {
        response.error = HttpResponse::Error::Cancelled;
        response.errorString = QStringLiteral("cancelled");
    } else if (task->m_timedOut) {
        response.error = HttpResponse::Error::Timeout;
        response.errorString = QStringLiteral("no response within %1 ms").arg(timeoutMs);
    } else if (task->m_tooLarge) {
        response.error = HttpResponse::Error::TooLarge;
        response.errorString = QStringLiteral("the answer is larger than allowed");
    } else {
        response.headers = answer.headers;
        response.body = answer.body;
        // A status outside 200 to 299 is tested before the transfer's failure, so a 404 is
        // reported as an HTTP status with its headers and body kept. Status 0 means no answer
        // came, and a 200 whose transfer then broke is a network error.
        if (response.status != 0 && (response.status < 200 || response.status > 299)) {
            response.error = HttpResponse::Error::HttpStatus;
            response.errorString = QStringLiteral("HTTP status %1").arg(response.status);
        } else if (answer.failed) {
            response.error = HttpResponse::Error::Network;
            response.errorString = answer.errorString;
        }
    }
    if (completion)
        completion(response);
}

} // namespace platform
