#pragma once

// The coupon row of the coupon order page: "Coupons" and "Not using" with an arrow while
// no coupon is chosen; the chosen look (a subclass) shows the coupon's protection terms.

#include "rewards/core/coupons/OVRINCouponsModelForTrade.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <optional>

namespace platform {
class ImageView;
class Label;
} // namespace platform

class OVRINQuotationCouponCell : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINQuotationCouponCell(Style style = Style::Default, const QString& reuseIdentifier = QString());

    static constexpr double rowHeight() { return 54; }

    const std::optional<OVRINCouponsModelForTrade>& model() const { return m_model; }
    // The plain look shows nothing of the coupon.
    virtual void setModel(const std::optional<OVRINCouponsModelForTrade>& coupon);

    platform::View* container() const { return m_container; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* contentLabel() const { return m_contentLabel; }
    platform::ImageView* rightArrowImageView() const { return m_rightArrowImageView; }

protected:
    void ovrin_onInitViews() override;
    // Pins the container's bottom to the row's; the chosen look keeps it 54 high instead.
    virtual void ovrin_bottomLayout();

    std::optional<OVRINCouponsModelForTrade> m_model;

private:
    platform::View* m_container = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_contentLabel = nullptr;
    platform::ImageView* m_rightArrowImageView = nullptr;
};
