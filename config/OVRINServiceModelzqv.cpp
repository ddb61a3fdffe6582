#include "config/OVRINServiceModelzqv.h"

#include <QStringList>

qint64 OVRINServiceModelzqv::typeForContactType(const QString& contactType) {
    static const QStringList types = {
        QStringLiteral("UDESK"),    QStringLiteral("PHONE"),          QStringLiteral("EMAIL"),
        QStringLiteral("WHATSAPP"), QStringLiteral("FACEBOOK_MESSENGER"), QStringLiteral("LINE"),
        QStringLiteral("SKYPE"),    QStringLiteral("ZALO"),           QStringLiteral("LIVE_CHAT"),
        QStringLiteral("OFFICIAL_GROUP"), QStringLiteral("AGENT"),
    };
    const qsizetype index = types.indexOf(contactType);
    return index < 0 ? 0 : index;
}
