#pragma once

#include <QObject>
#include <QString>
#include <functional>

// One thing a screen's figures stand on (a socket's stream, a live state), as the not-live
// sign reads it (ui/state/NotLiveSign.h): whether what it gives is live now, and a way to
// hear that this may have changed. Main thread only.
struct LiveSource {
    std::function<bool()> live;
    // Calls `changed` whenever live() may have changed, for as long as `context` lives.
    std::function<void(QObject& context, std::function<void()> changed)> watch;

    // A source whose changes are posted through the notification centre under the name.
    static LiveSource posting(const QString& notification, std::function<bool()> live);
};
