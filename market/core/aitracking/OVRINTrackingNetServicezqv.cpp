#include "market/core/aitracking/OVRINTrackingNetServicezqv.h"

QVariantMap OVRINTrackingNetServicezqv::listParams(const QString& type, const QString& category) {
    QVariantMap params{{QStringLiteral("type"), type}};
    if (!category.isEmpty())
        params.insert(QStringLiteral("category"), category);
    return assembleAccountWithParms(params);
}

QVariantMap OVRINTrackingNetServicezqv::pageParams(qint64 pageNo, qint64 pageSize) {
    return assembleAccountWithParms(
        {{QStringLiteral("pageNo"), QString::number(pageNo)}, {QStringLiteral("pageSize"), QString::number(pageSize)}});
}
