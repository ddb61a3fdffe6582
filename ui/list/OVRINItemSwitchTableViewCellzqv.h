#pragma once

// A settings row: its title in the cell's text label and an on/off switch at the right edge.

#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/list/OVRINSwitchzqv.h"

#include <functional>

class OVRINItemSwitchTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINItemSwitchTableViewCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    OVRINSwitchzqv* aSwitch = nullptr;
    // Called with the new state when the user flips the switch.
    std::function<void(bool on)> onSwitchValueChangeBlock;

private:
    void setupView();
};
