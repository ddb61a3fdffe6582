#include "sandbox/server/ApiEnvelope.h"

#include "platform/core/DeploymentConfig.h"
#include "platform/core/Log.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <openssl/evp.h>

#include <memory>

namespace sandbox {
namespace {

constexpr int kBlock = 8;
constexpr int kKeyLength = 24;

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// Triple DES in ECB mode without padding of its own: the text is padded by the app.
QByteArray tripleDes(bool encrypt, const QByteArray& key, const QByteArray& input) {
    if (key.size() != kKeyLength || input.isEmpty() || input.size() % kBlock != 0)
        return QByteArray();
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx
        || EVP_CipherInit_ex2(ctx.get(), EVP_des_ede3_ecb(), reinterpret_cast<const unsigned char*>(key.constData()),
                              nullptr, encrypt ? 1 : 0, nullptr)
               != 1)
        return QByteArray();
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    QByteArray out(input.size() + kBlock, Qt::Uninitialized);
    int written = 0, last = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(input.constData()),
                         int(input.size()))
            != 1
        || EVP_CipherFinal_ex(ctx.get(), o + written, &last) != 1)
        return QByteArray();
    out.resize(written + last);
    return out;
}

QByteArray bearerToken(const HttpRequest& request) {
    const QByteArray value = request.header("Authorization").trimmed();
    if (value.size() > 7 && value.left(7).compare("Bearer ", Qt::CaseInsensitive) == 0)
        return value.mid(7).trimmed();
    return {};
}

bool carriesBody(const HttpRequest& request) {
    const QByteArray type = request.mediaType();
    return type == "application/x-www-form-urlencoded" || type == "application/json";
}

// What the request log keeps of a value: texts up to kLoggedChars, lists and objects up to
// kLoggedItems entries, kLoggedDepth levels deep. What is cut says how much there was, so
// the log stays small whatever clients send.
constexpr qsizetype kLoggedChars = 1024;
constexpr qsizetype kLoggedItems = 64;
constexpr int kLoggedDepth = 8;

QVariant loggedRequestValue(const QVariant& value, int depth = 0) {
    if (depth >= kLoggedDepth)
        return QStringLiteral("(cut: nested too deep)");
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString text = value.toString();
        if (text.size() <= kLoggedChars)
            return text;
        return text.left(kLoggedChars) + QStringLiteral("... (cut: %1 characters in all)").arg(text.size());
    }
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        QVariantList kept;
        for (qsizetype i = 0; i < list.size() && i < kLoggedItems; ++i)
            kept.append(loggedRequestValue(list[i], depth + 1));
        if (list.size() > kLoggedItems)
            kept.append(QStringLiteral("(cut: %1 items in all)").arg(list.size()));
        return kept;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        QVariantMap kept;
        for (auto it = map.cbegin(); it != map.cend() && kept.size() < kLoggedItems; ++it)
            kept.insert(it.key().left(kLoggedChars), loggedRequestValue(it.value(), depth + 1));
        if (map.size() > kLoggedItems)
            kept.insert(QStringLiteral("(cut)"), QStringLiteral("%1 fields in all").arg(map.size()));
        return kept;
    }
    default:
        return value;
    }
}

} // namespace

ApiEnvelope::ApiEnvelope() : ApiEnvelope(platform::DeploymentConfig::secret(QStringLiteral("requestKeyTable"))) {}

ApiEnvelope::ApiEnvelope(QByteArray keyTable) : m_keyTable(std::move(keyTable)) {
    if (m_keyTable.size() != kKeyLength)
        platform::Log::error(QStringLiteral("sandbox"),
                             QStringLiteral("the request key table is not set up: encrypted requests will fail"));
}

QByteArray ApiEnvelope::keyForStamp(const QByteArray& stamp) const {
    QByteArray key(m_keyTable.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < m_keyTable.size(); ++i) {
        const auto t = static_cast<unsigned char>(m_keyTable[i]);
        const auto s = stamp.isEmpty() ? t : static_cast<unsigned char>(stamp[i % stamp.size()]);
        const int position = int(i % 3);
        key[i] = char(position == 0 ? (t & s) : position == 1 ? (t | s) : (t ^ s));
    }
    return key;
}

QByteArray ApiEnvelope::encrypt(const QByteArray& plain, const QByteArray& stamp) const {
    QByteArray padded = plain;
    const int pad = kBlock - int(plain.size() % kBlock);
    padded.append(pad, char(pad));
    return tripleDes(true, keyForStamp(stamp), padded).toBase64();
}

std::optional<QByteArray> ApiEnvelope::decrypt(const QByteArray& data, const QByteArray& stamp) const {
    const auto decoded = QByteArray::fromBase64Encoding(data, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || stamp.isEmpty())
        return std::nullopt;
    QByteArray plain = tripleDes(false, keyForStamp(stamp), *decoded);
    if (plain.isEmpty())
        return std::nullopt;
    // PKCS#7: every padding byte holds the padding's length.
    const int pad = static_cast<unsigned char>(plain.back());
    if (pad < 1 || pad > kBlock || pad > plain.size())
        return std::nullopt;
    for (qsizetype i = plain.size() - pad; i < plain.size(); ++i)
        if (static_cast<unsigned char>(plain[i]) != pad)
            return std::nullopt;
    plain.chop(pad);
    return plain;
}

QVariantMap ApiEnvelope::parseFormText(const QByteArray& text) {
    QVariantMap fields;
    if (text.isEmpty())
        return fields;
    for (const QByteArray& pair : text.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        fields.insert(QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value));
    }
    return fields;
}

