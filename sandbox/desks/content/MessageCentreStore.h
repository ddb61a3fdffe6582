#pragma once

#include "sandbox/storage/SandboxDatabase.h"

#include <QList>
#include <functional>
#include <QString>

namespace sandbox {

// The message centre's messages in the sandbox database: each user's own (system,
// price-alert and bonus messages, with their read marks; a user's first look finds the
// welcome messages, read, dated when the user registered) and the announcements everybody shares, with how far each user
// has read them. Every statement binds its values.
class MessageCentreStore {
public:
    struct Message {
        qint64 id = 0;
        QString type;
        QString title;
        QString content;
        QString link;
        qint64 time = 0;
        bool read = false;
    };

    // Creates the tables when missing (with the first announcements).
    explicit MessageCentreStore(SandboxDatabase& database);

    // The user's messages, newest first.
    QList<Message> messagesOf(const QString& userId);
    Message add(const QString& userId, const QString& type, const QString& title, const QString& content,
                const QString& link, qint64 time);
    void markRead(const QList<qint64>& ids);

    // The announcements, newest first.
    QList<Message> notices();
    QList<Message> replaceNotices(const QList<Message>& notices);
    int unreadNotices(const QString& userId);
    void readNoticesUpTo(const QString& userId, qint64 id);
    // Every message of the user and every announcement so far read.
    void readEverything(const QString& userId);

    static qint64 nowMs();
    // When the user registered (ms; 0 unknown): the time of the welcome messages.
    void setRegisteredAt(std::function<qint64(const QString& userId)> registeredAt) { m_registeredAt = std::move(registeredAt); }

private:
    void welcome(const QString& userId);

    SandboxDatabase& m_db;
    std::function<qint64(const QString&)> m_registeredAt;
};

} // namespace sandbox
