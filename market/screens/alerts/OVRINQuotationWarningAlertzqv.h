#pragma once

#include "market/screens/alerts/OVRINQuotationWarningNotificationModelzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

namespace platform {
class Button;
class ImageView;
class Label;
}

// The centred sheet of a triggered price alert, 248 points wide: a picture, the symbol,
// the bid and ask when it fired, the condition and the time, with "Got it" and a button
// that opens the symbol's detail page once the sheet has gone.
class OVRINQuotationWarningAlertzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    explicit OVRINQuotationWarningAlertzqv(const OVRINQuotationWarningNotificationModelzqv& model);
    static OVRINQuotationWarningAlertzqv* viewWithModel(const OVRINQuotationWarningNotificationModelzqv& model);

    double widthAdaptePercent() const override;

    const OVRINQuotationWarningNotificationModelzqv& model() const { return m_model; }
    platform::Label* titleL() const { return m_titleL; }
    platform::Label* contentL() const { return m_contentL; }
    platform::Button* iknowB() const { return m_iknowB; }
    platform::Button* detailB() const { return m_detailB; }

private:
    void ovrin_setupViews();
    void ovrin_handleData();

    OVRINQuotationWarningNotificationModelzqv m_model;
    platform::ImageView* m_topImageView = nullptr;
    platform::Label* m_titleL = nullptr;
    platform::Label* m_contentL = nullptr;
    platform::Button* m_iknowB = nullptr;
    platform::Button* m_detailB = nullptr;
};
