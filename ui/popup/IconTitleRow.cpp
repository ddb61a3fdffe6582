/*
 * Builds the start of a list row in two steps: addIcon places the icon, and addTitle then hangs
 * the title on that icon's right edge. The icon must therefore already be in the same content view
 * when addTitle is called.
 */
#include "ui/popup/IconTitleRow.h"

#include "config/OVRINThemeManagerzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace icon_title_row {

platform::ImageView* addIcon(platform::View* content) {
    auto* icon = new platform::ImageView;
    ovrin_add(content, icon);
    ovrin_makeLayouts(icon, [content](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(20, 20));
        make.left().equalTo(content).offset(15);
        make.centerY().equalTo(content);
    });
    return icon;
}

// With the icon ending at 15 + 20 = 35 points, a gap of 10 starts the title at 45. No right edge
// is set here.
platform::Label* addTitle(platform::View* content, platform::ImageView* icon, const QFont& font, int gap) {
    platform::Label* title = ovrin_createLabelWithText(QString(), font, OVRINThemeManagerzqv::sharedManager().titleColor,
                                                       Qt::AlignLeft | Qt::AlignVCenter);
    ovrin_add(content, title);
    ovrin_makeLayouts(title, [content, icon, gap](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(icon).right).offset(gap);
        make.centerY().equalTo(content);
    });
    return title;
}

} // namespace icon_title_row
