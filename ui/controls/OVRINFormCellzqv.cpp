/*
 * Fills a collection cell with one label pinned to the edges of the content view, so the label's
 * own margins are all that separates the text from the box.
 */
#include "ui/controls/OVRINFormCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/ControlsMetrics.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

OVRINFormCellzqv::OVRINFormCellzqv(QWidget* parent) : OVRINBaseCollectionViewCellzqv(parent) { ovrin_build(); }

void OVRINFormCellzqv::ovrin_onInitViews() {
    OVRINBaseCollectionViewCellzqv::ovrin_onInitViews();
    setOvrin_background(contentView(), Qt::transparent);
    // The grid form measures its rows with the same 15 and 8 pt margins and the same font. A
    // change here must be made there too, or the heights it computes no longer fit the text.
    m_textLabel = OVRINLabelzqv::labelWithInset(QMarginsF(15, 8, 15, 8), QString(),
                                                OVRINThemeManagerzqv::sharedManager().titleColor,
                                                platform::Fonts::system(controls_metrics::kGridFont), Qt::AlignCenter);
    m_textLabel->setNumberOfLines(0);
    ovrin_add(contentView(), m_textLabel);
    ovrin_makeLayouts(m_textLabel, [this](platform::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
}

void OVRINFormCellzqv::setText(const QString& text) {
    m_text = text;
    m_textLabel->setText(text);
}
