/*
 * Sends one read at a time and decides, when it ends, whether its answer counts. refresh() queues
 * the caller's callback and starts send(), which stamps the read with a new serial; the reader
 * reports back through LiveRead::finish() to finished(). There the read's serial is held against
 * m_serial, which clear() and asks for a change move on meanwhile: if equal, the status and
 * callbacks are settled; if not, the read is sent again while the state is still asked for.
 */
#include "foundation/livestate/LiveState.h"

#include "foundation/livestate/LiveLink.h"
#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"

#include <utility>

LiveRead::LiveRead(LiveState* state, quint64 serial) : m_state(state), m_serial(serial) {}

bool LiveRead::wanted() const { return m_state && m_state->m_reading && m_state->m_serial == m_serial; }

void LiveRead::finish(bool ok) const {
    if (m_state)
        m_state->finished(m_serial, ok);
}

LiveState::LiveState(QObject* parent) : QObject(parent) {
    platform::NotificationCenter::defaultCenter().addObserver(
        this, platform::kAppDidBecomeActiveNotification, [this](const platform::Notification&) {
            if (!m_asked)
                return;
            // Not read since the app came back: what is held may be old.
            setStatus(LiveStatus::Stale);
            refresh(RefreshCause::ReturnToFront);
        });
}

LiveState::~LiveState() { platform::NotificationCenter::defaultCenter().removeObserver(this); }

void LiveState::refresh(RefreshCause cause, Done done) {
    m_asked = true;
    if (done)
        m_waiters.append(std::move(done));
    if (m_reading) {
        // The read out may have left before the change this ask is about: one more follows it.
        if (cause == RefreshCause::OwnAction || cause == RefreshCause::ServerMessage)
            ++m_serial;
        return;
    }
    send();
}

void LiveState::serverChanged() {
    if (m_asked)
        refresh(RefreshCause::ServerMessage);
}

void LiveState::send() {
    m_reading = true;
    // With m_serial at 4 this read gets 5. An OwnAction while it is out moves m_serial to 6, so
    // wanted() turns false, and finished(5) finds 5 against 6 and sends read 7.
    m_sentSerial = ++m_serial;
    read(LiveRead(this, m_sentSerial));
}

void LiveState::finished(quint64 serial, bool ok) {
    if (!m_reading || serial != m_sentSerial)
        return;
    m_reading = false;
    if (serial != m_serial) {
        // Asked again, or emptied, while it was out: its answer was not taken.
        if (m_asked)
            send();
        return;
    }
    setStatus(ok ? (linkUp() ? LiveStatus::Live : LiveStatus::Stale) : LiveStatus::Failed);
    // The list is emptied before the callbacks run, so one that calls refresh() again queues for
    // the next read.
    for (const Done& waiter : std::exchange(m_waiters, {}))
        waiter(ok);
}

void LiveState::clear() {
    // m_reading is left as it is: a read out still ends in finished(), where the moved serial
    // rules it out, and a refresh() asked in between is sent from there.
    ++m_serial;
    m_asked = false;
    dropHeld();
    ++m_revision;
    m_known = false;
    emit changed();
    setStatus(LiveStatus::Stale);
    for (const Done& waiter : std::exchange(m_waiters, {}))
        waiter(false);
}

void LiveState::watch() {
    if (++m_watchers == 1)
        emit watchedChanged(true);
}

void LiveState::unwatch() {
    Q_ASSERT(m_watchers > 0);
    if (m_watchers > 0 && --m_watchers == 0)
        emit watchedChanged(false);
}

void LiveState::followLink(LiveLink& link) {
    if (m_link)
        disconnect(m_link, nullptr, this, nullptr);
    m_link = &link;
    m_hadLink = true;
    connect(&link, &LiveLink::upChanged, this, &LiveState::linkChanged);
    if (!link.isUp() && m_status == LiveStatus::Live)
        setStatus(LiveStatus::Stale);
}

// A state that never followed a link counts as connected; one whose link was destroyed does not,
// as the QPointer is then null.
bool LiveState::linkUp() const { return !m_hadLink || (m_link && m_link->isUp()); }

void LiveState::linkChanged(bool up) {
    if (!up) {
        if (m_status == LiveStatus::Live)
            setStatus(LiveStatus::Stale);
        return;
    }
    // Messages sent while it was down are lost: what is held is read again.
    if (m_asked)
        refresh(RefreshCause::Reconnect);
}

void LiveState::noteChanged() {
    ++m_revision;
    m_known = true;
    emit changed();
}

void LiveState::noteEnded(const QString& key) { emit ended(key); }

void LiveState::setStatus(LiveStatus status) {
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged(status);
}
