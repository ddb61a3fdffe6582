#include "shell/Start.h"
#include "market/screens/symbol/SymbolPage.h"
#include "trade/screens/order/OrderSheet.h"
