#include "sandbox/transport/stomp/DestinationPattern.h"

#include <QList>
#include <QStringView>
#include <algorithm>
#include <utility>
#include <vector>

namespace sandbox {
namespace {

// '*' matches any run of characters within the segment.
bool globMatch(QStringView pattern, QStringView text) {
    qsizetype p = 0, t = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

bool matchSegments(const QStringList& pattern, qsizetype p, const QList<QStringView>& parts, qsizetype d) {
    while (p < pattern.size()) {
        if (pattern[p] == QLatin1String("**")) {
            for (qsizetype skip = d; skip <= parts.size(); ++skip)
                if (matchSegments(pattern, p + 1, parts, skip))
                    return true;
            return false;
        }
        if (d >= parts.size() || !globMatch(pattern[p], parts[d]))
            return false;
        ++p;
        ++d;
    }
    return d == parts.size();
}

// Whether two sequences can match one and the same text, where some items of each (wild
// items) stand for any run of the other's items and the others must be alike: a walk over
// pairs of positions, a wild item either ending there or taking one plain item of the other.
template <class WildA, class WildB, class Alike>
bool sequencesOverlap(qsizetype sizeA, qsizetype sizeB, WildA wildA, WildB wildB, Alike alike) {
    const qsizetype width = sizeB + 1;
    std::vector<char> seen(size_t((sizeA + 1) * width), 0);
    std::vector<std::pair<qsizetype, qsizetype>> todo{{0, 0}};
    while (!todo.empty()) {
        const auto [i, j] = todo.back();
        todo.pop_back();
        char& mark = seen[size_t(i * width + j)];
        if (mark)
            continue;
        mark = 1;
        if (i == sizeA && j == sizeB)
            return true;
        const bool anyA = i < sizeA && wildA(i);
        const bool anyB = j < sizeB && wildB(j);
        if (anyA)
            todo.emplace_back(i + 1, j);
        if (anyB)
            todo.emplace_back(i, j + 1);
        if (anyA && j < sizeB && !anyB)
            todo.emplace_back(i, j + 1);
        if (anyB && i < sizeA && !anyA)
            todo.emplace_back(i + 1, j);
        if (!anyA && !anyB && i < sizeA && j < sizeB && alike(i, j))
            todo.emplace_back(i + 1, j + 1);
    }
    return false;
}

// Whether some text of one segment matches both globs ('*' any run of characters).
bool globsOverlap(QStringView a, QStringView b) {
    return sequencesOverlap(
        a.size(), b.size(), [&](qsizetype i) { return a[i] == u'*'; }, [&](qsizetype j) { return b[j] == u'*'; },
        [&](qsizetype i, qsizetype j) { return a[i] == b[j]; });
}

// The same over segments, "**" standing for any number of segments.
bool segmentsOverlap(const QStringList& a, const QStringList& b) {
    const QLatin1String any("**");
    return sequencesOverlap(
        a.size(), b.size(), [&](qsizetype i) { return a[i] == any; }, [&](qsizetype j) { return b[j] == any; },
        [&](qsizetype i, qsizetype j) { return globsOverlap(a[i], b[j]); });
}

} // namespace

DestinationPattern::DestinationPattern(const QString& pattern)
    : m_text(pattern), m_segments(pattern.split(u'/')), m_literal(!pattern.contains(u'*')) {
    // "**/**" means what "**" means; kept apart, each would multiply the ways a match is tried.
    const QLatin1String any("**");
    m_segments.erase(std::unique(m_segments.begin(), m_segments.end(),
                                 [&](const QString& a, const QString& b) { return a == any && b == any; }),
                     m_segments.end());
}

bool DestinationPattern::matches(const QString& destination) const {
    if (m_literal)
        return destination == m_text;
    const QList<QStringView> parts = QStringView(destination).split(u'/');
    return matchSegments(m_segments, 0, parts, 0);
}

bool DestinationPattern::overlaps(const DestinationPattern& other) const {
    if (m_literal)
        return other.matches(m_text);
    if (other.m_literal)
        return matches(other.m_text);
    return segmentsOverlap(m_segments, other.m_segments);
}

} // namespace sandbox
