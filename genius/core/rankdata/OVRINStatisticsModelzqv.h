#pragma once

// The signed-in user's trading record on one trading account, as "/trade/query/statistic"
// answers it. Missing numbers read 0; missing texts are absent.

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// The user's entry of today's profit ranking.
struct OVRINStatisticsProfitRankingInfoModelzqv : OVRINBaseModelzqv {
    qint64 closeCount = 0;
    double date = 0;
    qint64 integral = 0;
    QString nickname;
    QString profilePhoto;
    QString profit;
    qint64 ranking = 0;
    qint64 userId = 0;
    double tradeVolume = 0;

    OVRIN_MODEL(OVRINStatisticsProfitRankingInfoModelzqv, OVRIN_FIELD(closeCount), OVRIN_FIELD(date),
                OVRIN_FIELD(integral), OVRIN_FIELD(nickname), OVRIN_FIELD(profilePhoto), OVRIN_FIELD(profit),
                OVRIN_FIELD(ranking), OVRIN_FIELD(userId), OVRIN_FIELD(tradeVolume))
};

struct OVRINStatisticsModelzqv : OVRINBaseModelzqv {
    QString closeProfitLoss;
    double firstProfitTime = 0;   // ms since 1970; 0: no profitable trade yet
    qint64 leverage = 0;
    QString openVolume;
    QString profitTradeCount;
    QString tradeCount;
    qint64 registerDay = 0;
    double registerTime = 0;      // ms since 1970
    double tradeCycle = 0;        // seconds
    QVariantMap profitRankingInfo;
    // Built whenever profitRankingInfo is set; none when it is empty.
    std::optional<OVRINStatisticsProfitRankingInfoModelzqv> u_profitRankingInfo;

    void setProfitRankingInfo(const QVariantMap& info);
    void didReadJson(const QJsonObject&) { setProfitRankingInfo(profitRankingInfo); }

    OVRIN_MODEL(OVRINStatisticsModelzqv, OVRIN_FIELD(closeProfitLoss), OVRIN_FIELD(firstProfitTime),
                OVRIN_FIELD(leverage), OVRIN_FIELD(openVolume), OVRIN_FIELD(profitTradeCount), OVRIN_FIELD(tradeCount),
                OVRIN_FIELD(registerDay), OVRIN_FIELD(registerTime), OVRIN_FIELD(tradeCycle),
                OVRIN_FIELD(profitRankingInfo))
};
