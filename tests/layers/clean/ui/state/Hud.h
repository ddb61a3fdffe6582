#pragma once

#include "ui/popup/Toast.h"
