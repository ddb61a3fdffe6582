#include "ui/controls/UILabel+Init.h"

platform::Label* ovrin_createLabelWithText(const QString& text, const QFont& font, Qt::Alignment textAlignment) {
    auto* label = new platform::Label;
    label->setFrame(QRect());
    label->setFont(font);
    label->setTextAlignment(textAlignment);
    label->setText(text);
    return label;
}

platform::Label* ovrin_createLabelWithText(const QString& text, const QFont& font, const QColor& textColor,
                                           Qt::Alignment textAlignment) {
    platform::Label* label = ovrin_createLabelWithText(text, font, textAlignment);
    label->setTextColor(textColor);
    return label;
}

platform::Label* ovrin_createLabelWithText(const QString& text, const QFont& font, const QColor& textColor,
                                           const QColor& backgroundColor, Qt::Alignment textAlignment) {
    platform::Label* label = ovrin_createLabelWithText(text, font, textColor, textAlignment);
    label->setBackgroundColor(backgroundColor);
    return label;
}
