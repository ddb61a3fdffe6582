#include "trade/screens/order/OrderMetrics.h"

void OrderBadge::build() {
    m_label->setTextColor(QColor(QRgb(0xFF3B30)));
    m_label->setFont(platform::Fonts::system(13, platform::FontWeight::Medium));
}
