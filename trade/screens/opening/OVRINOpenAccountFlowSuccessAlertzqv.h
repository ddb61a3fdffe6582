#pragma once

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

// The alert that congratulates the user on the opened account, 315 points wide: the
// account-opening cash bonus (in US dollars, as the welcome-bonus information holds it)
// and a button that leads to the Markets tab and, half a second later, back to the root
// of the stack it was tapped over. The close button runs the presenter's action.
class OVRINOpenAccountFlowSuccessAlertzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    explicit OVRINOpenAccountFlowSuccessAlertzqv(const QString& openAccountCashBonus, QWidget* parent = nullptr);

    double widthAdaptePercent() const override;

    // "$20 Bonus": the amount without trailing zeros (0 without a bonus).
    static QString bonusText(const QString& openAccountCashBonus);

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }
    platform::Button* receiveAndTradeButton() const { return m_receiveAndTradeButton; }
    platform::Button* closeButton() const { return m_closeButton; }

private:
    void setupViews(const QString& openAccountCashBonus);

    platform::ImageView* m_backgroudImageView = nullptr;
    platform::ImageView* m_imageView = nullptr;
    platform::View* m_container = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    platform::Button* m_receiveAndTradeButton = nullptr;
    platform::Button* m_closeButton = nullptr;
};
