#pragma once

// The icon and title that start a row of the pop-up lists (the action sheet's icon rows,
// the popup menu's rows), built in the row's content view.

#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"

#include <QFont>

namespace icon_title_row {

// A 20-point square icon, 15 points in from the left, centred vertically.
platform::ImageView* addIcon(platform::View* content);
// An empty title, left-aligned in the theme's title colour, `gap` points after the icon and
// centred vertically.
platform::Label* addTitle(platform::View* content, platform::ImageView* icon, const QFont& font, int gap);

} // namespace icon_title_row
