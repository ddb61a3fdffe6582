#pragma once

#include "foundation/util/GCDMulticastDelegate.h"
#include "foundation/util/LiveSource.h"
#include "market/core/model/OVRINLatestClosePositionModel.h"
#include "market/core/socket/MarketPriceStream.h"
#include "market/core/socket/MarketTickListeners.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>
#include <type_traits>

class OVRINWebSocketzqv;

// The app-wide market socket on the market socket address + "/webSocket/market". Once
// connected it subscribes every tick and every exchange rate of the current quote group
// and, while a user is signed in, that user's own topic (trade results and the changes of
// the user's objects), whose every message it hands to the topic's reader (UserTopic) and
// whose link it holds up while subscribed, and the public topics wanted now (PublicTopics);
// after a lost connection it subscribes them again when the wrapper has reconnected. Its CONNECT carries the signed-in session's token (none
// while signed out); when the session's token changes (sign-in, sign-out, a refreshed token)
// it connects again with the new one.
//
// Ticks and rates go to every listener, synchronously, on the main thread, in the order
// the listeners were added (see OVRINQuotationWebSocketDelegate); a listener added for one
// symbol hears only that symbol's ticks (and every rate and change of the connection).
// Listeners are held weakly: one that is destroyed drops out without being removed.
class OVRINQuotationSocketzqv {
public:
    static OVRINQuotationSocketzqv& sharedInstance();
    // Ends the shared socket; the next sharedInstance() makes a fresh one (tests).
    static void resetSharedInstance();

    OVRINQuotationSocketzqv();
    ~OVRINQuotationSocketzqv();
    OVRINQuotationSocketzqv(const OVRINQuotationSocketzqv&) = delete;
    OVRINQuotationSocketzqv& operator=(const OVRINQuotationSocketzqv&) = delete;

    // Opens the socket; a socket already made keeps its connection (and reconnects by
    // itself).
    void connect();
    // Moves to another quote group: the price topics of the old group are dropped and
    // those of the new one subscribed. The same group changes nothing; a null group is
    // the empty one (the topics without group).
    void updateGroup(const QString& groupId);
    QString groupId() const { return m_groupId; }

    bool connected() const;

    // Whether the prices the screens show are live: false once the socket has been without a
    // connection for kNotLiveGrace since it was opened or lost (a reconnect that comes sooner
    // is not told), true again as soon as it connects. True until connect() is first called.
    bool pricesLive() const { return m_pricesLive; }
    static constexpr std::chrono::milliseconds kNotLiveGrace{1500};
    // Posted, with the socket as sender, whenever pricesLive() changes.
    static inline const QString kPricesLiveChangedNotification = QStringLiteral("kQuotationPricesLiveChangedNotification");
    // The shared socket's prices, as a source of the not-live sign.
    static LiveSource pricesSource();
    // The wrapper, once connect() has made it.
    OVRINWebSocketzqv* webSocket() const { return m_socket.get(); }
    // The user whose trade results are subscribed; empty when none are.
    QString tradeResultUserId() const { return m_tradeResultUserId; }
    const MarketPriceStream& priceStream() const { return m_prices; }

    // A listener of every tick.
    template <class Listener>
    void addDelegate(Listener* listener) {
        addDelegate(listener, QString());
    }
    // A listener of the ticks of the symbol of this code only (an empty code: every tick),
    // as a row that shows one symbol is: it is not called for other symbols' ticks.
    template <class Listener>
    void addDelegate(Listener* listener, const QString& symbolCode) {
        static_assert(std::is_base_of_v<OVRINQuotationWebSocketDelegate, Listener>);
        if (!listener)
            return;
        QObject* object = nullptr;
        if constexpr (std::is_base_of_v<QObject, Listener>)
            object = static_cast<QObject*>(listener);
        else
            object = dynamic_cast<QObject*>(listener);
        m_delegates.addDelegate(listener); // warns of a listener that is no QObject
        if (object)
            m_ticks.add(object, listener, symbolCode);
    }
    // The listener hears the ticks of this symbol from now on (an empty code: every tick),
    // in its place among the listeners; as its row comes to show another symbol.
    void followSymbol(const OVRINQuotationWebSocketDelegate* listener, const QString& symbolCode) {
        m_ticks.follow(listener, symbolCode);
    }
    // The symbol the listener's ticks are of: empty for every tick, null when it is no
    // listener.
    QString followedSymbol(const OVRINQuotationWebSocketDelegate* listener) const { return m_ticks.symbolOf(listener); }
    void removeDelegate(const OVRINQuotationWebSocketDelegate* listener) {
        m_delegates.removeDelegate(listener);
        m_ticks.remove(listener);
    }
    quint64 delegateCount() const { return m_delegates.count(); }

    // Hands one message of the user's own topic to its reader (UserTopic): a trade result
    // marks the closed deals unread and shows a toast of its kind, whose tap opens its link;
    // a change of one kind of the user's objects goes to the live state of that kind.
    void ovrin_handleLatestClosePostion(const OVRINLatestClosePositionModel& record);

private:
    void onConnected();
    void onConnectionChanged(bool isConnected, const QString& error);
    void setPricesLive(bool live);
    // Connects again when the connection carries another token than the session's; else
    // follows the signed-in user.
    void followSession();
    // Subscribes or drops the per-user topic to match the signed-in user.
    void followSignedInUser();

    // Every listener, for rates and changes of the connection; the same listeners again,
    // by symbol, for ticks.
    GCDMulticastDelegate<OVRINQuotationWebSocketDelegate> m_delegates;
    MarketTickListeners m_ticks;
    MarketPriceStream m_prices;
    QString m_groupId;
    QString m_tradeResultUserId;
    QString m_tradeResultId;
    std::unique_ptr<OVRINWebSocketzqv> m_socket;
    bool m_pricesLive = true;
    QTimer m_notLiveTimer;
    QObject m_context; // notification observers
};
