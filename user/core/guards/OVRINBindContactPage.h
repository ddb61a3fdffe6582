#pragma once

// The page binding a phone or an e-mail to the signed-in user, as the guards and other
// subsystems' screens open it: made by its registered name (the user pages register it at
// start-up) through the type registry.

#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/View.h"

#include <functional>

class OVRINBindContactPage {
public:
    // What the page binds: its choice (the e-mail while the user has none, else the
    // phone), an e-mail address or a phone number.
    static constexpr qint64 kChoose = 0;
    static constexpr qint64 kForceEmail = 1;
    static constexpr qint64 kForcePhone = 2;

    virtual ~OVRINBindContactPage() = default;
    virtual void setBindFlag(qint64 flag) = 0;
    // With a finish block the page stays after binding and the block runs; without one the
    // page pops itself.
    virtual void setFinishBlock(std::function<void()> block) = 0;

    // A new page; none while the page's class is not registered.
    static platform::ViewController::Ptr make(qint64 flag, std::function<void()> finished = {});
};
