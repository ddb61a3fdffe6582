#pragma once

#include "platform/ui/view/AttributedString.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

namespace platform {
class Label;
} // namespace platform

// A centred tip: a title, a multi-line text and a close button.
class OVRINCouponsTipAlertViewzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    static OVRINCouponsTipAlertViewzqv* viewWithTitle(const QString& title, const platform::AttributedString& content);
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* contentLabel() const { return m_contentLabel; }
    double widthAdaptePercent() const override { return 0.8; }

private:
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_contentLabel = nullptr;
};
