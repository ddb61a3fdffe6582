// Renders the vector pictures of the app's resources as a start would render them, so that
// a first start reads its first screen's pictures instead of loading the renderer
// (platform::VectorPictureCache). Each picture named <name>[@2x|@3x].svg is rendered at the
// scale its name gives and written under the name of its cache key; a picture the build
// does not render (VectorPictureCache::builtPictureOf) is left to the app. Files of the
// folder that no picture names any more are removed. The list of what was written goes to
// <built folder>/pictures.list, which the build watches.
// Usage: ovrin-vector-pictures <resources folder> <built folder>
#include "platform/ui/image/ImageCache.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/image/VectorPictureCache.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QCoreApplication>
#include <QSaveFile>
#include <QSet>

#include <cstdio>

namespace {

constexpr char kList[] = "pictures.list";

bool write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: ovrin-vector-pictures <resources folder> <built folder>\n");
        return 2;
    }
    const QDir built(arguments.at(2));
    if (!built.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "ovrin-vector-pictures: cannot make %s\n", qPrintable(built.path()));
        return 1;
    }
    QStringList sources;
    QDirIterator files(arguments.at(1), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        sources.append(files.next());
    sources.sort();
    QSet<QString> written;
    QByteArray list;
    for (const QString& path : std::as_const(sources)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "ovrin-vector-pictures: cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray svg = file.readAll();
        const double scale = platform::Images::scaleOfName(QFileInfo(path).fileName());
        const QByteArray pixels = platform::VectorPictureCache::builtPictureOf(svg, scale);
        if (pixels.isEmpty())
            continue;
        const QString name = platform::ImageCache::fileNameOf(platform::VectorPictureCache::keyFor(svg, scale));
        if (written.contains(name))
            continue;  // the same picture under another name
        if (!write(built.filePath(name), pixels)) {
            std::fprintf(stderr, "ovrin-vector-pictures: cannot write %s\n", qPrintable(built.filePath(name)));
            return 1;
        }
        written.insert(name);
        list += name.toLatin1() + ' ' + QDir(arguments.at(1)).relativeFilePath(path).toUtf8() + '\n';
    }
    if (written.isEmpty()) {
        std::fprintf(stderr, "ovrin-vector-pictures: no vector pictures rendered from %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    for (const QString& name : built.entryList(QDir::Files)) {
        if (name != QLatin1String(kList) && !written.contains(name))
            QFile::remove(built.filePath(name));
    }
    if (!write(built.filePath(QLatin1String(kList)), list)) {
        std::fprintf(stderr, "ovrin-vector-pictures: cannot write %s\n", qPrintable(built.filePath(QLatin1String(kList))));
        return 1;
    }
    return 0;
}
