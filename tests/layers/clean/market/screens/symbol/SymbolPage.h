#pragma once

#include "services/router/Router.h"
#include "market/core/model/Symbol.h"
#include "trade/core/account/Account.h"
