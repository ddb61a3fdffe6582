#include "ui/list/OVRINBaseCollectionTextCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/ListMetrics.h"

void OVRINBaseCollectionTextCellzqv::ovrin_onInitViews() {
    OVRINBaseCollectionViewCellzqv::ovrin_onInitViews();
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(contentView(), theme.backgroundColor);
    setCorner(contentView(), 4);
    label = ovrin_createLabelWithText(QString(), platform::Fonts::system(list_metrics::kCellTextFont), Qt::AlignCenter);
    label->setTextColor(theme.titleColor);
    ovrin_add(contentView(), label);
    ovrin_makeLayouts(label, [this](platform::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
}
