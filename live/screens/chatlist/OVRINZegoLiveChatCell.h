#pragma once

#include "live/core/chatroom/OVRINChatModelzqv.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/AttributedString.h"

namespace platform {
class Label;
class View;
} // namespace platform

// One line of the real-time room's chat: a translucent bubble hugging the text.
class OVRINZegoLiveChatCell : public platform::TableViewCell {
    Q_OBJECT
public:
    static inline const QString cellID = QStringLiteral("OVRINZegoLiveChatCell");

    OVRINZegoLiveChatCell();

    const OVRINChatModelzqv& model() const { return m_model; }
    void setModel(const OVRINChatModelzqv& model);
    platform::View* textBackgroundView() const { return m_textBackgroundView; }
    platform::Label* contentTextLabel() const { return m_contentTextLabel; }

    // The bubble's text for a message: TEXT as badge, name and content; FOLLOW, SHARE and
    // JOIN as one notice line; anything else an empty line.
    static platform::AttributedString bubbleText(const OVRINChatModelzqv& message);

    QSize sizeThatFits(const QSize& size) const override;

protected:
    void layoutSubviews() override;

private:
    QSize bubbleSize(int width) const;

    OVRINChatModelzqv m_model;
    platform::View* m_textBackgroundView = nullptr;
    platform::Label* m_contentTextLabel = nullptr;
};
