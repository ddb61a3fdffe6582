#include "live/core/animation/SVGAZipArchive.h"

#include <QtEndian>
#include <algorithm>
#include <zlib.h>

namespace {

constexpr quint32 kZipLocalSignature = 0x04034b50;
constexpr quint32 kZipCentralSignature = 0x02014b50;
constexpr quint32 kZipEndSignature = 0x06054b50;
constexpr qsizetype kZipEndSize = 22;
constexpr qsizetype kZipCentralSize = 46;
constexpr qsizetype kZipLocalSize = 30;
constexpr qsizetype kZipMaxComment = 0xFFFF;
constexpr quint16 kZipStored = 0;
constexpr quint16 kZipDeflated = 8;
constexpr quint16 kZipEncrypted = 0x0001;

quint16 zipU16(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }
quint32 zipU32(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

// Raw deflate data into exactly `size` bytes; none when it is broken, shorter or longer.
std::optional<QByteArray> zipInflateRaw(QByteArrayView data, quint32 size) {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    QByteArray out(qsizetype(size) + 1, Qt::Uninitialized); // one spare byte shows an overlong entry
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = inflate(&stream, Z_FINISH);
    const uLong produced = stream.total_out;
    inflateEnd(&stream);
    if (status != Z_STREAM_END || produced != size)
        return std::nullopt;
    out.resize(qsizetype(size));
    return out;
}

} // namespace

bool SVGAZipArchive::looksLikeZip(const QByteArray& file) {
    return file.size() >= 4 && zipU32(file, 0) == kZipLocalSignature;
}

std::optional<SVGAZipArchive> SVGAZipArchive::open(const QByteArray& file, Limits limits) {
    if (!looksLikeZip(file) || file.size() < kZipEndSize)
        return std::nullopt;
    // The end record: the last one within the largest comment's reach.
    qsizetype end = -1;
    const qsizetype lowest = std::max<qsizetype>(0, file.size() - kZipEndSize - kZipMaxComment);
    for (qsizetype at = file.size() - kZipEndSize; at >= lowest; --at)
        if (zipU32(file, at) == kZipEndSignature) {
            end = at;
            break;
        }
    if (end < 0)
        return std::nullopt;
    const quint16 count = zipU16(file, end + 10);
    const quint32 directorySize = zipU32(file, end + 12);
    const quint32 directoryOffset = zipU32(file, end + 16);
    if (zipU16(file, end + 4) != 0 || zipU16(file, end + 6) != 0 || count > limits.maxEntries
        || qsizetype(directoryOffset) + qsizetype(directorySize) > end)
        return std::nullopt;

    SVGAZipArchive archive;
    archive.m_file = file;
    archive.m_budget = limits.maxInflatedBytes;
    qsizetype at = directoryOffset;
    const qsizetype directoryEnd = qsizetype(directoryOffset) + qsizetype(directorySize);
    for (int i = 0; i < count; ++i) {
        if (at + kZipCentralSize > directoryEnd || zipU32(file, at) != kZipCentralSignature)
            return std::nullopt;
        Entry entry;
        const quint16 flags = zipU16(file, at + 8);
        entry.method = zipU16(file, at + 10);
        entry.crc = zipU32(file, at + 16);
        entry.compressedSize = zipU32(file, at + 20);
        entry.size = zipU32(file, at + 24);
        const quint16 nameLength = zipU16(file, at + 28);
        const quint16 extraLength = zipU16(file, at + 30);
        const quint16 commentLength = zipU16(file, at + 32);
        entry.localOffset = zipU32(file, at + 42);
        const qsizetype next = at + kZipCentralSize + nameLength + extraLength + commentLength;
        if (next > directoryEnd || nameLength == 0)
            return std::nullopt;
        // Sizes of 0xFFFFFFFF mean the 64-bit extension, which no animation needs.
        if ((flags & kZipEncrypted) || entry.compressedSize == 0xFFFFFFFFu || entry.size == 0xFFFFFFFFu
            || entry.localOffset == 0xFFFFFFFFu || (entry.method != kZipStored && entry.method != kZipDeflated))
            return std::nullopt;
        const QString name = QString::fromUtf8(file.constData() + at + kZipCentralSize, nameLength);
        if (!name.endsWith(QLatin1Char('/'))) // folders hold nothing
            archive.m_entries.insert(name, entry);
        at = next;
    }
    return archive;
}

std::optional<QByteArray> SVGAZipArchive::read(const QString& name) {
    const auto found = m_entries.constFind(name);
    if (found == m_entries.constEnd())
        return std::nullopt;
    const Entry entry = *found;
    if (qsizetype(entry.size) > m_budget)
        return std::nullopt;
    const qsizetype local = entry.localOffset;
    if (local + kZipLocalSize > m_file.size() || zipU32(m_file, local) != kZipLocalSignature)
        return std::nullopt;
    const qsizetype dataStart = local + kZipLocalSize + zipU16(m_file, local + 26) + zipU16(m_file, local + 28);
    if (dataStart + qsizetype(entry.compressedSize) > m_file.size())
        return std::nullopt;
    const QByteArrayView data(m_file.constData() + dataStart, entry.compressedSize);
    std::optional<QByteArray> contents;
    if (entry.method == kZipStored) {
        if (entry.compressedSize == entry.size)
            contents = data.toByteArray();
    } else {
        contents = zipInflateRaw(data, entry.size);
    }
    if (!contents)
        return std::nullopt;
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(contents->constData()), uInt(contents->size()));
    if (quint32(crc) != entry.crc)
        return std::nullopt;
    m_budget -= contents->size();
    return contents;
}
