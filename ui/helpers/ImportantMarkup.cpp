#include "ui/helpers/ImportantMarkup.h"

#include <QVector>

namespace important_markup {

const QRegularExpression& pattern() {
    static const QRegularExpression re(QStringLiteral("\\{\\{(.+?)\\}\\}"));
    return re;
}

namespace {
// Marks the non-overlapping occurrences of `token` among the kept characters, left to
// right, as removed.
void removeToken(const QString& text, QVector<bool>& removed, QChar token) {
    int previous = -1;   // a kept character equal to the token, waiting for its pair
    for (int i = 0; i < text.size(); ++i) {
        if (removed[i])
            continue;
        if (text[i] != token) {
            previous = -1;
            continue;
        }
        if (previous >= 0) {
            removed[previous] = true;
            removed[i] = true;
            previous = -1;
        } else {
            previous = i;
        }
    }
}

QVector<bool> removedMarkers(const QString& text) {
    QVector<bool> removed(text.size(), false);
    removeToken(text, removed, QLatin1Char('{'));
    removeToken(text, removed, QLatin1Char('}'));
    return removed;
}
} // namespace

QString stripped(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("{{"), QString());
    out.replace(QStringLiteral("}}"), QString());
    return out;
}

QList<Range> rangesInStripped(const QString& text) {
    const QVector<bool> removed = removedMarkers(text);
    // Position of each original character in the stripped text.
    QVector<int> position(text.size() + 1, 0);
    int kept = 0;
    for (int i = 0; i < text.size(); ++i) {
        position[i] = kept;
        if (!removed[i])
            ++kept;
    }
    position[text.size()] = kept;

    QList<Range> ranges;
    auto it = pattern().globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        const int start = int(match.capturedStart(1));
        const int end = int(match.capturedEnd(1));
        const int from = position[start];
        const int to = position[end];
        if (to > from)
            ranges.append({from, to - from});
    }
    return ranges;
}

} // namespace important_markup
