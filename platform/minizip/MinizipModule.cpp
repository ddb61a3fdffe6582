// The zip reader module: archives in memory read by minizip's unzip functions through
// callbacks of our own (see platform/ui/image/ZipModule.h).

#include "platform/ui/image/ZipModule.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <unzip.h>
#include <vector>
#include <zlib.h>

namespace platform {
namespace {

constexpr quint32 kZipEndSignature = 0x06054b50;
constexpr qsizetype kZipEndSize = 22;
constexpr qsizetype kZipCentralSize = 46;
constexpr qsizetype kZipMaxComment = 0xFFFF;
constexpr quint16 kZipStored = 0;
constexpr quint16 kZipDeflated = 8;
constexpr quint16 kZipEncrypted = 0x0001;
// A 32-bit size or offset of all ones stands for the 64-bit extension, which no archive
// read here needs.
constexpr quint32 kZipExtended = 0xFFFFFFFFu;

quint32 zipField32(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

// The archive's bytes, as the file minizip reads.
struct ZipMemoryStream {
    const QByteArray* bytes = nullptr;
    quint64 position = 0;
};

voidpf ZCALLBACK zipMemoryOpen(voidpf opaque, const void*, int mode) {
    // Read only: nothing is ever written.
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ)
        return nullptr;
    static_cast<ZipMemoryStream*>(opaque)->position = 0;
    return opaque;
}

uLong ZCALLBACK zipMemoryRead(voidpf, voidpf stream, void* buffer, uLong size) {
    auto* memory = static_cast<ZipMemoryStream*>(stream);
    const quint64 total = quint64(memory->bytes->size());
    const quint64 left = total - std::min(memory->position, total);
    const uLong count = uLong(std::min<quint64>(size, left));
    if (count > 0)
        std::memcpy(buffer, memory->bytes->constData() + memory->position, count);
    memory->position += count;
    return count;
}

uLong ZCALLBACK zipMemoryWrite(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK zipMemoryTell(voidpf, voidpf stream) { return static_cast<ZipMemoryStream*>(stream)->position; }

// Nowhere past the end.
long ZCALLBACK zipMemorySeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* memory = static_cast<ZipMemoryStream*>(stream);
    const quint64 total = quint64(memory->bytes->size());
    quint64 base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
        base = 0;
        break;
    case ZLIB_FILEFUNC_SEEK_CUR:
        base = memory->position;
        break;
    case ZLIB_FILEFUNC_SEEK_END:
        base = total;
        break;
    default:
        return -1;
    }
    if (base > total || offset > total - base)
        return -1;
    memory->position = base + offset;
    return 0;
}

int ZCALLBACK zipMemoryClose(voidpf, voidpf) { return 0; }
int ZCALLBACK zipMemoryError(voidpf, voidpf) { return 0; }

// Raw deflate data into exactly `size` bytes; none when it is broken, shorter or longer.
std::optional<QByteArray> zipInflateExactly(const QByteArray& data, quint32 size) {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    QByteArray out(qsizetype(size) + 1, Qt::Uninitialized); // one spare byte shows an overlong entry
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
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

class MinizipArchive : public ZipArchive {
public:
    explicit MinizipArchive(const QByteArray& file) : m_file(file) { m_stream.bytes = &m_file; }
    ~MinizipArchive() override {
        if (m_zip)
            unzClose(m_zip);
    }
    MinizipArchive(const MinizipArchive&) = delete;
    MinizipArchive& operator=(const MinizipArchive&) = delete;

    bool open(int maxEntries);
    const QList<ZipEntry>& entries() const override { return m_entries; }
    std::optional<QByteArray> read(int index) override;

private:
    // The end record's directory, or none.
    bool findDirectory();
    bool readEntry();

    QByteArray m_file;
    ZipMemoryStream m_stream;
    unzFile m_zip = nullptr;
    qsizetype m_directoryEnd = 0;
    QList<ZipEntry> m_entries;
    std::vector<unz64_file_pos> m_positions;
};

bool MinizipArchive::findDirectory() {
    if (m_file.size() < kZipEndSize)
        return false;
    // The end record: the last one within the largest comment's reach, as minizip finds it.
    qsizetype end = -1;
    const qsizetype lowest = std::max<qsizetype>(0, m_file.size() - kZipEndSize - kZipMaxComment);
    for (qsizetype at = m_file.size() - kZipEndSize; at >= lowest; --at)
        if (zipField32(m_file, at) == kZipEndSignature) {
            end = at;
            break;
        }
    if (end < 0)
        return false;
    // The directory must end where its end record starts: minizip takes anything between
    // as bytes put before the archive and moves every offset by their number.
    const qsizetype directoryEnd = qsizetype(zipField32(m_file, end + 16)) + qsizetype(zipField32(m_file, end + 12));
    if (directoryEnd != end)
        return false;
    m_directoryEnd = directoryEnd;
    return true;
}

bool MinizipArchive::open(int maxEntries) {
    if (!findDirectory())
        return false;
    zlib_filefunc64_def functions{};
    functions.zopen64_file = zipMemoryOpen;
    functions.zread_file = zipMemoryRead;
    functions.zwrite_file = zipMemoryWrite;
    functions.ztell64_file = zipMemoryTell;
    functions.zseek64_file = zipMemorySeek;
    functions.zclose_file = zipMemoryClose;
    functions.zerror_file = zipMemoryError;
    functions.opaque = &m_stream;
    // minizip refuses an archive split over disks, one whose entry counts disagree and one
    // whose directory reaches past its end record.
    m_zip = unzOpen2_64("", &functions);
    if (!m_zip)
        return false;
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(m_zip, &global) != UNZ_OK || global.number_entry > ZPOS64_T(std::max(0, maxEntries)))
        return false;
    for (ZPOS64_T i = 0; i < global.number_entry; ++i) {
        if ((i == 0 ? unzGoToFirstFile(m_zip) : unzGoToNextFile(m_zip)) != UNZ_OK || !readEntry())
            return false;
    }
    return true;
}

// The current entry, checked; false refuses the archive.
bool MinizipArchive::readEntry() {
    unz_file_info64 info{};
    std::vector<char> name(0x10000);
    if (unzGetCurrentFileInfo64(m_zip, &info, name.data(), uLong(name.size()), nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    unz64_file_pos position{};
    if (unzGetFilePos64(m_zip, &position) != UNZ_OK)
        return false;
    // minizip has checked the record's signature; it must lie within the directory.
    const qsizetype record = qsizetype(position.pos_in_zip_directory);
    const qsizetype next = record + kZipCentralSize + qsizetype(info.size_filename) + qsizetype(info.size_file_extra)
                           + qsizetype(info.size_file_comment);
    if (record < 0 || next > m_directoryEnd || info.size_filename == 0)
        return false;
    // The record's own 32-bit fields, before minizip replaced any from the 64-bit extension.
    if ((info.flag & kZipEncrypted) || zipField32(m_file, record + 20) == kZipExtended
        || zipField32(m_file, record + 24) == kZipExtended || zipField32(m_file, record + 42) == kZipExtended
        || (info.compression_method != kZipStored && info.compression_method != kZipDeflated))
        return false;
    ZipEntry entry;
    entry.name = QString::fromUtf8(name.data(), qsizetype(info.size_filename));
    entry.method = quint16(info.compression_method);
    entry.crc = quint32(info.crc);
    entry.compressedSize = quint32(info.compressed_size);
    entry.size = quint32(info.uncompressed_size);
    m_entries.append(entry);
    m_positions.push_back(position);
    return true;
}

std::optional<QByteArray> MinizipArchive::read(int index) {
    if (index < 0 || index >= m_entries.size())
        return std::nullopt;
    const ZipEntry& entry = m_entries.at(index);
    if (qsizetype(entry.compressedSize) > m_file.size()
        || (entry.method == kZipStored && entry.compressedSize != entry.size))
        return std::nullopt;
    if (unzGoToFilePos64(m_zip, &m_positions[size_t(index)]) != UNZ_OK)
        return std::nullopt;
    // Raw: minizip checks the entry's local header against its record and hands over the
    // data as stored. It is inflated here, to exactly the recorded size: minizip's own
    // inflation stops at that size and would give the beginning of an overlong entry.
    int method = 0;
    int level = 0;
    if (unzOpenCurrentFile2(m_zip, &method, &level, 1) != UNZ_OK)
        return std::nullopt;
    QByteArray data(qsizetype(entry.compressedSize), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < data.size()) {
        const unsigned chunk = unsigned(std::min<qsizetype>(data.size() - got, qsizetype(1) << 20));
        const int count = unzReadCurrentFile(m_zip, data.data() + got, chunk);
        if (count <= 0)
            break;
        got += count;
    }
    unzCloseCurrentFile(m_zip);
    // Data that runs past the archive's end comes short.
    if (got != data.size())
        return std::nullopt;
    std::optional<QByteArray> contents = entry.method == kZipStored ? std::optional<QByteArray>(data)
                                                                    : zipInflateExactly(data, entry.size);
    if (!contents)
        return std::nullopt;
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(contents->constData()),
                            uInt(contents->size()));
    if (quint32(crc) != entry.crc)
        return std::nullopt;
    return contents;
}

class MinizipModule : public ZipModule {
public:
    std::unique_ptr<ZipArchive> open(const QByteArray& file, int maxEntries) override {
        auto archive = std::make_unique<MinizipArchive>(file);
        if (!archive->open(maxEntries))
            return nullptr;
        return archive;
    }
};

} // namespace
} // namespace platform

extern "C" Q_DECL_EXPORT platform::ZipModule* ovrinZipModule() {
    static platform::MinizipModule module;
    return &module;
}
