#include "ui/input/OVRINTextFieldAnimationViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/InputMetrics.h"
#include "ui/input/UIView+Shake.h"

#include <QFontMetricsF>
#include <QPointer>

#include <algorithm>
#include <cmath>

OVRINTextFieldAnimationViewzqv::OVRINTextFieldAnimationViewzqv(QWidget* parent) : View(parent) {
    platform::Label* title = titleLabel();
    platform::TextField* field = textField();
    m_bottomLineView = new platform::View;
    m_bottomLineView->setBackgroundColor(restingLineColor());
    ovrin_add(this, title);
    ovrin_add(this, field);
    ovrin_add(this, m_bottomLineView);
    ovrin_makeLayouts(title, [this, field, title](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        // Centred on the strip of kLableHeight above the bottom padding, and at least as
        // tall as its font's line so that no descender is cut off: it grows by whole points
        // on both sides, so its centre stays on the strip's.
        const double line = QFontMetricsF(title->font()).height();
        const double grow = std::ceil(std::max(0.0, line - kLableHeight) / 2);
        make.centerY().equalTo(platform::anchors(this).bottom).offset(-kOffYPadding - kLableHeight / 2);
        make.width().equalTo(field);
        make.height().equalTo(kLableHeight + 2 * grow);
    });
    ovrin_makeLayouts(field, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(this).offset(kLableHeight);
        // A view taller or shorter than its natural height keeps the field's top.
        make.bottom().equalTo(this).offset(-kOffYPadding).priorityHigh();
        make.height().equalTo(kTextFieldHeight).priorityHigh();
    });
    // One whole point: a half one lays out to no line at all, and the red of a refused
    // entry never shows.
    ovrin_makeLayouts(m_bottomLineView, [this, field](platform::ConstraintMaker& make) {
        make.left().right().equalTo(field);
        make.bottom().equalTo(this);
        make.height().equalTo(1);
    });
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    QPointer<OVRINTextFieldAnimationViewzqv> self(this);
    field->addAction(platform::ControlEvent::EditingChanged, [self] {
        if (self)
            self->ovrin_textFieldDidTextValueChanged(self->m_textField);
    });
}

QColor OVRINTextFieldAnimationViewzqv::restingLineColor() const {
    QColor color = OVRINThemeManagerzqv::sharedManager().titleColor;
    color.setAlphaF(0.1f);
    return color;
}

platform::TextField* OVRINTextFieldAnimationViewzqv::textField() {
    if (!m_textField) {
        m_textField = new platform::TextField;
        m_textField->setFont(platform::Fonts::system(input_metrics::kInputFont));
        m_textField->setTextColor(OVRINThemeManagerzqv::sharedManager().titleColor);
        m_textField->setBackgroundColor(Qt::transparent);
        m_textField->setDelegate(this);
    }
    return m_textField;
}

platform::Label* OVRINTextFieldAnimationViewzqv::titleLabel() {
    if (!m_titleLabel) {
        m_titleLabel = new platform::Label;
        m_titleLabel->setTextAlignment(Qt::AlignLeft);
        m_titleLabel->setFont(platform::Fonts::system(input_metrics::kFloatingTitleFont));
        m_titleLabel->setTextColor(m_placeHolderColor);
        // The title lies over the field: touches go through to it.
        m_titleLabel->setUserInteractionEnabled(false);
    }
    return m_titleLabel;
}

void OVRINTextFieldAnimationViewzqv::setPlaceHolder(const QString& text) {
    titleLabel()->setText(text);
    textField()->setPlaceholder(QString());
}

void OVRINTextFieldAnimationViewzqv::setPlaceHolderColor(const QColor& color) {
    m_placeHolderColor = color;
    titleLabel()->setTextColor(color);
}

void OVRINTextFieldAnimationViewzqv::ovrin_updateTextFildText(const QString& text) {
    if (textField()->text().isEmpty() && text.isEmpty())
        return;
    textField()->setText(text);
    ovrin_animateionWithEditing(true);
}

void OVRINTextFieldAnimationViewzqv::ovrin_animateionWithEditing(bool editing) {
    if (m_originCenter.isNull()) {
        const QPointF titleCentre = QRectF(titleLabel()->geometry()).center();
        m_originCenter = titleCentre.isNull() ? QRectF(geometry()).center() : titleCentre;
    }
    m_titleSmall = editing;
    // Scaled about its centre, then moved up by the field's height and left so that a
    // title as wide as the view keeps its left edge.
    const QTransform target =
        editing ? QTransform::fromScale(0.8, 0.8) * QTransform::fromTranslate(-0.2 * m_originCenter.x(), -25)
                : QTransform();
    QPointer<OVRINTextFieldAnimationViewzqv> self(this);
    platform::Animator::with(250)
        .transform(titleLabel(), target)
        .completion([self, editing, target](bool) {
            if (!self)
                return;
            self->m_titleSmall = editing;
            self->titleLabel()->setTransform(target);
        })
        .start();
}

void OVRINTextFieldAnimationViewzqv::ovrin_shakeAndShowBottomRedLine() {
    m_bottomLineView->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().kit.refusedFieldLine);
    ovrin_shake(this);
}

void OVRINTextFieldAnimationViewzqv::ovrin_textFieldDidTextValueChanged(platform::TextField* field) {
    if (!m_titleSmall && !field->text().isEmpty())
        ovrin_animateionWithEditing(true);
    m_bottomLineView->setBackgroundColor(restingLineColor());
    if (m_valueChangedBlock)
        m_valueChangedBlock(field->text());
}

bool OVRINTextFieldAnimationViewzqv::shouldBeginEditing(platform::TextField& field) {
    if (field.text().isEmpty())
        ovrin_animateionWithEditing(true);
    return true;
}

bool OVRINTextFieldAnimationViewzqv::shouldEndEditing(platform::TextField& field) {
    if (field.text().isEmpty())
        ovrin_animateionWithEditing(false);
    return true;
}
