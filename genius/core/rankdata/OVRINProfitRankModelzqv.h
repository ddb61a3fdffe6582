#pragma once

// The daily profit ranking: the days the server offers, one user's result of a day and
// one page of the day's ranking with the signed-in user's own result.

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

// One selectable day: `daysAgo` goes back to the server with the list request.
struct OVRINProfitTimeModelzqv : OVRINBaseModelzqv {
    qint64 daysAgo = 0;
    QString time;

    OVRIN_MODEL(OVRINProfitTimeModelzqv, OVRIN_FIELD(daysAgo), OVRIN_FIELD(time))
};

// One user's result on the chosen day.
struct OVRINProfitRankListModelzqv : OVRINBaseModelzqv {
    qint64 closeCount = 0;
    QString date;
    QString nickname;
    QString profilePhoto;
    QString profit;
    QString ranking;
    QString reward;
    QString tradeVolume;
    qint64 userId = 0;

    OVRIN_MODEL(OVRINProfitRankListModelzqv, OVRIN_FIELD(closeCount), OVRIN_FIELD(date), OVRIN_FIELD(nickname),
                OVRIN_FIELD(profilePhoto), OVRIN_FIELD(profit), OVRIN_FIELD(ranking), OVRIN_FIELD(reward),
                OVRIN_FIELD(tradeVolume), OVRIN_FIELD(userId))
};

// One page of the day's ranking; `haveNext` is on the envelope.
struct OVRINProfitRankModelzqv : OVRINBaseModelzqv {
    QVariantMap currentUserProfitInfo;
    QVariantList profitRankingList;
    // Built whenever the raw values are set: the own result (none without one) and the
    // page's entries in rank order (elements that are no objects are skipped).
    std::optional<OVRINProfitRankListModelzqv> u_currentUserProfitInfo;
    QList<OVRINProfitRankListModelzqv> u_profitRankingList;

    void setCurrentUserProfitInfo(const QVariantMap& info);
    void setProfitRankingList(const QVariantList& list);
    void didReadJson(const QJsonObject& object);

    OVRIN_MODEL(OVRINProfitRankModelzqv, OVRIN_FIELD(currentUserProfitInfo), OVRIN_FIELD(profitRankingList))
};
