#pragma once

#include "sandbox/transport/http/HttpRouter.h"

#include <QSet>
#include <QString>

namespace sandbox {

class SandboxDatabase;

// A request the app may send again (a retry after an answer it lost) carries an
// "Idempotency-Key" header: a text of 1 to 64 letters, digits and hyphens (the app sends a
// UUID) made once per confirmation. For a signed-in user's POST, PUT or DELETE, the first
// answer is kept in the database under (user, method, path, key) with the request's
// parameters, and runs after it with the same key get that answer again without running
// the handler, so nothing is booked twice. A key still in progress is refused (code 409)
// instead of running twice; a key used with other parameters is refused (400). Answers of
// code 500 (nothing was kept) and refusals of the key are not kept, so a retry runs again.
// A key of another form is refused as a bad field; requests without the key run as they
// come. Keys are kept for kKeptMs. Runs after the request envelope (it needs the user).
class RepeatedRequests : public HttpMiddleware {
public:
    static constexpr qint64 kKeptMs = 48LL * 60 * 60 * 1000;
    static constexpr int kMaxKeyLength = 64;
    static constexpr int kInProgressCode = 409;
    static constexpr const char* kHeader = "Idempotency-Key";

    explicit RepeatedRequests(SandboxDatabase& database);

    std::optional<HttpResponse> before(HttpRequest& request, const HttpRoute& route) override;
    void after(const HttpRequest& request, const HttpRoute& route, const HttpResponse& answer) override;

    static bool isValidKey(const QByteArray& key);
    // Forgets the keys kept longer than kKeptMs before nowMs; how many went.
    int forgetOlderThan(qint64 nowMs);

private:
    SandboxDatabase& m_db;
    QSet<QString> m_inProgress; // user, method, path and key of the requests running now
};

} // namespace sandbox
