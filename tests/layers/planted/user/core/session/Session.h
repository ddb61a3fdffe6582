#pragma once

#include "app/services/router/Router.h"
#include "ui/state/Hud.h"
