#include "platform/core/Resources.h"

#include "platform/core/Log.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <mutex>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {
QString& rootRef() {
    static QString root;
    return root;
}
// Each file's name, with the folder it was found in (the first file of a name wins; deeper
// duplicates, per-language folders, are reached through pathOf()).
struct Index {
    QHash<QString, qsizetype> files;
    QStringList folders;

    QString path(const QString& file) const {
        const auto it = files.constFind(file);
        return it == files.cend() ? QString() : folders.at(*it) + QLatin1Char('/') + file;
    }
};
Index& indexRef() {
    static Index index;
    return index;
}
bool& indexedRef() {
    static bool indexed = false;
    return indexed;
}

// A folder linked into itself ends here.
constexpr int kDeepestFolder = 32;

// Walks the folder open as `fd` (and closes it) from its entries' own types, without a stat
// per file and with the names as the system gives them: the index is built on the way to
// the first screen. Entries are taken in the order the system lists them, a folder's
// entries right where the folder is met.
void scanFolder(int fd, qsizetype folder, int depth, Index& index) {
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        unsigned char type = entry->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat target;
            if (::fstatat(fd, name, &target, 0) != 0) // a broken link is passed over
                continue;
            type = S_ISDIR(target.st_mode) ? DT_DIR : S_ISREG(target.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_REG) {
            QString file = QString::fromUtf8(name);
            if (!index.files.contains(file))
                index.files.insert(std::move(file), folder);
        } else if (type == DT_DIR && depth < kDeepestFolder) {
            const int inner = ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (inner < 0)
                continue;
            index.folders.append(index.folders.at(folder) + QLatin1Char('/') + QString::fromUtf8(name));
            scanFolder(inner, index.folders.size() - 1, depth + 1, index);
        }
    }
    ::closedir(dir);
}

Index scanFolder(const QString& root) {
    Index index;
    if (root.isEmpty())
        return index;
    const int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return index;
    index.files.reserve(1024);
    index.folders.append(root);
    scanFolder(fd, 0, 0, index);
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
    const QString found = indexRef().path(file);
    if (found.isNull())
        Log::warn(QStringLiteral("resources"), QStringLiteral("missing resource %1").arg(file));
    return found;
}

bool Resources::contains(const QString& name, const QString& type) {
    buildIndex();
    return indexRef().files.contains(type.isEmpty() ? name : name + QLatin1Char('.') + type);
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
