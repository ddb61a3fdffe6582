#pragma once

#include "trade/core/account/Account.h"
#include "ui/base/Page.h"
