#pragma once

#include "ui/input/OVRINNomalInputViewzqv.h"

namespace platform {
class Button;
}

// A password input: hidden text with an eye button on the right that shows it while
// selected, a clear button while editing, and the "Input_Pwd_Title" caption.
class OVRINPwdInputViewzqv : public OVRINNomalInputViewzqv {
    Q_OBJECT
public:
    explicit OVRINPwdInputViewzqv(QWidget* parent = nullptr);

    platform::Button* eyeButton() const { return m_eyeButton; }

protected:
    void onInitView() override;

private:
    platform::Button* m_eyeButton = nullptr;
};
