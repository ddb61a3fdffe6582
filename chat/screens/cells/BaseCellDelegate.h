#pragma once

#include "chat/core/model/OVRINChatMessageDataModelzqv.h"

#include <QString>

namespace platform {
class LongPressGestureRecognizer;
}
class OVRINICChatMessageBaseCellzqv;

// What a message cell tells the conversation: a long press (every state of the
// recogniser; the conversation acts when it begins), an avatar tap and a retry tap.
class BaseCellDelegate {
public:
    virtual ~BaseCellDelegate() = default;
    virtual void longPress(platform::LongPressGestureRecognizer& recognizer, OVRINICChatMessageBaseCellzqv& cell) = 0;
    virtual void ovrin_headImageClicked(const QString& from) { Q_UNUSED(from); }
    virtual void reSendMessage(OVRINICChatMessageBaseCellzqv& cell) { Q_UNUSED(cell); }
};

// What the picture and quote cells ask of the conversation hosting them: forwarding a
// message and sending a text that quotes one.
class ChatCellHost {
public:
    virtual ~ChatCellHost() = default;
    virtual void forwardMessage(const OVRINChatMessageDataModelzqv& message) = 0;
    virtual void ovrin_quoteMessage(const OVRINChatMessageDataModelzqv& quoted, const QString& content) = 0;
};
