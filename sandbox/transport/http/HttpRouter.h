#pragma once

#include "sandbox/transport/http/HttpRequest.h"
#include "sandbox/transport/http/HttpResponse.h"
#include "sandbox/transport/http/RequestFields.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace sandbox {

using HttpHandler = std::function<HttpResponse(HttpRequest&)>;

struct HttpRoute {
    QByteArray method; // "GET", "POST", ... or "*" for any
    QString path;      // exact path, or a prefix when it ends with "/*"
    HttpHandler handler;
    // What the request's fields must hold (see RequestFields), checked before the handler.
    RequestFields fields;

    bool isPrefix() const { return path.endsWith(QLatin1String("/*")); }
    bool matchesPath(const QString& requestPath) const;
};

// Runs between the server and the route's handler, in the order added: the place where
// the app's request envelope (decrypting the encrypted fields, checking the bearer token)
// is taken off before a handler reads the parameters. A middleware may rewrite the request
// (params, context) or answer in the handler's place.
class HttpMiddleware {
public:
    virtual ~HttpMiddleware() = default;
    // Returns a response to answer at once, or nothing to go on to the next step.
    virtual std::optional<HttpResponse> before(HttpRequest& request, const HttpRoute& route) = 0;
    // Runs the field check and the handler of a request every middleware let through:
    // `handle` runs them (and the middlewares after this one) and gives their answer. A
    // middleware may wrap them, in one database transaction with what it keeps of the
    // answer, for instance; earlier middlewares wrap later ones. By default it only runs
    // them.
    virtual HttpResponse around(HttpRequest& request, const HttpRoute& route,
                                const std::function<HttpResponse()>& handle) {
        (void)request;
        (void)route;
        return handle();
    }
    // The answer of a request this middleware let through (the field check's refusal or the
    // handler's), before it is sent; later middlewares see it first.
    virtual void after(const HttpRequest& request, const HttpRoute& route, const HttpResponse& answer) {
        (void)request;
        (void)route;
        (void)answer;
    }
};

// The route table: method + path -> handler. Exact paths win over prefixes, longer
// prefixes over shorter ones, earlier routes over later ones of the same path.
class HttpRouter {
public:
    void add(const QByteArray& method, const QString& path, HttpHandler handler);
    void get(const QString& path, HttpHandler handler) { add("GET", path, std::move(handler)); }
    void post(const QString& path, HttpHandler handler) { add("POST", path, std::move(handler)); }
    void put(const QString& path, HttpHandler handler) { add("PUT", path, std::move(handler)); }
    void del(const QString& path, HttpHandler handler) { add("DELETE", path, std::move(handler)); }
    void any(const QString& path, HttpHandler handler) { add("*", path, std::move(handler)); }
    // The same with the fields the endpoint reads declared.
    void add(const QByteArray& method, const QString& path, RequestFields fields, HttpHandler handler);
    void get(const QString& path, RequestFields fields, HttpHandler handler) {
        add("GET", path, std::move(fields), std::move(handler));
    }
    void post(const QString& path, RequestFields fields, HttpHandler handler) {
        add("POST", path, std::move(fields), std::move(handler));
    }
    void put(const QString& path, RequestFields fields, HttpHandler handler) {
        add("PUT", path, std::move(fields), std::move(handler));
    }
    void del(const QString& path, RequestFields fields, HttpHandler handler) {
        add("DELETE", path, std::move(fields), std::move(handler));
    }

    // The fields every route of this router checks by name unless it declares them itself
    // (never required), and how an upload's owner is told; without a check no address
    // passes as an upload.
    void setFieldCatalogue(RequestFields catalogue) { m_catalogue = std::move(catalogue); }
    const RequestFields& fieldCatalogue() const { return m_catalogue; }
    void setUploadOwnerCheck(UploadOwnerCheck check) { m_ownsUpload = std::move(check); }
    const std::vector<HttpRoute>& routes() const { return m_routes; }

    void addMiddleware(std::shared_ptr<HttpMiddleware> middleware);

    // The route for the request, or none; *pathKnown tells whether some route has this
    // path under another method.
    const HttpRoute* match(const QByteArray& method, const QString& path, bool* pathKnown = nullptr) const;
    // Middlewares and handler of the matching route; 404 or 405 when there is none.
    HttpResponse dispatch(HttpRequest& request) const;
    // Middlewares, the route's field check (a refused field is answered with code 400 and
    // why), then the handler (and the middlewares' after() with its answer) of the given route (one made up by the caller, such as a
    // fixture's). A handler that throws std::range_error (a value out of the range the
    // server calculates with) is answered with code 400 and the error's text.
    HttpResponse run(HttpRequest& request, const HttpRoute& route) const;

private:
    // The field check and the handler inside the around() of the middlewares from the given
    // one on.
    HttpResponse handleAround(HttpRequest& request, const HttpRoute& route, std::size_t middleware) const;
    // The field check and the handler.
    HttpResponse handle(HttpRequest& request, const HttpRoute& route) const;

    std::vector<HttpRoute> m_routes;
    std::vector<std::shared_ptr<HttpMiddleware>> m_middlewares;
    RequestFields m_catalogue;
    UploadOwnerCheck m_ownsUpload;
};

} // namespace sandbox
