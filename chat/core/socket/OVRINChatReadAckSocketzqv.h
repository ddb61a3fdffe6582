#pragma once

#include "chat/core/socket/ChatTopicSocket.h"
#include "chat/core/socket/QZRChatReadAckSocketDelegate.h"
#include "foundation/util/GCDMulticastDelegate.h"

// Delivers the read receipts of the messages the signed-in user sent
// ("/topic/message_read_ack_" + account id) to its listeners, synchronously. A body that is
// not a JSON object is dropped.
class OVRINChatReadAckSocketzqv : public ChatTopicSocket {
    Q_OBJECT
public:
    static inline const QString kTopicPrefix = QStringLiteral("/topic/message_read_ack_");

    static OVRINChatReadAckSocketzqv& sharedInstance();
    static void resetSharedInstance();

    template <class Listener>
    void addDelegate(Listener* listener) {
        m_multiDelegate.addDelegate(listener);
    }
    void removeDelegate(const QZRChatReadAckSocketDelegate* listener) { m_multiDelegate.removeDelegate(listener); }
    quint64 delegateCount() const { return m_multiDelegate.count(); }

    OVRINChatReadAckSocketzqv();

protected:
    void deliver(const QString& body) override;

private:
    GCDMulticastDelegate<QZRChatReadAckSocketDelegate> m_multiDelegate;
};
