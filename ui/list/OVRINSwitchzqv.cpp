#include "ui/list/OVRINSwitchzqv.h"

#include "platform/ui/image/Images.h"
#include "ui/controls/UIButton+Action.h"

OVRINSwitchzqv::OVRINSwitchzqv(QWidget* parent) : platform::Button(parent) {}

OVRINSwitchzqv* OVRINSwitchzqv::switchView() {
    auto* view = new OVRINSwitchzqv;
    view->setImage(platform::Images::named(QStringLiteral("ovrin_image_switch_off")), platform::ControlState::Normal);
    view->setImage(platform::Images::named(QStringLiteral("ovrin_image_switch_on")), platform::ControlState::Selected);
    addEvents(view, platform::ControlEvent::TouchUpInside, [](platform::Button* button) {
        auto* self = static_cast<OVRINSwitchzqv*>(button);
        self->setOn(!self->isOn());
        if (self->switchChangedBlock)
            self->switchChangedBlock(self->isSelected());
    });
    view->sizeToFit();
    return view;
}

void OVRINSwitchzqv::setOn(bool on) {
    m_on = on;
    setSelected(on);
}
