/*
 * Builds a row with a title at the left and a tick at the right, then shows a model's selected
 * state in three ways: the tick, the title colour and the background. The views are made once, and
 * setModel() can be called again whenever the row is reused.
 */
#include "ui/popup/OVRINBottomSheetSelectCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/PopupMetrics.h"

void OVRINBottomSheetSelectCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(popup_metrics::kBodyFont), theme.titleColor,
                                             Qt::AlignLeft | Qt::AlignVCenter);
    ovrin_add(contentView(), m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [this, &theme](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(theme.xPadding);
        make.centerY().equalTo(contentView());
    });
    m_selectedImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_share_checkmark")));
    ovrin_add(contentView(), m_selectedImageView);
    ovrin_makeLayouts(m_selectedImageView, [this, &theme](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(16, 16));
        make.centerY().equalTo(contentView());
        // Offsets count to the right, so the negative value moves the tick inwards from the edge.
        make.right().equalTo(contentView()).offset(-theme.xPadding);
    });
}

void OVRINBottomSheetSelectCellzqv::setModel(std::shared_ptr<OVRINBottomSheetSelectModelzqv> model) {
    m_model = std::move(model);
    // Without a model, or before the views exist, nothing is drawn and the row keeps its last
    // look.
    if (!m_model || !m_titleLabel)
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_titleLabel->setText(m_model->title);
    // This and the two colours below are written for both states, so a cell that last showed the
    // chosen row loses its tick and highlight when reused for another.
    m_selectedImageView->setHidden(!m_model->selected);
    m_titleLabel->setTextColor(m_model->selected ? theme.themeAuxiliaryColor : theme.titleColor);
    setOvrin_background(contentView(), m_model->selected ? theme.kit.selectedRowBackground : theme.backgroundColor);
}
