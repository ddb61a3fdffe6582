#pragma once

// The base of the indicator layers laid over the K-line chart's candle area or sub area.
// A concrete layer has its script compute one result row per bar and registers keys of
// those rows as lines (and one key as up/down bars); the base draws them for the visible
// range on the scale the chart passes, reports the range of its values in view, and looks
// up the layer's indicator settings by the indicator's name, which is the class name
// without "OVRIN", "Layer" and "zqv" (OVRINMACDLayerzqv: "MACD").
//
// The base computes nothing: setKLineArray, updateLayerWithRange and the title line are
// the concrete layer's. Main thread only.

#include "charts/core/engine/IndexRows.h"
#include "charts/core/engine/OVRINKLineIndicatorszqv.h"
#include "charts/bases/kline/KLineIndexLayer.h"
#include "charts/core/scale/OVRINDBarScalerzqv.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QStringList>
#include <memory>

namespace platform {
class ShapeLayer;
}

class OVRINBaseIndexLayerzqv : public KLineIndexLayer {
    Q_OBJECT
public:
    explicit OVRINBaseIndexLayerzqv(QObject* parent = nullptr);
    ~OVRINBaseIndexLayerzqv() override;

    // ---- hooks of the concrete layers ---------------------------------------------------
    void setKLineArray(const KLineBars& bars) override;
    void updateLayerWithRange(platform::chart::Range range, double max, double min) override;
    std::optional<platform::AttributedString> attrStringWithIndex(qint64 index) const override;
    // The layer's line keys, for the layers that draw one line per parameter.
    virtual QStringList titles() const { return {}; }

    // ---- what the chart asks ------------------------------------------------------------
    // Widens [min, max] by every value of the rows in the range (no-value marks skipped,
    // single precision). The search of the rows starts at the marker and the largest
    // float, so a layer whose values in view are all below zero reports the marker as its
    // maximum and the zero line stays at the top of the area.
    void getIndexWithRange(platform::chart::Range range, double& max, double& min) const override;
    qint64 dataCount() const override { return m_datas.count(); }

    // ---- services of the concrete layers ------------------------------------------------
    // One line per key, in key order (later keys on top), stroked 1 point wide in the
    // key's colour (none: invisible); replaces the lines registered before.
    void registerLinesForDictionary(const IndexRows& rows, const QStringList& keys,
                                    const QHash<QString, QColor>& colorForKeys);
    // Bars of one key from the zero line: values of 0 and above filled in the positive
    // colour (drawn above the negative ones and the lines), values below 0 in the negative.
    void registerBarsForDictionary(const IndexRows& rows, const QString& key, const QColor& positiveColor,
                                   const QColor& negativeColor);
    // Takes new rows for the keys already registered (a live bar moved or a bar was added)
    // without making the lines and bars again.
    void reloadRegisteredData(const IndexRows& rows);
    // Lets go of the rows and of the registered lines' and bars' values until the next
    // reload: the engine that made them writes its next values into the same columns,
    // which it would otherwise copy whole first.
    void releaseData();
    void updateLineLayerWithRange(platform::chart::Range range, double max, double min);
    void updateBarLayerWithRange(platform::chart::Range range, double max, double min);

    // The settings of the layer's indicator, looked up on first read; none when the store
    // has no such indicator (looked up again on the next read).
    std::shared_ptr<OVRINKLineIndicatorszqv> indicators() const;
    void setIndicators(std::shared_ptr<OVRINKLineIndicatorszqv> indicators) { m_indicators = std::move(indicators); }
    // The indicator's name taken from the class name.
    QString indicatorCode() const;

    // A title segment "   KEY:0.000000": three spaces, the key, the value in single
    // precision with six decimals, in the colour given (none: no colour attribute). With
    // decimal places above 0 (the symbol's digits) the value has those decimals instead.
    static platform::AttributedString titleSegment(const QString& key, double value, const std::optional<QColor>& color,
                                                   qint64 decimalPlaces = 0);

    const IndexRows& datas() const { return m_datas; }
    void setDatas(const IndexRows& rows) { m_datas = rows; }
    const QList<platform::ShapeLayer*>& aryLineLayer() const { return m_lineLayers; }
    const QList<std::shared_ptr<OVRINDLineScalerzqv>>& aryLineScalar() const { return m_lineScalers; }
    const std::shared_ptr<OVRINDBarScalerzqv>& barScaler() const { return m_barScaler; }
    platform::ShapeLayer* positiveLayer() const { return m_positiveLayer; }
    platform::ShapeLayer* negativeLayer() const { return m_negativeLayer; }

protected:
    // Sublayers always cover the layer: (0, 0, width, height).
    void frameDidChange() override;
    // A shape layer of the layer's size added on top of the sublayers.
    platform::ShapeLayer* addShapeLayer(const QColor& stroke, const QColor& fill, double lineWidth);

private:
    IndexRows m_datas;
    QStringList m_lineKeys;
    QString m_barKey;
    QList<platform::ShapeLayer*> m_lineLayers;
    QList<std::shared_ptr<OVRINDLineScalerzqv>> m_lineScalers;
    std::shared_ptr<OVRINDBarScalerzqv> m_barScaler;
    platform::ShapeLayer* m_positiveLayer = nullptr;
    platform::ShapeLayer* m_negativeLayer = nullptr;
    mutable std::shared_ptr<OVRINKLineIndicatorszqv> m_indicators;
};
