#pragma once

#include <QString>

namespace platform {
class Label;
class TableViewCell;
class View;
} // namespace platform

// The white rounded card the amount page's rows sit in: the row, which does not highlight,
// on the light page background; the card inset by the side margin left, right and top and
// flush with the row's bottom; its title, a label the row places itself.
namespace deposit_card {

struct Card {
    platform::View* container = nullptr;
    platform::Label* title = nullptr;
};

Card build(platform::TableViewCell& row, const QString& title, int titleFont);

} // namespace deposit_card
