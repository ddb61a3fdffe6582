#pragma once

// A coupon entry of the coupon sheet: the amount ("10.5 USD", the number large), the
// coupon's name and its expiry.

#include "rewards/core/coupons/OVRINCouponsModelForTrade.h"
#include "platform/ui/view/AttributedString.h"
#include "trade/bases/order/OVRINQuotationCouponSheetNotUsingCell.h"

#include <optional>

class OVRINQuotationCouponSheetCell : public OVRINQuotationCouponSheetNotUsingCell {
    Q_OBJECT
public:
    explicit OVRINQuotationCouponSheetCell(Style style = Style::Default, const QString& reuseIdentifier = QString());

    static constexpr double rowHeight() { return 80; }

    const std::optional<OVRINCouponsModelForTrade>& coupon() const { return m_coupon; }
    void setCoupon(const std::optional<OVRINCouponsModelForTrade>& coupon);

    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* descLabel() const { return m_descLabel; }

    // "10.5 USD" with the number larger; the amount without trailing zeros, at most six
    // decimals.
    static platform::AttributedString amountText(const QString& rewardMoney);
    // The localised expiry line of a time in ms since 1970 ("03:15 PM, 5th Mar 2025").
    static QString expiryText(double expireTime);

protected:
    void ovrin_onInitViews() override;

private:
    std::optional<OVRINCouponsModelForTrade> m_coupon;
    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_descLabel = nullptr;
};
