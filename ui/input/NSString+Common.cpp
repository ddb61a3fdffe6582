#include "ui/input/NSString+Common.h"

#include "config/ConfigHooks.h"

QString appendUserID(const QString& key) {
    QString userId = ConfigHooks::currentUserId();
    if (userId.isEmpty())
        userId = QStringLiteral("UNLOGIN");
    return QStringLiteral("%1_%2").arg(key, userId);
}
