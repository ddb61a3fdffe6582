#pragma once

#include <QDateTime>
#include <QString>

// One candlestick bar as the charts read it: prices as decimal text, the bar's start.
class KLineAbstract {
public:
    virtual ~KLineAbstract() = default;
    virtual QString ggOpen() const = 0;
    virtual QString ggClose() const = 0;
    virtual QString ggHigh() const = 0;
    virtual QString ggLow() const = 0;
    virtual QDateTime ggKLineDate() const = 0;
    virtual QString ggKLineDateStr() const = 0;
};
