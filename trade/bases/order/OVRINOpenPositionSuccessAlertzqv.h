#pragma once

// The card shown after a successful market order of a user who has a live account but
// has neither opened a live position nor made a first deposit yet: a picture, a title, a
// subtitle naming the largest cash bonus a first deposit earns, a deposit button and a
// link to the open positions. Always 315 points wide.

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

class OVRINOpenPositionSuccessAlertzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    explicit OVRINOpenPositionSuccessAlertzqv(QWidget* parent = nullptr);

    double widthAdaptePercent() const override;

    // Closes the card, then opens the deposit page.
    void ovrin_onDepositAction();
    // Closes the card, then opens the Trade tab's positions and, half a second later,
    // empties the navigation stack the user was in back to its root.
    void ovrin_onOrderAction();

    platform::View* container() const { return m_container; }
    platform::ImageView* imageView() const { return m_imageView; }
    platform::Button* closeButton() const { return m_closeButton; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }
    platform::Button* depositButton() const { return m_depositButton; }
    platform::Button* orderButton() const { return m_orderButton; }

private:
    void setupViews();

    platform::View* m_container = nullptr;
    platform::ImageView* m_imageView = nullptr;
    platform::Button* m_closeButton = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    platform::Button* m_depositButton = nullptr;
    platform::Button* m_orderButton = nullptr;
};
