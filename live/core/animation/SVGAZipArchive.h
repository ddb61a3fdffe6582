#pragma once

// The older form of a gift animation file is a zip archive: a description ("movie.spec",
// JSON, or "movie.binary", the movie message) and the pictures as PNG entries. This reads
// such an archive from memory: entries are looked up by name and inflated with zlib into
// memory; no entry name ever becomes a path, and nothing is written anywhere. Archives
// come from the network: every offset and size is checked, the number of entries and the
// bytes inflated in all are bounded, and an entry must match its recorded size and CRC.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

class SVGAZipArchive {
public:
    struct Limits {
        int maxEntries = 512;
        qsizetype maxInflatedBytes = 32 * 1024 * 1024; // all entries read, together
    };

    // True when the bytes start like a zip archive.
    static bool looksLikeZip(const QByteArray& file);
    // None for anything that is not a readable archive within the limits.
    static std::optional<SVGAZipArchive> open(const QByteArray& file, Limits limits);

    bool contains(const QString& name) const { return m_entries.contains(name); }
    // The entry's contents; none when missing, broken or past what is left of the budget.
    std::optional<QByteArray> read(const QString& name);
    int entryCount() const { return int(m_entries.size()); }

private:
    struct Entry {
        quint16 method = 0;
        quint32 crc = 0;
        quint32 compressedSize = 0;
        quint32 size = 0;
        quint32 localOffset = 0;
    };
    QByteArray m_file;
    QHash<QString, Entry> m_entries;
    qsizetype m_budget = 0;
};
