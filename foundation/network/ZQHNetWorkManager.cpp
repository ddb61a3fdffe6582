#include "foundation/network/ZQHNetWorkManager.h"

#include "platform/core/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <utility>

namespace {

const QString kDefaultPartName = QStringLiteral("file");
const QString kDefaultFileName = QStringLiteral("upload.png");
const QByteArray kDefaultMimeType = QByteArrayLiteral("image/png");

std::optional<QByteArray> readFile(const QUrl& fileURL) {
    const QString path = fileURL.isLocalFile() ? fileURL.toLocalFile() : fileURL.toString();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        platform::Log::warn(QStringLiteral("network"),
                            QStringLiteral("upload without its file: cannot read %1").arg(QFileInfo(path).fileName()));
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

ZQHNetWorkManager::ZQHNetWorkManager() {
    sessionManager();
    m_logEnable = true;
}

ZQHNetWorkManager::~ZQHNetWorkManager() = default;

ZQHNetWorkManager& ZQHNetWorkManager::sharedInstance() {
    static ZQHNetWorkManager* manager = [] {
        auto* m = new ZQHNetWorkManager;
        m->endSessionWithApplication();
        return m;
    }();
    return *manager;
}

void ZQHNetWorkManager::endSessionWithApplication() {
    // The session's transfer thread ends with the application object. Left to the
    // process's exit, it would still be answering its sockets while the exit handlers tear
    // down what it uses.
    static QList<QPointer<ZQHNetWorkManager>> managers;
    if (managers.isEmpty())
        qAddPostRoutine([] {
            for (const QPointer<ZQHNetWorkManager>& manager : std::as_const(managers))
                if (manager)
                    delete std::exchange(manager->m_session, nullptr);
        });
    managers.append(this);
}

platform::HttpClient& ZQHNetWorkManager::sessionManager() {
    if (!m_session)
        m_session = new platform::HttpClient(this);
    return *m_session;
}

void ZQHNetWorkManager::setRequestSerializer(platform::HttpBodyEncoding serializer) {
    m_requestSerializer = serializer;
    if (m_timeOutInterval > 0)
        m_serializerTimeoutMs = int(m_timeOutInterval * 1000);
}

void ZQHNetWorkManager::setTimeOutInterval(double seconds) {
    m_timeOutInterval = seconds;
    if (seconds > 0)
        m_serializerTimeoutMs = qMax(1, int(seconds * 1000));
}

void ZQHNetWorkManager::p_addHttpHeder(const ZQHHeaderDic& headers) {
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        sessionManager().setDefaultHeader(it.key().toUtf8(), it.value().toUtf8());
}

platform::HttpRequest ZQHNetWorkManager::makeRequest(platform::HttpMethod method, const QString& url,
                                                     const QVariantMap& parmars, const ZQHHeaderDic& httpHeadDic) const {
    platform::HttpRequest request;
    request.method = method;
    request.url = QUrl(url);
    request.parameters = parmars;
    request.bodyEncoding = m_requestSerializer.value_or(platform::HttpBodyEncoding::Form);
    request.timeoutMs = m_serializerTimeoutMs;
    for (auto it = httpHeadDic.cbegin(); it != httpHeadDic.cend(); ++it)
        request.headers.append({it.key().toUtf8(), it.value().toUtf8()});
    return request;
}

platform::HttpClient::Completion ZQHNetWorkManager::responseHandler(const QString& method, const QUrl& url,
                                                                    Completion onCompletionHander) {
    return [self = QPointer<ZQHNetWorkManager>(this), method, url,
            completion = std::move(onCompletionHander)](const platform::HttpResponse& response) {
        if (self) {
            self->handleSessionResponseWithTask(method, url, response, completion);
            return;
        }
        // The manager is gone: the caller still hears of its request.
        if (!completion)
            return;
        if (response.isSuccess())
            completion(response.body, std::nullopt);
        else
            completion(std::nullopt, ZQHNetError{response.error, response.status, response.errorString});
    };
}

ZQHTask ZQHNetWorkManager::requestWithUrl(const QString& url, const QVariantMap& parmars, const QString& method,
                                          Completion onCompletionHander) {
    return requestWithUrl(url, parmars, {}, method, {}, std::move(onCompletionHander));
}

ZQHTask ZQHNetWorkManager::requestWithUrl(const QString& url, const QVariantMap& parmars,
                                          const ZQHHeaderDic& httpHeadDic, const QString& method, Progress progress,
                                          Completion onCompletionHander) {
    const std::optional<platform::HttpMethod> verb = platform::HttpRequest::methodFromName(method);
    if (!verb) {
        platform::Log::warn(QStringLiteral("network"),
                            QStringLiteral("request not sent: unknown method %1").arg(method.left(16)));
        return nullptr;
    }
    platform::HttpRequest request = makeRequest(*verb, url, parmars, httpHeadDic);
    platform::HttpClient::Progress forward;
    if (progress && (*verb == platform::HttpMethod::Get || *verb == platform::HttpMethod::Post))
        forward = std::move(progress);
    const QUrl address = request.url;
    return sessionManager().send(std::move(request), responseHandler(method, address, std::move(onCompletionHander)),
                                 std::move(forward));
}

ZQHTask ZQHNetWorkManager::upload(const QString& url, std::optional<platform::HttpFilePart> file,
                                  const QVariantMap& parmars, const ZQHHeaderDic& httpHeadDic, Progress progress,
                                  Completion onCompletionHander) {
    platform::HttpRequest request = makeRequest(platform::HttpMethod::Post, url, parmars, httpHeadDic);
    QList<platform::HttpFilePart> files;
    if (file)
        files.append(std::move(*file));
    const QUrl address = request.url;
    return sessionManager().upload(std::move(request), std::move(files),
                                   responseHandler(QStringLiteral("POST"), address, std::move(onCompletionHander)),
                                   std::move(progress));
}

ZQHTask ZQHNetWorkManager::doUploadWithUrl(const QString& url, const QByteArray& fileData, const QVariantMap& parmars,
                                           const ZQHHeaderDic& httpHeadDic, Progress progress,
                                           Completion onCompletionHander) {
    std::optional<platform::HttpFilePart> part;
    if (!fileData.isEmpty())
        part = platform::HttpFilePart{kDefaultPartName, kDefaultFileName, kDefaultMimeType, fileData};
    return upload(url, std::move(part), parmars, httpHeadDic, std::move(progress), std::move(onCompletionHander));
}

ZQHTask ZQHNetWorkManager::doUploadWithUrl(const QString& url, const QUrl& fileURL, const QVariantMap& parmars,
                                           const ZQHHeaderDic& httpHeadDic, Progress progress,
                                           Completion onCompletionHander) {
    return doUploadWithUrl(url, fileURL, parmars, {}, httpHeadDic, std::move(progress), std::move(onCompletionHander));
}

ZQHTask ZQHNetWorkManager::doUploadWithUrl(const QString& url, const QUrl& fileURL, const QVariantMap& parmars,
                                           const QVariantMap& formDataPramars, const ZQHHeaderDic& httpHeadDic,
                                           Progress progress, Completion onCompletionHander) {
    std::optional<platform::HttpFilePart> part;
    if (std::optional<QByteArray> bytes = readFile(fileURL)) {
        auto text = [&](const char* key, const QString& fallback) {
            const QString value = formDataPramars.value(QLatin1String(key)).toString();
            return value.isEmpty() ? fallback : value;
        };
        part = platform::HttpFilePart{text("name", kDefaultPartName), text("fileName", kDefaultFileName),
                                      text("mimeType", QString::fromLatin1(kDefaultMimeType)).toUtf8(),
                                      std::move(*bytes)};
    }
    return upload(url, std::move(part), parmars, httpHeadDic, std::move(progress), std::move(onCompletionHander));
}

void ZQHNetWorkManager::handleSessionResponseWithTask(const QString& method, const QUrl& url,
                                                      const platform::HttpResponse& response,
                                                      const Completion& onCompletionBlock) {
    handleDebugMessageWithTask(method, url, response);
    if (!onCompletionBlock)
        return;
    if (response.isSuccess())
        onCompletionBlock(response.body, std::nullopt);
    else
        onCompletionBlock(std::nullopt, ZQHNetError{response.error, response.status, response.errorString});
}

// Method, host and path only: bodies, parameters, headers and tokens are never written.
void ZQHNetWorkManager::handleDebugMessageWithTask(const QString& method, const QUrl& url,
                                                   const platform::HttpResponse& response) {
    if (m_logEnable)
        platform::Log::request(method, url, response.status);
}
