#pragma once

// Zip archives (the older form of the animated gift files) are read by minizip in a module
// of its own (ovrin_zip, platform/minizip), loaded with the first archive opened: the
// reader stays out of the app's start. This interface is all the callers and the module
// know of each other; the module answers zipModule() below with its one ZipModule. An
// archive is used by one thread at a time.
//
// Archives come from the network, and are read from memory only: no entry name ever
// becomes a path and nothing is written anywhere. An archive that is split over disks,
// that has anything between its directory and the directory's end record, or whose
// directory reaches past that record is refused whole, as is one with an entry that is
// encrypted, has no name, is neither stored nor deflated, or uses the 64-bit extension.

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace platform {

struct ZipEntry {
    QString name; // as the archive spells it: a folder's ends in '/'
    quint16 method = 0; // 0 stored, 8 deflated
    quint32 crc = 0;
    quint32 compressedSize = 0;
    quint32 size = 0;
};

class ZipArchive {
public:
    virtual ~ZipArchive() = default;
    // In the directory's order; a name may come twice.
    virtual const QList<ZipEntry>& entries() const = 0;
    // The contents of entries()[index]: exactly its recorded size, matching its CRC; none
    // when its data is broken, shorter or longer, or lies outside the archive.
    virtual std::optional<QByteArray> read(int index) = 0;
};

class ZipModule {
public:
    virtual ~ZipModule() = default;
    // None for anything that is not a readable archive of at most `maxEntries` entries.
    virtual std::unique_ptr<ZipArchive> open(const QByteArray& file, int maxEntries) = 0;
};

// The loaded module, or null (logged once) when it cannot be loaded.
ZipModule* zipModule();

} // namespace platform

// The module's entry, looked up by name when it is loaded.
extern "C" platform::ZipModule* ovrinZipModule();
