#pragma once

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <functional>

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

// The alert that resets the demo funds: a warning that every position must be closed
// first, the question whether the trade history stays, a radio pair (not kept by default),
// the reset button and cancel. Reset dismisses the alert and then hands the choice (true:
// keep the history) to the reset block; cancel and a tap outside hand nothing.
class OVRINResetAssetsAlert : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    explicit OVRINResetAssetsAlert(QWidget* parent = nullptr);

    double widthAdaptePercent() const override;

    std::function<void(bool retainHistory)> resetBlock;

    // An option of the radio pair: a tap selects it and clears every other button of the
    // alert.
    platform::Button* createButtonWithTitle(const QString& title);
    // Whether an option of that title width stacks the pair.
    static bool stacksOptions(double titleWidth);

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* warningLabel() const { return m_warningLabel; }
    platform::Label* questionLabel() const { return m_questionLabel; }
    platform::Button* notSaveButton() const { return m_notSaveButton; }
    platform::Button* saveButton() const { return m_saveButton; }
    platform::Button* resetButton() const { return m_resetButton; }
    platform::Button* cancelButton() const { return m_cancelButton; }

private:
    void setupViews();

    platform::Label* m_titleLabel = nullptr;
    platform::View* m_warningView = nullptr;
    platform::ImageView* m_warningImageView = nullptr;
    platform::Label* m_warningLabel = nullptr;
    platform::Label* m_questionLabel = nullptr;
    platform::Button* m_notSaveButton = nullptr;
    platform::Button* m_saveButton = nullptr;
    platform::Button* m_resetButton = nullptr;
    platform::Button* m_cancelButton = nullptr;
};