std::optional<HttpResponse> ApiEnvelope::before(HttpRequest& request, const HttpRoute&) {
    const QJsonDocument device = QJsonDocument::fromJson(request.header("GeneralParam"));
    if (device.isObject())
        request.context.insert(QStringLiteral("device"), device.object().toVariantMap());

    const QString token = QString::fromUtf8(bearerToken(request));
    if (const std::optional<ApiSessions::Session> session = m_sessions ? m_sessions->find(token) : std::nullopt) {
        request.context.insert(QStringLiteral("userId"), session->userId);
        request.context.insert(QStringLiteral("restricted"), session->restricted);
        request.context.insert(QStringLiteral("token"), token);
    } else if (m_sessions) {
        // A token the server ended for a reason: a call that needs the user says why.
        const QString reason = m_sessions->endedReason(token);
        if (!reason.isEmpty())
            request.context.insert(QStringLiteral("sessionEnded"), reason);
    }

    const bool hasData = request.params.contains(QStringLiteral("data"));
    const bool hasStamp = request.params.contains(QStringLiteral("stamp"));
    const bool writes = request.method == "POST" || request.method == "PUT";
    // A write's parameters come only in its encrypted body: none may come in the query,
    // where they would pass unencrypted (and beside the encrypted ones).
    const bool mustEncrypt = writes && carriesBody(request);
    if (hasData != hasStamp || (mustEncrypt && !hasData) || (writes && !request.query.isEmpty())) {
        remember(request);
        return HttpResponse::failure(400, QStringLiteral("Bad request: the parameters must come encrypted"));
    }
    if (hasData) {
        const std::optional<QByteArray> plain =
            decrypt(request.params.value(QStringLiteral("data")).toString().toLatin1(),
                    request.params.value(QStringLiteral("stamp")).toString().toUtf8());
        if (!plain) {
            remember(request);
            return HttpResponse::failure(400, QStringLiteral("Bad request: the parameters cannot be read"));
        }
        QVariantMap fields;
        if (request.mediaType() == "application/json") {
            const QJsonDocument json = QJsonDocument::fromJson(*plain);
            if (!json.isObject()) {
                remember(request);
                return HttpResponse::failure(400, QStringLiteral("Bad request: the parameters are not a JSON object"));
            }
            fields = json.object().toVariantMap();
        } else {
            fields = parseFormText(*plain);
        }
        request.params.remove(QStringLiteral("data"));
        request.params.remove(QStringLiteral("stamp"));
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            request.params.insert(it.key(), it.value());
        request.context.insert(QStringLiteral("encrypted"), true);
    }
    remember(request);
    return std::nullopt;
}

HttpHandler ApiEnvelope::signedIn(HttpHandler handler) {
    return [handler = std::move(handler)](HttpRequest& request) {
        if (userId(request).isEmpty()) {
            const QString ended = request.context.value(QStringLiteral("sessionEnded")).toString();
            if (ended == QLatin1String(ApiSessions::kAccountClosedReason))
                return HttpResponse::envelope(QJsonObject{{QStringLiteral("reason"), ended}}, 401,
                                              QStringLiteral("Your account has been deleted as you asked"));
            return HttpResponse::failure(401, QStringLiteral("Please sign in"));
        }
        if (request.context.value(QStringLiteral("restricted")).toBool())
            return HttpResponse::failure(540, QStringLiteral("Account restricted"));
        return handler(request);
    };
}

QString ApiEnvelope::userId(const HttpRequest& request) { return request.context.value(QStringLiteral("userId")).toString(); }

QString ApiEnvelope::token(const HttpRequest& request) { return request.context.value(QStringLiteral("token")).toString(); }

QVariantMap ApiEnvelope::device(const HttpRequest& request) {
    return request.context.value(QStringLiteral("device")).toMap();
}

bool ApiEnvelope::wasEncrypted(const HttpRequest& request) {
    return request.context.value(QStringLiteral("encrypted")).toBool();
}

void ApiEnvelope::remember(const HttpRequest& request) {
    // Passwords, card security codes, verification codes and identity document numbers
    // are kept out of the log of requests, and a card's number is logged with its last
    // four digits only.
    static const QStringList hiddenKeys{QStringLiteral("cvv2"),       QStringLiteral("code"),
                                        QStringLiteral("verifyCode"), QStringLiteral("vcode"),
                                        QStringLiteral("smsCode"),    QStringLiteral("documentNo"),
                                        QStringLiteral("idNo"),       QStringLiteral("idNumber"),
                                        QStringLiteral("cpf")};
    QVariantMap params = request.params;
    const bool card = request.path.startsWith(QLatin1String("/pay/card/"))
                      || request.path.startsWith(QLatin1String("/pay/creditcard/"));
    for (auto it = params.begin(); it != params.end(); ++it) {
        if (it.key().contains(QLatin1String("password"), Qt::CaseInsensitive)
            || hiddenKeys.contains(it.key(), Qt::CaseInsensitive))
            it.value() = QStringLiteral("(hidden)");
        else if (card && it.key() == QLatin1String("cardNo"))
            it.value() = QStringLiteral("****") + it.value().toString().right(4);
    }
    QVariantMap entry{{QStringLiteral("method"), QString::fromLatin1(request.method.left(kLoggedChars))},
                      {QStringLiteral("path"), loggedRequestValue(request.path)},
                      {QStringLiteral("params"), loggedRequestValue(params)},
                      {QStringLiteral("device"), loggedRequestValue(device(request))},
                      {QStringLiteral("userId"), userId(request)},
                      {QStringLiteral("encrypted"), wasEncrypted(request)}};
    m_recent.append(entry);
    while (m_recent.size() > kRecentLimit)
        m_recent.removeFirst();
}

QJsonArray ApiEnvelope::recent() const {
    QJsonArray out;
    for (const QVariantMap& entry : m_recent)
        out.append(QJsonObject::fromVariantMap(entry));
    return out;
}

} // namespace sandbox
