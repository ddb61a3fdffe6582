#pragma once

#include "services/router/Router.h"
#include "ui/state/Hud.h"
