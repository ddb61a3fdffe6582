#pragma once

#include "chat/core/model/OVRINChatMessageModelzqv.h"
#include "platform/ui/view/Button.h"

namespace platform {
class ImageView;
class Label;
class View;
} // namespace platform

// The card of a shared-content message: the title (the message text), the picture, the
// summary and, under a line, "来自" and the source. The summary and the source come from
// the card's JSON (the message's file key, "summary" and "source"); the texts are set once
// the picture request has answered.
class OVRINChatShareButtonzqv : public platform::Button {
    Q_OBJECT
public:
    OVRINChatShareButtonzqv();

    void setMessageModel(const OVRINChatMessageModelzqv& model);
    const OVRINChatMessageModelzqv& messageModel() const { return m_model; }

    platform::ImageView* imageV() const { return m_imageV; }
    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* descLabel() const { return m_descLabel; }
    platform::Label* fromLabel() const { return m_fromLabel; }
    platform::View* lineView() const { return m_lineView; }
    // The side margin of the card's contents: 12 for the user's own message, 15 otherwise.
    double sideMargin() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutCard();

    OVRINChatMessageModelzqv m_model;
    quint64 m_ticket = 0;
    platform::ImageView* m_imageV = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_descLabel = nullptr;
    platform::Label* m_fromLabel = nullptr;
    platform::View* m_lineView = nullptr;
};
