#pragma once

#include "trade/screens/order/OrderSheet.h"
