#pragma once

// The first-screen cache of the user session: the signed-in user's profile.

#include "services/cache/OVRINCacheEntry.h"
#include "user/core/session/OVRINUserModelzqv.h"

#include <memory>

inline constexpr OVRINCacheEntry<std::shared_ptr<OVRINUserModelzqv>> kMineUserInfoCache{
    OVRINCacheType::OVRINCacheTypeMineUserInfo};
