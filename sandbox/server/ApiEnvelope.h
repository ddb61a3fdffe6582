#pragma once

#include "sandbox/desks/user/ApiSessions.h"
#include "sandbox/transport/http/HttpRouter.h"

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace sandbox {

// The back end's side of the app's request envelope, run before every API handler:
//   - "GeneralParam" (JSON of the device) is read into context "device";
//   - "Authorization: Bearer <token>" of a known session puts the user into context
//     "userId" (and "restricted");
//   - the fields `data` and `stamp` are decrypted (Triple DES, ECB, key from the key
//     table and the stamp) and replace them in params: form text, or JSON text when the
//     body was JSON. A POST or PUT whose form or JSON body is not encrypted, whose fields
//     do not decrypt, or that carries parameters in its query is answered with code 400.
// Handlers that need a user are wrapped in signedIn().
class ApiEnvelope : public HttpMiddleware {
public:
    static constexpr int kRecentLimit = 64;

    // The key table from the sandbox's deployment settings ("requestKeyTable").
    ApiEnvelope();
    explicit ApiEnvelope(QByteArray keyTable);

    std::optional<HttpResponse> before(HttpRequest& request, const HttpRoute& route) override;

    // The plain text of `data`, or none when it does not decrypt.
    std::optional<QByteArray> decrypt(const QByteArray& data, const QByteArray& stamp) const;
    // The Base64 text of the encryption (what the app sends as `data`).
    QByteArray encrypt(const QByteArray& plain, const QByteArray& stamp) const;
    QByteArray keyForStamp(const QByteArray& stamp) const;
    // "k=v&k2=v2" with percent-encoded values, as the app writes its form text.
    static QVariantMap parseFormText(const QByteArray& text);

    // The sessions the bearer tokens are looked up in (not owned); none: nobody is signed in.
    void setSessions(ApiSessions* sessions) { m_sessions = sessions; }

    // Answers code 401 without a signed-in user (no token, or one the server no longer
    // knows; one the server ended for a reason answers the reason in its data and a
    // message that says it) and 540 for a restricted account.
    static HttpHandler signedIn(HttpHandler handler);
    static QString userId(const HttpRequest& request);
    // The bearer token of the signed-in session; empty without one.
    static QString token(const HttpRequest& request);
    static QVariantMap device(const HttpRequest& request);
    static bool wasEncrypted(const HttpRequest& request);

    // The API requests seen last (oldest first): method, path, params (decrypted), device,
    // userId, encrypted. Long texts and long lists in them are cut.
    QJsonArray recent() const;
    void clearRecent() { m_recent.clear(); }

private:
    void remember(const HttpRequest& request);

    QByteArray m_keyTable;
    ApiSessions* m_sessions = nullptr;
    QList<QVariantMap> m_recent;
};

} // namespace sandbox
