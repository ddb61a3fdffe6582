#include "sandbox/transport/http/HttpFaults.h"

#include "sandbox/transport/http/ControlArgs.h"

#include <QJsonValue>

namespace sandbox {
namespace {

const QList<QPair<QString, HttpFault::Kind>>& kindNames() {
    static const QList<QPair<QString, HttpFault::Kind>> names{
        {QStringLiteral("close"), HttpFault::Kind::Close},   {QStringLiteral("drop"), HttpFault::Kind::Drop},
        {QStringLiteral("delay"), HttpFault::Kind::Delay},   {QStringLiteral("status"), HttpFault::Kind::Status},
        {QStringLiteral("body"), HttpFault::Kind::Body},     {QStringLiteral("lose"), HttpFault::Kind::Lose},
    };
    return names;
}

} // namespace

bool HttpFault::matches(const HttpRequest& request) const {
    if (!method.isEmpty() && method.compare(request.method, Qt::CaseInsensitive) != 0)
        return false;
    if (path == QLatin1String("*"))
        return true;
    if (path.endsWith(QLatin1String("/*"))) {
        const QStringView base = QStringView(path).chopped(2);
        return request.path.startsWith(base)
               && (request.path.size() == base.size() || request.path.at(base.size()) == u'/');
    }
    return request.path == path;
}

std::optional<HttpFault> HttpFault::fromArgs(ControlArgs& args) {
    HttpFault fault;
    const QString action = args.text(QStringLiteral("action"));
    bool known = false;
    for (const auto& [name, kind] : kindNames())
        if (name == action) {
            fault.kind = kind;
            known = true;
        }
    if (!known)
        args.reject(QStringLiteral("action must be close, drop, delay, status, body or lose"));
    fault.path = args.text(QStringLiteral("path"), QStringLiteral("*"));
    fault.method = args.text(QStringLiteral("method")).toLatin1().toUpper();
    fault.delayMs = int(args.number(QStringLiteral("delayMs"), 0, 0, 600000));
    fault.status = int(args.number(QStringLiteral("status"), fault.kind == Kind::Body ? 200 : 500, 100, 599));
    if (args.has(QStringLiteral("body")))
        fault.body = args.text(QStringLiteral("body")).toUtf8();
    fault.contentType = args.text(QStringLiteral("contentType")).toLatin1();
    if (fault.contentType.contains('\r') || fault.contentType.contains('\n'))
        args.reject(QStringLiteral("contentType must be one line"));
    fault.count = int(args.number(QStringLiteral("count"), -1, -1, 1000000));
    if (fault.count == 0)
        args.reject(QStringLiteral("count must be -1 (every request) or 1 to 1000000"));
    if (fault.kind == Kind::Delay && fault.delayMs == 0)
        args.reject(QStringLiteral("a delay needs delayMs"));
    if (!args.ok())
        return std::nullopt;
    return fault;
}

QJsonObject HttpFault::toJson() const {
    QJsonObject json{{QStringLiteral("path"), path}, {QStringLiteral("delayMs"), delayMs},
                     {QStringLiteral("status"), status}, {QStringLiteral("count"), count}};
    for (const auto& [name, k] : kindNames())
        if (k == kind)
            json.insert(QStringLiteral("action"), name);
    if (!method.isEmpty())
        json.insert(QStringLiteral("method"), QString::fromLatin1(method));
    if (body)
        json.insert(QStringLiteral("body"), QString::fromUtf8(*body));
    if (!contentType.isEmpty())
        json.insert(QStringLiteral("contentType"), QString::fromLatin1(contentType));
    return json;
}

void HttpFaults::add(const HttpFault& fault) { m_rules.append(fault); }

void HttpFaults::clear() { m_rules.clear(); }

QList<HttpFault> HttpFaults::rules() const { return m_rules; }

std::optional<HttpFault> HttpFaults::take(const HttpRequest& request) {
    for (qsizetype i = 0; i < m_rules.size(); ++i) {
        HttpFault& rule = m_rules[i];
        if (!rule.matches(request))
            continue;
        const HttpFault applied = rule;
        if (rule.count > 0 && --rule.count == 0)
            m_rules.removeAt(i);
        return applied;
    }
    return std::nullopt;
}

} // namespace sandbox
