// Reads arbitrary bytes as a request to the back end's route table: the first byte picks
// the routes the table holds, the second the method, then come the path and the form's
// name=value items, each after a 0x1E byte (a value may hold line breaks). The route chosen is the one the table's rule names (exact paths over
// prefixes, longer prefixes over shorter, earlier over later, any method for "*"); no
// route gives 404, a path known under another method 405; and a handler never sees a
// field its declaration refuses.
#include "fuzz/FuzzCheck.h"
#include "sandbox/transport/http/HttpRouter.h"

#include <QRegularExpression>
#include <array>
#include <cstdint>
#include <limits>

namespace {

using fuzz::check;
using namespace sandbox;

struct Candidate {
    const char* method;
    const char* path;
};

constexpr std::array<Candidate, 8> kCandidates{{
    {"GET", "/api/user/info"},
    {"POST", "/api/user/info"},
    {"*", "/web/*"},
    {"GET", "/web/static/*"},
    {"POST", "/api/order"},
    {"GET", "/*"},
    {"*", "/api/user/info"},
    {"DELETE", "/api/*"},
}};
constexpr std::array<const char*, 6> kMethods{"GET", "POST", "HEAD", "DELETE", "PUT", "PATCH"};

// The route the rule names, found by comparing every pair: -1 for none.
int expectedRoute(const std::vector<HttpRoute>& routes, const QByteArray& method, const QString& path) {
    int best = -1;
    const auto rank = [](const HttpRoute& r) {
        return r.isPrefix() ? r.path.size() : std::numeric_limits<qsizetype>::max();
    };
    for (int i = 0; i < int(routes.size()); ++i) {
        const HttpRoute& r = routes[std::size_t(i)];
        const bool methodFits = r.method == "*" || r.method == method || (method == "HEAD" && r.method == "GET");
        if (!methodFits || !r.matchesPath(path))
            continue;
        if (best < 0 || rank(r) > rank(routes[std::size_t(best)]))
            best = i;
    }
    return best;
}

bool prefixMatches(const QString& prefixRoute, const QString& path) {
    const QString base = prefixRoute.chopped(2);
    return base.isEmpty() || path == base || path.startsWith(base + u'/');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const QList<QByteArray> lines = QByteArray(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2)).split('\x1e');

    HttpRouter router;
    std::vector<int> chosen; // the candidate each route of the table is
    int reached = -1;
    QVariantMap seen;
    for (int i = 0; i < int(kCandidates.size()); ++i) {
        if (!(data[0] & (1u << i)))
            continue;
        const int index = int(chosen.size());
        chosen.push_back(i);
        const HttpHandler handler = [index, &reached, &seen](HttpRequest& request) {
            reached = index;
            seen = request.params;
            return HttpResponse::text(200, QByteArray::number(index));
        };
        if (i == 4)
            router.add(kCandidates[std::size_t(i)].method, QString::fromLatin1(kCandidates[std::size_t(i)].path),
                       RequestFields{fields::size(QStringLiteral("count"), 1, 100), fields::id(QStringLiteral("symbol")).optional()},
                       handler);
        else
            router.add(kCandidates[std::size_t(i)].method, QString::fromLatin1(kCandidates[std::size_t(i)].path), handler);
    }

    HttpRequest request;
    request.method = kMethods[data[1] % kMethods.size()];
    request.path = QString::fromUtf8(lines.first());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype eq = lines[i].indexOf('=');
        if (eq > 0)
            request.params.insert(QString::fromUtf8(lines[i].left(eq)), QString::fromUtf8(lines[i].mid(eq + 1)));
    }

    bool known = false;
    const HttpRoute* route = router.match(request.method, request.path, &known);
    const int expected = expectedRoute(router.routes(), request.method, request.path);
    check(route == (expected < 0 ? nullptr : &router.routes()[std::size_t(expected)]));
    bool anyPath = false;
    for (const HttpRoute& r : router.routes()) {
        const bool matches = r.isPrefix() ? prefixMatches(r.path, request.path) : r.path == request.path;
        check(r.matchesPath(request.path) == matches);
        anyPath = anyPath || matches;
    }
    check(known == anyPath);

    const HttpResponse answer = router.dispatch(request);
    if (!route) {
        check(reached < 0);
        check(answer.status == (known ? 405 : 404));
        return 0;
    }
    if (reached >= 0) {
        check(reached == expected);
        check(answer.status == 200 && answer.body == QByteArray::number(expected));
    }
    if (chosen[std::size_t(expected)] == 4) {
        // The declared fields: a whole number from 1 to 100, and an identifier when given.
        static const QRegularExpression whole(QStringLiteral("\\A-?[0-9]{1,18}\\z"));
        static const QRegularExpression identifier(QStringLiteral("\\A[A-Za-z0-9_.:-]{1,64}\\z"));
        const bool countFits = whole.match(request.params.value("count").toString()).hasMatch() &&
                               request.params.value("count").toString().toLongLong() >= 1 &&
                               request.params.value("count").toString().toLongLong() <= 100;
        const QString symbol = request.params.value("symbol").toString();
        static const QRegularExpression digits(QStringLiteral("\\A[0-9]+\\z"));
        bool inRange = true;
        if (digits.match(symbol).hasMatch())
            symbol.toLongLong(&inRange); // a number the server can hold
        const bool symbolFits = symbol.isEmpty() || (identifier.match(symbol).hasMatch() && inRange);
        check((reached >= 0) == (countFits && symbolFits));
        if (reached >= 0)
            check(seen == request.params);
    } else {
        check(reached == expected);
    }
    return 0;
}
