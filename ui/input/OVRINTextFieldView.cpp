#include "ui/input/OVRINTextFieldView.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/InputMetrics.h"

OVRINTextFieldView::OVRINTextFieldView(QWidget* parent) : View(parent) { build(); }

OVRINTextFieldView::OVRINTextFieldView(Unbuilt, QWidget* parent) : View(parent) {}

void OVRINTextFieldView::build() {
    if (m_built)
        return;
    m_built = true;
    setupViews();
    setLeftView();
    setRightView();
}

void OVRINTextFieldView::setupViews() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.lightBackgroundColor);
    setCorner(this, 4);
    setBorderWidth(0);
    setBorderColor(theme.titleColor);

    m_field = new platform::TextField;
    m_field->setDelegate(this);
    m_field->setFont(platform::Fonts::system(input_metrics::kFieldFont));
    m_field->setTextColor(theme.titleColor);
    platform::Keyboard::shared().setResignsOnTouchOutside(true);
    QPointer<OVRINTextFieldView> self(this);
    m_field->addAction(platform::ControlEvent::EditingChanged, [self] {
        if (self)
            self->editChanged(self->m_field);
    });
    ovrin_add(this, m_field);
    ovrin_makeLayouts(m_field, [this](platform::ConstraintMaker& make) { make.edges().equalTo(this); });

    m_errorMsgLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(input_metrics::kErrorFont),
                                                theme.redColor, Qt::AlignLeft);
    ovrin_add(this, m_errorMsgLabel);
    ovrin_makeLayouts(m_errorMsgLabel, [this](platform::ConstraintMaker& make) {
        make.bottom().equalTo(this).offset(-2);
        make.left().equalTo(this);
    });
}

void OVRINTextFieldView::setLeftView() {
    auto* inset = new platform::View;
    inset->resize(15, height());
    m_field->setLeftView(inset);
    m_field->setLeftViewMode(platform::FieldViewMode::Always);
    ovrin_updateLayouts(m_errorMsgLabel,
                        [this](platform::ConstraintMaker& make) { make.left().equalTo(this).offset(15); });
}

void OVRINTextFieldView::setRightView() {
    auto* clear = new platform::Button;
    clear->setFrame(QRect(0, 0, 42, 46));
    ovrin_makeLayouts(clear, [](platform::ConstraintMaker& make) {
        make.width().equalTo(42);
        make.height().equalTo(46);
    });
    clear->setImage(platform::Images::named(QStringLiteral("ovrin_image_clear_new")),
                    platform::ControlState::Normal);
    QPointer<OVRINTextFieldView> self(this);
    addEvents(clear, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->m_field->setText(QString());
    });
    m_field->setRightView(clear);
    m_field->setRightViewMode(platform::FieldViewMode::WhileEditing);
}

void OVRINTextFieldView::editChanged(platform::TextField* field) {
    if (m_valueChangedBlock)
        m_valueChangedBlock(field->text());
}

QString OVRINTextFieldView::text() const {
    const QString current = m_field->text();
    return current.isNull() ? QStringLiteral("") : current;
}

void OVRINTextFieldView::setText(const QString& text) { m_field->setText(text); }

void OVRINTextFieldView::setPlaceholder(const QString& placeholder) {
    m_placeholder = placeholder;
    platform::TextAttributes attributes;
    attributes.foregroundColor = OVRINThemeManagerzqv::sharedManager().lightTitleColor;
    m_field->setAttributedPlaceholder(toAttrWith(placeholder, attributes));
}

void OVRINTextFieldView::showWarnMessage(const QString& message) {
    m_errorMsgLabel->setText(message);
    m_errorMsgLabel->setHidden(false);
}

bool OVRINTextFieldView::shouldBeginEditing(platform::TextField& field) {
    setBorderWidth(1);
    m_errorMsgLabel->setHidden(true);
    platform::TextFieldDelegate* other = delegate();
    return other ? other->shouldBeginEditing(field) : true;
}

bool OVRINTextFieldView::shouldEndEditing(platform::TextField& field) {
    setBorderWidth(0);
    platform::TextFieldDelegate* other = delegate();
    return other ? other->shouldEndEditing(field) : true;
}

bool OVRINTextFieldView::shouldChangeText(platform::TextField& field, const platform::TextChange& change) {
    if (m_textLengthLimit > 0) {
        const QString current = field.text();
        const qsizetype result = change.applied(current).size();
        // Over the limit only an edit that shortens the text passes, so a text set by code
        // beyond the limit can still be corrected.
        if (result > m_textLengthLimit && result >= current.size())
            return false;
    }
    platform::TextFieldDelegate* other = delegate();
    return other ? other->shouldChangeText(field, change) : true;
}

bool OVRINTextFieldView::shouldClear(platform::TextField& field) {
    platform::TextFieldDelegate* other = delegate();
    return other ? other->shouldClear(field) : true;
}

bool OVRINTextFieldView::shouldReturn(platform::TextField& field) {
    platform::TextFieldDelegate* other = delegate();
    return other ? other->shouldReturn(field) : true;
}
