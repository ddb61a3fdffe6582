#pragma once

#include <QString>

namespace platform {

// The app's data folder: user defaults, caches, databases and downloaded files live
// under it. Tests point it at a fresh temporary folder for every test.
class AppPaths {
public:
    static QString dataDir();
    static void setDataDir(const QString& path);
    // A sub-folder of the data folder, created on first use.
    static QString subDir(const QString& name);
    // Separates keychain entries of different data folders (tests, profiles).
    static QString keychainNamespace();
    // Bumped each time the data folder changes, so holders of per-folder state reopen it.
    static int generation();
    // A folder the build made for the app (its string tables, its rendered pictures):
    // <name> beside the app's binaries or one level up, as an installed app has it, else
    // `atBuild`, where the build left it; empty when none of them is a folder.
    static QString builtFolder(const QString& name, const QString& atBuild);
};

} // namespace platform
