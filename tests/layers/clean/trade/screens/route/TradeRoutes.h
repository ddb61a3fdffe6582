#pragma once

#include "trade/screens/history/HistoryRow.h"
#include "trade/screens/order/OrderSheet.h"
