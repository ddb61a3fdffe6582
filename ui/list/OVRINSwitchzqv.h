#pragma once

// An on/off switch drawn with two pictures: off in the normal state, on when selected.
// A tap flips it and reports the new state; setting the state from code reports nothing.

#include "platform/ui/view/Button.h"

#include <functional>

class OVRINSwitchzqv : public platform::Button {
    Q_OBJECT
public:
    explicit OVRINSwitchzqv(QWidget* parent = nullptr);

    // A switch with its pictures, sized to fit them.
    static OVRINSwitchzqv* switchView();

    bool isOn() const { return m_on; }
    void setOn(bool on);

    std::function<void(bool on)> switchChangedBlock;

private:
    bool m_on = false;
};
