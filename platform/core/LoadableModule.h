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

// What names a module: its file, where the build put it (may be empty), its entry (a
// function taking nothing and answering the module's interface), the area its failure is
// logged under and the sentence saying what goes without it.
struct ModuleName {
    const char* file;
    const char* builtAt;
    const char* entry;
    const char* area;
    const char* missing;
};

// What the module's entry answers; null when the module cannot be loaded, which is logged
// under the module's area: the sentence `missing`, then why for each place tried.
template <class Interface>
Interface* loadModule(const ModuleName& name) {
    QString failures;
    if (auto function = reinterpret_cast<Interface* (*)()>(
            loadModuleEntry(QString::fromUtf8(name.file), QString::fromUtf8(name.builtAt), name.entry, &failures)))
        return function();
    Log::error(QString::fromUtf8(name.area), QString::fromUtf8(name.missing) + failures);
    return nullptr;
}

// The module's answer, loaded at the first call and kept: the one place each module's
// interface is asked for.
template <class Interface>
Interface* sharedModule(const ModuleName& name) {
    static Interface* const module = loadModule<Interface>(name);
    return module;
}

} // namespace platform
