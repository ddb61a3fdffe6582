#include "foundation/network/OVRINNetworkApplicationJSONManager.h"

OVRINNetworkApplicationJSONManager::OVRINNetworkApplicationJSONManager() {
    setRequestSerializer(platform::HttpBodyEncoding::Json);
}

OVRINNetworkApplicationJSONManager& OVRINNetworkApplicationJSONManager::sharedInstance() {
    static OVRINNetworkApplicationJSONManager* manager = [] {
        auto* m = new OVRINNetworkApplicationJSONManager;
        m->setTimeOutInterval(kJsonTimeout);
        m->endSessionWithApplication();
        return m;
    }();
    return *manager;
}
