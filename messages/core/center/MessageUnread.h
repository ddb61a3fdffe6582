#pragma once

#include <QString>

// Posted when the server has marked messages or chats read: a list of messages showed its
// first page (the server takes what it lists as read), a chat's unread count was cleared,
// the Messages page marked a category or everything read. Every screen that shows unread
// counts of its own asks for them again. No object, no user info.
inline const QString kMessageUnreadChangedNotification = QStringLiteral("kMessageUnreadChangedNotification");

namespace message_unread {

// Tells that messages were read: posts the notification and has the session count its
// unread messages again, which the Me tab's dot and the Home and Me message bells show.
void tellRead();

} // namespace message_unread
