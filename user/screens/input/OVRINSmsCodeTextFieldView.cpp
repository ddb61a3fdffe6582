/*
 * Puts a send button at the right end of a numeric field and leaves the destination, the sending
 * and the countdown to that button. Its warnings come back through a block and show as this
 * field's own. The button is created while build() runs, so it exists by the time the forwarding
 * methods in the header use it.
 */
#include "user/screens/input/OVRINSmsCodeTextFieldView.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/UIView+Layout.h"
#include "user/screens/input/UserInputMetrics.h"

OVRINSmsCodeTextFieldView::OVRINSmsCodeTextFieldView(QWidget* parent) : OVRINTextFieldView(Unbuilt{}, parent) {
    build();
    field()->setKeyboardType(platform::KeyboardType::NumberPad);
}

OVRINSmsCodeTextFieldView::~OVRINSmsCodeTextFieldView() = default;

void OVRINSmsCodeTextFieldView::setRightView() {
    using namespace user_input_metrics;
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    m_sendButton = new OVRINSendCodeButton(NSLocalizedString(QStringLiteral("Login_Send_Code")), theme.themeMainColor,
                                           platform::Fonts::system(kSmsCodeTextFieldViewSendButtonFont, platform::FontWeight::Medium));
    m_sendButton->setObjectName(QStringLiteral("sendCodeButton"));
    // The frame and the width constraint share this one value, so layout does not resize the
    // button. It is measured once, for the title given above.
    const int width = m_sendButton->fittingWidth(kSendButtonWidth);
    m_sendButton->setFrame(QRect(0, 0, width, kFieldHeight));
    m_sendButton->setTitleColor(theme.lightTitleColor, platform::ControlState::Disabled);
    m_sendButton->setWarningBlock(platform::guarded(this, [this](const QString& message) { showWarnMessage(message); }));
    ovrin_makeLayouts(m_sendButton, [width](platform::ConstraintMaker& make) {
        make.width().equalTo(width);
        make.height().equalTo(kFieldHeight);
    });
    field()->setRightView(m_sendButton);
    field()->setRightViewMode(platform::FieldViewMode::Always);
}
