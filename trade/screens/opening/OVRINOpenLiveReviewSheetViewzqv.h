#pragma once

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

namespace platform {
class Button;
class Label;
} // namespace platform

// The bottom sheet telling the user that the identity check is still under review. Each
// sheet built refreshes the trading-account manager's open-account information and account
// list; its confirm button dismisses it, which runs the presenter's action, if any.
class OVRINOpenLiveReviewSheetViewzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    explicit OVRINOpenLiveReviewSheetViewzqv(QWidget* parent = nullptr);

    double widthAdaptePercent() const override { return 1; }

    platform::View* container() const { return m_container; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* contentLabel() const { return m_contentLabel; }
    platform::Button* confirmButton() const { return m_confirmButton; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupViews();

    platform::View* m_container = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_contentLabel = nullptr;
    platform::Button* m_confirmButton = nullptr;
};
