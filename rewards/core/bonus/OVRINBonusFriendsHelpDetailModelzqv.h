#pragma once

// The friends-help totals and one page of the friends' ranking
// ("/activity/bonus/friendHelpDetail").

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QList>
#include <QString>

struct OVRINBonusFriendsRankingModelzqv : OVRINBaseModelzqv {
    QString friendIcon;
    QString friendName;
    QString helpExchange;     // decimal amount the friend helped redeem
    QString transactionHands; // lots the friend traded

    OVRIN_MODEL(OVRINBonusFriendsRankingModelzqv, OVRIN_FIELD(friendIcon), OVRIN_FIELD(friendName),
                OVRIN_FIELD(helpExchange), OVRIN_FIELD(transactionHands))
};

struct OVRINBonusFriendsHelpDetailModelzqv : OVRINBaseModelzqv {
    QString friendBonus;
    QString friendCount;
    QList<OVRINBonusFriendsRankingModelzqv> friendRankingListModel; // JSON "friendRankingList"

    OVRIN_MODEL(OVRINBonusFriendsHelpDetailModelzqv, OVRIN_FIELD(friendBonus), OVRIN_FIELD(friendCount),
                OVRIN_FIELD_KEY(friendRankingListModel, "friendRankingList"))
};

// A community group that pays cashback for joining ("/association/list").
struct OVRINGroupListModelzqv : OVRINBaseModelzqv {
    QString appUrl;
    QString associationId;
    QString htmlUrl;
    QString icon;
    QString id;
    QString name;
    QString rewardCashback;
    QString sort;
    QString status; // "JOINED" once joined

    OVRIN_MODEL(OVRINGroupListModelzqv, OVRIN_FIELD(appUrl), OVRIN_FIELD(associationId), OVRIN_FIELD(htmlUrl),
                OVRIN_FIELD(icon), OVRIN_FIELD(id), OVRIN_FIELD(name), OVRIN_FIELD(rewardCashback), OVRIN_FIELD(sort),
                OVRIN_FIELD(status))

    bool u_status() const { return status == QLatin1String("JOINED"); }
};
