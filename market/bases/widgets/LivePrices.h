#pragma once

// The market socket's prices as the pages showing them say whether they are live: the
// colour of a price's move or of a profit, the not-live grey while the prices are not live,
// and the kit's not-live sign over a page that shows them.

#include "foundation/util/LiveSource.h"

#include <QColor>
#include <QList>
#include <functional>

class QWidget;

namespace platform {
class View;
}

namespace kit {
class NotLiveSign;
}

namespace live_prices {

// Whether the market socket's prices are live (OVRINQuotationSocketzqv::pricesLive()).
bool live();
// A live figure's colour: itself while the prices are live, else the not-live grey.
QColor colour(const QColor& liveColour);
// The prices as a source of a not-live sign, with the other sources of a page.
LiveSource source();
// The page's not-live sign over its prices (the view's child), under `below` when given,
// following the other sources of the page too (the live states it shows); `changed` redraws
// the page's figures when the word turns.
kit::NotLiveSign* addSign(platform::View& view, std::function<void(bool live)> changed, QWidget* below = nullptr,
                          QList<LiveSource> others = {});

} // namespace live_prices
