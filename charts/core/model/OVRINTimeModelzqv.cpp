/*
 * Keeps a minute point's date and label in step with its start time and supplies its query box
 * rows. setTime computes both at once, and didReadJson calls it because the mapping fills only
 * m_time.
 */
#include "charts/core/model/OVRINTimeModelzqv.h"

#include "foundation/util/NSString+Decimal.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"

void OVRINTimeModelzqv::setTime(double milliseconds) {
    m_time = milliseconds;
    m_date = QDateTime::fromMSecsSinceEpoch(qint64(milliseconds));
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("HH:mm"));
    m_timeString = formatter.format(m_date);
}

void OVRINTimeModelzqv::didReadJson(const QJsonObject& object) {
    // Without a "t" a new point keeps an invalid date and an empty label instead of showing the
    // start of 1970.
    if (object.contains(QLatin1String("t")))
        setTime(m_time);
    price = qj_decimalNumberString(price);
}

double OVRINTimeModelzqv::ggTimeClosePrice() const {
    return preClosePrice.isEmpty() ? price.toDouble() : preClosePrice.toDouble();
}

QString OVRINTimeModelzqv::dateDescription() const {
    // The offset is fixed text, which holds only because the date is converted to UTC first.
    return m_date.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}

QHash<QString, QColor> OVRINTimeModelzqv::queryKeyForColor() const {
    return {{QStringLiteral("价格"), Qt::black}, {QStringLiteral("成交时间"), Qt::black}};
}

QHash<QString, QColor> OVRINTimeModelzqv::queryValueForColor() const {
    // The keys repeat the value texts of valueForKeyArray; both must format the date the same way
    // for a lookup to succeed.
    return {{price, Qt::black}, {dateDescription(), Qt::black}};
}

QList<QueryViewAbstract::Row> OVRINTimeModelzqv::valueForKeyArray() const {
    return {{QStringLiteral("价格"), price}, {QStringLiteral("成交时间"), dateDescription()}};
}
