#include "chat/core/store/OVRINChatOwnerzqv.h"

#include "user/core/session/OVRINUserManagerzqv.h"

#include <QCryptographicHash>

QString OVRINChatOwnerzqv::folderName() const {
    if (!isValid())
        return QStringLiteral("guest");
    const QByteArray key = userId.toUtf8() + '/' + QByteArray::number(imUserId);
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
}

OVRINChatOwnerzqv OVRINChatOwnerzqv::current() {
    const OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
    const auto user = session.user();
    if (!session.isLogin() || !user)
        return {};
    return {user->userId, user->imUserInfo ? user->imUserInfo->imUserId : 0};
}
