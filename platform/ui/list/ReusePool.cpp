#include "platform/ui/list/ReusePool.h"

#include "platform/core/ProgrammerError.h"

namespace platform {

void reportMissingReusable(const QString& owner, const QString& what, const QString& identifier, const QString& where) {
    // "cell" stands in for a cell, "header view" for a view.
    const QString plain = what.section(QLatin1Char(' '), -1);
    ProgrammerError::report(
        owner, QStringLiteral("no %1 registered for \"%2\" (%3); a plain %4 stands in").arg(what, identifier, where, plain));
}

} // namespace platform
