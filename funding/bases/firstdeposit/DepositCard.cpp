#include "funding/bases/firstdeposit/DepositCard.h"

#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace deposit_card {

Card build(platform::TableViewCell& row, const QString& title, int titleFont) {
    using namespace deposit_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    row.setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    platform::View* content = row.contentView();
    content->setBackgroundColor(theme.lightBackgroundColor);
    Card card;
    card.container = new platform::View;
    card.container->setBackgroundColor(theme.backgroundColor);
    card.container->setCornerRadius(kCardCorner);
    card.title = ovrin_createLabelWithText(title, platform::Fonts::system(titleFont), theme.titleColor, Qt::AlignLeft);
    ovrin_add(content, card.container);
    ovrin_add(card.container, card.title);
    ovrin_makeLayouts(card.container, [content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kSide);
        make.right().equalTo(content).offset(-kSide);
        make.top().equalTo(content).offset(kSide);
        make.bottom().equalTo(content);
    });
    return card;
}

} // namespace deposit_card
