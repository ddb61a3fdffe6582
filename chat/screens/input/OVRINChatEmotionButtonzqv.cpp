/*
 * Sets up the emoji panel's two kinds of buttons: the emotion cells and the category tabs. A cell
 * keeps a copy of its emotion, so the page view's tap handler can ask the tapped button which
 * emotion to send on.
 */
#include "chat/screens/input/OVRINChatEmotionButtonzqv.h"

#include "chat/screens/input/ChatInputMetrics.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/input/NSString+Emoji.h"

using namespace chat_input_metrics;

OVRINChatEmotionButtonzqv::OVRINChatEmotionButtonzqv() {
    setAdjustsImageWhenHighlighted(false);
    setFont(platform::Fonts::system(kEmojiFont));
    // Without a colour emoji font the faces are drawn in the title colour: dark on the
    // light panel, never white on it.
    setTitleColor(OVRINThemeManagerzqv::sharedManager().titleColor);
}

// A character code wins over a picture: with both set, only the decoded code is shown as the
// title. An emotion with neither is still stored, but leaves the button's look unchanged.
void OVRINChatEmotionButtonzqv::setEmotion(const OVRINEmotionzqv& emotion) {
    m_emotion = emotion;
    if (!emotion.code.isEmpty())
        setTitle(emojiDecode(emotion.code));
    else if (!emotion.face_name.isEmpty())
        setImage(platform::Images::named(emotion.face_name));
}

OVRINChatEmotionMenuButtonzqv::OVRINChatEmotionMenuButtonzqv() {
    setTitleColor(Qt::white);
    setTitleColor(OVRINThemeManagerzqv::sharedManager().chat.emojiButtonDisabled, platform::ControlState::Disabled);
    setFont(platform::Fonts::system(chat_input_metrics::kChatEmotionButtonTextFont));
    setAdjustsImageWhenHighlighted(false);
}

// Pressing a chosen tab is a state of its own, the combination of selected and highlighted, so
// each picture is registered twice to keep a press from changing the tab.
void OVRINChatEmotionMenuButtonzqv::setStateBackgrounds(const QImage& normal, const QImage& selected) {
    setBackgroundImage(normal, platform::ControlState::Normal);
    setBackgroundImage(normal, platform::ControlState::Highlighted);
    setBackgroundImage(selected, platform::ControlState::Selected);
    setBackgroundImage(selected, platform::ControlState::Selected | platform::ControlState::Highlighted);
}
