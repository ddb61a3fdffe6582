#pragma once

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

namespace platform {
class Button;
class Label;
} // namespace platform
class OVRINLabelzqv;

// The bottom sheet shown once a demo account has been opened: a title with a close button,
// the wide open-live button, a grey note and a button that leads to the Markets tab. The
// close button runs the presenter's dismissal action; the open-live button replaces it
// with opening the live account; the trade button leaves the sheet to the tab route.
class OVRINOpenDemoAccountSuccessSheetView : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    explicit OVRINOpenDemoAccountSuccessSheetView(QWidget* parent = nullptr);

    double widthAdaptePercent() const override { return 1; }

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Button* closeButton() const { return m_closeButton; }
    platform::Button* openLiveButton() const { return m_openLiveButton; }
    OVRINLabelzqv* subtitleLabel() const { return m_subtitleLabel; }
    platform::Button* tradeButton() const { return m_tradeButton; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupViews();

    platform::Label* m_titleLabel = nullptr;
    platform::Button* m_closeButton = nullptr;
    platform::Button* m_openLiveButton = nullptr;
    OVRINLabelzqv* m_subtitleLabel = nullptr;
    platform::Button* m_tradeButton = nullptr;
};
