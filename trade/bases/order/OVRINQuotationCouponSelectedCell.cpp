/*
 * Extends the coupon row with a band under its box that shows a protection picture and a line of
 * text. ovrin_onInitViews builds the band on top of what the base class lays out, and setModel
 * then only rewrites the texts. The value label is inherited and recoloured here, while the band's
 * three views are this class's own. They must exist before setModel runs, because it writes to the
 * band label without a check.
 */
#include "trade/bases/order/OVRINQuotationCouponSelectedCell.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/bases/order/OrderStyle.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

OVRINQuotationCouponSelectedCell::OVRINQuotationCouponSelectedCell(Style style, const QString& reuseIdentifier)
    : OVRINQuotationCouponCell(style, reuseIdentifier) {}

void OVRINQuotationCouponSelectedCell::ovrin_onInitViews() {
    // The base call comes first: contentLabel() and container() are used below, and the band hangs
    // from the container's bottom edge.
    OVRINQuotationCouponCell::ovrin_onInitViews();
    namespace style = order_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    contentLabel()->setTextColor(theme.blueColor);
    contentLabel()->setText(QString());

    m_couponsBackgroudView = new platform::View;
    m_couponsBackgroudView->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.couponBand);
    ovrin_add(content, m_couponsBackgroudView);
    ovrin_makeLayouts(m_couponsBackgroudView, [this, content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kCouponInset);
        make.right().equalTo(content).offset(-style::kCouponInset);
        // Top offset, fixed height and bottom offset form one unbroken chain from the container to
        // the content view's bottom, so the room below the container is the sum of the three.
        make.top().equalTo(platform::anchors(container()).bottom).offset(style::kCouponBandTop);
        make.height().equalTo(style::kCouponBandHeight);
        make.bottom().equalTo(content).offset(-style::kCouponBandBottom);
    });
    m_couponsTypeImageView = new platform::ImageView(platform::Images::named(style::kProtectionTypeImage));
    ovrin_add(m_couponsBackgroudView, m_couponsTypeImageView);
    ovrin_makeLayouts(m_couponsTypeImageView, [this](platform::ConstraintMaker& make) {
        make.left().top().equalTo(m_couponsBackgroudView);
        make.size().equalTo(QSize(int(style::kCouponTypeWidth), int(style::kCouponBandHeight)));
    });
    m_couponsLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kCouponBandFont),
                                               theme.blueColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_couponsLabel->setNumberOfLines(0);
    m_couponsLabel->setObjectName(QStringLiteral("couponBand"));
    ovrin_add(m_couponsBackgroudView, m_couponsLabel);
    ovrin_makeLayouts(m_couponsLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_couponsTypeImageView).right).offset(style::kCouponBandGap);
        make.right().equalTo(m_couponsBackgroudView);
        make.centerY().equalTo(m_couponsBackgroudView);
    });
}

void OVRINQuotationCouponSelectedCell::setModel(const std::optional<OVRINCouponsModelForTrade>& coupon) {
    OVRINQuotationCouponCell::setModel(coupon);
    // A missing coupon and a coupon without a mark end the same way: mark is empty and both labels
    // are cleared, so a reused row keeps no text from the coupon it showed before.
    const std::optional<OVRINTradeMarkModel> mark = coupon ? coupon->u_mark : std::nullopt;
    contentLabel()->setText(mark ? mark->markTitle : QString());
    m_couponsLabel->setText(mark ? mark->markContent : QString());
}
