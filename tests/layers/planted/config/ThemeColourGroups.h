#pragma once

#include "config/ThemeTones.h"

struct TradeColours {
    QColor stopOut{tone::blue50};
    QColor stopSheetRule{tone::grey242};
    QColor cardButton{QRgb(0xF2F2F2)};
    QColor hairline{0, 0, 0, 26};
};
