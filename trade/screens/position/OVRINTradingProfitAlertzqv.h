#pragma once

// The centred alert that congratulates the user on a profitable close and invites the
// first deposit: the closed trade (side, lots, symbol), its profit, the account's equity
// with a deposit button, "do not show again" and a close icon. Texts and figures are
// fixed when it is built. Shown only by the close operation.

#include "trade/core/records/OVRINTradePositionModelzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

class OVRINTradingProfitAlertzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    // The snapshot carries the closed lots and the closed part's profit.
    static OVRINTradingProfitAlertzqv* viewWithModel(const OVRINTradePositionModelPtr& position);

    // 320 points on every screen.
    double widthAdaptePercent() const override;

    OVRINTradePositionModelPtr position() const { return m_position; }
    platform::View* container() const { return m_container; }
    platform::Label* topLabel() const { return m_topLabel; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* profitLabel() const { return m_profitLabel; }
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }
    platform::Button* depositButton() const { return m_depositButton; }
    platform::Button* noTipButton() const { return m_noTipButton; }
    platform::Button* closeButton() const { return m_closeButton; }

    // The equity text of the subtitle: the capital's equity at two decimals, as money.
    static QString equityText(const QString& equity);

private:
    explicit OVRINTradingProfitAlertzqv(const OVRINTradePositionModelPtr& position);
    void ovrin_setupViews();

    OVRINTradePositionModelPtr m_position;
    platform::View* m_container = nullptr;
    platform::ImageView* m_backgroundImageView = nullptr;
    platform::ImageView* m_imageView = nullptr;
    platform::Label* m_topLabel = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_profitLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    platform::Button* m_depositButton = nullptr;
    platform::Button* m_noTipButton = nullptr;
    platform::Button* m_closeButton = nullptr;
};
