#include "platform/network/HttpClient.h"

#include "platform/core/AppState.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"

#include <QHttpMultiPart>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace platform {

namespace {
int g_requestsInFlight = 0; // main thread only

// Requests held at start-up, oldest first (main thread only): until the first screen is on
// the display, and until what they carry is known.
struct HeldRequests {
    bool untilFirstFrame = false;
    bool untilReleased = false;
    HttpClient::Prepare prepare;
    QList<std::function<void()>> waiting;
    bool holding() const { return untilFirstFrame || untilReleased; }
};

HeldRequests& heldRequests() {
    static HeldRequests held;
    return held;
}

void startHeldRequests() {
    HeldRequests& held = heldRequests();
    if (held.holding())
        return;
    for (auto& start : std::exchange(held.waiting, {})) {
        --g_requestsInFlight;
        start();
    }
}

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
    held.untilReleased = true;
    held.prepare = std::move(prepare);
}

void HttpClient::releaseHeldRequests() {
    Q_ASSERT(MainQueue::isMainThread());
    HeldRequests& held = heldRequests();
    if (!held.untilReleased)
        return;
    held.untilReleased = false;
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
    if (m_finished || m_cancelled.exchange(true))
        return;
    // The completion reports the cancellation from here on; the transfer stops shortly.
    MainQueue::async([self = shared_from_this()] {
        if (self->m_reply)
            self->m_reply->abort();
    });
}

HttpClient::HttpClient(QObject* parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this)) {
    m_defaultHeaders = {{"Accept-Language", systemAcceptLanguage()}, {"User-Agent", deviceUserAgent()}};
}

HttpClient::~HttpClient() {
    for (QNetworkReply* reply : m_manager->findChildren<QNetworkReply*>()) {
        QObject::disconnect(reply, nullptr, this, nullptr);
        reply->abort();
    }
}

QByteArray HttpClient::systemAcceptLanguage() {
    QByteArrayList parts;
    const QStringList languages = QLocale::system().uiLanguages();
    for (qsizetype i = 0; i < languages.size() && i < 6; ++i) {
        const double q = 1.0 - double(i) * 0.1;
        parts.append(languages[i].toUtf8() + ";q=" + QByteArray::number(q, 'g', 1));
    }
    return parts.join(", ");
}

QByteArray HttpClient::deviceUserAgent() {
    const DeviceProfile& d = DeviceProfile::current();
    return QStringLiteral("%1/%2 (%3; iOS %4; Scale/%5)")
        .arg(d.appName, d.appVersion, d.modelCode, d.systemVersion, QString::number(d.scale, 'f', 2))
        .toUtf8();
}

void HttpClient::setDefaultHeader(const QByteArray& name, const QByteArray& value) {
    m_defaultHeaders.removeIf([&](const auto& h) { return h.first.compare(name, Qt::CaseInsensitive) == 0; });
    if (!value.isEmpty())
        m_defaultHeaders.append({name, value});
}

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
    request.method = HttpMethod::Post;
    MainQueue::run([self = QPointer<HttpClient>(this), task, request = std::move(request), files = std::move(files),
                    completion = std::move(completion), progress = std::move(progress)]() mutable {
        startOrHold(std::move(request), [self, task, files = std::move(files), completion = std::move(completion),
                                         progress = std::move(progress)](const HttpRequest& request) mutable {
            if (self)
                self->start(task, request, &files, std::move(completion), std::move(progress));
        });
    });
    return task;
}

// A header that would end its line early could smuggle others in; such headers are not sent.
static bool isSafeHeader(const QByteArray& name, const QByteArray& value) {
    auto clean = [](const QByteArray& text) {
        return !text.contains('\r') && !text.contains('\n') && !text.contains('\0');
    };
    return !name.isEmpty() && clean(name) && clean(value) && !name.contains(':');
}

QNetworkRequest HttpClient::networkRequest(const HttpRequest& request, const QUrl& url) const {
    QNetworkRequest nr(url);
    nr.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const HttpHeaders* list : {&m_defaultHeaders, &request.headers}) {
        for (const auto& [name, value] : *list) {
            if (isSafeHeader(name, value))
                nr.setRawHeader(name, value);
            else
                Log::warn(QStringLiteral("http"), QStringLiteral("header %1 not sent: it holds a line break")
                                                      .arg(QString::fromLatin1(name.left(64))));
        }
    }
    return nr;
}

// Names in a part's header are quoted; quotes and line breaks in them are percent-encoded
// so that they cannot end the header.
static QByteArray quotedPartName(const QString& text) {
    QByteArray out = text.toUtf8();
    out.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + out + '"';
}

