#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

// The HTTP service of copy trading: every request under "/follow/" goes through it.
class OVRINGeniusNetServicezqv : public OVRINBaseNetServicezqv {
public:
    // GET "/follow/master/mine": the signed-in user's own copy-trading flags.
    static ZQHTask ovrin_geniusInfoMineWithModelClass(const OVRINModelClass& modelClass, Completion completionBlock);
};
