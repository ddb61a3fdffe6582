#include "ui/input/OVRINTextFieldCheckToolzqv.h"

namespace {
const QString kPoint = QStringLiteral(".");

// The first character of the replacement once white space and line breaks are skipped.
QChar firstCharacter(const QString& replacement) {
    for (QChar c : replacement) {
        if (!c.isSpace())
            return c;
    }
    return QChar();
}
// The digits before the point (of the whole text without one), leading zeros left out.
qsizetype significantIntegerDigits(const QString& text, qsizetype point) {
    const qsizetype end = point < 0 ? text.size() : point;
    qsizetype first = 0;
    while (first < end && text.at(first) == QLatin1Char('0'))
        ++first;
    return end - first;
}
} // namespace

bool OVRINTextFieldCheckToolzqv::isValidAboutInputText(platform::TextField* textField,
                                                       const platform::TextChange& change, qint64 decimalNumber,
                                                       qint64 integerDigits) {
    if (!textField)
        return false;
    const QString text = textField->text();
    const QString& replacement = change.replacement;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const qsizetype start = change.start;
    const qsizetype length = change.length;

    if (decimalNumber <= 0 && replacement == kPoint)
        return false;
    const bool pointAllowed = point < 0 || (start <= point && point <= start + length);
    const QString allowed = pointAllowed ? QStringLiteral("0123456789.") : QStringLiteral("0123456789");
    if (text.isEmpty() && replacement == kPoint)
        return false;
    if (replacement.isEmpty())
        return true;

    if (point > 0 && replacement == kPoint)
        return false;
    // The decimals of the text the change leaves, at the caret's real position.
    const QString result = change.applied(text);
    const qsizetype resultPoint = result.indexOf(QLatin1Char('.'));
    // No point first: one typed before the digits (a caret at the start) would leave ".5".
    if (resultPoint == 0 && replacement.contains(QLatin1Char('.')))
        return false;
    if (resultPoint > 0 && result.size() - resultPoint - 1 > decimalNumber)
        return false;
    if (integerDigits > 0 && significantIntegerDigits(result, resultPoint) > integerDigits)
        return false;

    const QChar first = firstCharacter(replacement);
    const bool beginsAllowed = !first.isNull() && allowed.contains(first);
    if (text.startsWith(QLatin1Char('0'))) {
        if (replacement != QStringLiteral("0") && replacement != kPoint && text == QStringLiteral("0")) {
            if (beginsAllowed) {
                textField->setText(replacement);
                textField->sendActions(platform::ControlEvent::EditingChanged);
            }
            return false;
        }
        if (point < 0 && replacement == QStringLiteral("0"))
            return false;
    }
    return beginsAllowed;
}
