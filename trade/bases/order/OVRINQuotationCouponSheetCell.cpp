/*
 * Turns the plain sheet entry into one that describes a coupon. The box, border and check mark are
 * inherited; the inherited title label is emptied and reused for the amount, with the name and
 * expiry labels added to its right. setCoupon brings in the data and formats it through the static
 * amountText and expiryText, which need no cell. The chosen state is separate and goes through the
 * inherited setSelectFlag.
 */
#include "trade/bases/order/OVRINQuotationCouponSheetCell.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/bases/order/OrderStyle.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

OVRINQuotationCouponSheetCell::OVRINQuotationCouponSheetCell(Style style, const QString& reuseIdentifier)
    : OVRINQuotationCouponSheetNotUsingCell(style, reuseIdentifier) {}

void OVRINQuotationCouponSheetCell::ovrin_onInitViews() {
    OVRINQuotationCouponSheetNotUsingCell::ovrin_onInitViews();
    namespace style = order_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The base class has just written its "Not using" text here, which must not show before
    // setCoupon puts an amount in its place.
    titleLabel()->setText(QString());
    m_nameLabel = ovrin_createLabelWithText(
        QString(), platform::Fonts::system(style::kCouponNameFont, platform::FontWeight::Medium), theme.titleColor,
        Qt::AlignLeft | Qt::AlignVCenter);
    ovrin_add(container(), m_nameLabel);
    ovrin_makeLayouts(m_nameLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(titleLabel()).right).offset(style::kCouponNameGap);
        make.right().equalTo(container()).offset(-style::kCouponInset);
        // The name ends 2 above the box's centre line and the expiry line hangs from the name, so
        // the pair sits around the centre. Both start at the amount's right edge and shift when a
        // longer amount widens it.
        make.bottom().equalTo(platform::anchors(container()).centerY).offset(-2);
    });
    m_descLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kCouponDescFont),
                                            theme.lightTitleColor, Qt::AlignLeft | Qt::AlignVCenter);
    ovrin_add(container(), m_descLabel);
    ovrin_makeLayouts(m_descLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_nameLabel);
        make.top().equalTo(platform::anchors(m_nameLabel).bottom).offset(style::kCouponDescGap);
    });
}

platform::AttributedString OVRINQuotationCouponSheetCell::amountText(const QString& rewardMoney) {
    namespace style = order_style;
    const QColor blue = OVRINThemeManagerzqv::sharedManager().blueColor;
    const QString amount = qj_decimalNumberString(rewardMoney);
    platform::AttributedString text =
        toAttrMWith(QStringLiteral("%1 %2").arg(amount, OVRINQuotationUtilzqv::ovrin_USDCurrencyString()),
                    platform::TextAttributes()
                        .withFont(platform::Fonts::system(style::kCouponAmountFont, platform::FontWeight::Semibold))
                        .withColor(blue));
    // The whole string starts small, then the number's part is restyled: "10.5 USD" gets a large
    // 10.5 and a small USD in the same blue. The amount passed must be the very string that was
    // formatted in above.
    ovrin_changeWithText(
        text, amount,
        platform::TextAttributes()
            .withFont(platform::Fonts::system(style::kCouponAmountLargeFont, platform::FontWeight::Semibold))
            .withColor(blue));
    return text;
}

QString OVRINQuotationCouponSheetCell::expiryText(double expireTime) {
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(qint64(expireTime));
    const QString when = OVRINDateFormatterzqv::commonFormatterWithoutSeconds().ovrin_stringFromDate(date);
    // The date goes in by replacing %@ in the translated text, so a translation has to keep that
    // marker for the date to appear.
    return NSLocalizedString(QStringLiteral("Vouchers_Expired_Date")).replace(QStringLiteral("%@"), when);
}

void OVRINQuotationCouponSheetCell::setCoupon(const std::optional<OVRINCouponsModelForTrade>& coupon) {
    // The labels are created by the build, and the lines below write to them at once. Without a
    // coupon the texts are rewritten as well, so nothing of an earlier one remains.
    ovrin_build();
    m_coupon = coupon;
    titleLabel()->setAttributedText(amountText(coupon ? coupon->rewardMoney : QString()));
    m_nameLabel->setText(coupon ? coupon->name : QString());
    m_descLabel->setText(coupon ? expiryText(coupon->expireTime) : QString());
}
