#pragma once

#include "market/core/Symbol.h"
#include "user/session/Session.h"
