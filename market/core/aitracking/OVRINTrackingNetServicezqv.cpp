#include "market/core/aitracking/OVRINTrackingNetServicezqv.h"

ZQHTask OVRINTrackingNetServicezqv::get(const QString& path, const QVariantMap& params,
                                        const OVRINModelClass& modelClass, Completion completion) {
    return doRequestWithUrl(appendPathWithSuffix(path), params, HttpMethod::Get, modelClass,
                            std::move(completion));
}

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
