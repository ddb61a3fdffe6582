#include "discover/core/articles/OVRINNewsNetServicezqv.h"

QVariantMap OVRINNewsNetServicezqv::listParams(const QString& category, qint64 pageNo, qint64 pageSize) {
    return {{QStringLiteral("category"), category.isNull() ? QStringLiteral("") : category},
            {QStringLiteral("pageNo"), pageNo},
            {QStringLiteral("pageSize"), pageSize}};
}
