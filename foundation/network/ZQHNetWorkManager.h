#pragma once

#include "platform/network/HttpClient.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

// Why a request failed: no answer (refused, unreachable, TLS, timeout) or an answer with
// a status outside 200 to 299, whose body is not handed on.
struct ZQHNetError {
    platform::HttpResponse::Error kind = platform::HttpResponse::Error::Network;
    int statusCode = 0;
    QString localizedDescription;
};

using ZQHHeaderDic = QMap<QString, QString>;
using ZQHTask = std::shared_ptr<platform::HttpTask>;

// The thin layer between the network services and the HTTP client: one session per
// manager, GET/POST/PUT/DELETE and multipart uploads with per-request headers, and one
// completion with the raw body bytes or the error, on the main thread. It knows nothing of
// the app's envelope.
class ZQHNetWorkManager : public QObject {
    Q_OBJECT
public:
    // The body bytes on success (no error), none on failure (with the error).
    using Completion = std::function<void(const std::optional<QByteArray>& responseObject,
                                          const std::optional<ZQHNetError>& error)>;
    // Units done and expected; total is -1 while unknown.
    using Progress = std::function<void(qint64 completedUnitCount, qint64 totalUnitCount)>;

    // Session timeout before any is set, in seconds.
    static constexpr double kSessionTimeout = 30;

    ZQHNetWorkManager();
    ~ZQHNetWorkManager() override;

    // The shared plain manager: query-string and form traffic and every upload.
    static ZQHNetWorkManager& sharedInstance();

    platform::HttpClient& sessionManager();

    bool logEnable() const { return m_logEnable; }
    void setLogEnable(bool enable) { m_logEnable = enable; }

    // How POST and PUT parameters become the body; none until one is installed (the form
    // serializer of the session is used then).
    std::optional<platform::HttpBodyEncoding> requestSerializer() const { return m_requestSerializer; }
    void setRequestSerializer(platform::HttpBodyEncoding serializer);

    // 0 until set; setting it applies it to the current serializer.
    double timeOutInterval() const { return m_timeOutInterval; }
    void setTimeOutInterval(double seconds);
    // What requests of this manager are given, in milliseconds.
    int effectiveTimeoutMs() const { return m_serializerTimeoutMs; }

    ZQHTask requestWithUrl(const QString& url, const QVariantMap& parmars, const QString& method,
                           Completion onCompletionHander);
    // A method other than "GET", "POST", "PUT" and "DELETE" sends nothing, returns no task
    // and never calls the completion. PUT and DELETE report no progress.
    ZQHTask requestWithUrl(const QString& url, const QVariantMap& parmars, const ZQHHeaderDic& httpHeadDic,
                           const QString& method, Progress progress, Completion onCompletionHander);

    // Multipart POSTs: the parameters as fields plus one file part "file", "upload.png",
    // "image/png" (no part for empty bytes or a file that can't be read).
    ZQHTask doUploadWithUrl(const QString& url, const QByteArray& fileData, const QVariantMap& parmars,
                            const ZQHHeaderDic& httpHeadDic, Progress progress, Completion onCompletionHander);
    ZQHTask doUploadWithUrl(const QString& url, const QUrl& fileURL, const QVariantMap& parmars,
                            const ZQHHeaderDic& httpHeadDic, Progress progress, Completion onCompletionHander);
    // The part described by "name" (default "file"), "fileName" (default "upload.png") and
    // "mimeType" (default "image/png").
    ZQHTask doUploadWithUrl(const QString& url, const QUrl& fileURL, const QVariantMap& parmars,
                            const QVariantMap& formDataPramars, const ZQHHeaderDic& httpHeadDic, Progress progress,
                            Completion onCompletionHander);

    void handleSessionResponseWithTask(const QString& method, const QUrl& url, const platform::HttpResponse& response,
                                       const Completion& onCompletionBlock);
    void handleDebugMessageWithTask(const QString& method, const QUrl& url, const platform::HttpResponse& response);

    // Headers for every later request of this manager.
    void p_addHttpHeder(const ZQHHeaderDic& headers);

protected:
    // For a manager that lives as long as the process: its session goes with the
    // application object.
    void endSessionWithApplication();

private:
    ZQHTask upload(const QString& url, std::optional<platform::HttpFilePart> file, const QVariantMap& parmars,
                   const ZQHHeaderDic& httpHeadDic, Progress progress, Completion onCompletionHander);
    platform::HttpRequest makeRequest(platform::HttpMethod method, const QString& url, const QVariantMap& parmars,
                                      const ZQHHeaderDic& httpHeadDic) const;
    platform::HttpClient::Completion responseHandler(const QString& method, const QUrl& url,
                                                     Completion onCompletionHander);

    bool m_logEnable = true;
    std::optional<platform::HttpBodyEncoding> m_requestSerializer;
    double m_timeOutInterval = 0;
    int m_serializerTimeoutMs = int(kSessionTimeout * 1000);
    platform::HttpClient* m_session = nullptr;
};
