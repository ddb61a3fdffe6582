/*
 * Passes the shared quotation socket's live state on to the kit's figure colour and not-live sign.
 */
#include "market/bases/widgets/LivePrices.h"

#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "ui/state/NotLiveSign.h"

namespace live_prices {

bool live() { return OVRINQuotationSocketzqv::sharedInstance().pricesLive(); }

QColor colour(const QColor& liveColour) { return kit::NotLiveSign::figureColour(liveColour, live()); }

LiveSource source() { return OVRINQuotationSocketzqv::pricesSource(); }

kit::NotLiveSign* addSign(platform::View& view, std::function<void(bool live)> changed, QWidget* below,
                          QList<LiveSource> others) {
    // The market prices join the page's own sources, so the sign follows them even when the caller
    // names no others.
    others.prepend(source());
    auto* sign = new kit::NotLiveSign(view, std::move(others), std::move(changed));
    if (below)
        sign->setBelow(below);
    return sign;
}

} // namespace live_prices
