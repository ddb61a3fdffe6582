#include "trade/screens/order/OrderMetrics.h"

void OrderSend::build() {
    m_button->setBackgroundColor(QColor::fromRgbF(0.1f, 0.4f,
                                                  0.8f));
}
