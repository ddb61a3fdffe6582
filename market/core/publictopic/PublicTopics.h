#pragma once

#include "foundation/livestate/LiveLink.h"
#include "market/core/publictopic/PublicTopicMessages.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

class LiveState;
class OVRINWebSocketzqv;

// The one reader of the market socket's public topics (PublicTopicMessages.h): what every user
// sees, told by the server whatever changed it (a genius, a new ranking period, a teacher
// going on air). A topic is subscribed only while a screen showing its kind is open: the live
// states of that kind follow it (follow()), and it is subscribed while one of them is watched
// (LiveState::watch, which a screen's LiveBinding does). Each topic's link is up while the
// topic is subscribed on a connected socket: its states are stale while it is down and read
// again when it is back. Each body becomes the typed message of its topic, handed to the
// handler its kind's core installs; a body that is not a JSON object is dropped with a log
// line. Main thread only.
class PublicTopics : public QObject {
    Q_OBJECT
public:
    using Topic = public_topic::Topic;

    struct Handlers {
        std::function<void(const public_topic::FollowOrderChanged&)> followOrderChanged;
        std::function<void(const public_topic::RankingChanged&)> rankingChanged;
        std::function<void(const public_topic::LiveRecordChanged&)> liveRecordChanged;
    };

    static PublicTopics& shared();

    Handlers& handlers() { return m_handlers; }
    static QString destination(Topic topic);
    LiveLink& link(Topic topic);
    // Whether the topic is wanted (a state of it is watched).
    bool isWanted(Topic topic) const;

    // The state's server messages come over the topic: it follows the topic's link, and the
    // topic is subscribed while the state is watched.
    void follow(Topic topic, LiveState& state);

    // The market socket's side: connected (the wanted topics are subscribed on it), or lost
    // (every subscription gone with it).
    void socketConnected(OVRINWebSocketzqv& socket);
    void socketLost();

    // One body of the topic, as the socket received it.
    void read(Topic topic, const QString& body);

private:
    PublicTopics() = default;
    struct Entry {
        LiveLink* link = nullptr;
        // The states of the topic that are watched now.
        QSet<const QObject*> watched;
        QString subscription;
    };
    Entry& entry(Topic topic);
    void watchedChanged(Topic topic, const QObject* state, bool watched);
    void subscribe(Topic topic);
    void unsubscribe(Topic topic);

    Handlers m_handlers;
    QHash<int, Entry> m_entries;
    OVRINWebSocketzqv* m_socket = nullptr;
};
