#pragma once

#include "ui/input/OVRINTextFieldView.h"

namespace platform {
class Button;
}

// The password input: hidden text, an eye button on the right that shows or hides it, and
// the built-in longest password as its length limit.
class OVRINPasswordTextFieldView : public OVRINTextFieldView {
    Q_OBJECT
public:
    explicit OVRINPasswordTextFieldView(QWidget* parent = nullptr);

    platform::Button* eyeButton() const { return m_eyeButton; }
    bool isTextShown() const;

protected:
    void setRightView() override;

private:
    void toggleShown();

    platform::Button* m_eyeButton = nullptr;
};
