#pragma once

#include "sandbox/transport/http/HttpRequest.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace sandbox {

// The arguments of one control call (a JSON object body, else the form and query fields),
// read strictly: a value of the wrong kind or out of range is not taken as some default but
// noted, and the call answers with what was wrong (the first fault).
//
//   ControlArgs args(request);
//   const qint64 count = args.number(u"count", 1, 1, 100000);
//   if (!args.ok())
//       return HttpResponse::failure(400, args.error());
class ControlArgs {
public:
    explicit ControlArgs(const HttpRequest& request);
    explicit ControlArgs(QJsonObject json) : m_json(std::move(json)) {}

    const QJsonObject& json() const { return m_json; }
    bool has(const QString& key) const { return m_json.contains(key); }

    // A whole number from min to max, given as a JSON number or as decimal text; absent: the
    // fallback.
    qint64 number(const QString& key, qint64 fallback, qint64 min, qint64 max);
    // true, false, 1, 0, "true", "false", "on", "off", "1", "0"; absent: the fallback.
    bool flag(const QString& key, bool fallback);
    // Text; absent: the fallback.
    QString text(const QString& key, const QString& fallback = {});
    // A list of texts; absent: empty.
    QStringList texts(const QString& key);

    // Notes a fault found by the caller (the first one counts).
    void reject(const QString& why);
    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }

private:
    QJsonObject m_json;
    QString m_error;
};

} // namespace sandbox
