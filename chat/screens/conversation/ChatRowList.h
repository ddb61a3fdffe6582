#pragma once

#include "chat/core/model/OVRINChatMessageDataModelzqv.h"

#include <QList>

// The rows of a conversation, oldest first: messages and the date rows between days. A
// date row is a record of kind "Date" whose content is the date text of the message below
// it; it has no id, is never stored and never sent. Pure list work, no view.
namespace chat_rows {

using Rows = QList<OVRINChatMessageDataModelzqv>;

// The date text of a message's day in the device's time zone: "5th Mar", followed by
// " Today" (localised) when it is today.
QString dateString(const OVRINChatMessageDataModelzqv& message);
// The two messages were sent on the same calendar date (year, month and day).
bool isSameDay(const OVRINChatMessageDataModelzqv& one, const OVRINChatMessageDataModelzqv& other);
bool isDateRow(const OVRINChatMessageDataModelzqv& row);
OVRINChatMessageDataModelzqv dateRowFor(const OVRINChatMessageDataModelzqv& message);
// The list in reverse order (server pages come newest first).
Rows reversed(const Rows& rows);
// A date row before the first message and before each first message of a new day.
Rows withDateRows(const Rows& messages);
// The earlier rows followed by the later ones, with one date row at the seam when the day
// changes there and none too many when it does not. An empty earlier list gives the later
// rows unchanged.
Rows joined(const Rows& earlier, const Rows& later);
// The same join made in place at the end of the rows (no copy of what is there already);
// answers how many rows it added.
int appendJoined(Rows& rows, const Rows& later);
// Removes the message row at the index and a date row it leaves without messages; a date
// row that keeps a message takes its text again from that message. The removed indexes,
// ascending.
QList<int> removeAt(Rows& rows, int index);
// The oldest message (the first row that is not a date row); none without messages.
std::optional<OVRINChatMessageDataModelzqv> oldestMessage(const Rows& rows);
// Whether a message the server ordered comes before another: by send time, then by place.
bool comesBefore(const OVRINChatMessageDataModelzqv& one, const OVRINChatMessageDataModelzqv& other);
// The rows with the arrived messages in their places: the server's messages (those with an
// id) in the server's order, then the user's own messages still on their way (no id yet) in
// their order, with date rows made anew. An arrived message the rows hold already (by id)
// is not added again; an own message on its way that arrived takes its server record.
Rows merged(const Rows& rows, const Rows& arrived);

} // namespace chat_rows
