#pragma once

#include <QDateTime>
#include <QString>

// One point of a minute (time-sharing) line.
class MinuteAbstract {
public:
    virtual ~MinuteAbstract() = default;
    virtual double ggTimePrice() const = 0;
    virtual QString ggTimePriceString() const = 0;
    virtual QDateTime ggTimeDate() const = 0;
    virtual QString ggTimeString() const = 0;
    // The average line's value at the point; points without one answer 0.
    virtual double ggTimeAveragePrice() const { return 0; }
};
