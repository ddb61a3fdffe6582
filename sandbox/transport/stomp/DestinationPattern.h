#pragma once

#include <QString>
#include <QStringList>

namespace sandbox {

// A subscription's destination, matched against the destinations of published messages
// segment by segment ('/' separates segments). In a segment '*' stands for any run of
// characters (so "/topic/exchange_rate/*" matches every rate, "/topic/a/G1.*" every
// destination of group G1); a segment "**" stands for any number of segments.
class DestinationPattern {
public:
    DestinationPattern() = default;
    explicit DestinationPattern(const QString& pattern);

    const QString& text() const { return m_text; }
    bool isLiteral() const { return m_literal; }
    bool matches(const QString& destination) const;
    // Whether some destination matches both patterns.
    bool overlaps(const DestinationPattern& other) const;

private:
    QString m_text;
    QStringList m_segments;
    bool m_literal = true;
};

} // namespace sandbox
