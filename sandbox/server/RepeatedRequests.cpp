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
    int givenUp = 0; // asked about before it came: closed, answered with its refusal
};

const RecordColumns<KeptAnswer> kKeptAnswerColumns{
    {"print", &KeptAnswer::print},
    {"status", &KeptAnswer::status},
    {"content_type", &KeptAnswer::contentType},
    {"body", &KeptAnswer::body},
    {"given_up", &KeptAnswer::givenUp},
};

// The methods a keyed request is answered once for: the writes, and a GET that makes an
// order (a web payment's page).
bool repeatedMethod(const QByteArray& method) {
    return method == "POST" || method == "PUT" || method == "DELETE" || method == "GET";
}

int keyHeaderCount(const HttpRequest& request) {
    int count = 0;
    for (const auto& header : request.headers)
        count += header.first.compare(RepeatedRequests::kHeader, Qt::CaseInsensitive) == 0;
    return count;
}

// The entry of a request: user, method, path and key.
QString repeatedEntry(const QString& userId, const QString& method, const QString& path, const QString& key) {
    return QStringList{userId, method, path, key}.join(QChar(u'\n'));
}

std::optional<KeptAnswer> keptAnswer(SandboxDatabase& db, const QString& userId, const QString& method,
                                     const QString& path, const QString& key) {
    return sqlFirstRow(db.query(QStringLiteral("SELECT %1 FROM repeated_requests"
                                               " WHERE user_id = ? AND method = ? AND path = ? AND request_key = ?")
                                    .arg(kKeptAnswerColumns.names()),
                                userId, method, path, key),
                       kKeptAnswerColumns.reader());
}

HttpResponse replayed(const KeptAnswer& kept) {
    HttpResponse answer;
    answer.status = kept.status;
    answer.contentType = kept.contentType.toLatin1();
    answer.body = QByteArray::fromBase64(kept.body.toLatin1());
    answer.headers.append(qMakePair(QByteArray("Idempotent-Replayed"), QByteArray("true")));
    return answer;
}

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

// An answer marked "Cache-Control: no-store": one that hands out a credential (a session's
// token), which the table of kept answers would hold in the clear.
bool mustNotBeStored(const HttpResponse& answer) {
    for (const auto& [name, value] : answer.headers)
        if (name.compare("Cache-Control", Qt::CaseInsensitive) == 0 && value.toLower().contains("no-store"))
            return true;
    return false;
}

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
                                         "CREATE INDEX repeated_requests_by_age ON repeated_requests (created_ms);"},
                                     {2, "ALTER TABLE repeated_requests ADD COLUMN given_up INTEGER NOT NULL DEFAULT 0"}});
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
    const int keys = keyHeaderCount(request);
    if (keys == 0)
        return std::nullopt;
    // Two keys would leave it to chance which one the request is answered once for.
    if (keys > 1)
        return HttpResponse::failure(400, QStringLiteral("A request takes one Idempotency-Key"));
    const QByteArray key = request.header(kHeader);
    if (!isValidKey(key))
        return HttpResponse::failure(400, QStringLiteral("Idempotency-Key must be 1 to %1 letters, digits or hyphens")
                                              .arg(kMaxKeyLength));
    const QString userId = ApiEnvelope::userId(request);
    if (!repeatedMethod(request.method) || userId.isEmpty())
        return std::nullopt;
    const QString method = QString::fromLatin1(request.method);
    const QString keyText = QString::fromLatin1(key);
    const QString print = repeatedPrint(request);
    if (const std::optional<KeptAnswer> kept = keptAnswer(m_db, userId, method, request.path, keyText)) {
        if (!kept->givenUp && kept->print != print)
            return HttpResponse::failure(kOtherRequestCode, QStringLiteral("This Idempotency-Key was used for another request"));
        return replayed(*kept);
    }
    const QString entry = repeatedEntry(userId, method, request.path, keyText);
    if (m_inProgress.contains(entry))
        return HttpResponse::failure(kInProgressCode, QStringLiteral("The same request is in progress"));
    m_inProgress.insert(entry);
    request.context.insert(QLatin1String(kContextEntry), entry);
    request.context.insert(QLatin1String(kContextPrint), print);
    return std::nullopt;
}

HttpResponse RepeatedRequests::around(HttpRequest& request, const HttpRoute&, const std::function<HttpResponse()>& handle) {
    const QString entry = request.context.value(QLatin1String(kContextEntry)).toString();
    if (entry.isEmpty())
        return handle();
    // What the handler books and the answer kept for its key are one transaction: a stop
    // at any moment keeps both or neither.
    HttpResponse answer;
    bool serverError = false;
    const bool kept = m_db.transaction([&] {
        answer = handle();
        const int code = repeatedAnswerCode(answer);
        serverError = code >= 500 && code < 600;
        if (serverError)
            return false; // undone whole: a retry runs as the first time
        if (mustNotBeStored(answer))
            return true; // booked, its answer not kept: a repeat runs again
        return keep(entry, request.context.value(QLatin1String(kContextPrint)).toString(), answer, false);
    });
    if (!kept && !serverError) {
        platform::Log::warn(QStringLiteral("sandbox"), QStringLiteral("an answer to repeat could not be kept"));
        return HttpResponse::failure(500, QStringLiteral("The request could not be kept; nothing of it was booked"));
    }
    return answer;
}

void RepeatedRequests::after(const HttpRequest& request, const HttpRoute&, const HttpResponse&) {
    const QString entry = request.context.value(QLatin1String(kContextEntry)).toString();
    if (!entry.isEmpty())
        m_inProgress.remove(entry);
}

bool RepeatedRequests::keep(const QString& entry, const QString& print, const HttpResponse& answer, bool givenUp) {
    const QStringList parts = entry.split(QChar(u'\n'));
    const qint64 now = repeatedNowMs();
    forgetOlderThan(now);
    return m_db
        .query(QStringLiteral("INSERT OR REPLACE INTO repeated_requests (user_id, method, path, request_key, print,"
                              " status, content_type, body, created_ms, given_up) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               parts.value(0), parts.value(1), parts.value(2), parts.value(3), print, answer.status,
               QString::fromLatin1(answer.contentType), QString::fromLatin1(answer.body.toBase64()), now, givenUp)
        .run();
}

QJsonObject RepeatedRequests::outcome(const QString& userId, const QString& method, const QString& path,
                                      const QString& key) {
    if (const std::optional<KeptAnswer> kept = keptAnswer(m_db, userId, method, path, key)) {
        if (kept->givenUp)
            return {{QStringLiteral("state"), QStringLiteral("NOT_BOOKED")}};
        return {{QStringLiteral("state"), QStringLiteral("ANSWERED")},
                {QStringLiteral("status"), kept->status},
                {QStringLiteral("body"), QString::fromUtf8(QByteArray::fromBase64(kept->body.toLatin1()))}};
    }
    const QString entry = repeatedEntry(userId, method, path, key);
    if (m_inProgress.contains(entry))
        return {{QStringLiteral("state"), QStringLiteral("IN_PROGRESS")}};
    // Never seen: closed, so that the request held up on its way books nothing when it comes.
    const HttpResponse refusal = HttpResponse::failure(
        kGivenUpCode, QStringLiteral("This request was given up before it arrived: nothing was booked"));
    if (!m_db.transaction([&] { return keep(entry, QStringLiteral(""), refusal, true); })) {
        platform::Log::warn(QStringLiteral("sandbox"), QStringLiteral("a key given up could not be kept"));
        return {};
    }
    return {{QStringLiteral("state"), QStringLiteral("NOT_BOOKED")}};
}

} // namespace sandbox
