/*
 * Decides who may subscribe to topics that carry a user's id. Each row added is kept with a
 * pattern covering all its owners; allows() uses that pattern to find the rows a destination
 * touches, then puts the user's id into the row and compares.
 */
#include "sandbox/transport/stomp/OwnedTopics.h"

namespace sandbox {

bool OwnedTopics::isValidRow(const QString& row) {
    const qsizetype at = row.indexOf(kUserIdField);
    return row.startsWith(u'/') && at >= 0 && row.indexOf(kUserIdField, at + 1) < 0 && !row.contains(u'*');
}

bool OwnedTopics::add(const QString& row) {
    if (!isValidRow(row))
        return false;
    QString every = row;
    every.replace(kUserIdField, QStringLiteral("*"));
    m_rows.push_back({row, DestinationPattern(every + QStringLiteral("/**"))});
    return true;
}

QStringList OwnedTopics::rows() const {
    QStringList texts;
    for (const Row& row : m_rows)
        texts.append(row.text);
    return texts;
}

bool OwnedTopics::allows(const QString& userId, const QString& destination, QString* why) const {
    const DestinationPattern pattern(destination);
    // Passing one row is not enough: a destination has to pass each row it touches.
    for (const Row& row : m_rows) {
        if (!pattern.overlaps(row.everyOwner))
            continue;
        auto refuse = [&](const QString& reason) {
            if (why)
                *why = reason;
            return false;
        };
        if (!pattern.isLiteral())
            return refuse(QStringLiteral("%1 could reach topics of single users (%2); subscribe to your own in full")
                              .arg(destination, row.text));
        if (userId.isEmpty())
            return refuse(QStringLiteral("%1 belongs to a signed-in user; connect with that user's token")
                              .arg(destination));
        // An id that is not one segment's text names no topic of its own.
        if (userId.contains(u'/') || userId.contains(u'*'))
            return refuse(QStringLiteral("%1 belongs to another user").arg(destination));
        QString own = row.text;
        own.replace(kUserIdField, userId);
        // The added slash keeps user 7 out of "/topic/login_70", which also starts with
        // "/topic/login_7".
        if (destination != own && !destination.startsWith(own + u'/'))
            return refuse(QStringLiteral("%1 belongs to another user").arg(destination));
    }
    return true;
}

} // namespace sandbox
