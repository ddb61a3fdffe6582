#include "user/core/agent/OVRINUserAgentInfoModelzqv.h"

#include "platform/core/ModelJson.h"

namespace {

// A channel type the app knows: the names of the type table ("UDESK" is its type 0).
bool isSupportedContactType(const QString& contactType) {
    return contactType == QLatin1String("UDESK") || OVRINServiceModelzqv::typeForContactType(contactType) != 0;
}

} // namespace

void OVRINUserAgentInfoModelzqv::setContactInfo(const QJsonArray& contactInfo) {
    m_contactInfo = contactInfo;
    if (contactInfo.isEmpty())
        return;
    QList<OVRINServiceModelzqv> channels;
    for (const QJsonValue& element : contactInfo) {
        if (!element.isObject())
            continue;
        OVRINServiceModelzqv channel;
        platform::readModel(channel, element.toObject());
        if (isSupportedContactType(channel.contactType))
            channels.append(channel);
    }
    m_channels = channels;
}

void OVRINUserAgentInfoModelzqv::didReadJson(const QJsonObject& object) {
    setContactInfo(object.value(QStringLiteral("contactInfo")).toArray());
}
