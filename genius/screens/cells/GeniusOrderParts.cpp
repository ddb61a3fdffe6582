#include "genius/screens/cells/GeniusOrderParts.h"

#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/cells/GeniusStyle.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace genius_parts {

namespace style = genius_style;

OrderHead addOrderHead(platform::View* container, double symbolTop, double amountTop) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    OrderHead head;
    head.symbol = ovrin_createLabelWithText(
        QString(), platform::Fonts::system(style::kSymbolFont, platform::FontWeight::Semibold), theme.titleColor,
        Qt::AlignLeft | Qt::AlignVCenter);
    head.symbol->setObjectName(QStringLiteral("symbol"));
    ovrin_add(container, head.symbol);
    ovrin_makeLayouts(head.symbol, [container, symbolTop](platform::ConstraintMaker& make) {
        make.left().equalTo(container).offset(style::kInset);
        make.top().equalTo(container).offset(symbolTop);
    });

    head.type = OVRINLabelzqv::typeStyle();
    head.type->setObjectName(QStringLiteral("sideTag"));
    ovrin_add(container, head.type);
    ovrin_makeLayouts(head.type, [symbol = head.symbol](platform::ConstraintMaker& make) {
        make.left().equalTo(symbol);
        make.top().equalTo(platform::anchors(symbol).bottom).offset(style::kTagGap);
        make.height().equalTo(style::kTagHeight);
    });

    head.lots = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kLotsFont, platform::FontWeight::Medium),
                                          theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    head.lots->setObjectName(QStringLiteral("lots"));
    ovrin_add(container, head.lots);
    ovrin_makeLayouts(head.lots, [type = head.type](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(type).right).offset(style::kLotsGap);
        make.centerY().equalTo(type);
    });

    head.amount = ovrin_createLabelWithText(
        QString(), CommonKit::ovrin_numberFontWithFontName(QLatin1String(style::kNumberBold), style::kAmountFont),
        theme.increasePriceColor, Qt::AlignRight | Qt::AlignVCenter);
    head.amount->setObjectName(QStringLiteral("amount"));
    ovrin_add(container, head.amount);
    ovrin_makeLayouts(head.amount, [container, amountTop](platform::ConstraintMaker& make) {
        make.right().equalTo(container).offset(-style::kInset);
        make.top().equalTo(container).offset(amountTop);
    });
    return head;
}

CopiersRow addCopiersRow(platform::View* container) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    CopiersRow row;
    row.icon = new platform::ImageView(platform::Images::named(QLatin1String(style::kFollowersImage)));
    ovrin_add(container, row.icon);
    ovrin_makeLayouts(row.icon, [container](platform::ConstraintMaker& make) {
        make.left().equalTo(container).offset(style::kInset);
        make.size().equalTo(QSize(int(style::kFollowersIcon), int(style::kFollowersIcon)));
    });
    row.text = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kFollowersFont), theme.titleColor,
                                         Qt::AlignLeft | Qt::AlignVCenter);
    row.text->setObjectName(QStringLiteral("copiers"));
    row.text->setNumberOfLines(0);
    ovrin_add(container, row.text);
    ovrin_makeLayouts(row.text, [icon = row.icon](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(icon).right).offset(style::kFollowersGap);
        make.centerY().equalTo(icon);
    });
    return row;
}

} // namespace genius_parts
