#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QList>
#include <QString>

// One permission granted to an IM identity.
struct OVRINOVRINChatImUserPermissionModelzqv : OVRINBaseModelzqv {
    QString name;
    QString code;

    OVRIN_MODEL(OVRINOVRINChatImUserPermissionModelzqv, OVRIN_FIELD(name), OVRIN_FIELD(code))
};

// The permissions an identity may hold, by their index in the permission questions.
enum class ImPermission { Search = 0, PrivateChatUserInfo, ModifyImUserInfo, SwitchImAccount, CreateGroupChat };

// One IM (chat) identity of the signed-in user; the session keeps the one in use.
struct OVRINChatImUserInfoModelzqv : OVRINBaseModelzqv {
    qint64 imUserId = 0;
    qint64 userId = 0;
    qint64 unreadCount = 0;
    QString nickname;
    QString profilePhoto;
    QList<OVRINOVRINChatImUserPermissionModelzqv> imUserPermissionList;

    // The permission code of an index ("SEARCH" for 0 ... "CREATE_GROUP_CHAT" for 4);
    // empty outside 0 to 4.
    static QString permissionCode(qint64 index);
    // True when the identity holds the permission of that index; false outside 0 to 4.
    bool support(qint64 index) const;
    bool support(ImPermission permission) const { return support(qint64(permission)); }

    OVRIN_MODEL(OVRINChatImUserInfoModelzqv, OVRIN_FIELD(imUserId), OVRIN_FIELD(userId), OVRIN_FIELD(unreadCount),
                OVRIN_FIELD(nickname), OVRIN_FIELD(profilePhoto), OVRIN_FIELD(imUserPermissionList))
};
