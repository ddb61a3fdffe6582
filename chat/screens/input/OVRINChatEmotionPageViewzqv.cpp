/*
 * Shows one page of emotions as a grid of buttons followed by a delete key. The key is made once,
 * while the emotion buttons are rebuilt for each new list. Taps go to the handlers in the shared
 * actions object, and a handler that isn't set is skipped.
 */
#include "chat/screens/input/OVRINChatEmotionPageViewzqv.h"

#include "chat/screens/input/ChatInputMetrics.h"
#include "chat/screens/input/OVRINChatEmotionButtonzqv.h"
#include "platform/ui/image/Images.h"

using namespace chat_input_metrics;

OVRINChatEmotionPageViewzqv::OVRINChatEmotionPageViewzqv(std::shared_ptr<ChatEmotionActions> actions)
    : m_actions(std::move(actions)) {
    m_deleteBtn = new platform::Button;
    m_deleteBtn->setImage(platform::Images::named(QStringLiteral("emotion_delete")));
    m_deleteBtn->addAction(platform::ControlEvent::TouchUpInside, [this] {
        if (m_actions && m_actions->deleteBackward)
            m_actions->deleteBackward();
    });
    addSubview(m_deleteBtn);
}

void OVRINChatEmotionPageViewzqv::setEmotions(const QList<OVRINEmotionzqv>& emotions) {
    // Anything beyond a full page is dropped, which keeps a cell free for the delete key: 20
    // emotions take cells 0 to 19 of the 21.
    m_emotions = emotions.mid(0, kEmotionsPerPage);
    qDeleteAll(m_buttons);
    m_buttons.clear();
    for (const OVRINEmotionzqv& emotion : m_emotions) {
        auto* button = new OVRINChatEmotionButtonzqv;
        button->setEmotion(emotion);
        button->addAction(platform::ControlEvent::TouchUpInside, [this, button] {
            if (m_actions && m_actions->select)
                m_actions->select(button->emotion());
        });
        addSubview(button);
        m_buttons.append(button);
    }
    setNeedsLayout();
}

// Cells run left to right, then down. In a 380 x 180 page, cells are 50 x 50, and cell 9 is column
// 2 of row 1, at x = 15 + 100 and y = 15 + 50. Fractional frames are widened to whole points, so
// neighbours may overlap slightly.
QRect OVRINChatEmotionPageViewzqv::cellFrame(int k) const {
    const double cellWidth = (width() - 2 * kPageMargin) / kEmotionColumns;
    const double cellHeight = (height() - 2 * kPageMargin) / kEmotionRows;
    return QRectF(kPageMargin + (k % kEmotionColumns) * cellWidth, kPageMargin + (k / kEmotionColumns) * cellHeight,
                  cellWidth, cellHeight)
        .toAlignedRect();
}

void OVRINChatEmotionPageViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    for (int k = 0; k < m_buttons.size(); ++k)
        m_buttons[k]->setGeometry(cellFrame(k));
    m_deleteBtn->setGeometry(cellFrame(int(m_buttons.size())));
}
