/*
 * Stacks a caption, a text field, a warning and an underline, and changes their look as editing
 * starts, goes on and ends. The view is the field's delegate: it does its own part first, then
 * passes the question or notice to the outer delegate, and answers yes itself when there is none.
 * User edits arrive through the field's EditingChanged action, which hides the warning and runs
 * the value callback. The parts are made on first access, so methods can ask for them in any
 * order.
 */
#include "ui/input/OVRINNomalInputViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/InputMetrics.h"
#include "ui/input/UIView+Shake.h"

namespace {

const OVRINThemeManagerzqv& theme() { return OVRINThemeManagerzqv::sharedManager(); }

} // namespace

// A virtual call in a constructor stays in the class under construction, so this runs the
// onInitView() of this class even when a subclass overrides it.
OVRINNomalInputViewzqv::OVRINNomalInputViewzqv(QWidget* parent) : View(parent) { onInitView(); }

// Leaves the parts unbuilt, so that a subclass can call onInitView() from its own constructor,
// where its override is in force.
OVRINNomalInputViewzqv::OVRINNomalInputViewzqv(Unbuilt, QWidget* parent) : View(parent) {}

platform::TextField* OVRINNomalInputViewzqv::textField() {
    if (m_textField)
        return m_textField;
    m_textField = new platform::TextField;
    m_textField->setFont(platform::Fonts::system(input_metrics::kInputFont, platform::FontWeight::Medium));
    m_textField->setTextColor(theme().titleColor);
    m_textField->setReturnKeyType(platform::ReturnKeyType::Next);
    // The built-in clear button is off because the image button below takes its place as the right
    // view, shown while editing.
    m_textField->setClearButtonMode(platform::FieldViewMode::Never);
    auto* clear = new platform::Button;
    clear->setImage(platform::Images::named(QStringLiteral("ovrin_image_clear")), platform::ControlState::Normal);
    clear->sizeToFit();
    // The callbacks hold a QPointer, which turns null when the view is destroyed; a late call then
    // does nothing.
    QPointer<OVRINNomalInputViewzqv> self(this);
    addEvents(clear, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->m_textField->setText(QString());
    });
    m_textField->setRightView(clear);
    m_textField->setRightViewMode(platform::FieldViewMode::WhileEditing);
    m_textField->addAction(platform::ControlEvent::EditingChanged, [self] {
        if (self)
            self->ovrin_textFieldDidTextValueChanged(self->m_textField);
    });
    m_textField->setDelegate(this);
    return m_textField;
}

platform::Label* OVRINNomalInputViewzqv::nameLabel() {
    if (!m_nameLabel) {
        m_nameLabel = new platform::Label;
        m_nameLabel->setTextAlignment(Qt::AlignLeft);
        m_nameLabel->setFont(platform::Fonts::system(input_metrics::kNameFont));
        // A copy of the theme colour, so the 40 % opacity applies to this caption alone.
        QColor caption = theme().titleColor;
        caption.setAlphaF(0.4f);
        m_nameLabel->setTextColor(caption);
    }
    return m_nameLabel;
}

platform::Label* OVRINNomalInputViewzqv::warnMsgLabel() {
    if (!m_warnMsgLabel) {
        m_warnMsgLabel = new platform::Label;
        m_warnMsgLabel->setTextAlignment(Qt::AlignLeft);
        m_warnMsgLabel->setFont(platform::Fonts::system(input_metrics::kWarningFont));
        m_warnMsgLabel->setTextColor(theme().errorTipColor);
    }
    return m_warnMsgLabel;
}

platform::View* OVRINNomalInputViewzqv::lineView() {
    if (!m_lineView) {
        m_lineView = new platform::View;
        m_lineView->setBackgroundColor(theme().separatorColor_new);
    }
    return m_lineView;
}

