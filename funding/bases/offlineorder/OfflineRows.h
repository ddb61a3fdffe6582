#pragma once

#include "platform/ui/view/AttributedString.h"

#include <QString>

namespace platform {
class TableView;
class TableViewCell;
class View;
} // namespace platform

// Small pieces the offline order pages share.
namespace offline_rows {

// A plain row of wrapped tip text on the light background.
platform::TableViewCell* tipRow(platform::TableView& table, const QString& text, int fontSize);
// Text attributes of a font and colour, underlined when asked.
platform::TextAttributes attributes(const QFont& font, const QColor& color, bool underline = false);
// A 40-point section header with its bold title.
platform::View* sectionHeader(const QString& title);

} // namespace offline_rows
