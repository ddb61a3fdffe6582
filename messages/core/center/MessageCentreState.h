#pragma once

#include "foundation/livestate/LivePagedList.h"
#include "foundation/livestate/LiveValue.h"
#include "messages/core/center/OVRINMessageListModelzqv.h"
#include "messages/core/center/OVRINMessageTypeModelzqv.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

// The message centre's messages and counts, as live states (foundation/livestate/): the
// category rows of the Messages page and of the message-type page (the announcements' row
// first when there are announcements, then the categories in the server's order, each with
// its newest message and its unread count), and each list of messages: a category's (its
// code; every category for an empty one) or the announcements, newest first, under their ids,
// a paged list in the order of its ids (LivePagedList: what came after the newest it read,
// and the pages before its oldest). The screens bind to them and keep no copy; none asks the
// server for them itself. The server takes the messages it lists as read, so a list is read
// only while a screen shows it (release() when the screen leaves), and the counts are read
// again after each list that listed some.
//
// They follow the one refresh rule: read when a screen showing them appears, after the
// user's own reading (a list read, which the server takes as read, everything marked read),
// on the return to the front, after every reconnect of the user's topic (UserTopic's link),
// and when the server says on that topic that the user's messages changed (a message stored
// by the back office, a fired price alert, read on another device). Signing in or out
// empties them.
//
// Main thread only.
class MessageCentreState : public QObject {
    Q_OBJECT
public:
    using TypeRows = QList<OVRINMessageTypeModelzqv>;
    using Messages = LivePagedList<OVRINMessageListModelzqv>;
    static constexpr unsigned kPageSize = 20;

    static MessageCentreState& shared();
    // Ends the shared centre; the next shared() makes a new one (tests).
    static void resetShared();

    LiveValue<TypeRows>& types() { return m_types; }
    // The row of a category code (the announcements: OVRINMessageTypeModelzqv::kCodeNotice);
    // none while it is not held.
    std::optional<OVRINMessageTypeModelzqv> typeRow(const QString& code) const;
    // The list of a category's messages ("" for every category; the announcements under
    // OVRINMessageTypeModelzqv::kCodeNotice), made on first ask.
    Messages& list(const QString& type);
    static QString key(const OVRINMessageListModelzqv& message) { return QString::number(message.idField); }
    // A screen shows the list from now on.
    void follow(const QString& type);
    // A screen showing the list left; once none shows it, it is emptied and read no more, so
    // that the server takes nothing as read while nobody looks.
    void release(const QString& type);

    // The server says the user's messages of the category changed ("" for any): the counts,
    // and the list of that category while it is shown, are read again.
    void serverChanged(const QString& type);
    // The user read messages (anywhere in the app): the counts are read again.
    void readHere();

private:
    MessageCentreState();
    // The state follows the user topic's link.
    void followTopic(LiveState& state);
    void readTypes(LiveRead read);
    void readMessages(const QString& type, const Messages::PageAsk& ask, Messages::PageAnswer answer);
    void clear();

    LiveValue<TypeRows> m_types;
    // Owned as children, under their types.
    QHash<QString, Messages*> m_lists;
    // The screens showing each list.
    QHash<QString, int> m_followers;
};

// Hands the user topic's changes of the message centre's messages to its states, and has the
// session count the unread messages again (the dots of the Me and Home tabs). Installed at
// start-up.
void ovrin_installMessageCentreHooks();
