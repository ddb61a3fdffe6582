#pragma once

// The row of one closed deal: symbol and lots with the side tag, the deal's result, open
// -> close price and the close time. The unread kind adds a dot before the title; the
// protection kind adds the loss-protection badge (its tap explains the mark) and a dot at
// the right that the list shows while the deal is unread. A long press trades the symbol
// on the deal's side.

#include "trade/screens/history/HistoryStyle.h"
#include "trade/screens/position/TradeCardCell.h"
#include "trade/core/records/OVRINTradeClosePositionModelzqv.h"

#include <optional>

namespace platform {
class ImageView;
}

class OVRINClosePositionTableViewCellzqv : public TradeCardCell {
    Q_OBJECT
public:
    explicit OVRINClosePositionTableViewCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    static constexpr double rowHeight() { return history_style::kDealRowHeight; }

    const std::optional<OVRINTradeClosePositionModelzqv>& closePositionModel() const { return m_closePositionModel; }
    void setClosePositionModel(const OVRINTradeClosePositionModelzqv& deal);

    platform::Label* profitLabel() const { return m_profitLabel; }
    platform::Label* priceLabel() const { return m_priceLabel; }

protected:
    void ovrin_onInitViews() override;
    virtual double titleLeft() const { return history_style::kInset; }
    virtual double titleTop() const { return history_style::kTitleTop; }

private:
    std::optional<OVRINTradeClosePositionModelzqv> m_closePositionModel;
    platform::Label* m_profitLabel = nullptr;
    platform::Label* m_priceLabel = nullptr;
};

class OVRINClosePositionUnreadTableViewCellzqv : public OVRINClosePositionTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINClosePositionTableViewCellzqv::OVRINClosePositionTableViewCellzqv;
    platform::ImageView* unreadImageView() const { return m_unreadImageView; }

protected:
    void ovrin_onInitViews() override;
    double titleLeft() const override { return history_style::kUnreadTitleLeft; }

private:
    platform::ImageView* m_unreadImageView = nullptr;
};

class OVRINClosePositionProtectionTableViewCellzqv : public OVRINClosePositionTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINClosePositionTableViewCellzqv::OVRINClosePositionTableViewCellzqv;
    static constexpr double rowHeight() { return history_style::kProtectedDealRowHeight; }
    platform::Button* protectionButton() const { return m_protectionButton; }
    // The unread dot at the right; the list shows it while the deal is unread.
    platform::Button* messageButton() const { return m_messageButton; }

protected:
    void ovrin_onInitViews() override;
    double titleTop() const override { return history_style::kProtectedTitleTop; }

private:
    platform::Button* m_protectionButton = nullptr;
    platform::Button* m_messageButton = nullptr;
};
