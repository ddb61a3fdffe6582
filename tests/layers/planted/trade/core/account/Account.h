#pragma once

#include "market/core/model/Symbol.h"
#include "user/core/session/Session.h"
#include "ui/popup/Toast.h"
