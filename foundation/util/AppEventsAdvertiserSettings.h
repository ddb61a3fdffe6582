#pragma once

// The two advertiser flags of the social network's app-events client: whether events may
// be tied to the advertising identifier and whether that identifier is collected. Off
// until the tracking consent turns them on; read by the app-events client. Safe from any
// thread (the consent answer arrives on a worker).

#include <atomic>

class AppEventsAdvertiserSettings {
public:
    static bool isAdvertiserTrackingEnabled() { return trackingFlag(); }
    static void setAdvertiserTrackingEnabled(bool enabled) { trackingFlag() = enabled; }
    static bool isAdvertiserIDCollectionEnabled() { return collectionFlag(); }
    static void setAdvertiserIDCollectionEnabled(bool enabled) { collectionFlag() = enabled; }

private:
    static std::atomic_bool& trackingFlag() {
        static std::atomic_bool flag{false};
        return flag;
    }
    static std::atomic_bool& collectionFlag() {
        static std::atomic_bool flag{false};
        return flag;
    }
};
