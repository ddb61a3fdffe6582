#include "ui/list/OVRINBaseShadowTableViewCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

void OVRINBaseShadowTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    bgView = new platform::View;
    setOvrin_background(bgView, theme.backgroundColor);
    bgView->setCornerRadius(10);
    platform::Shadow shadow;
    shadow.color = theme.darkBackgroundColor;
    shadow.offset = QPointF(0, 0);
    shadow.opacity = 1;
    shadow.radius = 10;
    bgView->setShadow(shadow);
    bgView->setClipsToBounds(false);
    ovrin_add(contentView(), bgView);
    ovrin_makeLayouts(bgView, [this](platform::ConstraintMaker& make) {
        // The card spans the row less its sides; only the top and bottom give way in a low row.
        make.left().equalTo(contentView()).offset(15);
        make.right().equalTo(contentView()).offset(-15);
        make.top().equalTo(contentView()).offset(5).priority(900);
        make.bottom().equalTo(contentView()).offset(-5).priority(900);
    });
}
