#pragma once

// One minute of the time-sharing line: the minute's price (decimal text) and its start.
// From JSON ("c" the price, "t" the start in milliseconds) the price is normalised to
// plain text with at most six decimals; the container makes points from ticks.

#include "charts/core/model/MinuteAbstract.h"
#include "charts/core/model/QueryViewAbstract.h"
#include "charts/core/model/VolumeAbstract.h"
#include "platform/core/ModelFields.h"

#include <QJsonObject>
#include <memory>

class OVRINTimeModelzqv : public MinuteAbstract, public VolumeAbstract, public QueryViewAbstract {
public:
    QString price;
    // The previous close when known; the app leaves it empty.
    QString preClosePrice;

    double time() const { return m_time; }
    // Stores the start and derives date and timeString ("HH:mm", device time zone).
    void setTime(double milliseconds);
    // None until setTime has run.
    QDateTime date() const { return m_date; }
    QString timeString() const { return m_timeString; }

    double ggTimePrice() const override { return price.toDouble(); }
    QString ggTimePriceString() const override { return price; }
    QDateTime ggTimeDate() const override { return m_date; }
    QString ggTimeString() const override { return m_timeString; }
    double ggTimeAveragePrice() const override { return 0; }
    // The previous close when it is set, else the price.
    double ggTimeClosePrice() const;
    double ggVolume() const override { return 0; }
    QDateTime ggVolumeDate() const override { return m_date; }
    QHash<QString, QColor> queryKeyForColor() const override;
    QHash<QString, QColor> queryValueForColor() const override;
    QList<Row> valueForKeyArray() const override;

    OVRIN_MODEL(OVRINTimeModelzqv, OVRIN_FIELD_KEY(price, "c"), OVRIN_FIELD_KEY(m_time, "t"))
    void didReadJson(const QJsonObject& object);

private:
    // The date as the platform describes one: "2023-11-14 22:13:20 +0000".
    QString dateDescription() const;

    double m_time = 0;
    QDateTime m_date;
    QString m_timeString;
};

// The points of a minute chart, oldest first.
using MinutePoints = QList<std::shared_ptr<OVRINTimeModelzqv>>;
