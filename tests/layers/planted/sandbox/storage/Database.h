#pragma once

#include "platform/core/Clock.h"
#include "sandbox/desks/trade/Ledger.h"

class Database {};
