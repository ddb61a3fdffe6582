#pragma once

// The bottom sheet telling the user that an account-deletion request is already under
// review: the title, the first three deletion tips and a confirm button that only closes
// the sheet. As wide as the screen's short side; a tap on the dimmed backdrop closes it.

#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

class OVRINWriteOffReviewSheetViewzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    OVRINWriteOffReviewSheetViewzqv();

    double widthAdaptePercent() const override { return 1; }

    platform::View* container() const { return m_container; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* contentLabel() const { return m_contentLabel; }
    platform::Button* confirmButton() const { return m_confirmButton; }

private:
    void setupViews();

    platform::View* m_container = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_contentLabel = nullptr;
    platform::Button* m_confirmButton = nullptr;
};
