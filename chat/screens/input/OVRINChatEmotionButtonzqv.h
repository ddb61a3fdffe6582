#pragma once

#include "chat/core/emoji/OVRINEmotionzqv.h"
#include "platform/ui/view/Button.h"

// One cell of the emoji panel: a standard emoji as its title, or a custom expression's
// picture.
class OVRINChatEmotionButtonzqv : public platform::Button {
    Q_OBJECT
public:
    OVRINChatEmotionButtonzqv();
    void setEmotion(const OVRINEmotionzqv& emotion);
    const OVRINEmotionzqv& emotion() const { return m_emotion; }

private:
    OVRINEmotionzqv m_emotion;
};

// A tab of the emoji panel's category bar: white title, dark grey when disabled, and no
// pressed look (a pressed tab keeps its state's background); the bar shows the chosen tab
// through the selected state's background.
class OVRINChatEmotionMenuButtonzqv : public platform::Button {
    Q_OBJECT
public:
    OVRINChatEmotionMenuButtonzqv();
    // The tab's background in the normal and the selected state, the same when pressed.
    void setStateBackgrounds(const QImage& normal, const QImage& selected);
};
