/*
 * Puts the request for the user's own genius information into the session's geniusInfoMine hook,
 * passing the session's completion on to it; installing again replaces the earlier hook.
 */
#include "genius/core/service/GeniusUserInfoSource.h"

#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "user/core/session/OVRINUserInfoSources.h"
#include "user/core/session/OVRINMyGeniusModelzqv.h"

void ovrin_installGeniusUserInfoSource() {
    OVRINUserInfoSources::shared().geniusInfoMine = [](OVRINBaseNetServicezqv::Completion done) {
        return OVRINGeniusNetServicezqv::ovrin_geniusInfoMineWithModelClass(OVRINModelClass::of<OVRINMyGeniusModelzqv>(),
                                                                            std::move(done));
    };
}
