/*
 * Pairs a calling code with a number field and reports both after typing or a country choice. The
 * code is kept without its plus sign, which is added only for the button title, while the number
 * lives in the field alone. Typing arrives through editChanged and a country through chooseRegion,
 * and both end in reportChange.
 */
#include "user/screens/input/OVRINPhoneTextFieldView.h"

#include "config/OVRINRunInfozqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/input/CountryPickerPage.h"
#include "ui/helpers/UIView+Layout.h"
#include "user/screens/input/UserInputMetrics.h"

OVRINPhoneTextFieldView::OVRINPhoneTextFieldView(QWidget* parent) : OVRINTextFieldView(Unbuilt{}, parent) {
    // Has to come before setRegionCode, which writes to the button that setLeftView creates.
    build();
    field()->setKeyboardType(platform::KeyboardType::NumberPad);
    // remove() edits a string in place, so it works on this copy and leaves the region model as it
    // was.
    QString code = OVRINRunInfozqv::sharedManager().regionModel.phoneCode;
    setRegionCode(code.remove(QLatin1Char('+')));
}

void OVRINPhoneTextFieldView::setLeftView() {
    using namespace user_input_metrics;
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    m_regionButton = new platform::Button;
    m_regionButton->setObjectName(QStringLiteral("regionButton"));
    m_regionButton->setFrame(QRect(0, 0, kRegionButtonWidth, kFieldHeight));
    m_regionButton->setFont(platform::Fonts::system(user_input_metrics::kPhoneTextFieldViewRegionButtonFont));
    m_regionButton->setTitleColor(theme.titleColor);
    m_regionButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_login_arrow_down")));
    m_regionButton->setImagePosition(platform::Button::ImagePosition::Right, 4);
    ovrin_makeLayouts(m_regionButton, [](platform::ConstraintMaker& make) {
        make.width().equalTo(kRegionButtonWidth);
        make.height().equalTo(kFieldHeight);
    });
    addEvents(m_regionButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { chooseRegion(); }));
    field()->setLeftView(m_regionButton);
    field()->setLeftViewMode(platform::FieldViewMode::Always);
    // Moves the error text 78 to the right, under the number instead of the button. The label must
    // exist before this runs.
    ovrin_updateLayouts(errorMsgLabel(), [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kRegionButtonWidth);
    });
}

void OVRINPhoneTextFieldView::setRegionCode(const QString& code) {
    m_regionCode = code;
    m_regionButton->setTitle(QStringLiteral("+") + code);
}

void OVRINPhoneTextFieldView::setRegionPhone(const QString& regionPhone) {
    // "+44-7700900123" gives code 44 and number 7700900123. "7700900123" has one part and
    // "44-7700-900123" has three, so both clear the number and keep the current calling code.
    const QStringList parts = regionPhone.split(QLatin1Char('-'));
    if (parts.size() != 2) {
        setText(QString());
        return;
    }
    QString code = parts[0];
    setRegionCode(code.remove(QLatin1Char('+')));
    setText(parts[1]);
}

// With no number typed this is "44-" and not an empty string; setRegionPhone reads that back as
// code 44 with an empty number.
QString OVRINPhoneTextFieldView::regionPhone() const { return m_regionCode + QLatin1Char('-') + number(); }

void OVRINPhoneTextFieldView::editChanged(platform::TextField* field) {
    // The base handling runs first, so the report carries the text as the base class left it.
    OVRINTextFieldView::editChanged(field);
    reportChange();
}

void OVRINPhoneTextFieldView::reportChange() {
    if (m_changeBlock)
        m_changeBlock(regionPhone(), m_regionCode, number());
}

void OVRINPhoneTextFieldView::chooseRegion() {
    // Only the code is replaced; the number typed so far stays and is reported again with the new
    // code.
    CountryPickerPage::pushFromCurrentPage(platform::guarded(this, [this](const QString&, const QString&, const QString& phoneCode) {
        QString code = phoneCode;
        setRegionCode(code.remove(QLatin1Char('+')));
        reportChange();
    }));
}
