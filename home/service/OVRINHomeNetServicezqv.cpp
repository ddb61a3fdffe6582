#include "home/service/OVRINHomeNetServicezqv.h"

#include "platform/core/NotificationCenter.h"

ZQHTask OVRINHomeNetServicezqv::ovrin_getCommonSwitchWithSymbol(const QString& symbolCode, const QStringList& types,
                                                                Completion completionBlock) {
    return doRequestWithUrl<OVRINSymbolSwitchModelzqv>(
        appendPathWithSuffix(QStringLiteral("/common/switch/getSymbolSwitch")),
        {{QStringLiteral("symbolCode"), symbolCode}, {QStringLiteral("types"), types.join(QLatin1Char(','))}},
        QStringLiteral("GET"), std::move(completionBlock));
}

ZQHTask OVRINHomeNetServicezqv::ovrin_updateCommonSwitchWithSymbol(const QString& symbolCode, const QString& type,
                                                                   const QString& status, Completion completionBlock) {
    QVariantMap params{{QStringLiteral("symbolCode"), symbolCode}, {QStringLiteral("status"), status}};
    if (!type.isEmpty())
        params.insert(QStringLiteral("type"), type);
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/common/switch/updateSymbolSwitch")), params,
                            QStringLiteral("PUT"), OVRINModelClass{},
                            [symbolCode, type, status, completionBlock](const OVRINResponseResultzqv& result) {
                                if (result.isSuccess() && type == QLatin1String("NEWS_ANALYSIS"))
                                    platform::NotificationCenter::defaultCenter().post(
                                        kMarketAnalyseSubscribeNotification, nullptr,
                                        {{QStringLiteral("name"), symbolCode}, {QStringLiteral("enable"), status}});
                                if (completionBlock)
                                    completionBlock(result);
                            });
}

bool OVRINHomeNetServicezqv::enabelForKey(const OVRINResponseResultzqv& result, const QString& type) {
    if (const auto* list = result.responseDataAs<QList<OVRINSymbolSwitchModelzqv>>())
        for (const OVRINSymbolSwitchModelzqv& entry : *list)
            if (entry.type == type)
                return entry.status == QLatin1String("ENABLE");
    return false;
}
