#pragma once

#include "sandbox/storage/Database.h"
#include "market/core/model/Symbol.h"

class Ledger {};
