#include "genius/core/model/OVRINGeniusInfoModelzqv.h"

void OVRINGeniusInfoModelzqv::didReadJson(const QJsonObject& object) {
    if (object.contains(QStringLiteral("volume")))
        return;
    const QJsonValue total = object.value(QStringLiteral("totalVolume"));
    if (total.isString())
        volume = total.toString();
    else if (total.isDouble())
        volume = QString::number(total.toDouble(), 'g', 15);
}

GeniusPeriodKind OVRINGeniusInfoModelzqv::u_masterType() const {
    if (weekAndMonthMaster)
        return GeniusPeriodKind::Both;
    if (masterType == QLatin1String("WEEK"))
        return GeniusPeriodKind::Week;
    if (masterType == QLatin1String("MONTH"))
        return GeniusPeriodKind::Month;
    return GeniusPeriodKind::None;
}
