#pragma once

#include <QString>

// Files of the chat: the caches directory, the chat folders, existence, deletion, copying
// and the display texts of file sizes.
//
// The chat folders ("Recoder", "MyPic", "ArrowMe", "VideoPic", "File", "Video") sit under
// caches/Chat/<owner>/, one set per signed-in user and IM identity (OVRINChatOwnerzqv), so
// another user of the device never sees them. Names that come from outside (a file's name
// as its sender gave it, a name passed in) never choose where a file goes: only their last
// path component is used, cleaned of separators, and a path that would leave its folder is
// refused.
class OVRINFileToolzqv {
public:
    static QString cacheDirectory();
    // Caches directory + the relative path, created with its parents when missing; a null
    // text (and "create folder failed" in the log) when it cannot be, or when the relative
    // path would leave the caches directory.
    static QString ovrin_createPathWithChildPath(const QString& childPath);
    // The owner's chat folder of that name ("Recoder", "MyPic", ...), created when missing.
    static QString chatFolder(const QString& name);
    static bool fileExistsAtPath(const QString& path);
    static bool removeFileAtPath(const QString& path);
    static bool copyFileAtPath(const QString& path, const QString& toPath);
    // The "File" folder of received chat files; null when it cannot be created.
    static QString fileMainPath();
    // A received file's path: the "File" folder + name + "_" + a digest of the file's name
    // as sent + "." + type (name and type cleaned to plain file-name characters).
    static QString filePathWithName(const QString& name, const QString& orgName, const QString& type);
    // Bytes / 1024; 0 when the file cannot be read.
    static double ovrin_fileSizeWithPath(const QString& path);
    static QString filesize(const QString& path);
    // "%.1fMB" above 1000 KB, else "%.1fKB".
    static QString ovrin_fileSizeWithInteger(qint64 bytes);
    // Removes every user-defaults key ending in "unread" or "current", and
    // "chatViewController".
    static void ovrin_clearUserDefaults();

    // A name fit to be one file name: its last path component, without separators,
    // control characters and leading dots; "file" when nothing is left.
    static QString safeFileName(const QString& name);
    // A file name derived from the whole address (a digest), keeping the address's
    // extension when it is one of the known media extensions.
    static QString nameForAddress(const QString& address);
    // Whether the path lies inside the folder (after resolving "." and "..").
    static bool isInside(const QString& path, const QString& folder);
};
