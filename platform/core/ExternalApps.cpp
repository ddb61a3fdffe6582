/*
 * Decides whether a link's scheme has an app and hands the link over, either to the desktop or to
 * a simulated list. openURL() asks canOpenURL() first, and while a simulation is set neither one
 * reaches the desktop. Desktop answers are remembered by scheme and outlast a simulation.
 */
#include "platform/core/ExternalApps.h"

#include "platform/core/Log.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

ExternalApps& ExternalApps::shared() {
    static ExternalApps apps;
    return apps;
}

bool ExternalApps::canOpenURL(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme.isEmpty())
        return false;
    if (m_simulated)
        return m_simulated->contains(scheme);
    return desktopHandles(scheme);
}

bool ExternalApps::openURL(const QUrl& url) {
    if (!canOpenURL(url))
        return false;
    if (m_simulated) {
        m_opened.append(url);
        return true;
    }
    Log::info(QStringLiteral("apps"), QStringLiteral("handing a %1 link to the desktop").arg(url.scheme()));
    return QDesktopServices::openUrl(url);
}

void ExternalApps::simulate(const QStringList& schemes) {
    QSet<QString> set;
    for (const QString& scheme : schemes)
        set.insert(scheme.toLower());
    // An empty list still simulates, with no scheme openable; only clearSimulation() brings the
    // desktop back.
    m_simulated = set;
    m_opened.clear();
}

void ExternalApps::clearSimulation() {
    m_simulated.reset();
    m_opened.clear();
}

bool ExternalApps::desktopHandles(const QString& scheme) {
    const auto known = m_desktopAnswers.constFind(scheme);
    if (known != m_desktopAnswers.cend())
        return *known;
    bool handled = false;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!tool.isEmpty()) {
        QProcess query;
        query.start(tool, {QStringLiteral("query"), QStringLiteral("default"),
                           QStringLiteral("x-scheme-handler/") + scheme});
        // Blocks the calling thread for up to two seconds. A successful exit with blank output
        // means that no handler is set.
        if (query.waitForFinished(2000))
            handled = query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
        else
            query.kill();
    }
    // A no is kept too, even after a timeout or without the tool, so the wait is not repeated for
    // that scheme.
    m_desktopAnswers.insert(scheme, handled);
    return handled;
}

} // namespace platform
