/*
 * Creates the icon and title once in ovrin_onInitViews(), then refills them from each model that
 * setModel() receives.
 */
#include "ui/popup/OVRINBottomSheetImageCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/popup/IconTitleRow.h"
#include "ui/popup/PopupMetrics.h"

void OVRINBottomSheetImageCellzqv::ovrin_onInitViews() {
    m_iconImageView = icon_title_row::addIcon(contentView());
    m_titleLabel = icon_title_row::addTitle(contentView(), m_iconImageView, platform::Fonts::system(popup_metrics::kFieldFont), 12);
}

void OVRINBottomSheetImageCellzqv::setModel(std::shared_ptr<OVRINBottomSheetImageModelzqv> model) {
    m_model = std::move(model);
    // A null model is stored but leaves the views as they were; a null label means
    // ovrin_onInitViews() has not run yet.
    if (!m_model || !m_titleLabel)
        return;
    m_titleLabel->setText(m_model->title);
    m_iconImageView->setImage(m_model->image);
    // Set for either case, so a reused row does not keep the previous model's colour.
    m_titleLabel->setTextColor(m_model->textColor.isValid() ? m_model->textColor
                                                            : OVRINThemeManagerzqv::sharedManager().titleColor);
}
