#include "config/StringTable.h"

#include "platform/core/AppPaths.h"
#include "platform/core/AppState.h"
#include "platform/core/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QThread>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace strings {

namespace {

// A key and its text, as starts and lengths in the pool of UTF-16 text.
struct Entry {
    quint32 keyStart;
    quint32 keyLength;
    quint32 textStart;
    quint32 textLength;
};

// The kept file: this header, the entries in key order, the pool.
struct Header {
    quint32 magic;
    quint32 version;
    quint64 mark;      // of the files the block was read from
    quint64 checksum;  // of all that follows the header
    quint32 count;
    quint32 poolLength;
};
static_assert(sizeof(Header) == 32 && sizeof(Entry) == 16);

constexpr quint32 kMagic = 0x5453564f; // "OVST"
constexpr quint32 kVersion = 1;
constexpr quint64 kSeed = 0x2c9277b5d3a4f1e7;

// A hash that is the same in every run (Qt's seeded hashes are not), eight bytes a step:
// it tells a changed file list or a damaged block, nothing more.
quint64 mix(quint64 hash, const void* data, size_t length) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    auto step = [&hash](quint64 word) {
        hash = (hash ^ word) * 0x9e3779b97f4a7c15ULL;
        hash ^= hash >> 29;
    };
    size_t at = 0;
    for (; at + 8 <= length; at += 8) {
        quint64 word;
        std::memcpy(&word, bytes + at, 8);
        step(word);
    }
    quint64 tail = 0;
    std::memcpy(&tail, bytes + at, length - at);
    step(tail ^ (quint64(length) << 56));
    return hash;
}

quint64 mix(quint64 hash, QStringView text) { return mix(hash, text.utf16(), size_t(text.size()) * sizeof(char16_t)); }

quint64 mix(quint64 hash, qint64 number) { return mix(hash, &number, sizeof number); }

struct Source {
    QString path;
    qint64 size = 0;
    qint64 changedSeconds = 0;
    qint64 changedNanoseconds = 0;
};

std::optional<Source> sourceAt(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return Source{path, qint64(info.st_size), qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec)};
}

// The table's files in the order they are read: its own file, then its areas' by name.
std::vector<Source> sourcesOf(const QString& folder, const QString& table) {
    std::vector<Source> sources;
    if (auto own = sourceAt(folder + QLatin1Char('/') + table + QStringLiteral(".json")))
        sources.push_back(*own);
    // The folder's names as the system gives them: whether each is a file is asked once,
    // below, not also by a listing that looks at every entry.
    const QString prefix = table + QLatin1Char('-');
    QStringList areas;
    if (DIR* dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_type != DT_REG && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
                continue;
            const QString name = QFile::decodeName(entry->d_name);
            if (name.startsWith(prefix) && name.endsWith(QLatin1String(".json")))
                areas.append(name);
        }
        ::closedir(dir);
    }
    std::sort(areas.begin(), areas.end());
    for (const QString& name : std::as_const(areas)) {
        if (auto area = sourceAt(folder + QLatin1Char('/') + name))
            sources.push_back(*area);
    }
    return sources;
}

quint64 markOf(const QString& folder, const QString& table, const std::vector<Source>& sources) {
    quint64 mark = mix(mix(mix(kSeed, qint64(kVersion)), folder), table);
    for (const Source& source : sources)
        mark = mix(mix(mix(mix(mark, source.path), source.size), source.changedSeconds), source.changedNanoseconds);
    return mark;
}

quint64 checksumOf(const char* bytes, qsizetype length) { return mix(kSeed, bytes, size_t(length)); }

// The mark of a block the build made: the files' names, sizes and contents, so that it
// stands wherever the language folder is and whenever its files were written. None when a
// file does not read.
std::optional<quint64> builtMarkOf(const QString& table, const std::vector<Source>& sources) {
    quint64 mark = mix(mix(mix(kSeed, qint64(kVersion)), QStringView(u"built")), table);
    for (const Source& source : sources) {
        QFile file(source.path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray bytes = file.readAll();
        const QStringView name = QStringView(source.path).sliced(source.path.lastIndexOf(QLatin1Char('/')) + 1);
        mark = mix(mix(mix(mark, name), qint64(bytes.size())), checksumOf(bytes.constData(), bytes.size()));
    }
    return mark;
}

std::mutex builtFolderMutex;

QString& builtFolderRef() {
#ifdef OVRIN_BUILT_STRINGS
    static QString folder = platform::AppPaths::builtFolder(QStringLiteral("strings"), QStringLiteral(OVRIN_BUILT_STRINGS));
#else
    static QString folder = platform::AppPaths::builtFolder(QStringLiteral("strings"), QString());
#endif
    return folder;
}

} // namespace

