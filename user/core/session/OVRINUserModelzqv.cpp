#include "user/core/session/OVRINUserModelzqv.h"

#include "platform/core/Clock.h"

bool OVRINUserModelzqv::u_trail() const {
    return trial && trialEndTime > double(platform::Clock::nowMs()) / 1000.0;
}

void OVRINUserModelzqv::didWriteJson(QJsonObject& object) const {
    object.insert(QStringLiteral("master"), master());
    object.insert(QStringLiteral("autoFollowFlag"), autoFollowFlag());
    object.insert(QStringLiteral("tradeDataFlag"), tradeDataFlag());
    object.insert(QStringLiteral("u_trail"), u_trail());
}
