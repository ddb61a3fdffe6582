#include "market/core/manager/OVRINQuotationNetService.h"

#include "market/core/quotesettings/OVRINQuotationSettingManagerzqv.h"

QString OVRINQuotationNetService::openTimeSharingDiagram() {
    return OVRINQuotationSettingManagerzqv::shared().wantsTimeSharingDiagram() ? QStringLiteral("1")
                                                                                : QStringLiteral("0");
}

ZQHTask OVRINQuotationNetService::get(const QString& path, const QVariantMap& params, const OVRINModelClass& modelClass,
                                      Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(path), params, HttpMethod::Get, modelClass,
                            std::move(onCompletionBlock));
}

ZQHTask OVRINQuotationNetService::updateWatchList(const QStringList& symbolCodes, Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/market/watchlist/update")),
                            assembleAccountWithParms({{QStringLiteral("watchlist"), symbolCodes.join(u',')}}),
                            HttpMethod::Put, OVRINModelClass{}, std::move(onCompletionBlock));
}

QVariantMap OVRINQuotationNetService::symbolPageParams(const QString& categoryCode, const QString& symbolCode,
                                                       const QString& industryCode, const QString& orderByFiled,
                                                       qint64 pageNo, qint64 pageSize) {
    QVariantMap params{{QStringLiteral("categoryCode"), categoryCode},
                       {QStringLiteral("pageNo"), QString::number(pageNo)},
                       {QStringLiteral("pageSize"), QString::number(pageSize)},
                       {QStringLiteral("openTimeSharingDiagram"), openTimeSharingDiagram()}};
    if (!symbolCode.isNull())
        params.insert(QStringLiteral("symbolCode"), symbolCode);
    if (!industryCode.isEmpty())
        params.insert(QStringLiteral("industryCode"), industryCode);
    if (!orderByFiled.isEmpty())
        params.insert(QStringLiteral("orderByFiled"), orderByFiled);
    return assembleAccountWithParms(params);
}

QVariantMap OVRINQuotationNetService::kLineParams(const QString& symbolCode, const QString& type, double cursor) {
    QVariantMap params{{QStringLiteral("symbolCode"), symbolCode}, {QStringLiteral("type"), type}};
    if (cursor != 0)
        params.insert(QStringLiteral("cursor"), QString::number(qint64(cursor)));
    return assembleAccountWithParms(params);
}
