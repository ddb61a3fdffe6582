#pragma once

#include <QString>
#include <QStringList>

// The keywords a user searched the chats for, newest first, kept on the device under
// "kChatSearchHistoryKey" apart for each signed-in user and IM identity, at most
// search_metrics::kHistoryLimit of them.
namespace chat_search_history {

// The identity the history belongs to: the user and the active IM identity.
QString currentOwner();
QStringList load(const QString& owner);
// Moves the keyword to the front (an equal one, same letter case, goes first) and stores.
QStringList record(const QString& owner, const QString& keyword);
void clear(const QString& owner);

} // namespace chat_search_history
