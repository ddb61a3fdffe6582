#include "trade/order/OrderSheet.h"
