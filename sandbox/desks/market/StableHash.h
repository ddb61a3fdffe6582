#pragma once

#include <QStringView>
#include <QtGlobal>

namespace sandbox {

// A hash of a text that comes out the same in every run, for what the back end draws from a
// name and must draw alike after a restart (a symbol's made history, a day's sentiment, an
// indicator's figures, a picture's colours). Qt's qHash mixes in a seed chosen at each start.
// FNV-1a over the UTF-16 units, then a final mix so that every bit depends on every unit.
inline quint64 stableHash(QStringView text, quint64 seed = 0) {
    quint64 hash = 14695981039346656037ull ^ seed;
    for (const QChar c : text) {
        hash ^= c.unicode();
        hash *= 1099511628211ull;
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return hash;
}

} // namespace sandbox
