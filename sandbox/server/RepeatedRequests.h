#pragma once

#include "sandbox/transport/http/HttpRouter.h"

#include <QJsonObject>
#include <QSet>
#include <QString>

namespace sandbox {

class SandboxDatabase;

// A request the app may send again (a retry after an answer it lost) carries an
// "Idempotency-Key" header: a text of 1 to 64 letters, digits and hyphens (the app sends a
// UUID) made once per confirmation. For a signed-in user's keyed request (POST, PUT,
// DELETE, and a GET that makes an order), the handler runs in one database transaction
// with the keeping of its answer under (user, method, path, key) with the request's
// parameters: the booking and its key are kept together or neither, whatever moment the
// process is stopped at. Runs after it with the same key get that answer again without
// running the handler, so nothing is booked twice. A key still in progress is refused
// (code 409) instead of running twice; a key used with other parameters is refused (422);
// these refusals of the key say nothing of the request the key was first sent with.
// An answer of code 500 to 599 is undone whole with what the handler did, and not kept,
// so a retry runs again. An answer marked "Cache-Control: no-store" (one that hands out a
// credential) is not kept either, so that no credential lies in the table in the clear: a
// repeat of its key runs again. A key of another form, and a request naming two keys, are
// refused as a bad field (400); requests without the key run as they come. Keys are kept
// for kKeptMs. Runs after the request envelope (it needs the user).
//
// The caller may ask what became of one of their keys (outcome()): its first answer; or,
// for a key never seen, that nothing was booked, and the key is closed from then on: the
// request arriving later with it (one held up on the way) is refused with code 410 and
// books nothing, so what the caller was told stays true.
class RepeatedRequests : public HttpMiddleware {
public:
    static constexpr qint64 kKeptMs = 48LL * 60 * 60 * 1000;
    static constexpr int kMaxKeyLength = 64;
    static constexpr int kInProgressCode = 409;
    static constexpr int kOtherRequestCode = 422;
    static constexpr int kGivenUpCode = 410;
    static constexpr const char* kHeader = "Idempotency-Key";

    explicit RepeatedRequests(SandboxDatabase& database);

    std::optional<HttpResponse> before(HttpRequest& request, const HttpRoute& route) override;
    HttpResponse around(HttpRequest& request, const HttpRoute& route,
                        const std::function<HttpResponse()>& handle) override;
    void after(const HttpRequest& request, const HttpRoute& route, const HttpResponse& answer) override;

    // What became of the user's key for that method and path, as the API tells it:
    //   {"state": "ANSWERED", "status": HTTP status, "body": the answer's body as text}
    //   {"state": "IN_PROGRESS"}  running now
    //   {"state": "NOT_BOOKED"}   never seen (or given up): closed from now on
    // Empty when the closing could not be kept (nothing is told then).
    QJsonObject outcome(const QString& userId, const QString& method, const QString& path, const QString& key);

    static bool isValidKey(const QByteArray& key);
    // Forgets the keys kept longer than kKeptMs before nowMs; how many went.
    int forgetOlderThan(qint64 nowMs);

private:
    // Keeps the answer under the request's entry; false when it could not be written.
    bool keep(const QString& entry, const QString& print, const HttpResponse& answer, bool givenUp);

    SandboxDatabase& m_db;
    QSet<QString> m_inProgress; // user, method, path and key of the requests running now
};

} // namespace sandbox
