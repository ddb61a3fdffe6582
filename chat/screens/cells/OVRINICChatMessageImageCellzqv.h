#pragma once

#include "chat/screens/cells/OVRINICChatMessageBaseCellzqv.h"

// A picture message: the picture shaped into the bubble of its side, no bubble behind it;
// a tap opens the photo browser, from which the message can be forwarded or quoted.
class OVRINICChatMessageImageCellzqv : public OVRINICChatMessageBaseCellzqv {
    Q_OBJECT
public:
    explicit OVRINICChatMessageImageCellzqv(const QString& reuseIdentifier = QStringLiteral("IMAGE"));

    void setDataModel(const OVRINChatMessageDataModelzqv& message,
                      MessageDeliveryState state = MessageDeliveryState::Sent) override;
    platform::Button* imageBtn() const { return m_imageBtn; }
    void imageBtnClick();

private:
    platform::Button* m_imageBtn = nullptr;
    quint64 m_loadTicket = 0;
};
