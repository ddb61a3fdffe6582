#pragma once

#include "app/router/Router.h"
#include "market/core/Symbol.h"
#include "trade/account/Account.h"
#include "trade/order/OrderSheet.h"
