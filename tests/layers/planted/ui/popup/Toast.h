#pragma once

#include "platform/core/Clock.h"
