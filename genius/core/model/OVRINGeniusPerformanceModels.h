#pragma once

// The figures of a genius's performance tab: the portfolio by market category
// ("/follow/master/portfolio") and the result of each day ("/follow/master/dailyTradeData").

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QList>
#include <QString>

// One market category of a genius's closed trades.
struct OVRINGeniusPortfolioCategoryDataModel : OVRINBaseModelzqv {
    QString categoryCode;
    QString categoryName;
    qint64 lossCount = 0;
    qint64 profitCount = 0;
    QString ratio;            // the category's share, a fraction from 0 to 1

    OVRIN_MODEL(OVRINGeniusPortfolioCategoryDataModel, OVRIN_FIELD(categoryCode), OVRIN_FIELD(categoryName),
                OVRIN_FIELD(lossCount), OVRIN_FIELD(profitCount), OVRIN_FIELD(ratio))

    // `ratio` as a number; text that is no number reads 0.
    double ratioValue() const;
    // The legend text: the name, a blank and the share in percent with two decimals.
    QString u_text() const;
};

struct OVRINGeniusPortfolioModel : OVRINBaseModelzqv {
    qint64 closeCount = 0;
    QList<OVRINGeniusPortfolioCategoryDataModel> tradeDataListByCategoryCode;

    OVRIN_MODEL(OVRINGeniusPortfolioModel, OVRIN_FIELD(closeCount), OVRIN_FIELD(tradeDataListByCategoryCode))
};

// One day of a genius's results.
struct OVRINGeniusDailyTradeDataModel : OVRINBaseModelzqv {
    QString profit;           // US dollars
    QString profitPercent;    // a fraction: 0.05 is 5 %
    double time = 0;          // the day, ms since 1970

    OVRIN_MODEL(OVRINGeniusDailyTradeDataModel, OVRIN_FIELD(profit), OVRIN_FIELD(profitPercent), OVRIN_FIELD(time))
};

// A user's progress towards genius status in one week or month: what was reached and what
// is still missing on each requirement (0 or less: met).
struct OVRINGeniusRecordModelzqv : OVRINBaseModelzqv {
    QString endTime;            // ms since 1970
    QString profitRate;         // percent
    QString startTime;          // ms since 1970
    QString profitLoss;
    QString surplusProfitLoss;
    QString surplusProfitRate;
    QString surplusVolume;
    QString volume;             // lots
    qint64 closeCount = 0;
    qint64 finalRanking = 0;    // the final place, for periods gone by
    qint64 surplusCloseCount = 0;

    OVRIN_MODEL(OVRINGeniusRecordModelzqv, OVRIN_FIELD(endTime), OVRIN_FIELD(profitRate), OVRIN_FIELD(startTime),
                OVRIN_FIELD(profitLoss), OVRIN_FIELD(surplusProfitLoss), OVRIN_FIELD(surplusProfitRate),
                OVRIN_FIELD(surplusVolume), OVRIN_FIELD(volume), OVRIN_FIELD(closeCount), OVRIN_FIELD(finalRanking),
                OVRIN_FIELD(surplusCloseCount))

    // The lots and rates in their shortest decimal text ("1.500000" is "1.5", none is "0").
    void didReadJson(const QJsonObject&);
};
