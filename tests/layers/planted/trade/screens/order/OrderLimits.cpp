#include "trade/screens/order/OrderMetrics.h"

// Texts of six or eight digits that are not colours: a lot limit, a date with no day
// given, a request's id.
void OrderLimits::build() {
    m_lots = NumberStepperView(QStringLiteral("0"), QStringLiteral("10000000"), 6);
    m_from = QStringLiteral("00000000");
    m_request = QStringLiteral("3fa9c2d81b");
    m_rule->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.stopSheetRule);
}
