#include "trade/screens/order/OrderMetrics.h"

void OrderWarning::build() {
    m_mark->setBackgroundColor(theme().trade.warningMark);
    m_mark->setTextColor(Qt::white);
    m_mark->setAlignment(Qt::AlignCenter);
}
