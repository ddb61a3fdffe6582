#include "charts/screens/indicators/OVRINQuotationIndicatorCellzqv.h"

#include "charts/screens/indicators/IndicatorScreenMetrics.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

void OVRINQuotationIndicatorCellzqv::ovrin_onInitViews() {
    using namespace indicator_screen_metrics;
    m_titleL = new platform::Label;
    m_titleL->setFont(platform::Fonts::system(indicator_screen_metrics::kQuotationIndicatorCellTitleLFont, platform::FontWeight::Medium));
    m_titleL->setTextColor(OVRINThemeManagerzqv::sharedManager().titleColor);
    m_titleL->setTextAlignment(Qt::AlignCenter);
    m_titleL->setAdjustsFontSizeToFitWidth(true);
    ovrin_add(contentView(), m_titleL);
    ovrin_makeLayouts(m_titleL, [this](platform::ConstraintMaker& make) {
        make.top().bottom().equalTo(contentView());
        make.left().equalTo(contentView()).offset(kIndicatorNameInset);
        make.right().equalTo(contentView()).offset(-kIndicatorNameInset);
    });
}

void OVRINQuotationIndicatorCellzqv::setText(const QString& text) {
    m_text = text;
    m_titleL->setText(text);
}

void OVRINQuotationIndicatorCellzqv::setSelectFlag(bool selected) {
    m_selectFlag = selected;
    setOvrin_background(contentView(), selected ? OVRINThemeManagerzqv::sharedManager().charts.indicatorCard : QColor(Qt::white));
}
