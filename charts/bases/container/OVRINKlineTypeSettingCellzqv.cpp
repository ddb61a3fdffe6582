/*
 * Builds a bar item whose one view, the settings icon, is held at 16 by 16 in the middle of the
 * content view, so a larger cell would centre the icon, not stretch it.
 */
#include "charts/bases/container/OVRINKlineTypeSettingCellzqv.h"

#include "platform/ui/image/Images.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

OVRINKlineTypeSettingCellzqv::OVRINKlineTypeSettingCellzqv(QWidget* parent) : OVRINBaseCollectionViewCellzqv(parent) {
    ovrin_build();
}

void OVRINKlineTypeSettingCellzqv::ovrin_onInitViews() {
    m_imageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_message_setting")));
    ovrin_add(contentView(), m_imageView);
    ovrin_makeLayouts(m_imageView, [this](platform::ConstraintMaker& make) {
        make.width().height().equalTo(16);
        make.center().equalTo(contentView());
    });
}
