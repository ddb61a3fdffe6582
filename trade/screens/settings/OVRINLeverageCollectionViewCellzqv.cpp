/*
 * Draws one leverage option and keeps its look in step with the model. The constructor starts from
 * theme colours and the default radius; setModel() and the two colour setters store their value
 * and then run applyLook(), the one place that picks between the accent and the normal colours.
 */
#include "trade/screens/settings/OVRINLeverageCollectionViewCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/settings/SettingsMetrics.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

OVRINLeverageCollectionViewCellzqv::OVRINLeverageCollectionViewCellzqv(QWidget* parent)
    : platform::CollectionViewCell(parent),
      m_normalBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.leverageOption),
      m_normalTextColor(OVRINThemeManagerzqv::sharedManager().trade.leverageOptionText),
      m_cornerRadius(settings_metrics::kOptionRadius) {
    m_bgView = new platform::View;
    m_bgView->setClipsToBounds(true);
    m_bgView->setCornerRadius(m_cornerRadius);
    m_titleL = new platform::Label;
    m_titleL->setTextAlignment(Qt::AlignCenter);
    m_titleL->setFont(platform::Fonts::system(settings_metrics::kOptionFont, platform::FontWeight::Medium));
    ovrin_add(contentView(), m_bgView);
    ovrin_add(m_bgView, m_titleL);
    ovrin_makeLayouts(m_bgView, [this](platform::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    ovrin_makeLayouts(m_titleL, [this](platform::ConstraintMaker& make) { make.edges().equalTo(m_bgView); });
    // Writes to both views, so it has to follow their creation.
    applyLook();
}

void OVRINLeverageCollectionViewCellzqv::setModel(const OVRINLeverageModelPtr& model) {
    m_model = model;
    // A proportion of 100 reads "1: 100". A null model empties the title, so a reused cell keeps
    // no earlier text.
    m_titleL->setText(model ? QStringLiteral("1: %1").arg(model->proportion) : QString());
    applyLook();
}

void OVRINLeverageCollectionViewCellzqv::setNormalBackgroundColor(const QColor& color) {
    m_normalBackgroundColor = color;
    applyLook();
}

void OVRINLeverageCollectionViewCellzqv::setNormalTextColor(const QColor& color) {
    m_normalTextColor = color;
    applyLook();
}

void OVRINLeverageCollectionViewCellzqv::setBackgroundCornerRadius(double radius) {
    m_cornerRadius = radius;
    m_bgView->setCornerRadius(radius);
}

// The flag is read from the model only here: a change made to the model elsewhere shows after the
// next setModel() or colour setter, not by itself.
void OVRINLeverageCollectionViewCellzqv::applyLook() {
    const bool current = m_model && m_model->current;
    m_bgView->setBackgroundColor(current ? OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor : m_normalBackgroundColor);
    m_titleL->setTextColor(current ? QColor(Qt::white) : m_normalTextColor);
}
