#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QJsonObject>
#include <QString>
#include <memory>

// The period a genius holds the status for, as the performance tab reads it.
enum class GeniusPeriodKind { None = 0, Week = 1, Month = 2, Both = 3 };

// One genius's profile as "/follow/master/masterInfo" sends it: identity, social counts,
// the signed-in user's watch state, the status and its period, and the trading figures of
// the period asked for. A missing key leaves a flag false, a count 0 and a text null.
struct OVRINGeniusInfoModelzqv : OVRINBaseModelzqv {
    bool followFlag = false;          // the signed-in user watches the genius
    bool master = false;              // holds genius status now
    qint64 fansCount = 0;             // watchers
    qint64 followPeopleCount = 0;     // copiers
    QString lastProfitPercent;        // percent, without "%"
    QString lossProfit;
    qint64 masterDays = 0;
    QString nickname;
    QString profilePhoto;
    qint64 publishOrderCount = 0;
    QString totalProfit;
    qint64 totalTradeCount = 0;
    qint64 profitCount = 0;
    qint64 lossCount = 0;
    qint64 tradeCycle = 0;            // holding period, seconds
    QString monthEndTime;
    QString monthRanking;
    QString monthStartTime;
    QString mostCategoryName;
    QString volume;                   // lots: "volume", else "totalVolume"
    QString weekEndTime;
    QString weekRanking;
    QString weekStartTime;
    QString masterType;               // "WEEK", "MONTH" or neither
    bool weekAndMonthMaster = false;
    bool tradeDataFlag = false;       // the genius shows his trading data
    QString userId;

    OVRIN_MODEL(OVRINGeniusInfoModelzqv, OVRIN_FIELD(followFlag), OVRIN_FIELD(master), OVRIN_FIELD(fansCount),
                OVRIN_FIELD(followPeopleCount), OVRIN_FIELD(lastProfitPercent), OVRIN_FIELD(lossProfit),
                OVRIN_FIELD(masterDays), OVRIN_FIELD(nickname), OVRIN_FIELD(profilePhoto), OVRIN_FIELD(publishOrderCount),
                OVRIN_FIELD(totalProfit), OVRIN_FIELD(totalTradeCount), OVRIN_FIELD(profitCount), OVRIN_FIELD(lossCount),
                OVRIN_FIELD(tradeCycle), OVRIN_FIELD(monthEndTime), OVRIN_FIELD(monthRanking),
                OVRIN_FIELD(monthStartTime), OVRIN_FIELD(mostCategoryName), OVRIN_FIELD(volume),
                OVRIN_FIELD(weekEndTime), OVRIN_FIELD(weekRanking), OVRIN_FIELD(weekStartTime), OVRIN_FIELD(masterType),
                OVRIN_FIELD(weekAndMonthMaster), OVRIN_FIELD(tradeDataFlag), OVRIN_FIELD(userId))

    // "volume" wins over "totalVolume".
    void didReadJson(const QJsonObject& object);
    // Worked out on every read: both periods, else the week, else the month, else none.
    GeniusPeriodKind u_masterType() const;
};

using OVRINGeniusInfoModelPtr = std::shared_ptr<OVRINGeniusInfoModelzqv>;
