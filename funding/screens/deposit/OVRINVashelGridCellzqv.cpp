/*
 * Shows one attributed text in a bordered label that fills the tile, and marks selection by the
 * border colour alone. Both setters call ovrin_build() before they touch the label, so they may be
 * used on a new tile.
 */
#include "funding/screens/deposit/OVRINVashelGridCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

using namespace deposit_metrics;

void OVRINVashelGridCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_textL =
        ovrin_createLabelWithText(QString(), platform::Fonts::bold(kAmountTileFont), theme.titleColor, Qt::AlignCenter);
    m_textL->setObjectName(QStringLiteral("textL"));
    m_textL->setNumberOfLines(0);
    m_textL->setCornerRadius(5);
    m_textL->setBorderWidth(1);
    ovrin_add(contentView(), m_textL);
    ovrin_makeLayouts(m_textL, [this](platform::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    // Comes last because setSelectFlag writes to m_textL; it gives a new tile its neutral border.
    setSelectFlag(false);
}

// Sets the border colour on each call, in both directions, so a reused tile loses its earlier
// mark.
void OVRINVashelGridCellzqv::setSelectFlag(bool selected) {
    ovrin_build();
    m_selectFlag = selected;
    m_textL->setBorderColor(selected ? OVRINThemeManagerzqv::sharedManager().titleColor
                                     : kNeutralBorder);
}

void OVRINVashelGridCellzqv::setAttr(const platform::AttributedString& text) {
    ovrin_build();
    m_textL->setAttributedText(text);
}
