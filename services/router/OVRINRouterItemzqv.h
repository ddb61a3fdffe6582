#pragma once

#include "platform/core/ModelFields.h"

#include <QString>
#include <QStringList>

// One route of the route table: the pattern it answers, the screen it creates, the
// guards that must agree first, a handler that opens the page in its own way and how
// the screen is shown.
struct OVRINRouterItemzqv {
    // Free description of the route; never read by the router.
    QString memo;
    // The route's pattern: scheme "ovrin", host "qvx" and the path, without a query.
    // An item without one is not registered.
    QString url;
    // Class name of the screen to create when the route has no handler.
    QString target;
    // Class names of the guards, run in this order.
    QStringList interceptors;
    // 1: present; 2: present full screen; anything else: push.
    qint64 transition = 0;
    // Class name of a handler that opens the page itself; wins over `target`.
    QString handler;

    OVRIN_MODEL(OVRINRouterItemzqv, OVRIN_FIELD(memo), OVRIN_FIELD(url), OVRIN_FIELD(target),
                OVRIN_FIELD(interceptors), OVRIN_FIELD(transition), OVRIN_FIELD(handler))
};
