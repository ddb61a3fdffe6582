/*
 * Fills placeholders in one pass from left to right, so a percent sign inside an inserted argument
 * is never taken for a placeholder.
 */
#include "chat/core/model/ChatText.h"

#include "config/OVRINBundleExzqv.h"

#include <QRegularExpression>

namespace chat_text {

QString format(const QString& pattern, const QStringList& arguments) {
    static const QRegularExpression placeholder(QStringLiteral("%(?:(\\d+)\\$)?(@|ld|lld|d|%)"));
    QString out;
    qsizetype last = 0;
    int next = 0;
    for (auto it = placeholder.globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(pattern).mid(last, match.capturedStart() - last);
        last = match.capturedEnd();
        if (match.captured(2) == QLatin1String("%")) {
            out += QLatin1Char('%');
            continue;
        }
        // Named positions count from 1 and leave next alone: "%2$@ %@" with A and B gives "B A". A
        // position without an argument yields empty text.
        const int index = match.captured(1).isEmpty() ? next++ : match.captured(1).toInt() - 1;
        out += index >= 0 && index < arguments.size() ? arguments.at(index) : QString();
    }
    out += QStringView(pattern).mid(last);
    return out;
}

QString localizedFormat(const QString& key, const QStringList& arguments) {
    return format(NSLocalizedString(key), arguments);
}

} // namespace chat_text
