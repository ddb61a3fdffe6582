#pragma once

#include "user/session/Session.h"
