/*
 * Derives what the charts show of a bar from its price texts and start time. The date and its text
 * are computed on request and dropped when the time is set again. The query box rows and colours
 * are also computed on request but kept for good, so calcutePriceChange has to run before the
 * first request if the two change rows are to hold values. The colour tables are built from those
 * rows and use their texts as keys.
 */
#include "charts/core/model/OVRINKLineDatazqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/NSDate+Helper.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/UIColor+ILHexStringColor.h"

namespace {

// The platform's light grey: two-thirds white.
QColor barQueryLightGray() { return QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3); }

} // namespace

void OVRINKLineDatazqv::setTime(double milliseconds) {
    m_time = milliseconds;
    // Both cached forms depend on m_time; keeping either would show the old start after a tick
    // moves the bar.
    m_date.reset();
    m_pt.reset();
}

QDateTime OVRINKLineDatazqv::date() const {
    if (!m_date)
        m_date = QDateTime::fromMSecsSinceEpoch(qint64(m_time));
    return *m_date;
}

QString OVRINKLineDatazqv::pt() const {
    if (!m_pt)
        m_pt = stringWithFormat(date(), QStringLiteral("yyyy/MM/dd HH:mm"));
    return *m_pt;
}

// The field mapping fills m_time directly, so passing it through setTime drops a date or text
// cached before the read.
void OVRINKLineDatazqv::didReadJson(const QJsonObject&) { setTime(m_time); }

bool OVRINKLineDatazqv::modelCustomTransformFromDictionary(const QJsonObject&) const {
    // toFloat answers 0 for empty or unreadable text, so this one comparison rejects missing,
    // malformed and zero prices alike.
    for (const QString* price : {&highestPrice, &closePrice, &lowestPrice, &openPrice}) {
        if (price->toFloat() == 0.0f)
            return false;
    }
    return true;
}

void OVRINKLineDatazqv::calcutePriceChange() {
    if (closePrice.isNull() || openPrice.isNull())
        return;
    const QString change = decimal::subtract(closePrice, openPrice);
    price_changeStr = qj_decimalNumberString(change);
    // With open 1.25 and close 1.26 the change is 0.01, the ratio 0.01 / 1.25 = 0.008 and the
    // percentage 0.8.
    const QString ratio = decimal::divide(change, openPrice, 4);
    const QString percent = decimal::multiply(ratio, QStringLiteral("100"), 4);
    // Only "%1" is a placeholder; the last percent sign has no digit after it and stays in the
    // text.
    price_change_rateStr = QStringLiteral("%1%").arg(qj_decimalNumberString(percent));
}

QColor OVRINKLineDatazqv::colorForPrice(double price, double basePrice) {
    if (price > basePrice)
        return OVRINThemeManagerzqv::sharedManager().charts.klineRise;
    if (price < basePrice)
        return OVRINThemeManagerzqv::sharedManager().charts.klineFall;
    return barQueryLightGray();
}

// With zero as the base, the sign of a change picks the colour.
QColor OVRINKLineDatazqv::colorForBase(double value) { return colorForPrice(value, 0); }

QList<QueryViewAbstract::Row> OVRINKLineDatazqv::valueForKeyArray() const {
    if (!m_rows) {
        // queryValueForColor addresses these rows by position, so reordering them means changing
        // its indexes too.
        m_rows = QList<Row>{
            {QStringLiteral("时间"), pt()},
            {QStringLiteral("开盘"), qj_decimalNumberString(openPrice)},
            {QStringLiteral("收盘"), qj_decimalNumberString(closePrice)},
            {QStringLiteral("最高"), qj_decimalNumberString(highestPrice)},
            {QStringLiteral("最低"), qj_decimalNumberString(lowestPrice)},
            {QStringLiteral("涨跌额"), price_changeStr},
            {QStringLiteral("涨跌幅"), price_change_rateStr},
        };
    }
    return *m_rows;
}

QHash<QString, QColor> OVRINKLineDatazqv::queryKeyForColor() const {
    if (!m_keyColors) {
        QHash<QString, QColor> colors;
        for (const Row& row : valueForKeyArray())
            colors.insert(row.first, OVRINThemeManagerzqv::sharedManager().charts.queryKey);
        m_keyColors = colors;
    }
    return *m_keyColors;
}

QHash<QString, QColor> OVRINKLineDatazqv::queryValueForColor() const {
    if (!m_valueColors) {
        const QList<Row> rows = valueForKeyArray();
        const float close = closePrice.toFloat();
        QHash<QString, QColor> colors;
        // The value text is the key, so rows with equal texts share one entry and the last insert
        // wins. An open equal to the close is light grey from either insert.
        colors.insert(rows[0].second, OVRINThemeManagerzqv::sharedManager().charts.queryTime);
        colors.insert(rows[1].second, colorForPrice(openPrice.toFloat(), close));
        colors.insert(rows[3].second, colorForPrice(highestPrice.toFloat(), close));
        colors.insert(rows[4].second, colorForPrice(lowestPrice.toFloat(), close));
        colors.insert(rows[2].second, barQueryLightGray());
        // A change that was never calculated is empty text, reads as 0 and gets light grey.
        const QColor change = colorForBase(price_changeStr.toFloat());
        colors.insert(rows[5].second, change);
        colors.insert(rows[6].second, change);
        m_valueColors = colors;
    }
    return *m_valueColors;
}
