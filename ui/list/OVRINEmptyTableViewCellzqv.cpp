#include "ui/list/OVRINEmptyTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/ListMetrics.h"

void OVRINEmptyTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    auto* group = new platform::View;
    ovrin_add(contentView(), group);
    ovrin_makeLayouts(group, [this](platform::ConstraintMaker& make) { make.center().equalTo(contentView()); });

    m_imageView = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_load_nodata")));
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFit);
    ovrin_add(group, m_imageView);
    ovrin_makeLayouts(m_imageView, [group](platform::ConstraintMaker& make) {
        make.top().equalTo(group);
        make.centerX().equalTo(group);
        make.size().equalTo(QSize(123, 131));
    });

    QColor color = OVRINThemeManagerzqv::sharedManager().titleColor;
    color.setAlphaF(0.5f);
    m_tipLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Load_Tip_Empty")),
                                           platform::Fonts::system(list_metrics::kCellTextFont), color, Qt::AlignCenter);
    ovrin_add(group, m_tipLabel);
    ovrin_makeLayouts(m_tipLabel, [this, group](platform::ConstraintMaker& make) {
        make.height().equalTo(18);
        make.top().equalTo(platform::anchors(m_imageView).bottom);
        make.centerX().equalTo(group);
    });
}
