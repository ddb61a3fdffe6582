#pragma once

#include <QDebug>
#include <QHashFunctions>
#include <compare>

namespace platform {

// A position in a sectioned list: the section, then the row (an item in a collection).
// Ordered section first. The default value (-1, -1) names no position.
struct IndexPath {
    int section = -1;
    int row = -1;

    constexpr IndexPath() = default;
    constexpr IndexPath(int section_, int row_) : section(section_), row(row_) {}

    constexpr int item() const { return row; }
    constexpr bool isValid() const { return section >= 0 && row >= 0; }

    friend constexpr auto operator<=>(const IndexPath&, const IndexPath&) = default;
    friend constexpr bool operator==(const IndexPath&, const IndexPath&) = default;
};

inline size_t qHash(const IndexPath& path, size_t seed = 0) noexcept {
    return qHashMulti(seed, path.section, path.row);
}

inline QDebug operator<<(QDebug debug, const IndexPath& path) {
    QDebugStateSaver saver(debug);
    debug.nospace() << "IndexPath(" << path.section << ", " << path.row << ')';
    return debug;
}

} // namespace platform
