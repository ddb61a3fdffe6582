#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// Resource files shipped beside the app (route table, string tables, images, scripts).
// Looked up by name and type, e.g. ("Router", "geojson"), anywhere below the resource
// folder. A missing resource is reported in the log and answered with an empty result.
class Resources {
public:
    static QString root();
    static void setRoot(const QString& path);
    // Builds the index of the names below the root on a thread of its own from now on; the
    // first lookup waits only for what is not indexed yet. Later calls change nothing.
    static void indexInBackground();

    // Full path of "name.type", or a null string when absent.
    static QString path(const QString& name, const QString& type);
    // Whether "name.type" is present; a missing one is not reported (for lookups that try
    // several names).
    static bool contains(const QString& name, const QString& type);
    // Full path of a relative path below the root, or null when absent.
    static QString pathOf(const QString& relative);
    static QByteArray read(const QString& name, const QString& type, bool* found = nullptr);
    static QStringList list(const QString& folder, const QString& type = QString());
};

} // namespace platform
