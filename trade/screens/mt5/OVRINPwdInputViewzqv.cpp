/*
 * Turns the general input view into a password field by adding to what the base class builds: a
 * placeholder, an eye button, hidden text and a caption.
 */
#include "trade/screens/mt5/OVRINPwdInputViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "trade/screens/mt5/Mt5Metrics.h"
#include "ui/controls/UIButton+Action.h"

#include <QPointer>

// The build starts here because a virtual call made in the base constructor would reach only the
// base version of onInitView.
OVRINPwdInputViewzqv::OVRINPwdInputViewzqv(QWidget* parent) : OVRINNomalInputViewzqv(Unbuilt{}, parent) { onInitView(); }

void OVRINPwdInputViewzqv::onInitView() {
    OVRINNomalInputViewzqv::onInitView();
    platform::TextField* field = textField();
    field->setAttributedPlaceholder(platform::AttributedString(
        NSLocalizedString(QStringLiteral("Login_Pwd_PlaceHolder")),
        platform::TextAttributes{}
            .withFont(platform::Fonts::system(mt5_metrics::kPwdPlaceholderFont))
            .withColor(OVRINThemeManagerzqv::sharedManager().lightTitleColor)));
    m_eyeButton = new platform::Button;
    m_eyeButton->setObjectName(QStringLiteral("eyeButton"));
    m_eyeButton->setImage(platform::Images::named(QStringLiteral("qzr_icon_unvisable")));
    m_eyeButton->setImage(platform::Images::named(QStringLiteral("qzr_icon_visable")), platform::ControlState::Selected);
    // Sized after both pictures are set, so that there is an image to measure.
    m_eyeButton->sizeToFit();
    // The pointer turns null when the view is destroyed, so a late tap does nothing.
    QPointer<OVRINPwdInputViewzqv> self(this);
    addEvents(m_eyeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button* button) {
        if (self)
            self->ovrin_onChangePwdVisable(button);
    });
    field->setRightView(m_eyeButton);
    field->setRightViewMode(platform::FieldViewMode::Always);
    field->setClearButtonMode(platform::FieldViewMode::WhileEditing);
    // The text starts hidden, in step with the eye button, which starts unselected.
    field->setSecureTextEntry(true);
    nameLabel()->setText(NSLocalizedString(QStringLiteral("Input_Pwd_Title")));
}
