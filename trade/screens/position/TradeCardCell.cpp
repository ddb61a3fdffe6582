#include "trade/screens/position/TradeCardCell.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"

void TradeCardCell::buildTitle(platform::View& parent, const trade_card::TitleSizes& sizes) {
    const trade_card::Title title = trade_card::addTitle(parent, sizes);
    m_titleLabel = title.title;
    m_sideLabel = title.side;
}

void TradeCardCell::buildTime(platform::View& parent, const QString& fontName, double size, Qt::Alignment alignment) {
    m_timeLabel = trade_card::addNumberLabel(parent, QStringLiteral("timeLabel"), fontName, size,
                                             OVRINThemeManagerzqv::sharedManager().lightTitleColor, alignment);
}
