#pragma once

#include <QMetaObject>

// Holds the idle timer off while watching: whoever enables it again sees it disabled at once.
class OVRINScreenBrightManagerzqv {
public:
    static OVRINScreenBrightManagerzqv& sharedManager();

    OVRINScreenBrightManagerzqv() = default;
    // Stops watching and enables the idle timer again.
    ~OVRINScreenBrightManagerzqv();
    OVRINScreenBrightManagerzqv(const OVRINScreenBrightManagerzqv&) = delete;
    OVRINScreenBrightManagerzqv& operator=(const OVRINScreenBrightManagerzqv&) = delete;

    void startNotifing();
    void endNotifing();
    bool isWatching() const { return static_cast<bool>(m_watch); }

private:
    QMetaObject::Connection m_watch;
};
