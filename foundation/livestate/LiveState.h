#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class LiveLink;

// Where what a state holds stands against the server.
enum class LiveStatus {
    Live,   // read, and the connection its server messages come over is up
    Stale,  // not read since it was emptied or the app came back, or that connection is down
    Failed, // the last read failed; what was held before is still held
};

// Why a state is read again: the one refresh rule, in its five causes, and the rhythm some
// kinds keep besides (the open positions' and the capital's every 30 seconds, as their
// floating figures and swaps move). A read asked for a change (OwnAction, ServerMessage) while
// one is out sends one more after it, since the read out may have left before the change;
// the others join the read out.
enum class RefreshCause {
    Shown,         // a screen showing it appears
    OwnAction,     // the user acted on it (an answer came, or the action may have changed it)
    ReturnToFront, // the app came back to the front
    Reconnect,     // the connection its messages come over is up again
    ServerMessage, // the server says it changed
    Rhythm,        // the kind's own rhythm
};

// One read of the server that a state sends: the state's reader keeps it until the answer
// and takes the answer only while wanted().
class LiveRead {
public:
    LiveRead() = default;
    // Whether the answer is still to be taken: the state was not emptied since, and no newer
    // read was asked for while this one was out (then the state sends one more, and its
    // waiters get the newer answer).
    [[nodiscard]] bool wanted() const;
    // The reader has taken the answer (ok) or the read failed. Once.
    void finish(bool ok) const;

private:
    friend class LiveState;
    LiveRead(class LiveState* state, quint64 serial);
    QPointer<class LiveState> m_state;
    quint64 m_serial = 0;
};

// The base of the app's live server state: one kind of server object (a value, or a keyed
// list: LiveValue, LiveList) as the server last told it, its revision, its status, and the
// one refresh rule. A state is read:
//   - when a screen showing it appears (the kit's LiveBinding asks),
//   - after the user's own action on it (the action's owner asks),
//   - when the app returns to the front, and after every reconnect of its link, once it was
//     ever asked for since it was emptied (the base does both by itself),
//   - and it changes by the server's messages (its kind's core applies them, or asks for a
//     read when a message only says that something changed).
// At most one read is out at a time; an ask for a change while one is out sends one more
// after it, any other ask joins the read out. A read
// that fails keeps what is held and says Failed. Screens read what it holds, never a copy
// of their own, and follow changed(); the not-live sign follows statusChanged().
//
// Main thread only.
class LiveState : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(bool ok)>;

    ~LiveState() override;

    // Moves with every change of what is held (read, message, own action, emptied).
    quint64 revision() const { return m_revision; }
    LiveStatus status() const { return m_status; }
    // Whether something was read or told since the state was emptied.
    bool isKnown() const { return m_known; }
    // Whether a read is out.
    bool isReading() const { return m_reading; }

    // Reads the state again for the cause; `done` runs once, after the read that answers this
    // ask (ok), or when it failed or the state was emptied first (not ok). A read out answers
    // an ask that is no change (see RefreshCause).
    void refresh(RefreshCause cause, Done done = {});

    // The server says it changed, without saying how: read again when it was ever asked for
    // since it was emptied (else the first screen showing it reads it).
    void serverChanged();
    // Whether it was asked for since it was emptied: it is followed.
    bool isAsked() const { return m_asked; }

    // A screen showing the state is open (its LiveBinding lives) / closed. What comes over a
    // connection only while someone looks (a public topic the app follows while a screen
    // showing it is open) is followed while the state is watched.
    void watch();
    void unwatch();
    bool isWatched() const { return m_watchers > 0; }

    // Empties the state (the user signed out, the account it belongs to is no longer
    // current): nothing held, not asked for, Stale; a read out is not taken.
    void clear();

    // The connection over which the server's messages for this state come: while it is down
    // the state is Stale, and when it is up again the state is read. Borrowed: the link
    // outlives the state (the link's owner is a process-long socket owner).
    void followLink(LiveLink& link);

    // Whether the state holds the object of this key (a keyed list); a value holds none.
    virtual bool holds(const QString& key) const {
        Q_UNUSED(key);
        return false;
    }

signals:
    // What is held changed; revision() has moved.
    void changed();
    // status() moved.
    void statusChanged(LiveStatus status);
    // The server ended the object of this key: it left a keyed list.
    void ended(const QString& key);
    // isWatched() moved: the first screen showing the state opened, or the last one closed.
    void watchedChanged(bool watched);

protected:
    explicit LiveState(QObject* parent = nullptr);

    // Sends one read of the server; the answer is taken (through the subclass's setters)
    // only while read.wanted(), and read.finish() is called in every case. May finish at once
    // (nothing to read: the subclass sets what it then holds first).
    virtual void read(LiveRead read) = 0;
    // Drops what is held, for clear().
    virtual void dropHeld() = 0;

    // What is held changed: the revision moves and the screens hear it. The subclasses'
    // setters call it.
    void noteChanged();
    void noteEnded(const QString& key);

private:
    friend class LiveRead;

    void send();
    void finished(quint64 serial, bool ok);
    void setStatus(LiveStatus status);
    bool linkUp() const;
    void linkChanged(bool up);

    quint64 m_revision = 0;
    LiveStatus m_status = LiveStatus::Stale;
    bool m_known = false;
    bool m_asked = false;
    bool m_reading = false;
    // The serial of the read wanted now: a read out with an older one is not taken.
    quint64 m_serial = 0;
    quint64 m_sentSerial = 0;
    QList<Done> m_waiters;
    QPointer<LiveLink> m_link;
    bool m_hadLink = false;
    int m_watchers = 0;
};

Q_DECLARE_METATYPE(LiveStatus)
