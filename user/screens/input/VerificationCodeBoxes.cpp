/*
 * Spreads a numeric code over separate boxes while a single text field holds it. The field is one
 * pixel large with transparent text, and a button laid over the boxes gives it the focus. An edit
 * is filtered to digits, drawn into the boxes by refresh and then handed to the change block.
 */
#include "user/screens/input/VerificationCodeBoxes.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "user/screens/input/UserInputMetrics.h"

VerificationCodeBoxes::VerificationCodeBoxes(int length, QWidget* parent) : View(parent), m_length(length) {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    m_field = new platform::TextField(this);
    m_field->setObjectName(QStringLiteral("codeField"));
    m_field->setKeyboardType(platform::KeyboardType::NumberPad);
    m_field->setTextColor(Qt::transparent);
    m_field->setGeometry(0, 0, 1, 1);
    m_field->addAction(platform::ControlEvent::EditingChanged, std::function<void()>(platform::guarded(this, [this] {
        // Only digits, at most the length.
        QString digits;
        // Covers pasted text too: with a length of 4, "12a-345" becomes "1234".
        for (const QChar c : m_field->text())
            if (c.isDigit() && digits.size() < m_length)
                digits += c;
        if (digits != m_field->text())
            m_field->setText(digits);
        // refresh and isComplete both read the field, so the filtered digits must be back in it
        // before this point.
        refresh();
        if (m_changedBlock)
            m_changedBlock(digits, isComplete());
    })));
    for (int i = 0; i < m_length; ++i) {
        platform::Label* box = ovrin_createLabelWithText(QString(), platform::Fonts::system(user_input_metrics::kVerificationCodeBoxesBoxFont, platform::FontWeight::Semibold),
                                                         theme.titleColor, theme.lightBackgroundColor, Qt::AlignCenter);
        box->setParent(this);
        box->setCornerRadius(6);
        box->setBorderColor(theme.titleColor);
        m_boxes.append(box);
    }
    m_tapArea = new platform::Button(this);
    m_tapArea->setObjectName(QStringLiteral("codeBoxesTapArea"));
    addEvents(m_tapArea, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { m_field->becomeFirstResponder(); }));
    refresh();
}

QString VerificationCodeBoxes::code() const { return m_field->text(); }

void VerificationCodeBoxes::clear() {
    m_field->setText(QString());
    // Called directly, so the boxes empty without relying on setText to raise an edit event.
    refresh();
}

// Gaps sit only between boxes: four boxes need 4 * 52 + 3 * 16 = 256.
int VerificationCodeBoxes::preferredWidth() const { return m_length * user_input_metrics::kCodeBoxSize + (m_length - 1) * user_input_metrics::kCodeBoxGap; }

void VerificationCodeBoxes::layoutSubviews() {
    View::layoutSubviews();
    // Centres the row: in a view 300 wide, four boxes start at (300 - 256) / 2 = 22 and follow at
    // steps of 68. In a view narrower than the row they start at 0 and run past the right edge.
    const int left = qMax(0, (width() - preferredWidth()) / 2);
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setGeometry(left + i * (user_input_metrics::kCodeBoxSize + user_input_metrics::kCodeBoxGap), 0, user_input_metrics::kCodeBoxSize, user_input_metrics::kCodeBoxSize);
    m_tapArea->setGeometry(rect());
    // Kept above the boxes, so that a tap on a box lands on the button.
    m_tapArea->raise();
}

void VerificationCodeBoxes::refresh() {
    const QString digits = code();
    // With "12" entered out of four, boxes 0 and 1 show digits, box 2 is outlined and box 3 stays
    // blank. With all four entered no index equals the size, so no box is outlined.
    for (int i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i]->setText(i < digits.size() ? QString(digits.at(i)) : QString());
        // The box the next digit goes into is outlined.
        m_boxes[i]->setBorderWidth(i == digits.size() ? 1 : 0);
    }
}
