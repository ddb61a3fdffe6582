#pragma once

// The profit block of the detail pages: the profit's name with a fixed hint, the headline
// profit, and three columns (profit without swap, swap, commission, in USD). Filled either
// from an open position (live; the page sets it again on every tick) or from a closed deal.
// The variant adds the loss-protection block with the money a coupon paid to the deal.

#include "trade/core/records/OVRINTradeClosePositionModelzqv.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <optional>

class OVRINTTitleValueViewzqv;
class OVRINTitleValueNewViewzqv;
namespace platform {
class ImageView;
class Label;
class View;
} // namespace platform

class OVRINPositionDetailProfitCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINPositionDetailProfitCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    // The value with two decimals (an empty one or one holding "null" reads 0.00).
    static QString twoDecimals(const QString& value);
    // The closed deal's headline: what the deal left on the account plus what a coupon paid.
    static QString closedTotal(const OVRINTradeClosePositionDetailModelzqv& deal);

    OVRINTradePositionModelPtr positionModel() const { return m_positionModel; }
    void setPositionModel(const OVRINTradePositionModelPtr& position);
    const std::optional<OVRINTradeClosePositionDetailModelzqv>& closePositionDetailModel() const {
        return m_closePositionDetailModel;
    }
    virtual void setClosePositionDetailModel(const OVRINTradeClosePositionDetailModelzqv& deal);

    OVRINTitleValueNewViewzqv* nameView() const { return m_nameView; }
    platform::Label* profitLabel() const { return m_profitLabel; }
    OVRINTTitleValueViewzqv* profitWithOutStorgeView() const { return m_profitWithOutStorgeView; }
    OVRINTTitleValueViewzqv* swapView() const { return m_swapView; }
    OVRINTTitleValueViewzqv* commissionView() const { return m_commissionView; }

protected:
    void ovrin_onInitViews() override;
    // Pins the columns' bottom to the cell's; the variant pins its own block instead.
    virtual void ovrin_handleBottomLayout();

private:
    // Writes the headline and gives the title and hint the row left of it.
    void showHeadline(const QString& text);

    OVRINTradePositionModelPtr m_positionModel;
    std::optional<OVRINTradeClosePositionDetailModelzqv> m_closePositionDetailModel;
    OVRINTitleValueNewViewzqv* m_nameView = nullptr;
    platform::Label* m_profitLabel = nullptr;
    platform::View* m_hairline = nullptr;
    OVRINTTitleValueViewzqv* m_profitWithOutStorgeView = nullptr;
    OVRINTTitleValueViewzqv* m_swapView = nullptr;
    OVRINTTitleValueViewzqv* m_commissionView = nullptr;
};

class OVRINPositionDetailProfitAndProtectionCellzqv : public OVRINPositionDetailProfitCellzqv {
    Q_OBJECT
public:
    using OVRINPositionDetailProfitCellzqv::OVRINPositionDetailProfitCellzqv;

    void setClosePositionDetailModel(const OVRINTradeClosePositionDetailModelzqv& deal) override;

    platform::View* protectionContainer() const { return m_protectionContainer; }
    platform::Label* protectionTitleLabel() const { return m_protectionTitleLabel; }
    platform::Label* protectionContentLabel() const { return m_protectionContentLabel; }

protected:
    void ovrin_onInitViews() override;
    void ovrin_handleBottomLayout() override {}

private:
    platform::View* m_line = nullptr;
    platform::View* m_protectionContainer = nullptr;
    platform::ImageView* m_protectionImageView = nullptr;
    platform::Label* m_protectionTitleLabel = nullptr;
    platform::Label* m_protectionContentLabel = nullptr;
};
