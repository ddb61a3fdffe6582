#include "app/shell/Start.h"
#include "market/symbol/SymbolPage.h"
#include "trade/order/OrderSheet.h"
