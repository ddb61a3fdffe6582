#pragma once

#include <QString>
#include <QtGlobal>

// The messages of the market socket's public topics: what every user sees changes, whoever
// made the change. Each topic carries one kind; its reader (PublicTopics) makes the typed
// message from the body and hands it to the live state of its kind.
namespace public_topic {

// The topics, each followed while a screen showing its kind is open.
enum class Topic {
    FollowOrders, // "/topic/public_follow_order": the geniuses' published orders
    Rankings,     // "/topic/public_ranking": the rankings by period
    LiveRecords,  // "/topic/public_live": the live records going on and off air
};

// A genius published an order, or an order he published changed (closed in part or whole).
struct FollowOrderChanged {
    QString followOrderId;
    QString geniusId;
    // The order is closed whole: it can no longer be copied.
    bool closed = false;
};

// A ranking moved: a figure of a ranked genius changed, or a new period began ("WEEK",
// "MONTH", "DAY" for the daily profit ranking; empty for any).
struct RankingChanged {
    QString period;
};

// A live record changed its state ("NOTICE" coming, "LIVING" on air, "END" over, or its
// playback ready).
struct LiveRecordChanged {
    qint64 recordId = 0;
    QString status;
};

} // namespace public_topic
