#pragma once

#include "platform/core/Clock.h"

class DashLine {
    QColor m_stroke{170, 170, 170};
};
