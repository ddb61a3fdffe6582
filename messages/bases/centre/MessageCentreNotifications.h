#pragma once

#include <QString>

// Posted, without object, after chats were deleted from a chat-category tab or the chat
// groups were put in a new order; the centre's pager reads the groups again.
inline const QString kMessageChatCategorySortUpdateNotification = QStringLiteral("kMessageChatCategorySortUpdateNotification");
