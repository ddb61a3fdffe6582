#include "trade/screens/order/OrderSheet.h"
