/*
 * Builds the configuration from layers and answers look-ups from it. Each access first makes sure
 * that load() has run, which fills the base map from the resource, then the overlay file, then the
 * sandbox ports, a later source replacing an earlier one's value under the same key. Values given
 * to set() live in a second map that is asked first, so withdrawing one uncovers the loaded value
 * again. reload() drops both maps and reads the sources anew.
 */
#include "platform/core/DeploymentConfig.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform {
namespace {
struct DeploymentState {
    bool loaded = false;
    QVariantMap values;
    QVariantMap runtime;
};
DeploymentState& deploymentState() {
    static DeploymentState s;
    return s;
}

QVariantMap readObject(const QByteArray& bytes, const QString& origin) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // Broken syntax leaves a null document, so it ends here just like valid JSON of another kind,
    // such as an array; the empty map adds nothing to the other layers.
    if (!doc.isObject()) {
        Log::error(QStringLiteral("config"), QStringLiteral("%1 is not a JSON object").arg(origin));
        return {};
    }
    return doc.object().toVariantMap();
}

// The local back end prints {"http": port, ...}; scripts/run hands that line on in
// OVRIN_SANDBOX_PORTS so the app talks to the back end it started.
void applySandboxPorts(QVariantMap& values) {
    const QByteArray line = qgetenv("OVRIN_SANDBOX_PORTS");
    if (line.isEmpty())
        return;
    const QVariantMap ports = readObject(line, QStringLiteral("OVRIN_SANDBOX_PORTS"));
    const int http = ports.value(QStringLiteral("http")).toInt();
    const int ws = ports.value(QStringLiteral("ws"), http).toInt();
    // A missing or non-numeric "http" converts to 0, and then the whole line is ignored, "ws"
    // included.
    if (http <= 0)
        return;
    const QString host = QStringLiteral("127.0.0.1");
    values.insert(QStringLiteral("frontDomain"), QStringLiteral("http://%1:%2").arg(host).arg(http));
    values.insert(QStringLiteral("webDomain"), QStringLiteral("http://%1:%2/").arg(host).arg(http));
    values.insert(QStringLiteral("market_socketUrl"), QStringLiteral("ws://%1:%2").arg(host).arg(ws));
    // The back end also serves the public website's stand-in and the developer test pages.
    values.insert(QStringLiteral("officialWebsite"), QStringLiteral("http://%1:%2/").arg(host).arg(http));
    values.insert(QStringLiteral("developerH5TestHost"), QStringLiteral("http://%1:%2").arg(host).arg(http));
}

void load() {
    DeploymentState& s = deploymentState();
    if (s.loaded)
        return;
    // Set before reading, so the sources are tried once even when nothing is found, and a look-up
    // made during the reading returns instead of starting over.
    s.loaded = true;
    bool found = false;
    const QByteArray bytes = Resources::read(QStringLiteral("Deployment"), QStringLiteral("json"), &found);
    s.values = found ? readObject(bytes, QStringLiteral("Deployment.json")) : QVariantMap{};
    const QString overlay = qEnvironmentVariable("OVRIN_DEPLOYMENT");
    if (!overlay.isEmpty()) {
        QFile f(overlay);
        if (f.open(QIODevice::ReadOnly)) {
            const QVariantMap extra = readObject(f.readAll(), overlay);
            // Merged by top-level key: a nested object in the overlay replaces the whole earlier
            // one.
            for (auto it = extra.cbegin(); it != extra.cend(); ++it)
                s.values.insert(it.key(), it.value());
        } else {
            Log::error(QStringLiteral("config"), QStringLiteral("cannot read %1").arg(overlay));
        }
    }
    // Comes last, so that the ports of the running back end win over the overlay file.
    applySandboxPorts(s.values);
}
} // namespace

QVariant DeploymentConfig::value(const QString& key) {
    load();
    const DeploymentState& s = deploymentState();
    // Tests for the key, not the value, so an override of false or an empty string still hides the
    // loaded one.
    if (s.runtime.contains(key))
        return s.runtime.value(key);
    return s.values.value(key);
}

bool DeploymentConfig::contains(const QString& key) {
    load();
    return deploymentState().runtime.contains(key) || deploymentState().values.contains(key);
}

QString DeploymentConfig::string(const QString& key) { return value(key).toString(); }

QByteArray DeploymentConfig::secret(const QString& key) {
    return QByteArray::fromBase64(string(key).toLatin1());
}

void DeploymentConfig::set(const QString& key, const QVariant& v) {
    load();
    // An invalid QVariant withdraws the override.
    if (v.isValid())
        deploymentState().runtime.insert(key, v);
    else
        deploymentState().runtime.remove(key);
}

void DeploymentConfig::reload() {
    deploymentState() = DeploymentState{};
    load();
}

QVariantMap DeploymentConfig::all() {
    load();
    QVariantMap out = deploymentState().values;
    for (auto it = deploymentState().runtime.cbegin(); it != deploymentState().runtime.cend(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

} // namespace platform
