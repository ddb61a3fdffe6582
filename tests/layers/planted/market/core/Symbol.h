#pragma once

#include "trade/account/Account.h"
#include "user/session/Session.h"
