/*
 * Lays out the coupon row in its plain look: a title on the left, a value and an arrow on the
 * right, all inside one container. The container's bottom is pinned in a separate virtual step, so
 * a subclass can reuse the rest and size the row differently.
 */
#include "trade/bases/order/OVRINQuotationCouponCell.h"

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

// Creates no views, so the container, labels and arrow are null until ovrin_onInitViews has run.
OVRINQuotationCouponCell::OVRINQuotationCouponCell(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

void OVRINQuotationCouponCell::ovrin_onInitViews() {
    namespace style = order_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    m_container = new platform::View;
    ovrin_add(content, m_container);
    // The bottom is left out on purpose: ovrin_bottomLayout decides how the container ends.
    ovrin_makeLayouts(m_container, [content](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(content);
        make.height().equalTo(style::kCouponRowHeight);
    });
    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Me_Coupons")),
                                             platform::Fonts::system(style::kCouponRowFont), theme.subTitleColor,
                                             Qt::AlignLeft | Qt::AlignVCenter);
    ovrin_add(m_container, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(style::kCouponInset);
        make.centerY().equalTo(m_container);
    });
    // Placed before the value label, whose right edge is anchored to the arrow's left.
    m_rightArrowImageView = new platform::ImageView(platform::Images::named(style::kArrowImage));
    ovrin_add(m_container, m_rightArrowImageView);
    ovrin_makeLayouts(m_rightArrowImageView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(int(style::kCouponArrowWidth), int(style::kCouponArrowHeight)));
        make.right().equalTo(m_container).offset(-style::kCouponInset);
        make.centerY().equalTo(m_container);
    });
    m_contentLabel =
        ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Not_Using")),
                                  platform::Fonts::system(style::kCouponRowFont, platform::FontWeight::Medium),
                                  theme.lightTitleColor, Qt::AlignRight | Qt::AlignVCenter);
    m_contentLabel->setObjectName(QStringLiteral("couponValue"));
    ovrin_add(m_container, m_contentLabel);
    // No left edge is set, so the text stays against the arrow and a longer translation grows
    // towards the title.
    ovrin_makeLayouts(m_contentLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(m_rightArrowImageView).left).offset(-style::kCouponArrowGap);
        make.centerY().equalTo(m_container);
    });
    // Called last, when the container is already in the content view; the pin needs both in one
    // view tree.
    ovrin_bottomLayout();
}

// With the container's top and fixed height already set, this bottom pin lets a self-sizing table
// derive the row's height from the constraints: the row ends up exactly kCouponRowHeight high.
void OVRINQuotationCouponCell::ovrin_bottomLayout() {
    platform::View* content = contentView();
    ovrin_makeLayouts(m_container, [content](platform::ConstraintMaker& make) { make.bottom().equalTo(content); });
}

// Stores the coupon and leaves the labels as they are, so passing none after a coupon simply
// empties the model. ovrin_build is called first each time, so an override that calls this one can
// go on to the views afterwards.
void OVRINQuotationCouponCell::setModel(const std::optional<OVRINCouponsModelForTrade>& coupon) {
    ovrin_build();
    m_model = coupon;
}
