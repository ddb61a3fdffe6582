#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <memory>

// A withdrawal channel as the server sends it, with what the channel widgets shared by
// the deposit and withdrawal pages show of it: `bottom` and `top` are its limits
// (decimal texts), `commission` its fee text shown as it comes, `tag` holding "hot" for
// a hot channel. `id` is sent back as "channelId"; `type` names the kind of channel.
struct OVRINDrawChannelModelzqv : OVRINBaseModelzqv {
    QString id;
    QString type;
    QString icon;
    QString name;
    QString remark;
    QString bottom;
    QString top;
    QString commission;
    QString tag;

    OVRIN_MODEL(OVRINDrawChannelModelzqv, OVRIN_FIELD(id), OVRIN_FIELD(type), OVRIN_FIELD(icon), OVRIN_FIELD(name),
                OVRIN_FIELD(remark), OVRIN_FIELD(bottom), OVRIN_FIELD(top), OVRIN_FIELD(commission), OVRIN_FIELD(tag))

    // The kind the app handles: 1 for exactly "EPAY", 2 for exactly "ZOTA", 0 otherwise.
    quint64 u_type() const {
        if (type == QLatin1String("EPAY"))
            return 1;
        if (type == QLatin1String("ZOTA"))
            return 2;
        return 0;
    }
};

using OVRINDrawChannelModelPtr = std::shared_ptr<OVRINDrawChannelModelzqv>;
