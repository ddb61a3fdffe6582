#pragma once

#include "ui/base/Page.h"
#include "user/core/session/Session.h"
