#include "sandbox/stomp/DestinationPattern.h"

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

// Whether some text matches both globs of one segment: a walk over pairs of positions, each
// star either ending or taking a character the other glob can give.
bool globsOverlap(QStringView a, QStringView b) {
    const qsizetype width = b.size() + 1;
    std::vector<char> seen(size_t((a.size() + 1) * width), 0);
    std::vector<std::pair<qsizetype, qsizetype>> todo{{0, 0}};
    while (!todo.empty()) {
        const auto [i, j] = todo.back();
        todo.pop_back();
        char& mark = seen[size_t(i * width + j)];
        if (mark)
            continue;
        mark = 1;
        if (i == a.size() && j == b.size())
            return true;
        const bool starA = i < a.size() && a[i] == u'*';
        const bool starB = j < b.size() && b[j] == u'*';
        if (starA)
            todo.emplace_back(i + 1, j);
        if (starB)
            todo.emplace_back(i, j + 1);
        if (starA && j < b.size() && !starB)
            todo.emplace_back(i, j + 1);
        if (starB && i < a.size() && !starA)
            todo.emplace_back(i + 1, j);
        if (!starA && !starB && i < a.size() && j < b.size() && a[i] == b[j])
            todo.emplace_back(i + 1, j + 1);
    }
    return false;
}

// The same over segments, "**" taking any number of the other pattern's segments.
bool segmentsOverlap(const QStringList& a, const QStringList& b) {
    const QLatin1String any("**");
    const qsizetype width = b.size() + 1;
    std::vector<char> seen(size_t((a.size() + 1) * width), 0);
    std::vector<std::pair<qsizetype, qsizetype>> todo{{0, 0}};
    while (!todo.empty()) {
        const auto [i, j] = todo.back();
        todo.pop_back();
        char& mark = seen[size_t(i * width + j)];
        if (mark)
            continue;
        mark = 1;
        if (i == a.size() && j == b.size())
            return true;
        const bool anyA = i < a.size() && a[i] == any;
        const bool anyB = j < b.size() && b[j] == any;
        if (anyA)
            todo.emplace_back(i + 1, j);
        if (anyB)
            todo.emplace_back(i, j + 1);
        if (anyA && j < b.size() && !anyB)
            todo.emplace_back(i, j + 1);
        if (anyB && i < a.size() && !anyA)
            todo.emplace_back(i + 1, j);
        if (!anyA && !anyB && i < a.size() && j < b.size() && globsOverlap(a[i], b[j]))
            todo.emplace_back(i + 1, j + 1);
    }
    return false;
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
