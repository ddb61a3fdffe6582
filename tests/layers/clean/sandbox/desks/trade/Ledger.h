#pragma once

#include "sandbox/storage/Database.h"

class Ledger {};
