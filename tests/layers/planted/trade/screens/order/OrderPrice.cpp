#include "trade/screens/order/OrderMetrics.h"

void OrderPrice::build() {
    m_price->setStyleSheet(QStringLiteral("color: ") + QStringLiteral("#1A1A1A"));
    m_price->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"),
                                                             15));
}
