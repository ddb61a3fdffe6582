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
// The lists follow the book (TradeBook): a cancel or a change made on the page reaches
// them through it.
using PendingPageMaker = std::function<platform::ViewController::Ptr(const OVRINTradePendingModelPtr& order)>;

void setMakers(PositionPageMaker position, PendingPageMaker pending);

platform::ViewController::Ptr positionPage(const OVRINTradePositionModelzqv& position);
platform::ViewController::Ptr pendingPage(const OVRINTradePendingModelPtr& order);

} // namespace order_detail_pages
