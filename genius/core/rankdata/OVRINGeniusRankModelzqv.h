#pragma once

// The genius ranking of a weekly or a monthly period as the server ranks it: the period
// and the ranked geniuses in rank order (the server's order is the ranking; nothing here
// sorts).

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

// One ranked genius. `profitPercent` is normalised after mapping to a plain decimal
// number (12.500000 reads 12.5; a missing or non-numeric value reads 0).
struct OVRINGeniusRankInfoModelzqv : OVRINBaseModelzqv {
    QString profilePhoto;
    QString nickname;
    QString profitPercent;
    QString masterDays;
    QString userId;
    // The place as decimal text ("1" first), set from the position in the ranking.
    QString rank_number;

    void didReadJson(const QJsonObject& object);

    OVRIN_MODEL(OVRINGeniusRankInfoModelzqv, OVRIN_FIELD(profilePhoto), OVRIN_FIELD(nickname),
                OVRIN_FIELD(profitPercent), OVRIN_FIELD(masterDays), OVRIN_FIELD(userId), OVRIN_FIELD(rank_number))
};

struct OVRINGeniusRankModelzqv : OVRINBaseModelzqv {
    qint64 endTime = 0;     // ms since 1970
    qint64 startTime = 0;   // ms since 1970
    // The ranked geniuses as the server sent them, first place first.
    QVariantList rankingList;
    // The period as display text; empty until first read (a restored one is kept).
    QString timeString;

    // The entries with their places counted from 1; built once from rankingList.
    const QList<OVRINGeniusRankInfoModelzqv>& rankingModelList() const;
    // "4th Mar 2024 - 10th Mar 2024" (each date with its own day suffix, device time zone);
    // built once.
    QString ovrin_timeString() const;

    // A new mapping rebuilds the entries from rankingList on their next read.
    void didReadJson(const QJsonObject& object);

    OVRIN_MODEL(OVRINGeniusRankModelzqv, OVRIN_FIELD(endTime), OVRIN_FIELD(startTime), OVRIN_FIELD(rankingList),
                OVRIN_FIELD(timeString))

private:
    mutable std::optional<QList<OVRINGeniusRankInfoModelzqv>> m_rankingModelList;
    mutable QString m_timeString;
};
