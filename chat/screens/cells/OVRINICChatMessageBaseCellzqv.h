#pragma once

#include "chat/screens/cells/BaseCellDelegate.h"
#include "chat/core/model/OVRINChatMessageDataModelzqv.h"
#include "platform/ui/list/TableViewCell.h"

#include <QPointer>
#include <functional>

namespace platform {
class ActivityIndicator;
class Button;
class ImageView;
class Label;
class LongPressGestureRecognizer;
}
class OVRINChatHeadImageViewzqv;

// The base of every message row: avatar, bubble, send time with the read mark, the
// sending spinner and the retry button of the user's own messages. Every frame comes from
// the message's cached layout; the cell computes none. The delegate and the host are held
// weakly.
class OVRINICChatMessageBaseCellzqv : public platform::TableViewCell {
    Q_OBJECT
public:
    explicit OVRINICChatMessageBaseCellzqv(const QString& reuseIdentifier = QString());

    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, BaseCellDelegate>
    void setLongPressDelegate(D* delegate) {
        m_delegateObject = delegate;
        m_delegate = delegate;
    }
    template <class H>
        requires std::derived_from<H, QObject> && std::derived_from<H, ChatCellHost>
    void setWeakChatViewController(H* host) {
        m_hostObject = host;
        m_host = host;
    }
    BaseCellDelegate* longPressDelegate() const { return m_delegateObject ? m_delegate : nullptr; }
    ChatCellHost* weakChatViewController() const { return m_hostObject ? m_host : nullptr; }

    // Shows the message; its delivery state decides the spinner and the retry button of
    // the user's own rows (a stored or pushed message counts as sent).
    virtual void setDataModel(const OVRINChatMessageDataModelzqv& message,
                              MessageDeliveryState state = MessageDeliveryState::Sent);
    const OVRINChatMessageDataModelzqv& dataModel() const { return m_dataModel; }
    MessageDeliveryState deliveryState() const { return m_state; }

    OVRINChatHeadImageViewzqv* headImageView() const { return m_headImageView; }
    platform::ImageView* bubbleView() const { return m_bubbleView; }
    platform::ActivityIndicator* activityView() const { return m_activityView; }
    platform::Button* retryButton() const { return m_retryButton; }
    platform::Label* timeLabel() const { return m_timeLabel; }
    // The writer's name over the bubble of a group member's message; hidden otherwise.
    platform::Label* senderNameLabel() const { return m_senderNameLabel; }
    platform::LongPressGestureRecognizer* longPressRecognizer() const { return m_longPress; }

    void headClicked();
    void ovrin_retryButtonClick();

    // The signed-in user's IM avatar address.
    static QString ownAvatarAddress();

protected:
    // A picture button with the bubble's rounded corners in the content view; a tap runs
    // the action (the picture and video rows).
    platform::Button* addPictureButton(std::function<void()> tap);

    OVRINChatMessageDataModelzqv m_dataModel;
    MessageDeliveryState m_state = MessageDeliveryState::Sent;

private:
    OVRINChatHeadImageViewzqv* m_headImageView = nullptr;
    platform::ImageView* m_bubbleView = nullptr;
    platform::ActivityIndicator* m_activityView = nullptr;
    platform::Button* m_retryButton = nullptr;
    platform::Label* m_timeLabel = nullptr;
    platform::Label* m_senderNameLabel = nullptr;
    platform::LongPressGestureRecognizer* m_longPress = nullptr;
    QPointer<QObject> m_delegateObject;
    BaseCellDelegate* m_delegate = nullptr;
    QPointer<QObject> m_hostObject;
    ChatCellHost* m_host = nullptr;
    QString m_avatarShown;
};
