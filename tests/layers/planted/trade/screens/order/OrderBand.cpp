#include "trade/screens/order/OrderMetrics.h"

void OrderBand::build() {
    m_band->setBackgroundColor(colorWithHexString(QStringLiteral("EEF1FA")));
}
