#pragma once

#include "app/router/Router.h"
