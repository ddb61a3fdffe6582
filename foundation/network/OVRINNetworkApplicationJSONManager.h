#pragma once

#include "foundation/network/ZQHNetWorkManager.h"

// The manager of the requests whose encrypted body goes as JSON: JSON request serializer,
// 15-second timeout.
class OVRINNetworkApplicationJSONManager : public ZQHNetWorkManager {
    Q_OBJECT
public:
    static constexpr double kJsonTimeout = 15;

    OVRINNetworkApplicationJSONManager();

    static OVRINNetworkApplicationJSONManager& sharedInstance();
};
