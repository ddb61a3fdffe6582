/*
 * Turns a permission index into its code and looks that code up in the identity's granted list.
 */
#include "user/core/session/OVRINChatImUserInfoModelzqv.h"

#include <QStringList>

QString OVRINChatImUserInfoModelzqv::permissionCode(qint64 index) {
    // The position is the index, so this order must stay that of ImPermission.
    static const QStringList codes{QStringLiteral("SEARCH"), QStringLiteral("PRIVATE_CHAT_USER_INFO"),
                                   QStringLiteral("MODIFY_IM_USER_INFO"), QStringLiteral("SWITCH_IM_ACCOUNT"),
                                   QStringLiteral("CREATE_GROUP_CHAT")};
    return index >= 0 && index < codes.size() ? codes.at(index) : QString();
}

bool OVRINChatImUserInfoModelzqv::support(qint64 index) const {
    const QString code = permissionCode(index);
    // Without this, an index out of range would match a permission whose code is empty.
    if (code.isEmpty())
        return false;
    for (const auto& permission : imUserPermissionList)
        if (permission.code == code)
            return true;
    return false;
}
