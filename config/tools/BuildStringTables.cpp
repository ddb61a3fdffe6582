// Makes the block of every string table of the app's language folders, as the app reads a
// table (strings::StringTable::builtBlock), so that a first start reads one file a table
// where it would parse the table's JSON files.
// Usage: ovrin-string-tables <resources folder> <built folder>
// writes <built folder>/<language folder>/<table>.strings for each <language>.lproj/<table>.json.
#include "config/StringTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <cstdio>

namespace {

// The tables of a language folder: its files named <table>.json (an area's file,
// <table>-<area>.json, belongs to its table).
QStringList tablesOf(const QDir& folder) {
    QStringList tables;
    for (const QString& name : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        if (!name.contains(QLatin1Char('-')))
            tables.append(name.chopped(5));
    }
    return tables;
}

// Written each time, also when it is the same, so that the build sees it newer than the
// files it was made from.
bool write(const QString& path, const QByteArray& block) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(block) == block.size() && file.commit();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: ovrin-string-tables <resources folder> <built folder>\n");
        return 2;
    }
    const QDir resources(arguments.at(1));
    const QDir built(arguments.at(2));
    int made = 0;
    for (const QString& language : resources.entryList({QStringLiteral("*.lproj")}, QDir::Dirs, QDir::Name)) {
        const QDir folder(resources.filePath(language));
        if (!built.mkpath(language)) {
            std::fprintf(stderr, "ovrin-string-tables: cannot make %s\n", qPrintable(built.filePath(language)));
            return 1;
        }
        for (const QString& table : tablesOf(folder)) {
            const QByteArray block = strings::StringTable::builtBlock(folder.path(), table);
            const QString path = built.filePath(language + QLatin1Char('/') + table + QStringLiteral(".strings"));
            if (block.isEmpty() || !write(path, block)) {
                std::fprintf(stderr, "ovrin-string-tables: cannot make %s\n", qPrintable(path));
                return 1;
            }
            ++made;
        }
    }
    if (made == 0) {
        std::fprintf(stderr, "ovrin-string-tables: no string tables in %s\n", qPrintable(resources.path()));
        return 1;
    }
    return 0;
}
