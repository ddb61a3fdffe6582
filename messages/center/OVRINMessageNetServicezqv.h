#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

// The message centre's service for the non-chat messages.
class OVRINMessageNetServicezqv : public OVRINBaseNetServicezqv {
public:
    // GET "/front/message/unread": `data` is true while any message is unread.
    static ZQHTask ovrin_checkHasUnReadMessageWithModelClass(const OVRINModelClass& modelClass,
                                                             Completion onCompletionBlock);
};
