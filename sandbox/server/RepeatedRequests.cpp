#include "sandbox/server/RepeatedRequests.h"

#include "platform/core/Log.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

namespace sandbox {
namespace {

constexpr const char* kContextEntry = "repeatedRequestEntry";
constexpr const char* kContextPrint = "repeatedRequestPrint";

// The first answer to a keyed write, kept for its repeats: what the request asked (its
// print) and the answer as it went out.
struct KeptAnswer {
    QString print;
    int status = 0;
    QString contentType;
    QString body; // base64
};

const RecordColumns<KeptAnswer> kKeptAnswerColumns{
    {"print", &KeptAnswer::print},
    {"status", &KeptAnswer::status},
    {"content_type", &KeptAnswer::contentType},
    {"body", &KeptAnswer::body},
};

bool repeatedWrites(const QByteArray& method) { return method == "POST" || method == "PUT" || method == "DELETE"; }

// What the request asks, as the handler reads it: the parameters (decrypted) and the parts
// of a multipart body.
QString repeatedPrint(const HttpRequest& request) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QJsonDocument(QJsonObject::fromVariantMap(request.params)).toJson(QJsonDocument::Compact));
    for (const MultipartPart& part : request.parts) {
        hash.addData(part.name.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
        hash.addData(part.fileName.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
        hash.addData(QCryptographicHash::hash(part.data, QCryptographicHash::Sha256));
    }
    return QString::fromLatin1(hash.result().toHex());
}

// The envelope code of an answer; its HTTP status when it is not an envelope.
int repeatedAnswerCode(const HttpResponse& answer) {
    if (answer.status != 200)
        return answer.status;
    const QJsonValue code = QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("code"));
    return code.isDouble() ? code.toInt() : answer.status;
}

qint64 repeatedNowMs() { return QDateTime::currentMSecsSinceEpoch(); }

} // namespace

RepeatedRequests::RepeatedRequests(SandboxDatabase& database) : m_db(database) {
    const bool ready = m_db.migrate(QStringLiteral("repeated_requests"),
                                    {{1, "CREATE TABLE repeated_requests ("
                                         " user_id TEXT NOT NULL,"
                                         " method TEXT NOT NULL,"
                                         " path TEXT NOT NULL,"
                                         " request_key TEXT NOT NULL,"
                                         " print TEXT NOT NULL,"
                                         " status INTEGER NOT NULL,"
                                         " content_type TEXT NOT NULL,"
                                         " body TEXT NOT NULL,"
                                         " created_ms INTEGER NOT NULL,"
                                         " PRIMARY KEY (user_id, method, path, request_key));"
                                         "CREATE INDEX repeated_requests_by_age ON repeated_requests (created_ms);"}});
    if (!ready)
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("the repeated requests table is not ready"));
    forgetOlderThan(repeatedNowMs());
}

bool RepeatedRequests::isValidKey(const QByteArray& key) {
    if (key.isEmpty() || key.size() > kMaxKeyLength)
        return false;
    for (const char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

int RepeatedRequests::forgetOlderThan(qint64 nowMs) {
    if (!m_db.query(QStringLiteral("DELETE FROM repeated_requests WHERE created_ms < ?"), nowMs - kKeptMs).run())
        return 0;
    return m_db.changes();
}

std::optional<HttpResponse> RepeatedRequests::before(HttpRequest& request, const HttpRoute&) {
    if (!request.hasHeader(kHeader))
        return std::nullopt;
    const QByteArray key = request.header(kHeader);
    if (!isValidKey(key))
        return HttpResponse::failure(400, QStringLiteral("Idempotency-Key must be 1 to %1 letters, digits or hyphens")
                                              .arg(kMaxKeyLength));
    const QString userId = ApiEnvelope::userId(request);
    if (!repeatedWrites(request.method) || userId.isEmpty())
        return std::nullopt;
    const QString method = QString::fromLatin1(request.method);
    const QString keyText = QString::fromLatin1(key);
    const QString print = repeatedPrint(request);
    const std::optional<KeptAnswer> kept =
        sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM repeated_requests"
                                              " WHERE user_id = ? AND method = ? AND path = ? AND request_key = ?")
                                   .arg(kKeptAnswerColumns.names()),
                               userId, method, request.path, keyText),
                    kKeptAnswerColumns.reader());
    if (kept) {
        if (kept->print != print)
            return HttpResponse::failure(400, QStringLiteral("This Idempotency-Key was used for another request"));
        HttpResponse answer;
        answer.status = kept->status;
        answer.contentType = kept->contentType.toLatin1();
        answer.body = QByteArray::fromBase64(kept->body.toLatin1());
        answer.headers.append(qMakePair(QByteArray("Idempotent-Replayed"), QByteArray("true")));
        return answer;
    }
    const QString entry = QStringList{userId, method, request.path, keyText}.join(QChar(u'\n'));
    if (m_inProgress.contains(entry))
        return HttpResponse::failure(kInProgressCode, QStringLiteral("The same request is in progress"));
    m_inProgress.insert(entry);
    request.context.insert(QLatin1String(kContextEntry), entry);
    request.context.insert(QLatin1String(kContextPrint), print);
    return std::nullopt;
}

void RepeatedRequests::after(const HttpRequest& request, const HttpRoute&, const HttpResponse& answer) {
    const QString entry = request.context.value(QLatin1String(kContextEntry)).toString();
    if (entry.isEmpty() || !m_inProgress.remove(entry))
        return;
    const int code = repeatedAnswerCode(answer);
    if (code >= 500 && code < 600)
        return;
    const QStringList parts = entry.split(QChar(u'\n'));
    const qint64 now = repeatedNowMs();
    forgetOlderThan(now);
    if (!m_db.query(QStringLiteral("INSERT OR REPLACE INTO repeated_requests (user_id, method, path, request_key, print,"
                                   " status, content_type, body, created_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    parts.value(0), parts.value(1), parts.value(2), parts.value(3),
                    request.context.value(QLatin1String(kContextPrint)).toString(), answer.status,
                    QString::fromLatin1(answer.contentType), QString::fromLatin1(answer.body.toBase64()), now)
             .run())
        platform::Log::warn(QStringLiteral("sandbox"), QStringLiteral("an answer to repeat could not be kept"));
}

} // namespace sandbox
