#pragma once

#include "sandbox/storage/SandboxDatabase.h"

#include <QList>
#include <functional>
#include <optional>
#include <QString>

namespace sandbox {

class MarketSimulator;

// The message centre's messages in the sandbox database: each user's own (system,
// price-alert and bonus messages, with their read marks; a user's first look finds the
// welcome messages, read, dated when the user registered) and the announcements everybody
// shares, with how far each user has read them. Every statement binds its values.
//
// Given the market, each change of a user's messages, whatever made it (a message stored,
// some read on any device, everything marked read), is told on the user's topic as a
// message {userId, type: "MESSAGE", messageType} (the category, or empty for any), once the
// change is stored.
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

    static inline const QString kChangeType = QStringLiteral("MESSAGE");

    // A stretch of a list by id: the rows after `sinceId` (0: from the first) and before
    // `beforeId` (0: to the last); from the oldest of them on when `oldestFirst`, else from
    // the newest on; `offset` rows skipped, at most `limit` rows.
    struct Window {
        qint64 sinceId = 0;
        qint64 beforeId = 0;
        bool oldestFirst = false;
        qint64 offset = 0;
        qint64 limit = 20;
    };
    // A category of the user's messages: its newest message and how many are unread.
    struct Kind {
        std::optional<Message> latest;
        qint64 unread = 0;
    };

    // Creates the tables when missing (with the first announcements); tells the changes on
    // the market's user topics when a market is given.
    explicit MessageCentreStore(SandboxDatabase& database, MarketSimulator* market = nullptr);

    // The user's messages, newest first.
    QList<Message> messagesOf(const QString& userId);
    // The user's messages of the category (of any for an empty one) in the window, in its order.
    QList<Message> messagesIn(const QString& userId, const QString& type, const Window& window);
    Kind kind(const QString& userId, const QString& type);
    bool hasUnread(const QString& userId);
    Message add(const QString& userId, const QString& type, const QString& title, const QString& content,
                const QString& link, qint64 time);
    // The user's messages of those ids (of the category, or of any for an empty one) read.
    void markRead(const QString& userId, const QList<qint64>& ids, const QString& type);

    // The announcements in the window, in its order.
    QList<Message> noticesIn(const Window& window);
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
    void tellChange(const QString& userId, const QString& type);
    bool storeNoticesReadUpTo(const QString& userId, qint64 id);

    SandboxDatabase& m_db;
    MarketSimulator* m_market;
    std::function<qint64(const QString&)> m_registeredAt;
};

} // namespace sandbox
