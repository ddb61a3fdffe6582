#pragma once

#include "services/router/Router.h"
