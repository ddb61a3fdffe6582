/*
 * Shares one socket subscription per topic among all the live states that follow it. The set of
 * watched states drives it: the first one in subscribes, the last one out unsubscribes. A topic
 * wanted while there is no socket stays recorded in its set, and socketConnected() subscribes it
 * later. Bodies that arrive pass through read(), which turns them into typed messages for the
 * installed handlers.
 */
#include "market/core/publictopic/PublicTopics.h"

#include "foundation/livestate/LiveState.h"
#include "foundation/socket/OVRINWebSocketzqv.h"
#include "platform/core/Log.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kPublicTopicCategory = QStringLiteral("market");

template <class Message, class Handler>
void handOnPublic(const Handler& handler, const Message& message) {
    // Calling an empty std::function would throw, so a kind without a handler drops its messages.
    if (handler)
        handler(message);
}

} // namespace

PublicTopics& PublicTopics::shared() {
    // Never deleted, so states that end during shutdown can still call back into it.
    static PublicTopics* topics = new PublicTopics;
    return *topics;
}

QString PublicTopics::destination(Topic topic) {
    switch (topic) {
    case Topic::FollowOrders: return QStringLiteral("/topic/public_follow_order");
    case Topic::Rankings: return QStringLiteral("/topic/public_ranking");
    case Topic::LiveRecords: return QStringLiteral("/topic/public_live");
    }
    return {};
}

// Makes the entry and its link on first use. The reference holds only until another topic is
// inserted, as QHash may move its values when it grows.
PublicTopics::Entry& PublicTopics::entry(Topic topic) {
    Entry& held = m_entries[int(topic)];
    if (!held.link)
        held.link = new LiveLink(this);
    return held;
}

LiveLink& PublicTopics::link(Topic topic) { return *entry(topic).link; }

// Reads through value(), so asking about an unknown topic adds no entry, which would lack its
// link.
bool PublicTopics::isWanted(Topic topic) const { return !m_entries.value(int(topic)).watched.isEmpty(); }

void PublicTopics::follow(Topic topic, LiveState& state) {
    state.followLink(link(topic));
    const QObject* followed = &state;
    connect(&state, &LiveState::watchedChanged, this,
            [this, topic, followed](bool watched) { watchedChanged(topic, followed, watched); });
    // A state watched before it followed counts too; one that ends while watched lets go.
    if (state.isWatched())
        watchedChanged(topic, followed, true);
    // By the time destroyed is emitted the LiveState part is already gone, so the pointer serves
    // only as a set key and is not dereferenced.
    connect(&state, &QObject::destroyed, this, [this, topic, followed] { watchedChanged(topic, followed, false); });
}

void PublicTopics::watchedChanged(Topic topic, const QObject* state, bool watched) {
    Entry& held = entry(topic);
    // Taken before the set changes, so that only the step between empty and filled acts. With two
    // watched states, one leaving keeps the subscription; a repeated report changes nothing.
    const bool wanted = !held.watched.isEmpty();
    if (watched)
        held.watched.insert(state);
    else
        held.watched.remove(state);
    if (!wanted && !held.watched.isEmpty())
        subscribe(topic);
    else if (wanted && held.watched.isEmpty())
        unsubscribe(topic);
}

void PublicTopics::socketConnected(OVRINWebSocketzqv& socket) {
    m_socket = &socket;
    // Entries still holding a subscription are skipped, so socketLost() has to run before a
    // replacement socket is announced.
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if (!it->watched.isEmpty() && it->subscription.isEmpty())
            subscribe(Topic(it.key()));
}

void PublicTopics::socketLost() {
    m_socket = nullptr;
    for (Entry& held : m_entries) {
        held.subscription.clear();
        held.link->setUp(false);
    }
}

void PublicTopics::subscribe(Topic topic) {
    Entry& held = entry(topic);
    if (!m_socket || !m_socket->connected() || !held.subscription.isEmpty())
        return;
    held.subscription = m_socket->subscribeTo(
        destination(topic), [this, topic](OVRINWebSocketzqv*, const OVRINWebSocketzqv::Headers&, const QString& body) {
            read(topic, body);
        });
    // An empty id means no subscription was made: the link stays down and a later
    // socketConnected() tries again.
    if (!held.subscription.isEmpty())
        held.link->setUp(true);
}

void PublicTopics::unsubscribe(Topic topic) {
    Entry& held = entry(topic);
    if (m_socket && !held.subscription.isEmpty())
        m_socket->unSubscribe(held.subscription);
    held.subscription.clear();
    held.link->setUp(false);
}

void PublicTopics::read(Topic topic, const QString& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8());
    if (!document.isObject()) {
        platform::Log::warn(kPublicTopicCategory, QStringLiteral("public topic message is not a JSON object; dropped"));
        return;
    }
    const QJsonObject message = document.object();
    // Going through QVariant accepts ids written as numbers or as strings; a missing key gives
    // empty text, and so a recordId of 0.
    const auto text = [&](const char* key) { return message.value(QLatin1String(key)).toVariant().toString(); };
    switch (topic) {
    case Topic::FollowOrders:
        return handOnPublic(m_handlers.followOrderChanged,
                            public_topic::FollowOrderChanged{text("followOrderId"), text("userId"),
                                                             text("status") == QLatin1String("CLOSED")});
    case Topic::Rankings:
        return handOnPublic(m_handlers.rankingChanged, public_topic::RankingChanged{text("period")});
    case Topic::LiveRecords:
        return handOnPublic(m_handlers.liveRecordChanged,
                            public_topic::LiveRecordChanged{text("recordId").toLongLong(), text("status")});
    }
}
