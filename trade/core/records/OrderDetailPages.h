#pragma once

// The detail pages of one open position or one pending order as the lists open them (the
// Trade tab's positions and pending orders, the symbol page's order panel): the trade
// screens give the makers at start-up; before that no page is made.

#include "platform/ui/controller/ViewController.h"
#include "trade/core/records/OVRINTradePendingModelzqv.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"

#include <functional>

namespace order_detail_pages {

using PositionPageMaker = std::function<platform::ViewController::Ptr(const OVRINTradePositionModelzqv& position)>;
// cancelled runs when the order was cancelled on its page, edited when it was changed there.
using PendingPageMaker = std::function<platform::ViewController::Ptr(
    const OVRINTradePendingModelPtr& order, std::function<void()> cancelled, std::function<void()> edited)>;

void setMakers(PositionPageMaker position, PendingPageMaker pending);

platform::ViewController::Ptr positionPage(const OVRINTradePositionModelzqv& position);
platform::ViewController::Ptr pendingPage(const OVRINTradePendingModelPtr& order, std::function<void()> cancelled,
                                          std::function<void()> edited);

} // namespace order_detail_pages
