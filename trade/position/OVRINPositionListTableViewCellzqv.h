#pragma once

// The card of one open position in the position list: symbol and lots with the side
// tag, the floating profit in money and in percent of the margin, the open and current
// price with the change, the stops, the open time, and the stop and close buttons. The
// card only shows and forwards taps; the list decides what they do.
//
// Four kinds share the card: the plain one, one with the loss-protection badge, one with
// the strip inviting the owner to publish the position, and one with both.

#include "trade/records/OVRINTradePositionModelzqv.h"
#include "trade/position/PositionStyle.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

class OVRINLabelzqv;
namespace platform {
class Button;
class ImageView;
class Label;
class View;
} // namespace platform

class OVRINPositionListTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINPositionListTableViewCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    static constexpr double rowHeight() { return position_style::kCardRowHeight; }

    OVRINTradePositionModelPtr positionModel() const { return m_positionModel; }
    // Stores the record and redraws the whole card from it.
    void setPositionModel(const OVRINTradePositionModelPtr& positionModel);

    std::function<void()> onCloseBlock;
    std::function<void()> onSettingBlock;

    platform::View* container() const { return m_container; }
    platform::ImageView* voucherImageView() const { return m_voucherImageView; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    OVRINLabelzqv* sideLabel() const { return m_sideLabel; }
    platform::Label* profitLabel() const { return m_profitLabel; }
    platform::Label* profitPercentLabel() const { return m_profitPercentLabel; }
    platform::Label* priceLabel() const { return m_priceLabel; }
    platform::Label* changeLabel() const { return m_changeLabel; }
    platform::Label* slLabel() const { return m_slLabel; }
    platform::Label* tpLabel() const { return m_tpLabel; }
    platform::Label* timeLabel() const { return m_timeLabel; }
    platform::Button* settingButton() const { return m_settingButton; }
    platform::Button* closeButton() const { return m_closeButton; }

    void ovrin_onSettingAction();
    void ovrin_onCloseAction();

protected:
    void ovrin_onInitViews() override;
    void layoutSubviews() override;
    // Distance of the title from the card's top (lower under a badge).
    virtual double titleTop() const { return position_style::kTitleTop; }
    // Room below the card (the publish strip lies there in the tip kinds).
    virtual double cardBottom() const { return position_style::kCardGap; }

private:
    OVRINTradePositionModelPtr m_positionModel;
    platform::View* m_container = nullptr;
    platform::ImageView* m_voucherImageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    OVRINLabelzqv* m_sideLabel = nullptr;
    platform::Label* m_profitLabel = nullptr;
    platform::Label* m_profitPercentLabel = nullptr;
    platform::Label* m_priceLabel = nullptr;
    platform::Label* m_changeLabel = nullptr;
    platform::Label* m_slLabel = nullptr;
    platform::Label* m_tpLabel = nullptr;
    platform::View* m_line = nullptr;
    platform::Label* m_timeLabel = nullptr;
    platform::Button* m_settingButton = nullptr;
    platform::Button* m_closeButton = nullptr;
    platform::View* m_topGrayView = nullptr;
};

// The card with the loss-protection badge above the title; a tap on the badge explains
// the mark in a bottom sheet.
class OVRINPositionListProtectionCellzqv : public OVRINPositionListTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINPositionListTableViewCellzqv::OVRINPositionListTableViewCellzqv;
    static constexpr double rowHeight() {
        return OVRINPositionListTableViewCellzqv::rowHeight() + position_style::kProtectionExtra;
    }
    platform::Button* protectionButton();

protected:
    void ovrin_onInitViews() override;
    double titleTop() const override { return position_style::kProtectedTitleTop; }

private:
    platform::Button* m_protectionButton = nullptr;
};

// The card with the strip under it that invites the owner to publish the position.
class OVRINPositionListWithTipCellzqv : public OVRINPositionListTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINPositionListTableViewCellzqv::OVRINPositionListTableViewCellzqv;
    static constexpr double rowHeight() {
        return OVRINPositionListTableViewCellzqv::rowHeight() + position_style::kTipExtra;
    }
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

class OVRINPositionListWithTipAndProtectionCellzqv : public OVRINPositionListWithTipCellzqv {
    Q_OBJECT
public:
    using OVRINPositionListWithTipCellzqv::OVRINPositionListWithTipCellzqv;
    static constexpr double rowHeight() {
        return OVRINPositionListWithTipCellzqv::rowHeight() + position_style::kProtectionExtra;
    }
    platform::Button* protectionButton();

protected:
    void ovrin_onInitViews() override;
    double titleTop() const override { return position_style::kProtectedTitleTop; }

private:
    platform::Button* m_protectionButton = nullptr;
};
