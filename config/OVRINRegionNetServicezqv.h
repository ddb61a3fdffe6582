#pragma once

#include "config/OVRINRegionModelzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"

// The signed-in user's account region: read it, list the regions it may change to, change it.
class OVRINRegionNetServicezqv : public OVRINBaseNetServicezqv {
public:
    // GET "/user/region": the signed-in user's region (for a signed-out device, the one the
    // server places it in), mapped onto the model type.
    static ZQHTask ovrin_getUserRegionWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
    template <class Model>
    static ZQHTask ovrin_getUserRegionWithModelClass(Completion onCompletionBlock) {
        return ovrin_getUserRegionWithModelClass(OVRINModelClass::of<Model>(), std::move(onCompletionBlock));
    }

    // GET "/user/region/available": the regions the account may move to (a list).
    static ZQHTask ovrin_getAvaiableRegionListWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
    // PUT "/user/region/update" {region: the code, the empty text when none is given}.
    static ZQHTask updateRegion(const OVRINRegionModelzqv* region, const OVRINModelClass& modelClass,
                                Completion onCompletionBlock);
};
