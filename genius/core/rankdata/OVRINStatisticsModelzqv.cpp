/*
 * Keeps the typed ranking entry in step with the raw map; the old entry goes before an empty map
 * returns.
 */
#include "genius/core/rankdata/OVRINStatisticsModelzqv.h"

void OVRINStatisticsModelzqv::setProfitRankingInfo(const QVariantMap& info) {
    profitRankingInfo = info;
    u_profitRankingInfo.reset();
    if (info.isEmpty())
        return;
    OVRINStatisticsProfitRankingInfoModelzqv ranking;
    platform::readModel(ranking, QJsonObject::fromVariantMap(info));
    u_profitRankingInfo = ranking;
}