void OVRINNomalInputViewzqv::onInitView() {
    platform::Label* name = nameLabel();
    platform::TextField* field = textField();
    platform::View* line = lineView();
    platform::Label* warn = warnMsgLabel();
    // The parts join the view before any layout is made, since the layouts refer to this view and
    // to sibling parts.
    ovrin_add(this, name);
    ovrin_add(this, field);
    ovrin_add(this, line);
    ovrin_add(this, warn);
    ovrin_makeLayouts(name, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(this).offset(5);
        make.left().right().equalTo(this);
        make.height().equalTo(15);
    });
    ovrin_makeLayouts(field, [this, name](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(name).bottom);
        make.height().equalTo(25);
    });
    ovrin_makeLayouts(warn, [field](platform::ConstraintMaker& make) {
        make.left().equalTo(field);
        make.top().equalTo(platform::anchors(field).bottom);
        make.height().equalTo(15);
    });
    // A theme height of 0 or less becomes 1, and the maximum below raises 0.5 to 1 as well, while
    // 2 stays 2.
    const double hairline = theme().separatorHeight > 0 ? theme().separatorHeight : 1;
    ovrin_makeLayouts(line, [this, warn, hairline](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.height().equalTo(std::max(1.0, hairline));
        // The line closes the chain from top to bottom, so the parts add up to the view's height:
        // 5 + 15 + 25 + 15 + 1 = 61 with a line of 1.
        make.top().equalTo(platform::anchors(warn).bottom);
        make.bottom().equalTo(this);
    });
    reset();
}

void OVRINNomalInputViewzqv::setNameLabelAlwaysShow(bool show) {
    // While the flag is set, reset() and the end of editing leave the caption alone. After a
    // change to false, a visible caption stays until one of them runs.
    m_nameLabelAlwaysShow = show;
    if (show)
        nameLabel()->setHidden(false);
}

void OVRINNomalInputViewzqv::setShowBorderWhenEditing(bool show) {
    m_showBorderWhenEditing = show;
    setBorderWidth(textField()->isEditing() ? 1 : 0);
    // The colour is set only here; the start and end of editing change just the width.
    setBorderColor(theme().titleColor);
}

void OVRINNomalInputViewzqv::showWarnMessage(const QString& message) {
    warnMsgLabel()->setText(message);
    warnMsgLabel()->setHidden(false);
}

void OVRINNomalInputViewzqv::ovrin_dismissWarnMessage() {
    warnMsgLabel()->setText(QString());
    warnMsgLabel()->setHidden(true);
}

// The red stays until editing begins again, reset() runs or the line is dismissed by a call.
// Typing clears the warning but not the line.
void OVRINNomalInputViewzqv::ovrin_showRedErrorLineAndShake() {
    lineView()->setBackgroundColor(theme().kit.refusedFieldLine);
    ovrin_shake(this, 3, 10, 0.06);
}

void OVRINNomalInputViewzqv::ovrin_dismissRedErrorLine() { lineView()->setBackgroundColor(theme().separatorColor_new); }

// Returns the caption, line and warning to their resting look; the text, the border and the length
// limit stay as they are.
void OVRINNomalInputViewzqv::reset() {
    if (!m_nameLabelAlwaysShow)
        nameLabel()->setHidden(true);
    ovrin_dismissRedErrorLine();
    ovrin_dismissWarnMessage();
}

void OVRINNomalInputViewzqv::ovrin_onTextFieldBecomeFirstResponder() {
    if (!m_nameLabelAlwaysShow)
        nameLabel()->setHidden(false);
    ovrin_dismissRedErrorLine();
    ovrin_dismissWarnMessage();
}

// Only the caption goes, so a warning or a red line set during editing is still there after the
// user leaves the field.
void OVRINNomalInputViewzqv::ovrin_onTextFieldResignFirstResponder() {
    if (!m_nameLabelAlwaysShow)
        nameLabel()->setHidden(true);
}

