/*
 * Turns price text into a double without locale rules: the trimmed text is copied into a stack
 * buffer, and std::from_chars must consume all of it, so "12.5x" fails.
 */
#include "charts/core/engine/IndexBarSeries.h"

#include <charconv>

bool index_input::parsePrice(const QString& text, double& out) {
    const QStringView trimmed = QStringView(text).trimmed();
    char buffer[64];
    if (trimmed.isEmpty() || trimmed.size() > qsizetype(sizeof buffer))
        return false;
    qsizetype length = 0;
    for (QChar c : trimmed) {
        if (c.unicode() > 0x7f)
            return false;
        buffer[length++] = char(c.unicode());
    }
    const auto [end, error] = std::from_chars(buffer, buffer + length, out);
    return error == std::errc() && end == buffer + length;
}
