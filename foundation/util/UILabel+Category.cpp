/*
 * Builds labels with new and returns the raw pointer, so the caller has to give each one a parent
 * or delete it.
 */
#include "foundation/util/UILabel+Category.h"

using platform::Label;

// No colours are set here, so the label keeps the ones it was built with.
Label* labelWithText(const QString& text, const QFont& font, Qt::Alignment textAlignment) {
    auto* label = new Label;
    label->setText(text);
    label->setFont(font);
    label->setTextAlignment(textAlignment);
    return label;
}

// The type of the third argument, colour or alignment, chooses between this and the form above.
Label* labelWithText(const QString& text, const QFont& font, const QColor& textColor, Qt::Alignment textAlignment) {
    auto* label = new Label;
    label->setText(text);
    label->setFont(font);
    label->setTextColor(textColor);
    label->setTextAlignment(textAlignment);
    return label;
}

Label* labelWithText(const QString& text, const QFont& font, const QColor& textColor, const QColor& backgroundColor,
                     Qt::Alignment textAlignment) {
    auto* label = new Label;
    label->setText(text);
    label->setFont(font);
    label->setTextColor(textColor);
    label->setBackgroundColor(backgroundColor);
    label->setTextAlignment(textAlignment);
    return label;
}
