#pragma once

#include "market/core/socket/MarketPriceStream.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "platform/core/WeakDelegate.h"

#include <QObject>
#include <QString>
#include <concepts>
#include <memory>

class OVRINWebSocketzqv;

// The demo account's own quote stream: a market socket of its own that connects at once
// and, on every connection, subscribes every tick and every rate of one quote group (the
// topics without group for an empty one), handing them to its one delegate. The group
// never changes. A new session token (a sign-in, a sign-out) connects it again with the
// session's credentials. Destroying it closes its socket.
class OVRINDemoQuotationSocket {
public:
    // The delegate is not owned: a QObject implementing the listener interface, or none.
    template <class Delegate>
        requires std::derived_from<Delegate, QObject> && std::derived_from<Delegate, OVRINQuotationWebSocketDelegate>
    OVRINDemoQuotationSocket(const QString& groupId, Delegate* delegate) : OVRINDemoQuotationSocket(groupId) {
        m_delegate.set(delegate);
        start();
    }
    ~OVRINDemoQuotationSocket();
    OVRINDemoQuotationSocket(const OVRINDemoQuotationSocket&) = delete;
    OVRINDemoQuotationSocket& operator=(const OVRINDemoQuotationSocket&) = delete;

    QString groupId() const { return m_groupId; }
    bool connected() const;
    OVRINWebSocketzqv* webSocket() const { return m_socket.get(); }

private:
    explicit OVRINDemoQuotationSocket(const QString& groupId);
    void start();

    QString m_groupId;
    platform::WeakDelegate<OVRINQuotationWebSocketDelegate> m_delegate;
    MarketPriceStream m_prices;
    std::unique_ptr<OVRINWebSocketzqv> m_socket;
    // Observes the session; its observations end with it.
    QObject m_context;
};
