#include "trade/screens/order/OrderMetrics.h"

void OrderCaption::build() {
    m_caption->setTextColor(colorWithHexString(
        QStringLiteral("333333")));
}
