#pragma once

// Parts the order card, the history cell and the detail header build alike: the head
// (symbol, side tag under it, lots right of the tag, the amount at the right) and the
// copiers row (icon and text).

class OVRINLabelzqv;
class QWidget;
namespace platform {
class ImageView;
class Label;
class View;
} // namespace platform

namespace genius_parts {

struct OrderHead {
    platform::Label* symbol = nullptr;
    OVRINLabelzqv* type = nullptr;
    platform::Label* lots = nullptr;
    platform::Label* amount = nullptr;
};

// In the container: the symbol `symbolTop` below its top and 15 from its left, the amount
// 15 from its right and `amountTop` below its top.
OrderHead addOrderHead(platform::View* container, double symbolTop, double amountTop);

struct CopiersRow {
    platform::ImageView* icon = nullptr;
    platform::Label* text = nullptr; // any number of lines
};

// In the container: the icon 15 from the left (the caller places it vertically), the text 4
// right of it, centred on it.
CopiersRow addCopiersRow(platform::View* container);

} // namespace genius_parts
