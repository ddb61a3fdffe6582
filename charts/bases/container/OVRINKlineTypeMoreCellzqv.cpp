/*
 * A period bar cell that shows a bordered title with a down arrow at its right. Its size is
 * computed from the same title, font and insets that the label is built with, and applyLook
 * recolours text, border and arrow together whenever the selection changes.
 */
#include "charts/bases/container/OVRINKlineTypeMoreCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+TextSize.h"
#include "platform/ui/image/Images.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/pager/OVRINKlineTypeCellzqv.h"

namespace {

QString klineMoreTitle() { return OVRINBundleExzqv::mainBundle().localizedStringForKey(QStringLiteral("Deal_Share_More")); }

} // namespace

OVRINKlineTypeMoreCellzqv::OVRINKlineTypeMoreCellzqv(QWidget* parent) : OVRINBaseCollectionViewCellzqv(parent) {
    ovrin_build();
}

QSizeF OVRINKlineTypeMoreCellzqv::itemSize() {
    // The 4 and 18 repeat the label's left and right insets below, so change them together: a
    // title 30 wide gives a cell 52 wide.
    return QSizeF(qj_sizeWithFont(klineMoreTitle(), OVRINKlineTypeCellzqv::itemFont()).width() + 4 + 18, 16);
}

void OVRINKlineTypeMoreCellzqv::ovrin_onInitViews() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    m_textLabel = OVRINLabelzqv::labelWithInset(QMarginsF(4, 0, 18, 0), klineMoreTitle(), theme.titleColor,
                                                OVRINKlineTypeCellzqv::itemFont(), Qt::AlignCenter);
    setCorner(m_textLabel, 1);
    makeBorder(m_textLabel, theme.titleColor, 1, 1);
    ovrin_add(contentView(), m_textLabel);
    ovrin_makeLayouts(m_textLabel, [this](platform::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    m_imageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_arrow_down_gray")));
    ovrin_add(contentView(), m_imageView);
    ovrin_makeLayouts(m_imageView, [this](platform::ConstraintMaker& make) {
        make.width().height().equalTo(10);
        // The arrow takes 10 of the 18 reserved at the right and keeps 4 from the edge, which
        // leaves 4 between it and the title.
        make.right().equalTo(contentView()).offset(-4);
        make.centerY().equalTo(contentView());
    });
    // Comes last because it uses both the label and the image view; it also replaces the colours
    // given above with those of the current selection state.
    applyLook();
}

void OVRINKlineTypeMoreCellzqv::setSelected(bool selected) {
    OVRINBaseCollectionViewCellzqv::setSelected(selected);
    // Does nothing to the look until the label exists; applyLook would otherwise use a null
    // pointer.
    if (m_textLabel)
        applyLook();
}

void OVRINKlineTypeMoreCellzqv::applyLook() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    const QImage arrow = platform::Images::named(QStringLiteral("ovrin_image_arrow_down_gray"));
    if (isSelected()) {
        m_textLabel->setTextColor(theme.titleColor);
        m_textLabel->setBorderColor(theme.titleColor);
        m_imageView->setImage(platform::Images::tinted(arrow, theme.titleColor));
    } else {
        m_textLabel->setTextColor(theme.lightTitleColor);
        // The border is made transparent, not removed, so selecting the cell again only needs a
        // colour.
        m_textLabel->setBorderColor(Qt::transparent);
        m_imageView->setImage(arrow);
    }
}
