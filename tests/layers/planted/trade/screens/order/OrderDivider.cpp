#include "trade/screens/order/OrderMetrics.h"

void OrderDivider::build() {
    m_line->setBackgroundColor(QColor(0, 0, 0, 26));
    m_line->setShadow(Shadow{theme().trade.dividerShadow, 1, QPointF(0, 0), 9, {}});
}
