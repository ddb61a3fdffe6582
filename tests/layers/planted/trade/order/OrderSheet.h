#pragma once

#include "trade/account/Account.h"
#include "ui/base/Page.h"
