/*
 * Opens a zip archive held in memory through the platform's zip module, indexes its entries by
 * name and inflates one entry per read. The order is open, then read: open fills the index, the
 * budget and the reader, and read draws on all three. The budget is shared by the reads of one
 * archive and shrinks with each success.
 */
#include "live/core/animation/SVGAZipArchive.h"

#include "platform/ui/image/ZipModule.h"

#include <QtEndian>

namespace {

constexpr quint32 kZipLocalSignature = 0x04034b50;

} // namespace

bool SVGAZipArchive::looksLikeZip(const QByteArray& file) {
    // The size test comes first, because four bytes must exist before they can be read as a
    // number.
    return file.size() >= 4 && qFromLittleEndian<quint32>(file.constData()) == kZipLocalSignature;
}

std::optional<SVGAZipArchive> SVGAZipArchive::open(const QByteArray& file, Limits limits) {
    if (!looksLikeZip(file))
        return std::nullopt;
    platform::ZipModule* reader = platform::zipModule();
    if (!reader)
        return std::nullopt;
    std::unique_ptr<platform::ZipArchive> opened = reader->open(file, limits.maxEntries);
    if (!opened)
        return std::nullopt;
    SVGAZipArchive archive;
    archive.m_budget = limits.maxInflatedBytes;
    const QList<platform::ZipEntry>& entries = opened->entries();
    for (int i = 0; i < entries.size(); ++i)
        if (!entries.at(i).name.endsWith(QLatin1Char('/'))) // folders hold nothing
            archive.m_entries.insert(entries.at(i).name, i);
    archive.m_archive = std::move(opened);
    return archive;
}

std::optional<QByteArray> SVGAZipArchive::read(const QString& name) {
    const auto found = m_entries.constFind(name);
    if (found == m_entries.constEnd())
        return std::nullopt;
    // The recorded size is compared before inflating, so an entry too large for what is left is
    // refused without the work: with 10 bytes left, 10 pass and 11 do not.
    if (qsizetype(m_archive->entries().at(*found).size) > m_budget)
        return std::nullopt;
    std::optional<QByteArray> contents = m_archive->read(*found);
    if (!contents)
        return std::nullopt;
    // Reading the same name twice is charged twice; a failed read costs nothing.
    m_budget -= contents->size();
    return contents;
}
