#pragma once

#include "ui/base/Page.h"
