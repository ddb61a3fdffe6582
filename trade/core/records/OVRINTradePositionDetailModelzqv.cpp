#include "trade/core/records/OVRINTradePositionDetailModelzqv.h"

#include "platform/core/ModelJson.h"

void OVRINTradePositionDetailModelzqv::didReadJson(const QJsonObject& object) {
    u_bindRedpackage.reset();
    if (!bindRedpackage.isEmpty())
        u_bindRedpackage = platform::modelFromJson<OVRINCouponsModelzqv>(bindRedpackage);
    OVRINTradePositionModelzqv::didReadJson(object);
}
