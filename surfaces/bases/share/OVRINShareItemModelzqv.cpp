/*
 * Turns a share type number into a tile's caption and icon name, and answers whether that tile is
 * usable here. The texts are worked out once in setType and stored, while installed() asks the
 * system again at each call.
 */
#include "surfaces/bases/share/OVRINShareItemModelzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "platform/core/ExternalApps.h"

#include <QUrl>

void OVRINShareItemModelzqv::setType(unsigned type) {
    m_type = type;
    // The enum is based on unsigned, so casting an unknown number is well defined; it matches no
    // case and reaches the clearing at the end.
    switch (OVRINShareType(type)) {
    case OVRINShareType::Facebook:
        m_title = QStringLiteral("Facebook");
        m_imageName = QStringLiteral("ovrin_image_facebook");
        return;
    case OVRINShareType::Twitter:
        m_title = QStringLiteral("Twitter");
        m_imageName = QStringLiteral("ovrin_image_twitter");
        return;
    case OVRINShareType::Telegram:
        m_title = QStringLiteral("Telegram");
        m_imageName = QStringLiteral("ovrin_image_telegram");
        return;
    case OVRINShareType::WhatsApp:
        m_title = QStringLiteral("WhatsAPP");
        m_imageName = QStringLiteral("ovrin_image_whatsapp");
        return;
    case OVRINShareType::Instagram:
        m_title = QStringLiteral("Instagram");
        m_imageName = QStringLiteral("ovrin_image_Instagram");
        return;
    case OVRINShareType::More:
        // The one caption that is localised; it is looked up when the type is set and then kept.
        m_title = NSLocalizedString(QStringLiteral("Deal_Share_More"));
        m_imageName = QStringLiteral("ovrin_image_share_more");
        return;
    }
    // Without this, a model reused for an unknown number would keep the texts of its former type.
    m_title.clear();
    m_imageName.clear();
}

bool OVRINShareItemModelzqv::installed() const {
    QString scheme;
    switch (OVRINShareType(m_type)) {
    case OVRINShareType::More:
        return true;
    case OVRINShareType::Twitter:
        return false;
    case OVRINShareType::Facebook:
        scheme = QStringLiteral("fb");
        break;
    case OVRINShareType::Telegram:
        scheme = QStringLiteral("tg");
        break;
    case OVRINShareType::WhatsApp:
        scheme = QStringLiteral("whatsapp");
        break;
    case OVRINShareType::Instagram:
        scheme = QStringLiteral("instagram");
        break;
    default:
        return false;
    }
    return platform::ExternalApps::shared().canOpenURL(QUrl(QStringLiteral("%1%2").arg(scheme, QStringLiteral("://"))));
}
