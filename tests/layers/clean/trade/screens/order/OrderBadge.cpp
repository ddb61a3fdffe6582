#include "trade/screens/order/OrderMetrics.h"

void OrderBadge::build() {
    m_label->setTextColor(OVRINThemeManagerzqv::sharedManager().trade.stopOut);
    m_label->setFont(platform::Fonts::system(order_metrics::kBadgeFont, platform::FontWeight::Medium));
    m_price->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), order_metrics::kPriceFont));
}
