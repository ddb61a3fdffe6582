/*
 * Takes roleId from "roleLevel" only when the JSON has no "roleId" key, even one holding null.
 */
#include "chat/core/model/OVRINChatGroupMemberInfoModelzqv.h"

void OVRINChatGroupMemberInfoModelzqv::didReadJson(const QJsonObject& object) {
    if (object.contains(QLatin1String("roleId")))
        return;
    const auto level = object.constFind(QLatin1String("roleLevel"));
    if (level != object.constEnd())
        platform::readJsonValue(roleId, *level);
}
