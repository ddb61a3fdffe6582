#pragma once

#include "chat/screens/cells/OVRINICChatMessageBaseCellzqv.h"

class OVRINChatShareButtonzqv;

// A shared-content message: its card in the bubble's place; a tap raises
// "JVWRouterEventShareTapEvent" with the message for the screen to open what it shares.
class OVRINICChatMessageShareCellzqv : public OVRINICChatMessageBaseCellzqv {
    Q_OBJECT
public:
    explicit OVRINICChatMessageShareCellzqv(const QString& reuseIdentifier = QStringLiteral("SHARE"));

    void setDataModel(const OVRINChatMessageDataModelzqv& message,
                      MessageDeliveryState state = MessageDeliveryState::Sent) override;
    OVRINChatShareButtonzqv* shareButton() const { return m_shareButton; }
    void shareBtnClicked();

private:
    OVRINChatShareButtonzqv* m_shareButton = nullptr;
};
