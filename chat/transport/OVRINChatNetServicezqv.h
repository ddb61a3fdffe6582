#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

// The chat REST service: every request under "/chat/" goes through it.
class OVRINChatNetServicezqv : public OVRINBaseNetServicezqv {
public:
    // GET "/chat/lastImUserInfo": the IM identity in use.
    static ZQHTask ovrin_getLastImUserInfoWithModelClass(const OVRINModelClass& modelClass,
                                                         Completion completionBlock);
};
