#include "trade/screens/order/OrderMetrics.h"

void OrderDivider::build() {
    m_line->setBackgroundColor(theme().trade.divider);
    m_line->setShadow(Shadow{theme().trade.dividerShadow, 1, QPointF(0, 0), 9, {}});
    m_line->setContentInsets(QMarginsF(4, 2, 4, 2));
}
