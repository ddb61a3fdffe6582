/*
 * Places chat files under the caches directory and turns outside names and addresses into file
 * names. A folder request goes through chatFolder, which cleans the name, puts it under the
 * current owner's folder and passes the relative path on to be checked and created. A null text
 * reports failure along that route, so callers test for it before joining a file name. The owner
 * is read again at each call, so paths follow the signed-in user.
 */
#include "chat/core/media/OVRINFileToolzqv.h"

#include "chat/core/store/OVRINChatOwnerzqv.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/UserDefaults.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

namespace {

const QString kFileToolCategory = QStringLiteral("chat");

QString fileToolLogFailure() {
    platform::Log::warn(kFileToolCategory, QStringLiteral("create folder failed"));
    return QString();
}

// Entries are lower case because nameForAddress looks up a lower-cased suffix.
const QSet<QString>& knownMediaExtensions() {
    static const QSet<QString> extensions{
        QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"),
        QStringLiteral("webp"), QStringLiteral("bmp"), QStringLiteral("amr"), QStringLiteral("wav"),
        QStringLiteral("mp3"), QStringLiteral("aac"), QStringLiteral("mp4"), QStringLiteral("mov")};
    return extensions;
}

} // namespace

QString OVRINFileToolzqv::cacheDirectory() { return QDir(platform::AppPaths::dataDir()).filePath(QStringLiteral("Caches")); }

// Compares text after resolving dots, so neither path has to exist. The added slash matters: with
// folder /c/Caches, /c/CachesOld/x shares the prefix yet is outside, and ../x becomes /c/x and is
// outside too. The folder itself counts as inside.
bool OVRINFileToolzqv::isInside(const QString& path, const QString& folder) {
    const QString cleanPath = QDir::cleanPath(QDir(folder).absoluteFilePath(path));
    const QString cleanFolder = QDir::cleanPath(QDir(folder).absolutePath());
    return cleanPath == cleanFolder || cleanPath.startsWith(cleanFolder + QLatin1Char('/'));
}

QString OVRINFileToolzqv::ovrin_createPathWithChildPath(const QString& childPath) {
    const QString root = cacheDirectory();
    // An absolute path is refused even when it points into the caches, because the argument is
    // joined to the root below.
    if (QDir::isAbsolutePath(childPath) || !isInside(childPath, root))
        return fileToolLogFailure();
    const QString path = QDir::cleanPath(QDir(root).filePath(childPath));
    if (!QDir().mkpath(path))
        return fileToolLogFailure();
    return path;
}

QString OVRINFileToolzqv::chatFolder(const QString& name) {
    return ovrin_createPathWithChildPath(
        QStringLiteral("Chat/%1/%2").arg(OVRINChatOwnerzqv::current().folderName(), safeFileName(name)));
}

bool OVRINFileToolzqv::fileExistsAtPath(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

bool OVRINFileToolzqv::removeFileAtPath(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.isDir())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

// QFile::copy does not overwrite, so an existing target also gives false.
bool OVRINFileToolzqv::copyFileAtPath(const QString& path, const QString& toPath) {
    if (QFile::copy(path, toPath))
        return true;
    platform::Log::warn(kFileToolCategory, QStringLiteral("copy file error:%1").arg(QFileInfo(path).fileName()));
    return false;
}

QString OVRINFileToolzqv::fileMainPath() { return chatFolder(QStringLiteral("File")); }

QString OVRINFileToolzqv::filePathWithName(const QString& name, const QString& orgName, const QString& type) {
    const QString folder = fileMainPath();
    // Joined to a null folder, the name would become a path relative to the working directory.
    if (folder.isNull())
        return QString();
    // Sixteen hex digits, 8 bytes of the hash, keep apart files that share a name but were sent
    // under different ones.
    const QString sent = QString::fromLatin1(
        QCryptographicHash::hash(orgName.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    return QDir(folder).filePath(QStringLiteral("%1_%2.%3").arg(safeFileName(name), sent, safeFileName(type)));
}

double OVRINFileToolzqv::ovrin_fileSizeWithPath(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() ? double(info.size()) / 1024.0 : 0;
}

QString OVRINFileToolzqv::filesize(const QString& path) {
    const QFileInfo info(path);
    return ovrin_fileSizeWithInteger(info.isFile() ? info.size() : 0);
}

QString OVRINFileToolzqv::ovrin_fileSizeWithInteger(qint64 bytes) {
    const double kilobytes = double(bytes) / 1024.0;
    // The limit is 1000 but the divisor 1024: 1,024,000 bytes read "1000.0KB", while 1,034,240
    // bytes (1010 KB) read "1.0MB".
    if (kilobytes > 1000)
        return QString::asprintf("%.1fMB", kilobytes / 1024.0);
    return QString::asprintf("%.1fKB", kilobytes);
}

void OVRINFileToolzqv::ovrin_clearUserDefaults() {
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    // The match is on the end of the key: "x_unread" goes, "unreadCount" stays.
    for (const QString& key : defaults.keys())
        if (key.endsWith(QLatin1String("unread")) || key.endsWith(QLatin1String("current")))
            defaults.remove(key);
    defaults.remove(QStringLiteral("chatViewController"));
    defaults.synchronize();
}

QString OVRINFileToolzqv::safeFileName(const QString& name) {
    QString last = name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    QString clean;
    clean.reserve(last.size());
    // Filtering comes before the dots are stripped, so dots uncovered by a removed character go
    // too: "a/b\?..c.png" becomes "c.png". Surrogate halves do not count as printable, so emoji
    // drop out.
    for (const QChar c : last)
        if (c.isPrint() && c != u':' && c != u'*' && c != u'?' && c != u'"' && c != u'<' && c != u'>' && c != u'|')
            clean.append(c);
    while (clean.startsWith(QLatin1Char('.')))
        clean.remove(0, 1);
    return clean.trimmed().isEmpty() ? QStringLiteral("file") : clean.trimmed();
}

QString OVRINFileToolzqv::nameForAddress(const QString& address) {
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256).toHex().left(40));
    // The parsed path leaves out the query, so "a/b.JPG?w=9" yields "jpg"; the digest still covers
    // the query, giving each variant its own file.
    const QString path = QUrl(address).path();
    const QString extension = QFileInfo(path.isEmpty() ? address : path).suffix().toLower();
    return knownMediaExtensions().contains(extension) ? digest + QLatin1Char('.') + extension : digest;
}
