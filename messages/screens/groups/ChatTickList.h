#pragma once

#include "chat/core/model/OVRINChatListModelzqv.h"

#include <QList>

class OVRINMessageAddGroupBottomSelectViewzqv;
class QWidget;

namespace platform {
struct IndexPath;
class View;
class TableView;
class TableViewCell;
} // namespace platform

// The list of chats with a tick each, as the pages that pick chats for a group or a group
// send show it: one section of tick rows under an "all chats" header.
namespace chat_ticks {

// The ticked chats, in list order.
QList<OVRINChatListModelzqv> ticked(const QList<OVRINChatListModelzqv>& chats);
// Flips the tick of a row and redraws that row; false, with nothing done, for a row that
// is not in the list.
bool toggle(QList<OVRINChatListModelzqv>& chats, platform::TableView& table, int row);
// Ticks every chat and redraws the list.
void tickAll(QList<OVRINChatListModelzqv>& chats, platform::TableView& table);
// The row of a chat with its tick.
platform::TableViewCell* cell(platform::TableView& table, const platform::IndexPath& path,
                              const OVRINChatListModelzqv& chat);

enum class HeaderCorners { Square, RoundedTop };
// The "Messages_All_Chats" header; its top corners are rounded where the list is a card.
QWidget* allChatsHeader(HeaderCorners corners);

// Puts the confirm bar (with the ticked chats) across the bottom of the page's view and the
// list above it; the view takes the bar.
void placeConfirmBar(platform::View& view, platform::TableView& table, OVRINMessageAddGroupBottomSelectViewzqv* bar);

} // namespace chat_ticks
