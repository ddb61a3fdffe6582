#pragma once

// The gift animations' file cache: one file per address in the app's cache folder
// ("Caches/svga"), named after a hash of the whole address (two addresses never share a
// file, and no part of an address becomes a path). The folder is held to kMaxBytes: the
// files used longest ago go first. Missing files are downloaded (a download larger than a
// file that parses is cut off while it comes); a download is written
// in one atomic step, so a reader never sees half a file. Main thread only.

#include <QString>
#include <functional>

class SVGAManager {
public:
    static constexpr qint64 kMaxBytes = 48LL * 1024 * 1024;

    // The cached file's local path, when the address is not empty and the file is there;
    // else empty.
    static QString getCache(const QString& url);
    // Makes sure the file is cached: at once for an invalid address (false) or a cached
    // file (true); else after the download, true exactly when it was stored.
    static void cacheSVGA(const QString& url, std::function<void(bool success)> completion = {});
    // Drops the address's file (one that did not parse).
    static void removeCache(const QString& url);
    static QString cacheDir();
    static qint64 cacheBytes();

private:
    static QString pathFor(const QString& url);
    static void trim(const QString& keep);
};
