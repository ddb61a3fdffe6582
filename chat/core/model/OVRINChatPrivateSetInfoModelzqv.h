#pragma once

#include "chat/core/model/OVRINChatCategoryInfoModelzqv.h"
#include "foundation/util/OVRINBaseModelzqv.h"

#include <QList>
#include <QString>

// The settings of one private conversation ("/chat/private/setInfo"); the people fields
// are the other party's.
struct OVRINChatPrivateSetInfoModelzqv : OVRINBaseModelzqv {
    qint64 userId = 0;
    QString nickname;
    QString profilePhoto;
    QString name;
    QString mobile;
    QString remark; // the user's remark for the other party
    bool mute = false;
    bool stickyTop = false;
    QList<OVRINChatCategoryInfoModelzqv> chatCategoryDTOList;

    OVRIN_MODEL(OVRINChatPrivateSetInfoModelzqv, OVRIN_FIELD(userId), OVRIN_FIELD(nickname), OVRIN_FIELD(profilePhoto),
                OVRIN_FIELD(name), OVRIN_FIELD(mobile), OVRIN_FIELD(remark), OVRIN_FIELD(mute), OVRIN_FIELD(stickyTop),
                OVRIN_FIELD(chatCategoryDTOList))
};
