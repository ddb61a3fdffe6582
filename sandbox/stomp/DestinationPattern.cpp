#include "sandbox/stomp/DestinationPattern.h"

#include <QList>
#include <QStringView>
#include <algorithm>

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

} // namespace sandbox
