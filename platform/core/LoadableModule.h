#pragma once

// Parts of the app whose libraries are large to load and set up (the web engine, the
// media frameworks) live in modules of their own: shared libraries of the build, loaded
// the first time the app needs them, so that their libraries stay out of the app's start.
// Each module answers one entry function, found here by its name.

#include "platform/core/Log.h"

#include <QString>
#include <QtGlobal>

namespace platform {

// The entry named `entry` of the module file `fileName`, looked for beside the program
// first, then at `builtAt` (where the build put it, for programs of the build that live
// elsewhere: the tests, the benchmarks); `builtAt` may be empty. Null when no place holds
// a module that loads and names the entry; `failures` then says why for each place tried.
// A loaded module stays loaded for the process.
QFunctionPointer loadModuleEntry(const QString& fileName, const QString& builtAt, const char* entry,
                                 QString* failures = nullptr);

// What the entry `entry` (a function taking nothing and answering `Interface*`) of the module
// answers; null when the module cannot be loaded, which is logged once under `area`: the
// sentence `missing` says what goes without it, then why for each place tried.
template <class Interface>
Interface* loadModule(const QString& fileName, const QString& builtAt, const char* entry, const QString& area,
                      const QString& missing) {
    QString failures;
    if (auto function = reinterpret_cast<Interface* (*)()>(loadModuleEntry(fileName, builtAt, entry, &failures)))
        return function();
    Log::error(area, missing + failures);
    return nullptr;
}

// What names a module for sharedModule: its file, where the build put it (may be empty), its
// entry, the area its failure is logged under and the sentence saying what goes without it.
struct ModuleName {
    const char* file;
    const char* builtAt;
    const char* entry;
    const char* area;
    const char* missing;
};

// The module's answer as loadModule gives it, loaded at the first call and kept: the one
// place each module's interface is asked for.
template <class Interface>
Interface* sharedModule(const ModuleName& name) {
    static Interface* const module =
        loadModule<Interface>(QString::fromUtf8(name.file), QString::fromUtf8(name.builtAt), name.entry,
                              QString::fromUtf8(name.area), QString::fromUtf8(name.missing));
    return module;
}

} // namespace platform
