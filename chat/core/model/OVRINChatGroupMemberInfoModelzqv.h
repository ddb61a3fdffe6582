#pragma once

#include "chat/core/model/OVRINChatCategoryInfoModelzqv.h"
#include "foundation/util/OVRINBaseModelzqv.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// One group member: items of "/chat/group/memberList", the object of
// "/chat/group/memberInfo" and the people of a group-invitation message.
struct OVRINChatGroupMemberInfoModelzqv : OVRINBaseModelzqv {
    qint64 groupMemberRecordId = 0; // key of the role and removal requests
    qint64 chatId = 0;              // the private conversation with the member, 0 for none
    qint64 imUserId = 0;
    qint64 userId = 0;
    qint64 roleId = 0;              // 1 owner, 2 administrator, 3 member
    bool banned = false;
    QString mobile;
    QString name;
    QString nickname;
    QString profilePhoto;
    QString remark;
    QList<OVRINChatCategoryInfoModelzqv> chatCategoryDTOList;

    bool u_selectFlag = false; // local: ticked in a member picker

    // The role comes from "roleId", or from "roleLevel" when "roleId" is missing.
    void didReadJson(const QJsonObject& object);

    OVRIN_MODEL(OVRINChatGroupMemberInfoModelzqv, OVRIN_FIELD(groupMemberRecordId), OVRIN_FIELD(chatId),
                OVRIN_FIELD(imUserId), OVRIN_FIELD(userId), OVRIN_FIELD(roleId), OVRIN_FIELD(banned),
                OVRIN_FIELD(mobile), OVRIN_FIELD(name), OVRIN_FIELD(nickname), OVRIN_FIELD(profilePhoto),
                OVRIN_FIELD(remark), OVRIN_FIELD(chatCategoryDTOList))
};
