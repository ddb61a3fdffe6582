/*
 * Turns the raw map and list of a ranking page into typed entries. After mapping, didReadJson
 * passes the raw members through their own setters, so both ways of filling the model give the
 * same result.
 */
#include "genius/core/rankdata/OVRINProfitRankModelzqv.h"

void OVRINProfitRankModelzqv::setCurrentUserProfitInfo(const QVariantMap& info) {
    currentUserProfitInfo = info;
    u_currentUserProfitInfo.reset();
    if (info.isEmpty())
        return;
    OVRINProfitRankListModelzqv own;
    platform::readModel(own, QJsonObject::fromVariantMap(info));
    u_currentUserProfitInfo = own;
}

void OVRINProfitRankModelzqv::setProfitRankingList(const QVariantList& list) {
    profitRankingList = list;
    u_profitRankingList.clear();
    for (const QVariant& element : list) {
        // A skipped element leaves no gap: three elements with a number second give two entries.
        if (element.typeId() != QMetaType::QVariantMap)
            continue;
        OVRINProfitRankListModelzqv entry;
        platform::readModel(entry, QJsonObject::fromVariantMap(element.toMap()));
        u_profitRankingList.append(entry);
    }
}

void OVRINProfitRankModelzqv::didReadJson(const QJsonObject&) {
    setCurrentUserProfitInfo(currentUserProfitInfo);
    setProfitRankingList(profitRankingList);
}
