#pragma once

#include "config/ThemeTones.h"

struct TradeColours {
    QColor stopOut{tone::blue50};
    QColor stopSheetRule{tone::grey242};
};
