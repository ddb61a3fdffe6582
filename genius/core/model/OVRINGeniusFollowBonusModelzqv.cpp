#include "genius/core/model/OVRINGeniusFollowBonusModelzqv.h"

#include "market/core/util/OVRINQuotationUtilzqv.h"

QString OVRINGeniusFollowBonusModelzqv::rewardForLots(const QList<OVRINGeniusFollowBonusModelzqv>& tiers,
                                                       const QString& lots) {
    const OVRINGeniusFollowBonusModelzqv* widest = nullptr;
    for (const OVRINGeniusFollowBonusModelzqv& tier : tiers) {
        if (!widest || OVRINQuotationUtilzqv::compare(tier.endVolume, widest->endVolume) > 0)
            widest = &tier;
        if (OVRINQuotationUtilzqv::compare(tier.startVolume, lots) <= 0
            && OVRINQuotationUtilzqv::compare(lots, tier.endVolume) <= 0)
            return tier.reward;
    }
    if (widest && OVRINQuotationUtilzqv::compare(lots, widest->endVolume) > 0)
        return widest->reward;
    return QStringLiteral("0");
}
