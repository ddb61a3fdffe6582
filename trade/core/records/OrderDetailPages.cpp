#include "trade/core/records/OrderDetailPages.h"

namespace order_detail_pages {
namespace {
struct Makers {
    PositionPageMaker position;
    PendingPageMaker pending;
};
Makers& makers() {
    static Makers held;
    return held;
}
} // namespace

void setMakers(PositionPageMaker position, PendingPageMaker pending) {
    makers() = Makers{std::move(position), std::move(pending)};
}

platform::ViewController::Ptr positionPage(const OVRINTradePositionModelzqv& position) {
    return makers().position ? makers().position(position) : nullptr;
}

platform::ViewController::Ptr pendingPage(const OVRINTradePendingModelPtr& order) {
    return order && makers().pending ? makers().pending(order) : nullptr;
}

} // namespace order_detail_pages
