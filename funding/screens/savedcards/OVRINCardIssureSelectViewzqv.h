#pragma once

#include "funding/core/cards/OVRINCardIssureModelzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QList>
#include <functional>

namespace platform {
class Button;
class WheelPicker;
}

// The card issuer choice: a centred panel with one wheel of the issuers' display texts and
// a confirm button, which hands the issuer at the wheel's row to the callback. A tap
// outside closes it without a choice. With no issuers, confirm only closes it.
class OVRINCardIssureSelectViewzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    using SelectBlock = std::function<void(const OVRINCardIssureModelzqv&)>;

    static OVRINCardIssureSelectViewzqv* ovrin_showIssureSelectView(const QList<OVRINCardIssureModelzqv>& issuers,
                                                                   platform::ViewController* controller,
                                                                   SelectBlock onSelectBlock);
    OVRINCardIssureSelectViewzqv(const QList<OVRINCardIssureModelzqv>& issuers, SelectBlock onSelectBlock);

    platform::WheelPicker* pickerView() const { return m_picker; }
    platform::Button* confirmButton() const { return m_confirm; }
    void ovrin_onConfirmAction();

private:
    void setupViews();

    QList<OVRINCardIssureModelzqv> m_issuers;
    SelectBlock m_select;
    platform::WheelPicker* m_picker = nullptr;
    platform::Button* m_confirm = nullptr;
};
