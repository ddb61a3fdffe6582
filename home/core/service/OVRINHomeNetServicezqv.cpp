#include "home/core/service/OVRINHomeNetServicezqv.h"

#include "foundation/network/OVRINCommonNetService.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "platform/core/NotificationCenter.h"

QVariantMap OVRINHomeNetServicezqv::pageParams(const QString& key, const QString& value, qint64 pageNo, qint64 pageSize) {
    QVariantMap params{{QStringLiteral("pageNo"), pageNo}, {QStringLiteral("pageSize"), pageSize}};
    if (!value.isEmpty())
        params.insert(key, value);
    return params;
}

ZQHTask OVRINHomeNetServicezqv::ovrin_updateCommonSwitchWithSymbol(const QString& symbolCode, const QString& type,
                                                                 bool status, Completion completionBlock) {
    return OVRINCommonNetService::ovrin_updateCommonSwitchWithSymbol(
        symbolCode, type, status,
        [symbolCode, type, status, completion = std::move(completionBlock)](const OVRINResponseResultzqv& result) {
            if (result.isSuccess() && type == kAnalysisSubscribeType)
                platform::NotificationCenter::defaultCenter().post(
                    kMarketAnalyseSubscribeNotification, nullptr,
                    {{QStringLiteral("name"), symbolCode},
                     {QStringLiteral("enable"), status ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE")}});
            if (completion)
                completion(result);
        });
}

ZQHTask OVRINHomeNetServicezqv::ovrin_socialSupportWithSupportId(qint64 supportId, bool flag, const QString& type,
                                                               Completion completionBlock) {
    return request(HttpMethod::Get, QStringLiteral("/social/support"),
                   {{QStringLiteral("supportId"), supportId},
                    {QStringLiteral("type"), type},
                    {QStringLiteral("supportFlag"), flag}},
                   {}, std::move(completionBlock));
}

ZQHTask OVRINHomeNetServicezqv::ovrin_getRevenuRankingWithCompletionBlock(Completion completionBlock) {
    return request(HttpMethod::Get, QStringLiteral("/market/symbol/recommend"), assembleAccountWithParms({}),
                   OVRINModelClass::of<OVRINSymbolModelPtr>(), std::move(completionBlock));
}
