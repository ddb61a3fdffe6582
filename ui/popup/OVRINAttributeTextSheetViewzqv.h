#pragma once

#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

// A bottom sheet showing a rule text in full, as tall as the text needs (it does not
// scroll), with a close button at its top right.
class OVRINAttributeTextSheetViewzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    // The phone's back closes the view as its close button does, whatever the backdrop does.
    void cancelOnBack() override { doDismissAlertAndSheetView(); }
    static OVRINAttributeTextSheetViewzqv* ovrin_viewWithAttributeString(const platform::AttributedString& attr);

    platform::AttributedString attr() const { return m_attr; }
    double widthAdaptePercent() const override { return 1; }
    platform::Label* textLabel() const { return m_label; }
    platform::Button* closeButton() const { return m_close; }

private:
    OVRINAttributeTextSheetViewzqv() = default;
    void ovrin_setupViews();

    platform::AttributedString m_attr;
    platform::Label* m_label = nullptr;
    platform::Button* m_close = nullptr;
};
