#pragma once

#include "chat/screens/input/ChatEmotionActions.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <memory>

namespace platform {
class Button;
}
class OVRINChatEmotionButtonzqv;

// One page of the emoji panel: up to 20 emotions in a 7 x 3 grid inside a 15-point margin
// and the delete key in the cell after the last emotion.
class OVRINChatEmotionPageViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINChatEmotionPageViewzqv(std::shared_ptr<ChatEmotionActions> actions);

    void setEmotions(const QList<OVRINEmotionzqv>& emotions);
    const QList<OVRINEmotionzqv>& emotions() const { return m_emotions; }
    QList<OVRINChatEmotionButtonzqv*> emotionButtons() const { return m_buttons; }
    platform::Button* deleteBtn() const { return m_deleteBtn; }
    // The frame of grid cell k.
    QRect cellFrame(int k) const;

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<ChatEmotionActions> m_actions;
    QList<OVRINEmotionzqv> m_emotions;
    QList<OVRINChatEmotionButtonzqv*> m_buttons;
    platform::Button* m_deleteBtn = nullptr;
};
