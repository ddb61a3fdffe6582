#pragma once

// One candlestick bar: open, high, low and close as decimal text, the start time and the
// volume. Bars come from GET /market/kLine rows (keys "o", "h", "l", "c", "t", "f"; a row
// whose four prices are not all non-zero numbers is left out of the mapped list) or from
// ticks. Bars are shared: the chart and its container hold the same objects, and a tick
// moves the live last bar in place.

#include "charts/core/model/KLineAbstract.h"
#include "charts/core/model/QueryViewAbstract.h"
#include "charts/core/model/VolumeAbstract.h"
#include "platform/core/ModelFields.h"

#include <QJsonObject>
#include <memory>
#include <optional>

class OVRINKLineDatazqv : public KLineAbstract, public VolumeAbstract, public QueryViewAbstract {
public:
    QString highestPrice;
    QString closePrice;
    QString lowestPrice;
    QString openPrice;
    qint64 newvol = 0;
    // Filled only by calcutePriceChange: close - open, and that over open in percent.
    QString price_change_rateStr;
    QString price_changeStr;

    // The start in milliseconds since 1970-01-01 00:00 UTC; setting it moves date and pt.
    double time() const { return m_time; }
    void setTime(double milliseconds);
    // The start as a date, and as "yyyy/MM/dd HH:mm" in the device's time zone.
    QDateTime date() const;
    QString pt() const;

    // Fills the change strings from close and open in exact decimals; nothing when either
    // is unset.
    void calcutePriceChange();

    // The query box's fixed colours: red above the base, green below, light grey at it.
    static QColor colorForPrice(double price, double basePrice);
    static QColor colorForBase(double value);

    QString ggOpen() const override { return openPrice; }
    QString ggClose() const override { return closePrice; }
    QString ggHigh() const override { return highestPrice; }
    QString ggLow() const override { return lowestPrice; }
    QDateTime ggKLineDate() const override { return date(); }
    QString ggKLineDateStr() const override { return pt(); }
    double ggVolume() const override { return double(newvol); }
    QDateTime ggVolumeDate() const override { return date(); }
    // Built on first request and kept; later price or time changes do not rebuild them.
    QHash<QString, QColor> queryKeyForColor() const override;
    QHash<QString, QColor> queryValueForColor() const override;
    QList<Row> valueForKeyArray() const override;

    OVRIN_MODEL(OVRINKLineDatazqv, OVRIN_FIELD_KEY(highestPrice, "h"), OVRIN_FIELD_KEY(closePrice, "c"),
                OVRIN_FIELD_KEY(lowestPrice, "l"), OVRIN_FIELD_KEY(openPrice, "o"), OVRIN_FIELD_KEY(newvol, "f"),
                OVRIN_FIELD_KEY(m_time, "t"))
    // Derives date and pt from the time read.
    void didReadJson(const QJsonObject& object);
    // Accepts the row only when its four prices read as non-zero numbers.
    bool modelCustomTransformFromDictionary(const QJsonObject& object) const;

private:
    double m_time = 0;
    mutable std::optional<QDateTime> m_date;
    mutable std::optional<QString> m_pt;
    mutable std::optional<QList<Row>> m_rows;
    mutable std::optional<QHash<QString, QColor>> m_keyColors;
    mutable std::optional<QHash<QString, QColor>> m_valueColors;
};

// The bars of a chart, oldest first.
using KLineBars = QList<std::shared_ptr<OVRINKLineDatazqv>>;
