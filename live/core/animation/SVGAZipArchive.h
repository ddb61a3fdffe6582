#pragma once

// The older form of a gift animation file is a zip archive: a description ("movie.spec",
// JSON, or "movie.binary", the movie message) and the pictures as PNG entries. This reads
// such an archive from memory through the zip reader (platform/ui/image/ZipModule.h):
// entries are looked up by name and inflated into memory; no entry name ever becomes a
// path, and nothing is written anywhere. Archives come from the network: every offset and
// size is checked, the number of entries and the bytes inflated in all are bounded, and an
// entry must match its recorded size and CRC. Where the reader cannot be loaded, no
// archive opens.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

namespace platform {
class ZipArchive;
}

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
    std::shared_ptr<platform::ZipArchive> m_archive;
    QHash<QString, int> m_entries; // the last entry of each name, by its place in the archive
    qsizetype m_budget = 0;
};
