#pragma once

// The coupon row while a coupon is chosen: the mark's title in blue, and below it a band
// with the protection picture and the mark's content.

#include "trade/bases/order/OVRINQuotationCouponCell.h"

class OVRINQuotationCouponSelectedCell : public OVRINQuotationCouponCell {
    Q_OBJECT
public:
    explicit OVRINQuotationCouponSelectedCell(Style style = Style::Default, const QString& reuseIdentifier = QString());

    static constexpr double rowHeight() { return 106; }

    // The mark's title in the value label and its content in the band.
    void setModel(const std::optional<OVRINCouponsModelForTrade>& coupon) override;

    platform::View* couponsBackgroudView() const { return m_couponsBackgroudView; }
    platform::ImageView* couponsTypeImageView() const { return m_couponsTypeImageView; }
    platform::Label* couponsLabel() const { return m_couponsLabel; }

protected:
    void ovrin_onInitViews() override;
    void ovrin_bottomLayout() override {}

private:
    platform::View* m_couponsBackgroudView = nullptr;
    platform::ImageView* m_couponsTypeImageView = nullptr;
    platform::Label* m_couponsLabel = nullptr;
};
