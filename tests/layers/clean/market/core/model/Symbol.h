#pragma once

#include "user/core/session/Session.h"
