#pragma once

class OrderChart {
    QMarginsF m_insets{4, 2, 4, 2};
    QColor m_grid{225, 225, 225};
};
