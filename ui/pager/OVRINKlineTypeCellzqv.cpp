/*
 * Shows a short centred title in a bordered cell and works out the size such a cell needs. Colours
 * are picked in one place from the selected state, both when the views are set up and on a
 * selection change.
 */
#include "ui/pager/OVRINKlineTypeCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+TextSize.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/pager/PagerMetrics.h"

OVRINKlineTypeCellzqv::OVRINKlineTypeCellzqv(QWidget* parent) : OVRINBaseCollectionViewCellzqv(parent) {
    // Called from this constructor, since virtual calls made during the base constructor would not
    // reach this class's overrides.
    ovrin_build();
}

QFont OVRINKlineTypeCellzqv::itemFont() {
    return platform::Fonts::system(pager_metrics::kPeriodFont, platform::FontWeight::Medium);
}

QSizeF OVRINKlineTypeCellzqv::itemSizeWithText(const QString& text) {
    // The 8 covers the label's margins of 4 on either side, so a text 20 wide gives an item 28
    // wide.
    return QSizeF(qj_sizeWithFont(text, itemFont()).width() + 8, 16);
}

platform::Label* OVRINKlineTypeCellzqv::textLabel() {
    // Made on first use; later calls return the same label.
    if (!m_textLabel) {
        m_textLabel = new platform::Label;
        m_textLabel->setFont(itemFont());
        m_textLabel->setTextAlignment(Qt::AlignCenter);
    }
    return m_textLabel;
}

void OVRINKlineTypeCellzqv::ovrin_onInitViews() {
    platform::Label* label = textLabel();
    ovrin_add(contentView(), label);
    ovrin_makeLayouts(label, [this](platform::ConstraintMaker& make) {
        make.top().bottom().equalTo(contentView());
        make.left().equalTo(contentView()).offset(4);
        make.right().equalTo(contentView()).offset(-4);
    });
    applyLook();
}

void OVRINKlineTypeCellzqv::setSelected(bool selected) {
    // The base goes first, because applyLook reads the state back through isSelected.
    OVRINBaseCollectionViewCellzqv::setSelected(selected);
    applyLook();
}

void OVRINKlineTypeCellzqv::applyLook() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    if (isSelected()) {
        textLabel()->setTextColor(theme.titleColor);
        makeBorder(contentView(), theme.titleColor, 1, 1);
    } else {
        textLabel()->setTextColor(theme.lightTitleColor);
        // The transparent border replaces the outline left by an earlier selection.
        makeBorder(contentView(), Qt::transparent, 1, 1);
    }
}
