#pragma once

#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

// The bottom sheet that reminds a user trading only on a demo account that it is about to
// expire (or has): an invitation to trade live with an open-live button, and a grey box
// with the time left and the "Extend_Duration" button. A new sheet is built for every
// showing; the expiry text is worked out when it is built. It closes by its close button,
// a tap outside or a successful extension; opening a live account leaves it open.
class OVRINDemoAccountExpiredSheetView : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    explicit OVRINDemoAccountExpiredSheetView(QWidget* parent = nullptr);

    double widthAdaptePercent() const override { return 1; }

    // Extends the demo account under the loading indicator of the top screen. On success
    // the accounts are synced and the sheet closes; a refusal shows the server's message
    // and leaves the sheet open.
    void requestToExtendDuration();

    platform::Button* closeButton() const { return m_closeButton; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }
    platform::Button* openLiveButton() const { return m_openLiveButton; }
    platform::Label* expiredLabel() const { return m_expiredLabel; }
    platform::Button* addTimeButton() const { return m_addTimeButton; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupViews();

    platform::Button* m_closeButton = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::ImageView* m_imageView = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    platform::Button* m_openLiveButton = nullptr;
    platform::View* m_expiredContainer = nullptr;
    platform::Label* m_expiredLabel = nullptr;
    platform::Button* m_addTimeButton = nullptr;
};
