#include "trade/core/records/OVRINTradeClosePositionModelzqv.h"

#include "foundation/util/DecimalOperations.h"
#include "platform/core/ModelJson.h"

void OVRINTradeClosePositionModelzqv::didReadJson(const QJsonObject&) {
    u_mark.reset();
    if (!mark.isEmpty())
        u_mark = platform::modelFromJson<OVRINTradeMarkModel>(mark);
}

QString OVRINTradeClosePositionModelzqv::u_profit() const { return decimal::add(u_netResult(), bindRedpackageMoney); }

QString OVRINTradeClosePositionModelzqv::u_netResult() const {
    return decimal::subtract(decimal::add(profit, storage), commission);
}

bool OVRINTradeClosePositionModelzqv::u_show_unread_flags() const {
    return closeType == QLatin1String("SL") || closeType == QLatin1String("TP") ||
           closeType == QLatin1String("STOP_OUT");
}

bool OVRINTradeClosePositionModelzqv::hasLossProtectionMark() const {
    return u_mark && u_mark->markType == QLatin1String("LOSS_PROTECTION");
}

void OVRINTradeClosePositionDetailModelzqv::didReadJson(const QJsonObject& object) {
    u_bindRedpackage.reset();
    if (!bindRedpackage.isEmpty())
        u_bindRedpackage = platform::modelFromJson<OVRINCouponsModelzqv>(bindRedpackage);
    OVRINTradeClosePositionModelzqv::didReadJson(object);
}

