#pragma once

// The layout the trade cards share: the open-position card, the pending-order card and
// the closed-deal row. Each card gives its own sizes (its style header) and keeps its own
// fields; the parts are made, named and laid out here once.

#include "trade/core/records/OVRINTradeMarkModel.h"
#include "trade/screens/position/TradeCardSizes.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class OVRINLabelzqv;
namespace platform {
class Button;
class Label;
class View;
} // namespace platform

namespace trade_card {

// A grey strip of `gap` under the card and the white, rounded card above it ending
// `bottom` above the row's bottom. The content view owns both.
struct Frame {
    platform::View* gap = nullptr;
    platform::View* container = nullptr;
};
Frame addFrame(platform::View& content, double gap, double corner, double bottom);

// The bold "symbol lots" title (named "titleLabel"), for the caller to place, and the side
// tag (named "sideLabel") placed `sideGap` right of it, centred on it.
struct Title {
    platform::Label* title = nullptr;
    OVRINLabelzqv* side = nullptr;
};
Title addTitle(platform::View& parent, const TitleSizes& sizes);

// A label in the number font ("Roboto-…"), named `name`, added to `parent`.
platform::Label* addNumberLabel(platform::View& parent, const QString& name, const QString& fontName, double size,
                                const QColor& color, Qt::Alignment alignment);

// The stop-loss and take-profit lines (named "slLabel" and "tpLabel"), for the caller to place.
struct Stops {
    platform::Label* sl = nullptr;
    platform::Label* tp = nullptr;
};
Stops addStops(platform::View& parent, const QString& fontName, double size);

// A hairline inset at both ends, `top` below `above`.
platform::View* addSeparator(platform::View& container, const QColor& color, double inset, platform::View* above,
                             double top);

// The card's two buttons at the right, below `above`: the close button ("closeButton")
// and the setting button ("settingButton").
struct Buttons {
    platform::Button* close = nullptr;
    platform::Button* setting = nullptr;
};
Buttons addButtons(platform::View& container, platform::View* above, const QString& closeTitle,
                   const QString& settingTitle, const ButtonSizes& sizes, std::function<void()> onClose,
                   std::function<void()> onSetting);

// The loss-protection badge ("protectionButton") at the left edge, `top` below the
// parent's top; a tap explains the mark that `mark` answers at that moment, none does nothing.
platform::Button* addProtectionBadge(platform::View& parent, const QString& image, double top, double width,
                                     double height, std::function<std::optional<OVRINTradeMarkModel>()> mark);

// "symbol lots Lot", the title every card shows.
QString titleText(const QString& symbol, const QString& lots);

} // namespace trade_card
