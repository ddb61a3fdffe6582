#pragma once

// What the home alert queue reads from the server: the version check, the became-a-genius
// result and the daily profit-ranking result. The two results name themselves by user,
// kind and period (their `identifier`), under which the pop-up is remembered as shown.

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// "/front/common/update".
struct OVRINVersionModelzqv : OVRINBaseModelzqv {
    QString currentVersion;
    QString minVersion;
    QString info;
    QString url;

    OVRIN_MODEL(OVRINVersionModelzqv, OVRIN_FIELD(currentVersion), OVRIN_FIELD(minVersion), OVRIN_FIELD(info),
                OVRIN_FIELD(url))
};

// Dotted versions compared component by component as integers, a missing component
// counting as 0: true when `oldVersion` is lower than `newVersion`.
bool ovrin_compareOldVersion(const QString& oldVersion, const QString& newVersion);

// "/follow/master/masterEject": the user's genius rankings of the running month and week
// (0: not ranked), their periods (ms since 1970) and the lot limit that comes with it.
struct OVRINGeniusEjectModelzqv : OVRINBaseModelzqv {
    qint64 monthRanking = 0;
    qint64 weekRanking = 0;
    QString monthStartTime;
    QString monthEndTime;
    QString weekStartTime;
    QString weekEndTime;
    QString volume;
    QString identifier;   // as sent; see showOnceIdentifier()

    bool isMonthMaster() const { return monthRanking > 0; }
    bool isWeekMaster() const { return weekRanking > 0; }
    // "MONTH", "WEEK" or "NONE".
    QString type() const;
    // The identifier sent, else "<user id or UNLOGIN>-<type>-<start yyyyMMdd>-<end yyyyMMdd>"
    // of the period that counts ("00000000" each without one).
    QString showOnceIdentifier(const QString& userId) const;

    OVRIN_MODEL(OVRINGeniusEjectModelzqv, OVRIN_FIELD(monthRanking), OVRIN_FIELD(weekRanking), OVRIN_FIELD(monthStartTime),
                OVRIN_FIELD(monthEndTime), OVRIN_FIELD(weekStartTime), OVRIN_FIELD(weekEndTime), OVRIN_FIELD(volume),
                OVRIN_FIELD(identifier))
};

// "/follow/master/profitRankingPopup".
struct OVRINProfitBecomeModelzqv : OVRINBaseModelzqv {
    QString date;
    QString profit;
    QString ranking;
    QString reward;
    bool inRankingList = false;
    QString identifier;   // as sent; see showOnceIdentifier()

    // The identifier sent, else "<user id or UNLOGIN>-PROFIT-<year>-<date>".
    QString showOnceIdentifier(const QString& userId, int year) const;

    OVRIN_MODEL(OVRINProfitBecomeModelzqv, OVRIN_FIELD(date), OVRIN_FIELD(profit), OVRIN_FIELD(ranking),
                OVRIN_FIELD(reward), OVRIN_FIELD(inRankingList), OVRIN_FIELD(identifier))
};