struct StringTable::Data {
    // A block read from a file is used where it lies: the file stays mapped, and the
    // entries and the pool point into it (the pool a text over the mapped bytes). A table
    // parsed from its files holds its own.
    std::unique_ptr<QFile> mapped;
    std::vector<Entry> ownEntries;
    QString pool;
    const Entry* entries = nullptr;
    size_t count = 0;

    QStringView keyAt(size_t index) const {
        return QStringView(pool).sliced(entries[index].keyStart, entries[index].keyLength);
    }
    QStringView textAt(size_t index) const {
        return QStringView(pool).sliced(entries[index].textStart, entries[index].textLength);
    }
};

namespace {

using Data = StringTable::Data;

// The pairs of the files, a later file's key winning, in key order.
std::shared_ptr<Data> parse(const std::vector<Source>& sources) {
    std::vector<std::pair<QString, QString>> pairs;
    for (const Source& source : sources) {
        QFile file(source.path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        if (!document.isObject()) {
            platform::Log::error(QStringLiteral("language"), QStringLiteral("%1 is not a JSON object").arg(source.path));
            continue;
        }
        const QJsonObject object = document.object();
        for (auto e = object.constBegin(); e != object.constEnd(); ++e) {
            if (e.value().isString())
                pairs.emplace_back(e.key(), e.value().toString());
        }
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto data = std::make_shared<Data>();
    qsizetype poolLength = 0;
    for (const auto& [key, text] : pairs)
        poolLength += key.size() + text.size();
    data->pool.reserve(poolLength);
    for (size_t i = 0; i < pairs.size(); ++i) {
        // Of equal keys the last read stands.
        if (i + 1 < pairs.size() && pairs[i + 1].first == pairs[i].first)
            continue;
        const auto& [key, text] = pairs[i];
        const auto keyStart = quint32(data->pool.size());
        data->pool += key;
        const auto textStart = quint32(data->pool.size());
        data->pool += text;
        data->ownEntries.push_back({keyStart, quint32(key.size()), textStart, quint32(text.size())});
    }
    data->entries = data->ownEntries.data();
    data->count = data->ownEntries.size();
    return data;
}

QByteArray blockOf(const Data& data, quint64 mark) {
    const qsizetype entriesBytes = qsizetype(data.count * sizeof(Entry));
    const qsizetype poolBytes = data.pool.size() * qsizetype(sizeof(char16_t));
    QByteArray block(qsizetype(sizeof(Header)) + entriesBytes + poolBytes, Qt::Uninitialized);
    char* body = block.data() + sizeof(Header);
    if (entriesBytes > 0)
        std::memcpy(body, data.entries, size_t(entriesBytes));
    if (poolBytes > 0)
        std::memcpy(body + entriesBytes, data.pool.constData(), size_t(poolBytes));
    const Header header{kMagic, kVersion, mark, checksumOf(body, entriesBytes + poolBytes),
                        quint32(data.count), quint32(data.pool.size())};
    std::memcpy(block.data(), &header, sizeof header);
    return block;
}

// The block kept or built, when it is whole and was read from the files as they are now.
// It is mapped, not copied: a file is replaced whole (QSaveFile), never written over.
std::shared_ptr<Data> readBlock(const QString& path, quint64 mark) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    const qint64 size = file->size();
    Header header{};
    if (size < qint64(sizeof header))
        return nullptr;
    const uchar* block = file->map(0, size);
    if (!block)
        return nullptr;
    std::memcpy(&header, block, sizeof header);
    const qint64 entriesBytes = qint64(header.count) * qint64(sizeof(Entry));
    const qint64 poolBytes = qint64(header.poolLength) * qint64(sizeof(char16_t));
    if (header.magic != kMagic || header.version != kVersion || header.mark != mark ||
        size != qint64(sizeof header) + entriesBytes + poolBytes)
        return nullptr;
    const char* body = reinterpret_cast<const char*>(block) + sizeof header;
    if (header.checksum != checksumOf(body, qsizetype(entriesBytes + poolBytes)))
        return nullptr;
    auto data = std::make_shared<Data>();
    // The header is 32 bytes and the entries 16 each: both stand aligned in the mapping.
    data->entries = reinterpret_cast<const Entry*>(body);
    data->count = header.count;
    data->pool = QString::fromRawData(reinterpret_cast<const QChar*>(body + entriesBytes), qsizetype(header.poolLength));
    data->mapped = std::move(file);
    for (size_t i = 0; i < data->count; ++i) {
        const Entry& e = data->entries[i];
        if (quint64(e.keyStart) + e.keyLength > header.poolLength || quint64(e.textStart) + e.textLength > header.poolLength)
            return nullptr;
        // Looked up by halving: the keys must stand in order.
        if (i > 0 && !(data->keyAt(i - 1) < data->keyAt(i)))
            return nullptr;
    }
    return data;
}

void keep(const QString& path, const QByteArray& block) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(block) != block.size() || !file.commit())
        platform::Log::warn(QStringLiteral("language"), QStringLiteral("could not keep the texts in %1").arg(path));
}

} // namespace

