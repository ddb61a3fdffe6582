#pragma once

#include "chat/core/model/OVRINChatListModelzqv.h"
#include "chat/core/model/OVRINChatMessageDataModelzqv.h"
#include "platform/ui/view/TextField.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <functional>

namespace platform {
class Button;
class ImageView;
class Label;
}

// The card that forwards one message to one chosen conversation: the destination, a
// preview of the message and an optional note. Send posts a copy of the message (its own
// text, kind and file; a picture is not uploaded again), then the note as a text message,
// closes and leaves the picker; a failed send removes the loading overlay and says so,
// and the card stays open to try again.
class OVRINChatForwardAlertzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    OVRINChatForwardAlertzqv(const OVRINChatListModelzqv& chat, const OVRINChatMessageDataModelzqv& forward);
    static OVRINChatForwardAlertzqv* ovrin_viewWithChatListModel(const OVRINChatListModelzqv& chat,
                                                                 const OVRINChatMessageDataModelzqv& forward);

    double widthAdaptePercent() const override;
    void ovrin_sendAction();
    // Sends one record to the destination through the outbox; `completion` runs on success
    // only, `failed` with the server's text otherwise. `clientMsgId` names the record's
    // earlier attempt: a second try sends that one again (the server keeps it once), and a
    // first one sets it.
    void ovrin_sendMessage(const OVRINChatMessageDataModelzqv& message, const QVariantMap& extra, QString& clientMsgId,
                           std::function<void()> completion, std::function<void(const QString&)> failed);
    void ovrin_forwardCompleted();
    // The copy of a message that goes to the destination.
    static OVRINChatMessageDataModelzqv forwardCopy(const OVRINChatMessageDataModelzqv& message,
                                                    const OVRINChatListModelzqv& destination);

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* contentLabel() const { return m_contentLabel; }
    platform::TextField* forwardField() const { return m_forwardField; }
    platform::Button* cancelButton() const { return m_cancelButton; }
    platform::Button* sendButton() const { return m_sendButton; }

    // Run after a forward that went through, once the card is gone (the picker leaves).
    std::function<void()> onForwarded;

private:
    void ovrin_setupViews();

    OVRINChatListModelzqv m_chat;
    OVRINChatMessageDataModelzqv m_forward;
    platform::Label* m_titleLabel = nullptr;
    platform::ImageView* m_avatarImageView = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_contentLabel = nullptr;
    platform::View* m_forwardFieldContainer = nullptr;
    platform::TextField* m_forwardField = nullptr;
    platform::Button* m_cancelButton = nullptr;
    platform::Button* m_sendButton = nullptr;
    bool m_sending = false;
    // The message itself reached the destination: a retry after a failed note sends only
    // the note, so the destination never gets the message twice.
    bool m_messageSent = false;
    // The client ids of the message's and the note's attempts.
    QString m_messageClientId;
    QString m_noteClientId;
};
