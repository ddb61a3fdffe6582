/*
 * Works out the stop distance once on reading, but picks between demo and live lot terms at each
 * call.
 */
#include "market/core/model/OVRINTradeSymbolInfoModelzqv.h"

#include "foundation/util/DecimalOperations.h"
#include "market/core/model/OVRINMarketHooks.h"

void OVRINTradeSymbolInfoModelzqv::didReadJson(const QJsonObject&) {
    // A limitLevel of 50 with a tickSize of 0.01 gives a distance of 0.5.
    u_limitLevelPrice = decimal::multiply(QString::number(limitLevel), tickSize);
}

QString OVRINTradeSymbolInfoModelzqv::u_volumeSize() const {
    return OVRINMarketHooks::isDemoAccountCurrent() ? demoVolumeSize : volumeSize;
}

QString OVRINTradeSymbolInfoModelzqv::u_volumeInterval() const {
    return OVRINMarketHooks::isDemoAccountCurrent() ? demoVolumeInterval : volumeInterval;
}

QString OVRINTradeSymbolInfoModelzqv::u_minVolume() const {
    if (OVRINMarketHooks::isDemoAccountCurrent()) {
        // The first entry is the least: "0.01,0.1,1" gives "0.01". An empty list falls through to
        // minVolume.
        const QString first = demoVolumeInterval.section(u',', 0, 0);
        if (!first.isEmpty())
            return first;
    }
    return minVolume;
}
