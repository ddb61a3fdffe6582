/*
 * Holds the one shared set of requests, created on first use.
 */
#include "user/core/session/OVRINUserInfoSources.h"

OVRINUserInfoSources& OVRINUserInfoSources::shared() {
    static OVRINUserInfoSources sources;
    return sources;
}
