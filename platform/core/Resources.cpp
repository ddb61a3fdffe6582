#include "platform/core/Resources.h"

#include "platform/core/Log.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

namespace platform {
namespace {
QString& rootRef() {
    static QString root;
    return root;
}
QHash<QString, QString>& indexRef() {
    static QHash<QString, QString> index;
    return index;
}
bool& indexedRef() {
    static bool indexed = false;
    return indexed;
}
QHash<QString, QString> scanFolder(const QString& root) {
    namespace fs = std::filesystem;
    QHash<QString, QString> index;
    if (root.isEmpty())
        return index;
    // Walked from the directory entries' own types, without a stat per file: the index is
    // built on the way to the first screen.
    std::error_code error;
    fs::recursive_directory_iterator it(fs::path(root.toStdString()), fs::directory_options::follow_directory_symlink,
                                        error);
    for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        std::error_code unreadable; // a broken link is passed over
        if (!it->is_regular_file(unreadable))
            continue;
        const QString file = QString::fromStdString(it->path().filename().string());
        // The first file of a name wins; deeper duplicates (per-language folders) are
        // reached through pathOf().
        if (!index.contains(file))
            index.insert(file, QString::fromStdString(it->path().string()));
    }
    return index;
}

// The index being built on a thread of its own (Resources::indexInBackground); a lookup
// waits for it.
struct IndexThread {
    std::mutex mutex;
    std::thread thread;
};

IndexThread& indexThread() {
    // Never destroyed: a process may end while the thread still walks the folder.
    static IndexThread* const building = new IndexThread;
    return *building;
}

void waitForIndex() {
    IndexThread& building = indexThread();
    const std::lock_guard lock(building.mutex);
    if (building.thread.joinable())
        building.thread.join();
}

void buildIndex() {
    waitForIndex();
    if (indexedRef())
        return;
    indexRef() = scanFolder(Resources::root());
    indexedRef() = true;
}
} // namespace

QString Resources::root() {
    QString& root = rootRef();
    if (root.isEmpty()) {
        const QStringList candidates = {
            qEnvironmentVariable("OVRIN_RESOURCES"),
            QCoreApplication::applicationDirPath() + QStringLiteral("/resources"),
            QCoreApplication::applicationDirPath() + QStringLiteral("/../resources"),
            QStringLiteral(OVRIN_SOURCE_RESOURCES),
        };
        for (const QString& c : candidates) {
            if (!c.isEmpty() && QFileInfo(c).isDir()) {
                root = QFileInfo(c).canonicalFilePath();
                break;
            }
        }
    }
    return root;
}

void Resources::indexInBackground() {
    IndexThread& building = indexThread();
    const std::lock_guard lock(building.mutex);
    if (indexedRef() || building.thread.joinable())
        return;
    // The folder is found here; the thread only fills the index, which no lookup reads
    // before the thread is done.
    const QString folder = root();
    indexedRef() = true;
    building.thread = std::thread([folder] { indexRef() = scanFolder(folder); });
}

void Resources::setRoot(const QString& path) {
    waitForIndex();
    rootRef() = path;
    indexedRef() = false;
}

QString Resources::path(const QString& name, const QString& type) {
    buildIndex();
    const QString file = type.isEmpty() ? name : name + QLatin1Char('.') + type;
    const QString found = indexRef().value(file);
    if (found.isNull())
        Log::warn(QStringLiteral("resources"), QStringLiteral("missing resource %1").arg(file));
    return found;
}

bool Resources::contains(const QString& name, const QString& type) {
    buildIndex();
    return indexRef().contains(type.isEmpty() ? name : name + QLatin1Char('.') + type);
}

QString Resources::pathOf(const QString& relative) {
    const QString full = root() + QLatin1Char('/') + relative;
    if (QFileInfo::exists(full))
        return full;
    Log::warn(QStringLiteral("resources"), QStringLiteral("missing resource %1").arg(relative));
    return QString();
}

QByteArray Resources::read(const QString& name, const QString& type, bool* found) {
    const QString p = path(name, type);
    QFile f(p);
    const bool ok = !p.isNull() && f.open(QIODevice::ReadOnly);
    if (found)
        *found = ok;
    return ok ? f.readAll() : QByteArray();
}

QStringList Resources::list(const QString& folder, const QString& type) {
    QStringList out;
    QDirIterator it(root() + QLatin1Char('/') + folder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        if (type.isEmpty() || it.fileInfo().suffix() == type)
            out.append(it.filePath());
    }
    out.sort();
    return out;
}

} // namespace platform
