#include "genius/service/GeniusUserInfoSource.h"

#include "genius/service/OVRINGeniusNetServicezqv.h"
#include "user/session/OVRINUserInfoSources.h"
#include "user/session/OVRINMyGeniusModelzqv.h"

void ovrin_installGeniusUserInfoSource() {
    OVRINUserInfoSources::shared().geniusInfoMine = [](OVRINBaseNetServicezqv::Completion done) {
        return OVRINGeniusNetServicezqv::ovrin_geniusInfoMineWithModelClass(OVRINModelClass::of<OVRINMyGeniusModelzqv>(),
                                                                            std::move(done));
    };
}