// Both offsets count from the base layout, not from the previous call. With -3 and 4 the caption
// starts at 5 - 3 = 2 and the field at 2 + 15 + 4 = 21; two zeros restore the layout of
// onInitView().
void OVRINNomalInputViewzqv::ovrin_handleNameLabelOffsetY(double nameOffsetY, double fieldOffsetY) {
    ovrin_updateLayouts(nameLabel(), [this, nameOffsetY](platform::ConstraintMaker& make) {
        make.top().equalTo(this).offset(5 + nameOffsetY);
    });
    platform::Label* name = nameLabel();
    ovrin_updateLayouts(textField(), [name, fieldOffsetY](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(name).bottom).offset(fieldOffsetY);
    });
    layoutIfNeeded();
}

void OVRINNomalInputViewzqv::ovrin_onChangePwdVisable(platform::Button* button) {
    button->setSelected(!button->isSelected());
    // Reads the state just toggled: the first tap on an unselected button selects it and reveals
    // the text, so the field should start out secure.
    textField()->setSecureTextEntry(!button->isSelected());
}

void OVRINNomalInputViewzqv::ovrin_textFieldDidTextValueChanged(platform::TextField* field) {
    // Dismissed before the callback runs, so that a warning the callback shows for the new text
    // stays on screen.
    ovrin_dismissWarnMessage();
    if (m_valueChangedBlock)
        m_valueChangedBlock(field->text());
}

bool OVRINNomalInputViewzqv::shouldBeginEditing(platform::TextField& field) {
    if (m_showBorderWhenEditing)
        setBorderWidth(1);
    QZRNormalInpoutViewDelegate* other = delegate();
    // The delegate is null when none was set or when its object is gone; editing is then allowed.
    return other ? other->shouldBeginEditing(field) : true;
}

void OVRINNomalInputViewzqv::didBeginEditing(platform::TextField& field) {
    ovrin_onTextFieldBecomeFirstResponder();
    if (QZRNormalInpoutViewDelegate* other = delegate())
        other->didBeginEditing(field);
}

bool OVRINNomalInputViewzqv::shouldEndEditing(platform::TextField& field) {
    if (m_showBorderWhenEditing)
        setBorderWidth(0);
    // The caption is put back here rather than in didEndEditing(), which only passes the notice
    // on.
    ovrin_onTextFieldResignFirstResponder();
    QZRNormalInpoutViewDelegate* other = delegate();
    return other ? other->shouldEndEditing(field) : true;
}

void OVRINNomalInputViewzqv::didEndEditing(platform::TextField& field) {
    if (QZRNormalInpoutViewDelegate* other = delegate())
        other->didEndEditing(field);
}

bool OVRINNomalInputViewzqv::shouldChangeText(platform::TextField& field, const platform::TextChange& change) {
    if (m_textLengthLimit > 0) {
        const QString current = field.text();
        // Measures the text as it would be after the edit. With a limit of 6, "12345" takes one
        // more character, but a paste of three would give 8 and is refused whole, not cut to fit.
        // A text of 9 may shrink to 8, yet swapping one of its characters for another keeps 9 and
        // is refused. The outer delegate is not asked about a refused edit.
        const qsizetype result = change.applied(current).size();
        // Over the limit only an edit that shortens the text passes, so a text set by code
        // beyond the limit can still be corrected.
        if (result > m_textLengthLimit && result >= current.size())
            return false;
    }
    QZRNormalInpoutViewDelegate* other = delegate();
    return other ? other->shouldChangeText(field, change) : true;
}

void OVRINNomalInputViewzqv::didChangeSelection(platform::TextField& field) {
    if (QZRNormalInpoutViewDelegate* other = delegate())
        other->didChangeSelection(field);
}

bool OVRINNomalInputViewzqv::shouldClear(platform::TextField& field) {
    QZRNormalInpoutViewDelegate* other = delegate();
    return other ? other->shouldClear(field) : true;
}

bool OVRINNomalInputViewzqv::shouldReturn(platform::TextField& field) {
    // A delegate that overrides shouldReturn() takes over closing the keyboard; its default does
    // the same as the lines below.
    if (QZRNormalInpoutViewDelegate* other = delegate())
        return other->shouldReturn(field);
    field.resignFirstResponder();
    return true;
}
