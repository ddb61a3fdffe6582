/*
 * Chooses the data folder on first use and keeps it in a function-local static, from which
 * sub-folder paths and the keychain namespace are worked out anew on each call. setDataDir()
 * replaces the folder at any time and raises a counter, which holders of per-folder state can
 * compare with the value they last saw.
 */
#include "platform/core/AppPaths.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {
namespace {
QString& dataDirRef() {
    static QString dir;
    return dir;
}
int& generationRef() {
    static int value = 0;
    return value;
}
} // namespace

QString AppPaths::dataDir() {
    QString& dir = dataDirRef();
    // Empty means not chosen yet, so setting an empty path makes the next call choose again.
    if (dir.isEmpty()) {
        dir = qEnvironmentVariable("OVRIN_DATA_DIR");
        if (dir.isEmpty())
            dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (dir.isEmpty())
            dir = QDir::homePath() + QStringLiteral("/.ovrin");
        QDir().mkpath(dir);
    }
    return dir;
}

void AppPaths::setDataDir(const QString& path) {
    dataDirRef() = path;
    QDir().mkpath(path);
    // Rises even when the path is the same as before; the first choice in dataDir() leaves it at
    // 0.
    ++generationRef();
}

QString AppPaths::subDir(const QString& name) {
    const QString path = dataDir() + QLatin1Char('/') + name;
    QDir().mkpath(path);
    return path;
}

QString AppPaths::keychainNamespace() {
    // The path's text is hashed, so "/a" and "/a/" give different namespaces.
    const QByteArray hash = QCryptographicHash::hash(dataDir().toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("ovrin-") + QString::fromLatin1(hash.toHex().left(12));
}

int AppPaths::generation() { return generationRef(); }

QString AppPaths::builtFolder(const QString& name, const QString& atBuild) {
    QStringList candidates;
    // applicationDirPath() needs an application object; without one only atBuild is tried.
    if (QCoreApplication::instance())
        candidates = {QCoreApplication::applicationDirPath() + QLatin1Char('/') + name,
                      QCoreApplication::applicationDirPath() + QStringLiteral("/../") + name};
    candidates.append(atBuild);
    for (const QString& candidate : std::as_const(candidates)) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir())
            return QFileInfo(candidate).absoluteFilePath();
    }
    return QString();
}

} // namespace platform
