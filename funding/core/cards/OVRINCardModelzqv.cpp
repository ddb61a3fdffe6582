#include "funding/core/cards/OVRINCardModelzqv.h"

void OVRINCardModelzqv::didReadJson(const QJsonObject& object) {
    if (object.contains(QStringLiteral("idField")))
        return;
    const auto id = object.constFind(QStringLiteral("id"));
    if (id != object.constEnd())
        platform::readJsonValue(idField, *id);
}
