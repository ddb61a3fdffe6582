#pragma once

// The sizes a trade card gives its shared parts (TradeCardParts.h); each card's style
// header names its own.

namespace trade_card {

// The title's font and the side tag `sideGap` right of it.
struct TitleSizes {
    double titleFont = 0, sideFont = 0, sideGap = 0, sideHeight = 0;
};

// The two buttons: the close button `right` from the card's edge, `top` below the line
// above it, and the setting button `gap` left of it. A button is `width` wide, or wider
// when its title needs it, with `padding` on either side of the title.
struct ButtonSizes {
    double font = 0, width = 0, height = 0, corner = 0, right = 0, gap = 0, top = 0, padding = 8;
};

} // namespace trade_card
