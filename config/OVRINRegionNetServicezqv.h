#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

// The region call of identity verification that the run information uses.
class OVRINRegionNetServicezqv : public OVRINBaseNetServicezqv {
public:
    // GET "/user/region": the signed-in user's region (for a signed-out device, the one the
    // server places it in), mapped onto the model type.
    static ZQHTask ovrin_getUserRegionWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
    template <class Model>
    static ZQHTask ovrin_getUserRegionWithModelClass(Completion onCompletionBlock) {
        return ovrin_getUserRegionWithModelClass(OVRINModelClass::of<Model>(), std::move(onCompletionBlock));
    }
};
