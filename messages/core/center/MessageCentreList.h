#pragma once

#include "foundation/livestate/LiveList.h"
#include "messages/core/center/OVRINMessageListModelzqv.h"

#include <QString>
#include <functional>

// One list of the message centre, a live state (foundation/livestate/): the messages of a
// category (its code; every category for an empty one) or the announcements, newest first,
// under their ids, as the server last told them. It is read in the server's order: while it
// holds none, its newest page; from then on what came after the newest message it holds
// (the server's oldest of them first, page after page), put above it; older pages below it
// as the user scrolls (loadOlder). Unlike a LivePagedList, which reads its pages again by
// their numbers, it asks only for what came after its newest message and before its oldest:
// the message centre's lists are in the order of their ids, so what comes meanwhile shifts
// no page. The server takes the messages it lists as read, so a list is read only while a
// screen shows it (MessageCentreState::release when the screen leaves).
//
// Main thread only.
class MessageCentreList : public LiveList<OVRINMessageListModelzqv> {
public:
    static constexpr int kPageSize = 20;

    // `listed` runs after each read that listed messages (the server took them as read).
    MessageCentreList(QString type, std::function<void()> listed, QObject* parent = nullptr);

    const QString& type() const { return m_type; }
    bool isNotices() const;
    // Whether the server holds older messages than those held.
    bool hasOlder() const { return m_hasOlder; }
    bool isLoadingOlder() const { return m_loadingOlder; }
    // Reads the next older page and puts it below; `done` gets whether it was read.
    void loadOlder(std::function<void(bool ok)> done = {});

    static QString key(const OVRINMessageListModelzqv& message) { return QString::number(message.idField); }

protected:
    void dropHeld() override;

private:
    void readNewer(LiveRead read);
    void readNewerFrom(LiveRead read, qint64 afterId, QList<OVRINMessageListModelzqv> fresh);
    void placeNewer(const QList<OVRINMessageListModelzqv>& newestFirst);
    qint64 newestId() const;

    QString m_type;
    std::function<void()> m_listed;
    bool m_hasOlder = false;
    bool m_loadingOlder = false;
    // Moves when the list is emptied: an older page asked for before is not taken.
    quint64 m_generation = 0;
};
