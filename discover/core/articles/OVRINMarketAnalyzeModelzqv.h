#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <memory>

// One market analysis: a bullish ("UP") or bearish call on a symbol (`name`), its text, the
// publication time (ms as text), likes and views, and the signed-in user's like and
// subscription to the symbol's analyses. The list rows share one object per analysis.
struct OVRINMarketAnalyzeModelzqv : OVRINBaseModelzqv {
    QString catalog;
    QString content;
    QString createTime;
    QString extraContent;
    QString extraImages;
    QString name;
    QString predictDirection;
    QString baseAnalysis;
    QString jumpURL;
    qint64 id = 0;
    qint64 pageviews = 0;
    qint64 support = 0;
    bool supportFlag = false;
    QString subscribeStatus;

    OVRIN_MODEL(OVRINMarketAnalyzeModelzqv, OVRIN_FIELD(catalog), OVRIN_FIELD(content), OVRIN_FIELD(createTime),
                OVRIN_FIELD(extraContent), OVRIN_FIELD(extraImages), OVRIN_FIELD(name), OVRIN_FIELD(predictDirection),
                OVRIN_FIELD(baseAnalysis), OVRIN_FIELD(jumpURL), OVRIN_FIELD(id), OVRIN_FIELD(pageviews),
                OVRIN_FIELD(support), OVRIN_FIELD(supportFlag), OVRIN_FIELD(subscribeStatus))

    bool u_subscribeStatus() const { return subscribeStatus == QLatin1String("ENABLE"); }
    bool u_bullish() const { return predictDirection == QLatin1String("UP"); }
};

using OVRINMarketAnalyzeModelPtr = std::shared_ptr<OVRINMarketAnalyzeModelzqv>;
