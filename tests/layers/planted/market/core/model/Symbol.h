#pragma once

#include "trade/core/account/Account.h"
#include "market/screens/symbol/SymbolPage.h"
#include "user/core/session/Session.h"
