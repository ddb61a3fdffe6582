#pragma once

#include "trade/core/account/Account.h"
#include "ui/base/Page.h"
#include "ui/popup/Toast.h"
#include "ui/state/Hud.h"
