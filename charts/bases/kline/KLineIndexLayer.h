#pragma once

// What the K-line chart asks of an indicator layer in one of its two slots.
//
// A layer is a canvas layer laid over the candle area (main slot: MA, EMA, BOLL) or over
// the sub area (sub slot: MACD, KDJ, RSI). The chart makes a layer from the indicator's
// name through the type registry: the class registered as
//
//     platform::TypeRegistry::shared().add<KLineIndexLayer, OVRINMACDLayerzqv>("OVRINMACDLayerzqv");
//
// ("OVRIN" + name + "Layer" + "zqv"), from a registration function of the indicators'
// folder called at start-up. A name without a registered class leaves its slot empty.
//
// Installing a layer, in this order: setFrame (the area; a main-area layer is then widened
// to the bars' content width), setKLineArray (all bars, oldest first: compute every bar's
// values), setCurrentKLineWidth, setDecimalPlaces (the symbol's), setIndexTitleAttrDic
// (the chart's axis text colour), then the chart adds it to its scrolling content. On every redraw of the visible range:
// getIndexWithRange with the range found so far (a layer widens it by its own values in
// the range and never narrows it), then updateLayerWithRange with the widened range; the
// chart scales its own area with the same pair, so the layer and the chart's labels agree.
// For the title line above the area: attrStringWithIndex, and dataCount to tell an index
// past the layer's values. The layer's frame changes whenever the area is laid out again
// (frameDidChange of platform::Layer tells it).
//
// Ticks: when a tick moves the last bar's close, high or low in place the chart calls
// lastBarChanged; when a tick opens a new bar at the end it calls barAppended. Both get
// the whole series; the defaults recompute everything through setKLineArray, and a layer
// that can update only the bars a formula needs overrides them. A new series (a period
// change, older bars loaded) always comes through setKLineArray.
//
// Everything runs on the main thread. The chart owns the layer from the moment it adds it
// and deletes it when the slot changes indicator or the settings change.

#include "charts/core/model/OVRINKLineDatazqv.h"
#include "platform/chart/CanvasLayer.h"
#include "platform/chart/ChartValues.h"
#include "platform/ui/view/AttributedString.h"

#include <QString>
#include <optional>

class KLineIndexLayer : public platform::chart::CanvasLayer {
    Q_OBJECT
public:
    explicit KLineIndexLayer(QObject* parent = nullptr) : platform::chart::CanvasLayer(parent) {}

    // Computes the values of every bar.
    virtual void setKLineArray(const KLineBars& bars) = 0;
    // The last bar's prices changed in place.
    virtual void lastBarChanged(const KLineBars& bars) { setKLineArray(bars); }
    // A bar was added at the end.
    virtual void barAppended(const KLineBars& bars) { setKLineArray(bars); }

    // Widens [min, max] by the layer's values of the range; values missing in the range
    // leave them as they are.
    virtual void getIndexWithRange(platform::chart::Range range, double& max, double& min) const = 0;
    // Redraws the range on the given vertical scale.
    virtual void updateLayerWithRange(platform::chart::Range range, double max, double min) = 0;
    // The title line for a bar; none for an index below 0 or past the values.
    virtual std::optional<platform::AttributedString> attrStringWithIndex(qint64 index) const = 0;
    // The number of bars the layer holds values for.
    virtual qint64 dataCount() const = 0;
    // A volume layer: the chart then shows the volume bars beneath it and scales its area
    // from 0.
    virtual bool drawsVolumeBars() const { return false; }

    double currentKLineWidth() const { return m_currentKLineWidth; }
    void setCurrentKLineWidth(double width) { m_currentKLineWidth = width; }
    // The digits of the symbol's prices, which the title line writes the values with; 0
    // (none known) writes six decimals.
    qint64 decimalPlaces() const { return m_decimalPlaces; }
    void setDecimalPlaces(qint64 places) { m_decimalPlaces = places; }
    // Attributes of the fixed part of a title line.
    const platform::TextAttributes& indexTitleAttrDic() const { return m_titleAttributes; }
    void setIndexTitleAttrDic(const platform::TextAttributes& attributes) { m_titleAttributes = attributes; }

private:
    double m_currentKLineWidth = 0;
    qint64 m_decimalPlaces = 0;
    platform::TextAttributes m_titleAttributes = platform::TextAttributes().withColor(Qt::black);
};

// The class name the chart makes a slot's layer from: "OVRIN" + name + "Layer" + "zqv".
inline QString kLineIndexLayerClassName(const QString& name) {
    return QStringLiteral("OVRIN%1%2").arg(name + QStringLiteral("Layer"), QStringLiteral("zqv"));
}
