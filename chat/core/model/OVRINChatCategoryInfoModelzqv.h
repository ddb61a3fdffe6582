#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One user-defined chat category (a message group): items of "/chat/chatCategory/list" and
// "/chat/chatCategory/info", and the elements of the members' and private settings'
// category lists.
struct OVRINChatCategoryInfoModelzqv : OVRINBaseModelzqv {
    qint64 chatCategoryId = 0;
    QString name;
    qint64 chatCount = 0;
    qint64 unReadChatCount = 0;
    bool canAdd = false; // the conversations in question may still be added to it

    // Local, never read from JSON nor written to it; a copy of the record keeps them.
    bool u_isAll = false;      // the built-in all-chats tab, which has no server id
    bool u_selectFlag = false; // ticked in a category picker

    OVRIN_MODEL(OVRINChatCategoryInfoModelzqv, OVRIN_FIELD(chatCategoryId), OVRIN_FIELD(name), OVRIN_FIELD(chatCount),
                OVRIN_FIELD(unReadChatCount), OVRIN_FIELD(canAdd))
};
