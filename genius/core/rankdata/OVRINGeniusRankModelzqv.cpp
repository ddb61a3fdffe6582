/*
 * Readies the genius ranking for display: an entry's profit becomes plain decimal text as it is
 * mapped, while the entry list and the period text are built on first read and kept in mutable
 * members, so the getters can stay const.
 */
#include "genius/core/rankdata/OVRINGeniusRankModelzqv.h"

#include "foundation/util/NSString+Decimal.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"

#include <QJsonValue>

namespace {
const QString kRankPeriodFormat = QStringLiteral("dd MMM yyyy");
}

void OVRINGeniusRankInfoModelzqv::didReadJson(const QJsonObject& object) {
    const QJsonValue value = object.value(QStringLiteral("profitPercent"));
    bool numeric = false;
    // Takes a JSON number or numeric text. A missing value gives empty text, which fails to parse
    // and so ends as "0".
    const double number = value.isDouble() ? (numeric = true, value.toDouble()) : value.toString().toDouble(&numeric);
    profitPercent = numeric ? qj_decimalNumberString(QString::asprintf("%lf", number)) : QStringLiteral("0");
}

const QList<OVRINGeniusRankInfoModelzqv>& OVRINGeniusRankModelzqv::rankingModelList() const {
    if (!m_rankingModelList) {
        QList<OVRINGeniusRankInfoModelzqv> entries;
        int place = 0;
        for (const QVariant& element : rankingList) {
            OVRINGeniusRankInfoModelzqv entry;
            platform::readModel(entry, QJsonObject::fromVariantMap(element.toMap()));
            // Written after the mapping, so the position wins over any rank_number in the element.
            entry.rank_number = QString::asprintf("%d", ++place);
            entries.append(entry);
        }
        m_rankingModelList = entries;
    }
    // The reference holds only until the next mapping resets the list.
    return *m_rankingModelList;
}

QString OVRINGeniusRankModelzqv::ovrin_timeString() const {
    if (!timeString.isEmpty())
        return timeString;
    if (m_timeString.isEmpty()) {
        const auto day = [](qint64 ms) {
            // The integer division drops the part below a second: 1500 becomes 1000.
            return OVRINDateFormatterzqv::stringFromTimeInteval(double(ms / 1000 * 1000), kRankPeriodFormat, true);
        };
        m_timeString = QStringLiteral("%1 - %2").arg(day(startTime), day(endTime));
    }
    return m_timeString;
}

void OVRINGeniusRankModelzqv::didReadJson(const QJsonObject&) { m_rankingModelList.reset(); }
