#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>
#include <optional>

namespace platform {

// The system's hand-over of links to other apps ("tel:", "mailto:", store and payment
// links, the social apps' schemes). On a desktop a scheme can be opened when the desktop
// names a handler for it (x-scheme-handler), asked once per scheme; opening hands the link
// to the desktop. Tests simulate which schemes have an app and record what was opened
// instead of starting anything. Main thread only.
class ExternalApps {
public:
    static ExternalApps& shared();

    // Whether an app is there for the link's scheme.
    bool canOpenURL(const QUrl& url);
    // Hands the link to its app; false when none is there.
    bool openURL(const QUrl& url);

    // Stands in for the desktop: these schemes (lower case) have an app, and opened links
    // are only recorded.
    void simulate(const QStringList& schemes);
    void clearSimulation();
    // The links opened while simulating, oldest first.
    QList<QUrl> openedURLs() const { return m_opened; }

private:
    ExternalApps() = default;
    bool desktopHandles(const QString& scheme);

    std::optional<QSet<QString>> m_simulated;
    QList<QUrl> m_opened;
    QHash<QString, bool> m_desktopAnswers;
};

} // namespace platform
