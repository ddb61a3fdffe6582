#include "platform/core/LoadableModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace platform {

QFunctionPointer loadModuleEntry(const QString& fileName, const QString& builtAt, const char* entry,
                                 QString* failures) {
    QStringList places{QCoreApplication::applicationDirPath() + u'/' + fileName};
    if (!builtAt.isEmpty() && !places.contains(builtAt))
        places.append(builtAt);
    QString reasons;
    for (const QString& place : places) {
        if (!QFileInfo::exists(place)) {
            reasons += QStringLiteral(" %1: no such file.").arg(place);
            continue;
        }
        QLibrary library(place);
        if (!library.load()) {
            reasons += QStringLiteral(" %1: %2.").arg(place, library.errorString());
            continue;
        }
        if (QFunctionPointer found = library.resolve(entry))
            return found;
        reasons += QStringLiteral(" %1: %2.").arg(place, library.errorString());
    }
    if (failures)
        *failures = reasons;
    return nullptr;
}

} // namespace platform
