#pragma once

#include "sandbox/transport/http/HttpRequest.h"

#include <QJsonObject>
#include <QList>
#include <optional>

namespace sandbox {

class ControlArgs;

// One injected HTTP fault. It applies to requests whose path matches (exact, a prefix
// "/a/*", or "*" for every path) and, when set, whose method matches; count is how many
// requests it still applies to (-1: all of them).
struct HttpFault {
    enum class Kind {
        Close,  // close the connection without an answer
        Drop,   // never answer, keep the connection open
        Delay,  // answer normally after delayMs
        Status, // answer with this HTTP status (and body, when given) instead of the handler
        Body,   // run the handler, then replace its body (a malformed body by default)
        Lose,   // run the handler, then close the connection without its answer
    };

    Kind kind = Kind::Status;
    QString path = QStringLiteral("*");
    QByteArray method;
    int delayMs = 0; // also delays the other kinds
    int status = 500;
    std::optional<QByteArray> body;
    QByteArray contentType;
    int count = -1;

    bool matches(const HttpRequest& request) const;
    // The fault the arguments describe; nothing when one is wrong (args.error()).
    static std::optional<HttpFault> fromArgs(ControlArgs& args);
    QJsonObject toJson() const;
};

// The list of injected faults; the first matching rule with uses left applies.
class HttpFaults {
public:
    void add(const HttpFault& fault);
    void clear();
    QList<HttpFault> rules() const;
    // The fault that applies to this request, counted down; nothing when none does.
    std::optional<HttpFault> take(const HttpRequest& request);

private:
    QList<HttpFault> m_rules;
};

} // namespace sandbox
