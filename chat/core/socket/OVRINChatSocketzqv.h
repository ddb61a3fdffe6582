#pragma once

#include "chat/core/socket/ChatTopicSocket.h"
#include "chat/core/socket/QZRChatSocketDelegate.h"
#include "foundation/util/GCDMulticastDelegate.h"

// Delivers every new message addressed to the signed-in user ("/topic/new_message_" +
// account id) to its listeners, synchronously, in the order they joined, once it is in the
// message store (ChatCatchUp::received). A body that is not a JSON object reaches them as
// no record. Each fresh subscription (every reconnect) sends the messages still waiting in
// the outbox again and tells the listeners, which catch up with what was pushed while the
// connection was down.
class OVRINChatSocketzqv : public ChatTopicSocket {
    Q_OBJECT
public:
    static inline const QString kTopicPrefix = QStringLiteral("/topic/new_message_");

    // Made on first call, following the trading-account manager; it connects at the next
    // current-account report.
    static OVRINChatSocketzqv& sharedInstance();
    // Ends the shared socket; the next sharedInstance() makes a fresh one (tests).
    static void resetSharedInstance();

    template <class Listener>
    void addDelegate(Listener* listener) {
        m_multiDelegate.addDelegate(listener);
    }
    void removeDelegate(const QZRChatSocketDelegate* listener) { m_multiDelegate.removeDelegate(listener); }
    quint64 delegateCount() const { return m_multiDelegate.count(); }

    OVRINChatSocketzqv();

protected:
    void deliver(const QString& body) override;
    void didSubscribe() override;

private:
    GCDMulticastDelegate<QZRChatSocketDelegate> m_multiDelegate;
};
