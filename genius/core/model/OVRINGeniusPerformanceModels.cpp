/*
 * Turns mapped figures into display text: a category's share becomes a percentage, and a record's
 * amounts are rewritten in place right after mapping.
 */
#include "genius/core/model/OVRINGeniusPerformanceModels.h"

#include "foundation/util/NSString+Decimal.h"

double OVRINGeniusPortfolioCategoryDataModel::ratioValue() const { return ratio.toDouble(); }

QString OVRINGeniusPortfolioCategoryDataModel::u_text() const {
    // A ratio of "0.256" gives 25.60 after the name.
    return QStringLiteral("%1 %2%").arg(categoryName).arg(ratioValue() * 100, 0, 'f', 2);
}

void OVRINGeniusRecordModelzqv::didReadJson(const QJsonObject&) {
    volume = qj_decimalNumberString(volume);
    surplusVolume = qj_decimalNumberString(surplusVolume);
    profitRate = qj_decimalNumberString(profitRate);
    surplusProfitRate = qj_decimalNumberString(surplusProfitRate);
}
