#pragma once

#include "config/OVRINThemeManagerzqv.h"

class DashLine {
    QColor m_stroke = OVRINThemeManagerzqv::sharedManager().kit.dashLine;
    QColor m_ground = Qt::transparent;
    QColor m_mark = Qt::white;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};
