#include "trade/screens/order/OrderMetrics.h"

void OrderWarning::build() {
    m_mark->setBackgroundColor(QColor(Qt::red));
    m_mark->setTextColor(Qt::white);
}
