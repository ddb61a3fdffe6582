#pragma once

#include "platform/core/LatestRequest.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"

#include <QHash>
#include <QObject>
#include <QString>

inline const QString kClosePositionChangedNotification = QStringLiteral("kClosePositionChangedNotification");

// Whether the user has closed deals not seen yet, and up to which deal the closed-deal
// list counts as seen. `haveUnread` drives the red dots of the Trade tab and its history
// title; `lastReadId` the marks on the deals a stop or a stop-out closed. Every change
// posts "kClosePositionChangedNotification" (user info "hasUnread"), also when the value
// stays the same.
//
// The values come from the server whenever the current trading account changes, are
// raised by every trade result pushed to the user and are cleared by a pull on the
// closed-deal list. Held in memory only. Main thread.
class OVRINClosePositionUnreadManager : public QObject, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    // Made on first use; it then follows the trading-account manager.
    static OVRINClosePositionUnreadManager& sharedManager();
    // Ends the shared manager; the next sharedManager() makes a new one (tests).
    static void resetSharedManager();

    ~OVRINClosePositionUnreadManager() override;

    bool haveUnread() const { return m_haveUnread; }
    void setHaveUnread(bool haveUnread);
    qint64 lastReadId() const { return m_lastReadId; }
    void setLastReadId(qint64 lastReadId);
    // Whether `lastReadId` is known for the current account (the server answered, or a
    // pull set it). Until then no deal is marked: a first answer that fails must not mark
    // every deal a stop ever closed.
    bool lastReadKnown() const { return m_lastReadKnown; }

    // Asks the server for the current account's state. Without a current account the
    // state is cleared instead. Each account keeps its own state: another current account
    // shows what was last known of it (nothing unread when nothing is known) until the
    // answer comes. A failed answer changes nothing; an answer for an account that is no
    // longer current is dropped.
    void request();

    void ovrin_onMTAccountManagerCurrentAccountChanged() override;

private:
    OVRINClosePositionUnreadManager();
    void post();

    struct State {
        bool haveUnread = false;
        qint64 lastReadId = 0;
        bool lastReadKnown = false;
    };
    void show(const State& state);

    bool m_haveUnread = false;
    qint64 m_lastReadId = 0;
    bool m_lastReadKnown = false;
    platform::LatestRequest m_latestRequest;
    // What is known of each account the user held, by account id.
    QHash<QString, State> m_byAccount;
    QString m_shownAccount;
};
