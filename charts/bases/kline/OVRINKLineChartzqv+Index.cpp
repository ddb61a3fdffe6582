// The K-line chart's two indicator slots and their title lines.

#include "charts/bases/kline/OVRINKLineChartzqv.h"

#include "platform/core/TypeRegistry.h"
#include "ui/helpers/MainThread.h"

QStringList OVRINKLineChartzqv::kLineIndexLayerClazzName() {
    return {QStringLiteral("MA"), QStringLiteral("EMA"), QStringLiteral("BOLL")};
}

QStringList OVRINKLineChartzqv::kVolumIndexLayerClazzName() {
    return {QStringLiteral("MACD"), QStringLiteral("KDJ"), QStringLiteral("RSI")};
}

// The name's place in its list becomes the slot's index: "KDJ" is not among the main names and is
// 1 in the second list, so the sub slot changes and the main one stays. A name in neither list
// changes nothing.
void OVRINKLineChartzqv::setIndex(const QString& name) {
    if (const qint64 main = kLineIndexLayerClazzName().indexOf(name); main >= 0) {
        m_kLineIndexIndex = main;
        updateKLineIndexLayer(main);
    } else if (const qint64 sub = kVolumIndexLayerClazzName().indexOf(name); sub >= 0) {
        m_volumIndexIndex = sub;
        updateVolumIndexLayer(sub);
    }
}

// Builds both layers anew instead of updating them; the settings notification ends up here.
void OVRINKLineChartzqv::refreshKlineAndVolumIndexLayer() {
    updateKLineIndexLayer(m_kLineIndexIndex);
    updateVolumIndexLayer(m_volumIndexIndex);
}

std::unique_ptr<KLineIndexLayer> OVRINKLineChartzqv::makeIndexLayer(const QString& name) const {
    return platform::TypeRegistry::shared().create<KLineIndexLayer>(kLineIndexLayerClassName(name));
}

void OVRINKLineChartzqv::updateKLineIndexLayer(qint64 index) {
    // Should the block run after the chart is gone, the guarded pointer is null and the install is
    // skipped.
    QPointer<OVRINKLineChartzqv> self(this);
    runMainThreadWithBlock([self, index] {
        if (self)
            self->installIndexLayer(true, index);
    });
}

void OVRINKLineChartzqv::updateVolumIndexLayer(qint64 index) {
    QPointer<OVRINKLineChartzqv> self(this);
    runMainThreadWithBlock([self, index] {
        if (self)
            self->installIndexLayer(false, index);
    });
}

// Swaps the layer of one slot and redraws. The name is recorded even when no layer could be made;
// the slot's title line is then blank.
void OVRINKLineChartzqv::installIndexLayer(bool main, qint64 index) {
    QPointer<KLineIndexLayer>& slot = main ? m_kLineIndexLayer : m_volumIndexLayer;
    if (slot)
        platform::chart::removeFromSuperlayer(slot.data());
    const QString name = (main ? kLineIndexLayerClazzName() : kVolumIndexLayerClazzName()).value(index);
    (main ? m_kLineIndexName : m_volumIndexName) = name;
    std::unique_ptr<KLineIndexLayer> layer = makeIndexLayer(name);
    if (layer) {
        if (main) {
            const QRectF candle = m_redLineLayer->frame();
            layer->setFrame(QRectF(candle.topLeft(), QSizeF(m_kLineScaler.contentSize().width(), candle.height())));
        } else {
            layer->setFrame(redVolumLayer()->frame());
        }
        // Bars, candle width and digits go in before the redraw at the end, which asks the new
        // layer for its values at once.
        layer->setKLineArray(m_bars);
        layer->setCurrentKLineWidth(m_kLineScaler.shapeWidth());
        layer->setDecimalPlaces(m_decimals);
        layer->setIndexTitleAttrDic(platform::TextAttributes().withColor(m_axisStringColor));
        slot = layer.get();
        // The content view takes over the layer here; the slot merely watches it and turns null
        // when the layer is deleted.
        scrollView()->contentView()->addLayer(layer.release());
    }
    updateSubLayer();
}

void OVRINKLineChartzqv::updateIndexStringForIndex(qint64 index) {
    const auto title = [index](const KLineIndexLayer* layer) {
        // An empty chart passes -1, as its visible range ends at 0, and gets blank titles.
        if (index < 0 || !layer)
            return platform::AttributedString();
        return layer->attrStringWithIndex(index).value_or(platform::AttributedString());
    };
    m_lableVolumIndex->setAttributedText(title(m_volumIndexLayer.data()));
    m_lableKLineIndex->setAttributedText(title(m_kLineIndexLayer.data()));
}
