/*
 * Builds a rounded box holding a title and a corner check mark, and marks it as chosen or not.
 * ovrin_onInitViews creates the views and finishes by applying the stored flag; setSelectFlag
 * later switches border colour and check mark together, so the two agree. Derived entries build on
 * the same box and title through container() and titleLabel().
 */
#include "trade/bases/order/OVRINQuotationCouponSheetNotUsingCell.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/bases/order/OrderStyle.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

OVRINQuotationCouponSheetNotUsingCell::OVRINQuotationCouponSheetNotUsingCell(Style style,
                                                                             const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

void OVRINQuotationCouponSheetNotUsingCell::ovrin_onInitViews() {
    namespace style = order_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    content->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.couponSheet);
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.couponSheet);

    m_container = new platform::View;
    m_container->setBackgroundColor(theme.backgroundColor);
    m_container->setCornerRadius(style::kCouponBoxCorner);
    // The border has its full width from the start, in the box's own colour and so unseen.
    // Choosing the entry changes the colour alone, and nothing inside has to move.
    m_container->setBorder(style::kCouponBoxBorder, theme.backgroundColor);
    // The check mark sits right in the box's corner, so clipping cuts it to the rounded outline.
    m_container->setClipsToBounds(true);
    ovrin_add(content, m_container);
    ovrin_makeLayouts(m_container, [content](platform::ConstraintMaker& make) {
        make.top().bottom().equalTo(content);
        make.left().equalTo(content).offset(style::kCouponBoxInset);
        make.right().equalTo(content).offset(-style::kCouponBoxInset);
    });

    m_titleLabel =
        ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Not_Using")),
                                  platform::Fonts::system(style::kCouponNameFont, platform::FontWeight::Medium),
                                  theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    ovrin_add(m_container, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(style::kCouponInset);
        make.centerY().equalTo(m_container);
    });

    m_selectedImageView = new platform::ImageView(platform::Images::named(style::kSelectedImage));
    m_selectedImageView->setObjectName(QStringLiteral("couponCheck"));
    ovrin_add(m_container, m_selectedImageView);
    ovrin_makeLayouts(m_selectedImageView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(int(style::kCouponCheck), int(style::kCouponCheck)));
        make.right().bottom().equalTo(m_container);
    });
    // Gives the new views the state of the flag, which hides the check mark for the default false.
    // The call enters ovrin_build again from inside the building, and in a derived entry it runs
    // before that class has added its labels, so setSelectFlag may touch only the views created
    // above.
    setSelectFlag(m_selectFlag);
}

void OVRINQuotationCouponSheetNotUsingCell::setSelectFlag(bool selected) {
    ovrin_build();
    m_selectFlag = selected;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_container->setBorderColor(selected ? theme.blueColor : theme.backgroundColor);
    m_selectedImageView->setHidden(!selected);
}
