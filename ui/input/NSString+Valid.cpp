/*
 * Checks a text against one of six patterns, which are built on the first check and shared by
 * later ones.
 */
#include "ui/input/NSString+Valid.h"

#include <QRegularExpression>

namespace {
const QRegularExpression& patternOf(quint64 type) {
    static const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("^[0-9]+$")),
        QRegularExpression(QStringLiteral("^[A-Za-z]+$")),
        QRegularExpression(QStringLiteral("^[A-Za-z0-9]+$")),
        QRegularExpression(QStringLiteral("^[A-Za-z\\s]+$"), QRegularExpression::UseUnicodePropertiesOption),
        QRegularExpression(QStringLiteral("^[A-Za-z0-9\\s]+$"), QRegularExpression::UseUnicodePropertiesOption),
        QRegularExpression(QStringLiteral("^[A-Za-z0-9\\s~`!@#$%^&*()-/+_=|//\\[\\]{};:'\",<.>?\\\\]+$"),
                           QRegularExpression::UseUnicodePropertiesOption),
    };
    // The index is not checked here; isValidString() has already let types above 5 pass.
    return patterns[type];
}
} // namespace

bool isValidString(const QString& text, quint64 type) {
    if (text.isEmpty() || type > 5)
        return true;
    // The whole text must match, as a predicate match does.
    const auto match = patternOf(type).match(text);
    // "$" also matches before a final line break, so for type 0 "12\n" gives a match of length 2
    // against a size of 3 and fails.
    return match.hasMatch() && match.capturedStart() == 0 && match.capturedLength() == text.size();
}
