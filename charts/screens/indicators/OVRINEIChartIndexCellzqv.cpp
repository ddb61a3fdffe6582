#include "charts/screens/indicators/OVRINEIChartIndexCellzqv.h"

#include "charts/screens/indicators/IndicatorScreenMetrics.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

OVRINEIChartIndexCellzqv::OVRINEIChartIndexCellzqv(Style style, const QString& reuseIdentifier)
    : platform::TableViewCell(style, reuseIdentifier) {
    setSelectionStyle(SelectionStyle::None);
    setOvrin_background(this, OVRINThemeManagerzqv::sharedManager().charts.indicatorList);
    setOvrin_background(contentView(), OVRINThemeManagerzqv::sharedManager().charts.indicatorList);
    platform::Label* label = nameLabel();
    ovrin_add(this, label);
    ovrin_makeLayouts(label, [this](platform::ConstraintMaker& make) { make.edges().equalTo(this).inset(0); });
}

platform::Label* OVRINEIChartIndexCellzqv::nameLabel() {
    if (!m_nameLabel) {
        m_nameLabel = new platform::Label;
        m_nameLabel->setTextAlignment(Qt::AlignCenter);
        m_nameLabel->setFont(platform::Fonts::system(indicator_screen_metrics::kEIChartIndexCellNameLabelFont, platform::FontWeight::Bold));
        m_nameLabel->setTextColor(OVRINThemeManagerzqv::sharedManager().subTitleColor);
        m_nameLabel->setAdjustsFontSizeToFitWidth(true);
    }
    return m_nameLabel;
}
