#pragma once

// What the indicator engine reads of a bar series, oldest bar first: the price texts and
// volumes the scripts receive, and which object each bar is, so that a series fed again
// is compared with the one computed before by object, not by value.

#include <QString>
#include <memory>

enum class IndexBarField { Open, Close, High, Low, Volume };

class IndexBarSeries {
public:
    virtual ~IndexBarSeries() = default;

    virtual qsizetype count() const = 0;
    // The object holding bar i. The chart changes bars in place only while they are the
    // live last bar; any other change comes as a new object.
    virtual const void* identity(qsizetype i) const = 0;
    // A price as decimal text.
    virtual QString price(qsizetype i, IndexBarField field) const = 0;
    virtual double volume(qsizetype i) const = 0;
    // Keeps bar i alive while the engine remembers it, so that no later bar can take its
    // memory, and with it its identity. Bar by bar: a series the engine held whole would
    // be copied whole by the chart's next new bar.
    virtual std::shared_ptr<const void> retainBar(qsizetype i) const = 0;
};

namespace index_input {
// A price text as the number the scripts read from it (the exact nearest double of the
// decimal); false for a text that is no number.
bool parsePrice(const QString& text, double& out);
} // namespace index_input
