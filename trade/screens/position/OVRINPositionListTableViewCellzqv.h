#pragma once

// The card of one open position in the position list: symbol and lots with the side
// tag, the floating profit in money and in percent of the margin, the open and current
// price with the change, the stops, the open time, and the stop and close buttons. The
// card only shows and forwards taps; the list decides what they do.
//
// Four kinds share the card: the plain one, one with the loss-protection badge, one with
// the strip inviting the owner to publish the position, and one with both.

#include "trade/core/records/OVRINTradePositionModelzqv.h"
#include "trade/screens/position/PositionStyle.h"
#include "trade/screens/position/TradeButtonCardCell.h"

#include <functional>

namespace platform {
class ImageView;
}

class OVRINPositionListTableViewCellzqv : public TradeButtonCardCell {
    Q_OBJECT
public:
    explicit OVRINPositionListTableViewCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    static constexpr double rowHeight() { return position_style::kCardRowHeight; }

    OVRINTradePositionModelPtr positionModel() const { return m_positionModel; }
    // Stores the record and redraws the whole card from it.
    void setPositionModel(const OVRINTradePositionModelPtr& positionModel);

    std::function<void()> onCloseBlock;
    std::function<void()> onSettingBlock;

    platform::ImageView* voucherImageView() const { return m_voucherImageView; }
    platform::Label* profitLabel() const { return m_profitLabel; }
    platform::Label* profitPercentLabel() const { return m_profitPercentLabel; }
    platform::Label* priceLabel() const { return m_priceLabel; }
    platform::Label* changeLabel() const { return m_changeLabel; }
    // The loss-protection badge of the protection kinds; none on the others.
    platform::Button* protectionButton() const { return m_protectionButton; }

    void ovrin_onSettingAction() override;
    void ovrin_onCloseAction() override;

protected:
    void ovrin_onInitViews() override;
    void layoutSubviews() override;
    // The protection kinds carry the badge above the title, which then sits lower.
    virtual bool showsProtectionBadge() const { return false; }
    // Room below the card (the publish strip lies there in the tip kinds).
    virtual double cardBottom() const { return position_style::kCardGap; }

private:
    OVRINTradePositionModelPtr m_positionModel;
    platform::ImageView* m_voucherImageView = nullptr;
    platform::Label* m_profitLabel = nullptr;
    platform::Label* m_profitPercentLabel = nullptr;
    platform::Label* m_priceLabel = nullptr;
    platform::Label* m_changeLabel = nullptr;
    platform::Button* m_protectionButton = nullptr;
};

// The card with the loss-protection badge above the title; a tap on the badge explains
// the mark in a bottom sheet.
class OVRINPositionListProtectionCellzqv : public OVRINPositionListTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINPositionListTableViewCellzqv::OVRINPositionListTableViewCellzqv;
    static constexpr double rowHeight() { return position_style::kCardRowHeight + position_style::kProtectionExtra; }

protected:
    bool showsProtectionBadge() const override { return true; }
};

// The card with the strip under it that invites the owner to publish the position.
class OVRINPositionListWithTipCellzqv : public OVRINPositionListTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINPositionListTableViewCellzqv::OVRINPositionListTableViewCellzqv;
    static constexpr double rowHeight() { return position_style::kCardRowHeight + position_style::kTipExtra; }
    std::function<void()> onFollowBlock;
    platform::View* tipButtonBackgroundView() const { return m_tipButtonBackgroundView; }
    platform::Button* tipButton() const { return m_tipButton; }

protected:
    void ovrin_onInitViews() override;
    double cardBottom() const override { return position_style::kTipCardBottom; }

private:
    platform::View* m_tipButtonBackgroundView = nullptr;
    platform::Button* m_tipButton = nullptr;
};

// Both: the strip and the badge.
class OVRINPositionListWithTipAndProtectionCellzqv : public OVRINPositionListWithTipCellzqv {
    Q_OBJECT
public:
    using OVRINPositionListWithTipCellzqv::OVRINPositionListWithTipCellzqv;
    static constexpr double rowHeight() { return OVRINPositionListWithTipCellzqv::rowHeight() + position_style::kProtectionExtra; }

protected:
    bool showsProtectionBadge() const override { return true; }
};
