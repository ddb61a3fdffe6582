#pragma once

#include "app/services/router/Router.h"