QString StringTable::keptFile(const QString& folder, const QString& table) {
    const QString name = QString::number(mix(mix(kSeed, folder), table), 16) + QStringLiteral(".strings");
    return platform::AppPaths::subDir(QStringLiteral("strings")) + QLatin1Char('/') + name;
}

namespace {

std::shared_ptr<Data> readBuiltData(const QString& folder, const QString& table, const std::vector<Source>& sources) {
    const QString built = StringTable::builtFile(folder, table);
    if (sources.empty() || built.isEmpty() || !QFileInfo::exists(built))
        return nullptr;
    const std::optional<quint64> mark = builtMarkOf(table, sources);
    return mark ? readBlock(built, *mark) : nullptr;
}

} // namespace

std::optional<StringTable> StringTable::readBuilt(const QString& folder, const QString& table) {
    if (std::shared_ptr<Data> data = readBuiltData(folder, table, sourcesOf(folder, table)))
        return StringTable(std::move(data));
    return std::nullopt;
}

QByteArray StringTable::builtBlock(const QString& folder, const QString& table) {
    const std::vector<Source> sources = sourcesOf(folder, table);
    const std::optional<quint64> mark = sources.empty() ? std::nullopt : builtMarkOf(table, sources);
    return mark ? blockOf(*parse(sources), *mark) : QByteArray();
}

QString StringTable::builtFolder() {
    const std::lock_guard lock(builtFolderMutex);
    return builtFolderRef();
}

void StringTable::setBuiltFolder(const QString& folder) {
    const std::lock_guard lock(builtFolderMutex);
    builtFolderRef() = folder;
}

QString StringTable::builtFile(const QString& folder, const QString& table) {
    const QString built = builtFolder();
    if (built.isEmpty())
        return QString();
    const QString language = QFileInfo(folder).fileName();
    return built + QLatin1Char('/') + language + QLatin1Char('/') + table + QStringLiteral(".strings");
}

StringTable StringTable::read(const QString& folder, const QString& table) {
    const std::vector<Source> sources = sourcesOf(folder, table);
    if (sources.empty())
        return StringTable(std::make_shared<const Data>());
    const quint64 mark = markOf(folder, table, sources);
    const QString kept = keptFile(folder, table);
    // A table whose keeping waits for the first frame reads again from memory meanwhile
    // (the language bundle is made anew when the language is set at start).
    static std::mutex waitingMutex;
    static QHash<QString, std::pair<quint64, std::shared_ptr<Data>>> waitingToBeKept;
    {
        const std::lock_guard lock(waitingMutex);
        if (const auto waiting = waitingToBeKept.constFind(kept); waiting != waitingToBeKept.cend() && waiting->first == mark)
            return StringTable(waiting->second);
    }
    if (std::shared_ptr<Data> data = readBlock(kept, mark))
        return StringTable(std::move(data));
    // Nothing kept yet (a first start): the block the build made of the same files, else
    // the files themselves.
    std::shared_ptr<Data> data = readBuiltData(folder, table, sources);
    if (!data)
        data = parse(sources);
    // Kept for the next start; while the first screen is on its way the write, and the
    // making of the block it writes, wait for it, since writing waits for the disk.
    platform::AppState& app = platform::AppState::shared();
    QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread() && app.isAwaitingFirstFrame()) {
        {
            const std::lock_guard lock(waitingMutex);
            waitingToBeKept.insert(kept, {mark, data});
        }
        app.afterFirstFrame([kept, mark, data] {
            keep(kept, blockOf(*data, mark));
            const std::lock_guard lock(waitingMutex);
            waitingToBeKept.remove(kept);
        });
    } else {
        keep(kept, blockOf(*data, mark));
    }
    return StringTable(std::move(data));
}

QString StringTable::text(QStringView key) const {
    if (!m_data)
        return {};
    const Data& data = *m_data;
    size_t low = 0, high = data.count;
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        const int order = data.keyAt(middle).compare(key);
        if (order == 0)
            return data.textAt(middle).toString();
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return {};
}

QStringList StringTable::keys() const {
    QStringList keys;
    if (!m_data)
        return keys;
    keys.reserve(qsizetype(m_data->count));
    for (size_t i = 0; i < m_data->count; ++i)
        keys.append(m_data->keyAt(i).toString());
    return keys;
}

int StringTable::size() const { return m_data ? int(m_data->count) : 0; }

} // namespace strings
