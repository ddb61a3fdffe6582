#pragma once

#include "trade/screens/history/HistoryRow.h"
#include "trade/screens/route/TradeRoutes.h"
