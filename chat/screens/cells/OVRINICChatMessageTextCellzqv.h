#pragma once

#include "chat/screens/cells/OVRINICChatMessageBaseCellzqv.h"

// A text message: the text with its custom expressions drawn inline, white on the user's
// own blue bubble and in the title colour on a received white one.
class OVRINICChatMessageTextCellzqv : public OVRINICChatMessageBaseCellzqv {
    Q_OBJECT
public:
    explicit OVRINICChatMessageTextCellzqv(const QString& reuseIdentifier = QStringLiteral("TEXT"));

    void setDataModel(const OVRINChatMessageDataModelzqv& message,
                      MessageDeliveryState state = MessageDeliveryState::Sent) override;
    platform::Label* chatLabel() const { return m_chatLabel; }

    // The message text as shown: the expressions as pictures, in the colour, over the
    // whole text.
    static platform::AttributedString messageText(const QString& content, const QColor& color);

private:
    platform::Label* m_chatLabel = nullptr;
};
