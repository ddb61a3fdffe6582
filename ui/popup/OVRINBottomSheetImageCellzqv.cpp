#include "ui/popup/OVRINBottomSheetImageCellzqv.h"

#include "app/config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

void OVRINBottomSheetImageCellzqv::ovrin_onInitViews() {
    m_iconImageView = new platform::ImageView;
    ovrin_add(contentView(), m_iconImageView);
    ovrin_makeLayouts(m_iconImageView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(20, 20));
        make.left().equalTo(contentView()).offset(15);
        make.centerY().equalTo(contentView());
    });
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(16),
                                             OVRINThemeManagerzqv::sharedManager().titleColor,
                                             Qt::AlignLeft | Qt::AlignVCenter);
    ovrin_add(contentView(), m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_iconImageView).right).offset(12);
        make.centerY().equalTo(contentView());
    });
}

void OVRINBottomSheetImageCellzqv::setModel(std::shared_ptr<OVRINBottomSheetImageModelzqv> model) {
    m_model = std::move(model);
    if (!m_model || !m_titleLabel)
        return;
    m_titleLabel->setText(m_model->title);
    m_iconImageView->setImage(m_model->image);
    m_titleLabel->setTextColor(m_model->textColor.isValid() ? m_model->textColor
                                                            : OVRINThemeManagerzqv::sharedManager().titleColor);
}
