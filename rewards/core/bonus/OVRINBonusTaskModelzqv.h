#pragma once

// One recommended task of the bonus centre ("/activity/bonus/recommendTask"): an open task
// shows its reward on a main-colour badge, a finished one the received text on grey.

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QColor>
#include <QString>

struct OVRINBonusTaskModelzqv : OVRINBaseModelzqv {
    // Where a task stands: Open opens its `url`, Claimable claims its reward by `id`.
    enum class StatusType : qint64 { Unknown = 0, Open = 1, Claimable = 2, Finished = 3, Received = 4 };

    QString name;
    QString type;
    QString reward; // decimal text
    QString status; // "INIT" or "FINISH"
    QString url;    // router link or web address opened for an open task
    QString icon;
    QString id;

    OVRIN_MODEL(OVRINBonusTaskModelzqv, OVRIN_FIELD(name), OVRIN_FIELD(type), OVRIN_FIELD(reward),
                OVRIN_FIELD(status), OVRIN_FIELD(url), OVRIN_FIELD(icon), OVRIN_FIELD(id))

    // "INIT" Open, "FINISH" Finished (exact, case-sensitive); anything else Unknown.
    StatusType statusType() const;
    // "+$" and the reward for open and claimable tasks; the received text for finished
    // ones; empty otherwise. An open task without a reward reads "+$0".
    QString statusText() const;
    QColor statusTextColor() const;
    QColor statusBackgroudColor() const;
};
