#pragma once

// What the user session reads from the areas above it when it refreshes the user's
// information and recounts the unread marks: the copy-trading flags (GET
// "/follow/master/mine", as OVRINMyGeniusModelzqv), the IM identity in use (GET
// "/chat/lastImUserInfo", as OVRINChatImUserInfoModelzqv), whether a message is unread
// (GET "/front/message/unread") and whether a coupon can be claimed (GET
// "/redpackage/canReceive"). Each area installs its request at start-up through its
// service; a request not installed is not made (its value stays as it is; the genius
// flags are then none).

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <functional>

struct OVRINUserInfoSources {
    using Request = std::function<ZQHTask(OVRINBaseNetServicezqv::Completion done)>;

    Request geniusInfoMine;
    Request lastImUserInfo;
    Request unreadMessages;
    Request couponsCanReceive;

    static OVRINUserInfoSources& shared();
};
