#pragma once

// One string table of a language folder: the table's own file (<table>.json, one JSON
// object of key -> text) and its areas' files (<table>-<area>.json, read after it in name
// order; a key of a later file wins). The texts are kept as one block: the keys in order
// with their texts, all in one run of UTF-16 text, looked up by halving.
//
// The block is also kept in the app's data folder (strings/), marked with the names, sizes
// and change times of the files it was read from. While those stay the same, the table is
// read from there: one small file, no JSON. A kept block that does not read back whole
// (damaged, cut short, of another build) is read again from the files and kept anew.
//
// The build makes the block of every table of the app's language folders beforehand
// (config/tools/BuildStringTables.cpp), marked with the names, sizes and contents of the
// files: a first start, with nothing kept yet, reads that block where it would parse the
// table's JSON files, and keeps it as it would keep a table it parsed.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <optional>

namespace strings {

class StringTable {
public:
    StringTable() = default;

    // The table `table` of `folder`; empty when the folder holds none of its files.
    static StringTable read(const QString& folder, const QString& table);

    // The text of the key, or null when the table has no such key.
    QString text(QStringView key) const;
    QStringList keys() const;
    int size() const;

    // Where the block of the table is kept; a folder and table name one file.
    static QString keptFile(const QString& folder, const QString& table);

    // The table from the block the build made of it (builtFile), while the folder's files
    // are those it was made from; none else.
    static std::optional<StringTable> readBuilt(const QString& folder, const QString& table);
    // The block of the table as the build makes it; empty when the folder holds none of
    // its files.
    static QByteArray builtBlock(const QString& folder, const QString& table);
    // The folder of the blocks the build made, one folder a language folder (named as it
    // is) with a file a table: <built>/<language folder>/<table>.strings. By default the
    // build's own; set, another (empty: none).
    static QString builtFolder();
    static void setBuiltFolder(const QString& folder);
    // Where the block the build made of the table is, when there is a built folder.
    static QString builtFile(const QString& folder, const QString& table);

    struct Data;

private:
    explicit StringTable(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}

    std::shared_ptr<const Data> m_data;
};

} // namespace strings
