#include "market/detail/OVRINQuotationChangeCategoryCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "market/detail/DetailMetrics.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QFontMetricsF>
#include <cmath>

OVRINQuotationChangeCategoryCellzqv::OVRINQuotationChangeCategoryCellzqv(QWidget* parent)
    : OVRINBaseCollectionViewCellzqv(parent) {
    ovrin_build();
}

QSizeF OVRINQuotationChangeCategoryCellzqv::ovrin_calculateNormalSizeWithModel(const OVRINCategorySymbolModelzqv& model) {
    using namespace detail_metrics;
    const QFontMetricsF metrics(platform::Fonts::system(kChipFont, platform::FontWeight::Medium));
    return QSizeF(std::ceil(metrics.horizontalAdvance(model.categoryName)) + kChipExtraWidth, kChipHeight);
}

void OVRINQuotationChangeCategoryCellzqv::ovrin_onInitViews() {
    using namespace detail_metrics;
    m_nameLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kChipFont, platform::FontWeight::Medium),
                                            Qt::AlignHCenter);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_dot = new platform::View;
    m_dot->setCornerRadius(kChipDot / 2.0);
    m_dot->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().titleColor);
    ovrin_add(contentView(), m_nameLabel);
    ovrin_add(contentView(), m_dot);
    ovrin_makeLayouts(m_nameLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(contentView());
        make.bottom().equalTo(contentView()).offset(-kChipDot);
    });
    ovrin_makeLayouts(m_dot, [this](platform::ConstraintMaker& make) {
        make.centerX().bottom().equalTo(contentView());
        make.size().equalTo(QSize(kChipDot, kChipDot));
    });
}

void OVRINQuotationChangeCategoryCellzqv::setNormalModel(const OVRINCategorySymbolModelzqv& model) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_nameLabel->setText(model.categoryName);
    m_nameLabel->setTextColor(model.selectFlag ? theme.titleColor : theme.subTitleColor);
    m_dot->setVisible(model.selectFlag);
}

bool OVRINQuotationChangeCategoryCellzqv::showsDot() const { return m_dot && !m_dot->isHidden(); }
