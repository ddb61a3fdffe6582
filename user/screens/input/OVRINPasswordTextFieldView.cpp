/*
 * Masks the typed text and puts an eye button at the field's right end. The field's secure-entry
 * flag is the one record of whether the text shows: isTextShown reads it, and toggleShown flips it
 * and then makes the button's selected state, and so its image, follow.
 */
#include "user/screens/input/OVRINPasswordTextFieldView.h"

#include "config/OVRINRunInfozqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/UIView+Layout.h"
#include "user/screens/input/UserInputMetrics.h"

OVRINPasswordTextFieldView::OVRINPasswordTextFieldView(QWidget* parent) : OVRINTextFieldView(Unbuilt{}, parent) {
    // Called here and not from the base constructor, because a virtual call made there would not
    // reach this class's setRightView.
    build();
    field()->setSecureTextEntry(true);
    field()->setKeyboardType(platform::KeyboardType::AsciiCapable);
    // Read once at construction, so a later change of the setting does not reach a field that
    // already exists.
    setTextLengthLimit(int(OVRINRunInfozqv::sharedManager().settingModel.maxPwdLength));
}

void OVRINPasswordTextFieldView::setRightView() {
    using namespace user_input_metrics;
    m_eyeButton = new platform::Button;
    m_eyeButton->setObjectName(QStringLiteral("passwordEyeButton"));
    m_eyeButton->setFrame(QRect(0, 0, kEyeButtonWidth, kFieldHeight));
    m_eyeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_login_eye_close")),
                          platform::ControlState::Normal);
    m_eyeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_login_eye_open")),
                          platform::ControlState::Selected);
    ovrin_makeLayouts(m_eyeButton, [](platform::ConstraintMaker& make) {
        make.width().equalTo(kEyeButtonWidth);
        make.height().equalTo(kFieldHeight);
    });
    addEvents(m_eyeButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { toggleShown(); }));
    field()->setRightView(m_eyeButton);
    field()->setRightViewMode(platform::FieldViewMode::Always);
}

bool OVRINPasswordTextFieldView::isTextShown() const { return !field()->isSecureTextEntry(); }

void OVRINPasswordTextFieldView::toggleShown() {
    const bool show = !isTextShown();
    field()->setSecureTextEntry(!show);
    m_eyeButton->setSelected(show);
}
