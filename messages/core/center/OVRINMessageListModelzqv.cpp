/*
 * Lets the server's "id" fill idField, whose own name that key does not match.
 */
#include "messages/core/center/OVRINMessageListModelzqv.h"

#include "platform/core/ModelJson.h"

bool OVRINMessageListModelzqv::modelCustomTransformFromDictionary(const QJsonObject& object) {
    if (object.contains(QStringLiteral("id")))
        platform::readJsonValue(idField, object.value(QStringLiteral("id")));
    return true;
}