QHttpMultiPart* HttpClient::multipart(const HttpRequest& request, const QList<HttpFilePart>& files) const {
    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& [key, value] : HttpRequest::queryPairs(request.parameters)) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", "form-data; name=" + quotedPartName(key));
        part.setBody(value.toUtf8());
        multi->append(part);
    }
    for (const HttpFilePart& file : files) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", "form-data; name=" + quotedPartName(file.name) +
                                                     "; filename=" + quotedPartName(file.fileName));
        if (!file.mimeType.isEmpty() && isSafeHeader("Content-Type", file.mimeType))
            part.setRawHeader("Content-Type", file.mimeType);
        part.setBody(file.data);
        multi->append(part);
    }
    return multi;
}

void HttpClient::start(const std::shared_ptr<HttpTask>& task, const HttpRequest& request,
                       const QList<HttpFilePart>* files, Completion completion, Progress progress) {
    if (task->m_cancelled) {
        task->m_finished = true;
        HttpResponse response;
        response.url = request.url;
        response.error = HttpResponse::Error::Cancelled;
        response.errorString = QStringLiteral("cancelled");
        if (completion)
            completion(response);
        return;
    }

    const bool inUrl = !files && request.carriesParametersInUrl();
    QNetworkRequest nr = networkRequest(request, inUrl ? request.urlWithQuery() : request.url);
    const bool typeGiven = nr.hasRawHeader("Content-Type");

    QNetworkReply* reply = nullptr;
    if (files) {
        QHttpMultiPart* multi = multipart(request, *files);
        if (typeGiven)   // the boundary must be ours
            nr.setRawHeader("Content-Type", "multipart/form-data; boundary=" + multi->boundary());
        reply = m_manager->post(nr, multi);
        multi->setParent(reply);
    } else if (inUrl) {
        reply = request.method == HttpMethod::Get ? m_manager->get(nr) : m_manager->deleteResource(nr);
    } else {
        QByteArray body;
        if (request.bodyEncoding == HttpBodyEncoding::Json) {
            body = HttpRequest::jsonBody(request.parameters);
            if (!typeGiven)
                nr.setRawHeader("Content-Type", "application/json");
        } else {
            body = HttpRequest::queryString(request.parameters);
            if (!typeGiven)
                nr.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
        }
        reply = request.method == HttpMethod::Put ? m_manager->put(nr, body) : m_manager->post(nr, body);
    }
    task->m_reply = reply;
    // A reply counts until it is deleted: after its completion, or with its client.
    ++g_requestsInFlight;
    connect(reply, &QObject::destroyed, [] { --g_requestsInFlight; });

    // The timeout counts from the last sign of life, as a slow upload still moves.
    QTimer* idle = nullptr;
    if (request.timeoutMs > 0) {
        idle = new QTimer(reply);
        idle->setSingleShot(true);
        idle->setInterval(request.timeoutMs);
        connect(idle, &QTimer::timeout, reply, [task, reply] {
            task->m_timedOut = true;
            reply->abort();
        });
        idle->start();
    }
    const bool uploads = files || !inUrl;
    connect(reply, &QNetworkReply::uploadProgress, reply, [idle, uploads, progress](qint64 done, qint64 total) {
        if (idle)
            idle->start();
        if (uploads && progress && total != 0)
            progress(done, total);
    });
    const qint64 maxBytes = request.maxResponseBytes;
    connect(reply, &QNetworkReply::downloadProgress, reply, [task, reply, idle, uploads, progress, maxBytes](qint64 done, qint64 total) {
        // A body past the bound is not taken in: the transfer ends as it grows too large
        // (or as soon as its announced length says it will).
        if (maxBytes > 0 && (done > maxBytes || total > maxBytes)) {
            task->m_tooLarge = true;
            reply->abort();
            return;
        }
        if (idle)
            idle->start();
        if (!uploads && progress)
            progress(done, total);
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, task, reply, timeoutMs = request.timeoutMs, completion = std::move(completion)] {
                finish(task, reply, timeoutMs, completion);
            });
}

void HttpClient::finish(const std::shared_ptr<HttpTask>& task, QNetworkReply* reply, int timeoutMs,
                        const Completion& completion) {
    reply->deleteLater();
    if (task->m_finished.exchange(true))
        return;
    HttpResponse response;
    response.url = reply->url();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    response.status = status.isValid() ? status.toInt() : 0;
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
        response.headers = reply->rawHeaderPairs();
        response.body = reply->readAll();
        if (response.status != 0 && (response.status < 200 || response.status > 299)) {
            response.error = HttpResponse::Error::HttpStatus;
            response.errorString = QStringLiteral("HTTP status %1").arg(response.status);
        } else if (reply->error() != QNetworkReply::NoError) {
            response.error = HttpResponse::Error::Network;
            response.errorString = reply->errorString();
        }
    }
    if (completion)
        completion(response);
}

} // namespace platform
