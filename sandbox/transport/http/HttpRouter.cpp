/*
 * Picks the route for a request and runs it inside the chain of middlewares. dispatch() looks the
 * route up and run() takes it through before(), around(), the field check, the handler and
 * after(). Routes and middlewares are kept in the order added, and that order decides ties between
 * routes as well as which middleware wraps which.
 */
#include "sandbox/transport/http/HttpRouter.h"

#include <stdexcept>

namespace sandbox {

bool HttpRoute::matchesPath(const QString& requestPath) const {
    if (!isPrefix())
        return requestPath == path;
    // "/web/*" serves "/web/..." and "/web" itself.
    const QStringView base = QStringView(path).chopped(2);
    return requestPath.startsWith(base)
           && (base.isEmpty() || requestPath.size() == base.size() || requestPath.at(base.size()) == u'/');
}

void HttpRouter::add(const QByteArray& method, const QString& path, HttpHandler handler) {
    m_routes.push_back(HttpRoute{method.toUpper(), path, std::move(handler), {}});
}

void HttpRouter::add(const QByteArray& method, const QString& path, RequestFields fields, HttpHandler handler) {
    m_routes.push_back(HttpRoute{method.toUpper(), path, std::move(handler), std::move(fields)});
}

void HttpRouter::addMiddleware(std::shared_ptr<HttpMiddleware> middleware) {
    m_middlewares.push_back(std::move(middleware));
}

const HttpRoute* HttpRouter::match(const QByteArray& method, const QString& path, bool* pathKnown) const {
    const HttpRoute* best = nullptr;
    qsizetype bestRank = -1; // exact routes rank above every prefix
    bool known = false;
    for (const HttpRoute& route : m_routes) {
        if (!route.matchesPath(path))
            continue;
        // Set before the method is compared; this is what lets dispatch() tell 405 from 404.
        known = true;
        // HEAD is answered like GET, without the body.
        if (route.method != "*" && route.method != method && !(method == "HEAD" && route.method == "GET"))
            continue;
        const qsizetype rank = route.isPrefix() ? route.path.size() : std::numeric_limits<qsizetype>::max();
        // Strictly greater, so the earlier route wins a tie, even when it is a "*" route and the
        // later one names the method.
        if (rank > bestRank) {
            best = &route;
            bestRank = rank;
        }
    }
    if (pathKnown)
        *pathKnown = known;
    // Points into m_routes, so adding a route may invalidate it.
    return best;
}

HttpResponse HttpRouter::dispatch(HttpRequest& request) const {
    bool pathKnown = false;
    const HttpRoute* route = match(request.method, request.path, &pathKnown);
    // These errors are answered without any middleware seeing the request.
    if (!route)
        return HttpResponse::error(pathKnown ? 405 : 404);
    return run(request, *route);
}

HttpResponse HttpRouter::run(HttpRequest& request, const HttpRoute& route) const {
    // Counts the middlewares that let the request through. If the third one answers, after() runs
    // for the second and then the first, but not for the third.
    std::size_t passed = 0;
    for (const auto& middleware : m_middlewares) {
        if (std::optional<HttpResponse> answer = middleware->before(request, route)) {
            // The middlewares that let the request through hear how it ended.
            for (std::size_t i = passed; i > 0; --i)
                m_middlewares[i - 1]->after(request, route, *answer);
            return *answer;
        }
        ++passed;
    }
    HttpResponse answer = handleAround(request, route, 0);
    for (std::size_t i = m_middlewares.size(); i > 0; --i)
        m_middlewares[i - 1]->after(request, route, answer);
    return answer;
}

HttpResponse HttpRouter::handleAround(HttpRequest& request, const HttpRoute& route, std::size_t middleware) const {
    if (middleware == m_middlewares.size())
        return handle(request, route);
    // The callback holds references to this call's arguments, so a middleware must call it before
    // around() returns, not store it.
    return m_middlewares[middleware]->around(request, route,
                                             [&] { return handleAround(request, route, middleware + 1); });
}

HttpResponse HttpRouter::handle(HttpRequest& request, const HttpRoute& route) const {
    if (std::optional<QString> refusal = checkRequestFields(request, route.fields, m_catalogue, m_ownsUpload))
        return HttpResponse::failure(400, *refusal);
    // Caught here, inside every around(), so middlewares see a normal answer instead of an
    // exception. Other exceptions pass through run() and skip the after() calls.
    try {
        return route.handler(request);
    } catch (const std::range_error& error) {
        // A value the server cannot calculate with (ExactDecimalRangeError): nothing was kept
        // (transactions undo themselves), and the caller is told why.
        return HttpResponse::failure(400, QString::fromUtf8(error.what()));
    }
}

} // namespace sandbox
