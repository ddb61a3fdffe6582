#pragma once

#include "platform/ui/view/AttributedString.h"

#include <QFont>
#include <QString>

// The recipients box of a group send (its header and each history card): up to three lines
// the names are plain text; longer names fold to three lines ending with "... " and the
// unfold link, and unfold to the whole text followed by the fold link.
namespace group_send_receivers {

QFont receiverFont();
// Whether the text fits in three lines of the box.
bool fitsFolded(const QString& text);
// The box's text for the state: plain when it fits, else folded or unfolded with its link.
platform::AttributedString boxText(const QString& text, bool unfolded, const QColor& textColor);
// The recipients' names joined with ",", a missing name giving empty text.
template <class Chats>
QString joinedNames(const Chats& chats) {
    QStringList names;
    for (const auto& chat : chats)
        names.append(chat.name.isNull() ? QString() : chat.name);
    return names.join(QLatin1Char(','));
}

} // namespace group_send_receivers
