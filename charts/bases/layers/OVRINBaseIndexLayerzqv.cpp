/*
 * Turns columns of index rows into line and bar paths and reports the value range they span. A
 * concrete layer stores its rows with setDatas and hands the same rows to the register methods,
 * which make a shape layer and a scaler per line, and two layers with one shared scaler for the
 * bars. Each range update puts the scale on the scalers and builds the paths from their output.
 * For new values the order is releaseData, setDatas, reloadRegisteredData, which keeps the layers
 * and scalers in place.
 */
#include "charts/bases/layers/OVRINBaseIndexLayerzqv.h"

#include "charts/core/engine/OVRINKLineSettingManagerzqv.h"
#include "platform/chart/ChartPaths.h"
#include "platform/ui/view/Layer.h"

#include <cfloat>

namespace {

// The result is as long as the rows, so that a position in a scaler's data is also a bar index.
QList<double> indexKeyColumn(const IndexRows& rows, const QString& key) {
    QList<double> column = rows.column(key);
    // A key the rows do not carry has no value at any bar.
    if (column.size() != rows.count())
        column = QList<double>(rows.count(), platform::chart::kNoValue);
    return column;
}

} // namespace

OVRINBaseIndexLayerzqv::OVRINBaseIndexLayerzqv(QObject* parent) : KLineIndexLayer(parent) {}

OVRINBaseIndexLayerzqv::~OVRINBaseIndexLayerzqv() = default;

void OVRINBaseIndexLayerzqv::setKLineArray(const KLineBars&) {}

void OVRINBaseIndexLayerzqv::updateLayerWithRange(platform::chart::Range, double, double) {}

std::optional<platform::AttributedString> OVRINBaseIndexLayerzqv::attrStringWithIndex(qint64) const {
    return std::nullopt;
}

// Goes through every key of the stored rows, not just the registered ones, so a column that is not
// drawn still widens the scale.
void OVRINBaseIndexLayerzqv::getIndexWithRange(platform::chart::Range range, double& max, double& min) const {
    // Clipping keeps the column reads below inside the rows when the range runs past the last bar.
    const platform::chart::Range r = range.clipped(m_datas.count());
    double high = platform::chart::kNoValue, low = platform::chart::kFloatMax;
    for (const QString& key : m_datas.keys()) {
        const QList<double> column = m_datas.column(key);
        for (qint64 i = r.location; i < r.end(); ++i) {
            const float v = float(column.at(i));
            // Bars without a value hold this mark. Taken as a value, it would pull the minimum of
            // a price scale down to almost zero.
            if (v == FLT_MIN)
                continue;
            if (v > high)
                high = v;
            if (v < low)
                low = v;
        }
    }
    // The caller's limits only ever widen: 12 and 8 passed in, with values from 9 to 15 in view,
    // come back as 15 and 8.
    max = std::max(max, high);
    min = std::min(min, low);
}

platform::ShapeLayer* OVRINBaseIndexLayerzqv::addShapeLayer(const QColor& stroke, const QColor& fill, double lineWidth) {
    auto* layer = new platform::ShapeLayer;
    layer->setStrokeColor(stroke);
    layer->setFillColor(fill);
    layer->setLineWidth(lineWidth);
    // Sublayer frames are relative to this layer, so they start at (0, 0) wherever the layer
    // itself lies.
    layer->setFrame(QRectF(QPointF(0, 0), frame().size()));
    addSublayer(layer);
    return layer;
}

// Index k means the same key in m_lineKeys, m_lineLayers and m_lineScalers; the update and reload
// loops rely on it, so the three are always replaced together.
void OVRINBaseIndexLayerzqv::registerLinesForDictionary(const IndexRows& rows, const QStringList& keys,
                                                        const QHash<QString, QColor>& colorForKeys) {
    for (platform::ShapeLayer* layer : std::as_const(m_lineLayers))
        removeSublayer(layer);
    m_lineLayers.clear();
    m_lineScalers.clear();
    m_lineKeys = keys;
    for (const QString& key : keys) {
        m_lineLayers.append(addShapeLayer(colorForKeys.value(key, Qt::transparent), Qt::transparent, 1));
        auto scaler = std::make_shared<OVRINDLineScalerzqv>();
        scaler->setDataAry(indexKeyColumn(rows, key));
        m_lineScalers.append(std::move(scaler));
    }
}

void OVRINBaseIndexLayerzqv::registerBarsForDictionary(const IndexRows& rows, const QString& key,
                                                       const QColor& positiveColor, const QColor& negativeColor) {
    if (m_positiveLayer)
        removeSublayer(m_positiveLayer);
    if (m_negativeLayer)
        removeSublayer(m_negativeLayer);
    m_barKey = key;
    // The negative layer is added first because a later sublayer lies on top. For the bars to
    // cover the lines too, the lines have to be registered before them.
    m_negativeLayer = addShapeLayer(negativeColor, negativeColor, 0);
    m_positiveLayer = addShapeLayer(positiveColor, positiveColor, 0);
    m_barScaler = std::make_shared<OVRINDBarScalerzqv>();
    m_barScaler->setDataAry(indexKeyColumn(rows, key));
}

// Reads the columns by the keys stored at registration. A key that the new rows lack becomes a
// column of no-value marks, so the old values do not linger.
void OVRINBaseIndexLayerzqv::reloadRegisteredData(const IndexRows& rows) {
    for (qsizetype k = 0; k < m_lineScalers.size(); ++k) {
        m_lineScalers[k]->setXMaxCount(rows.count());
        m_lineScalers[k]->setDataAry(indexKeyColumn(rows, m_lineKeys.at(k)));
    }
    if (m_barScaler) {
        m_barScaler->setXMaxCount(rows.count());
        m_barScaler->setDataAry(indexKeyColumn(rows, m_barKey));
    }
}

// Every holder has to let go, since a single remaining reference to a column is enough to force
// the copy. The stored rows are empty from here until the next setDatas.
void OVRINBaseIndexLayerzqv::releaseData() {
    m_datas = IndexRows();
    for (const std::shared_ptr<OVRINDLineScalerzqv>& scaler : std::as_const(m_lineScalers))
        scaler->releaseDataAry();
    if (m_barScaler)
        m_barScaler->releaseDataAry();
}

void OVRINBaseIndexLayerzqv::updateLineLayerWithRange(platform::chart::Range range, double max, double min) {
    for (qsizetype k = 0; k < m_lineLayers.size(); ++k) {
        OVRINDLineScalerzqv& scaler = *m_lineScalers[k];
        // The scale and the rectangle are inputs of updateScalerWithRange, so they are set before
        // it runs.
        scaler.setMax(max);
        scaler.setMin(min);
        scaler.setRect(m_lineLayers[k]->frame());
        scaler.updateScalerWithRange(range);
        // Points are addressed by bar index. With 110 points, a range of 20 bars from 100 is cut
        // to 10, and the line runs from point 100 to point 109.
        const platform::chart::Range r = range.clipped(scaler.pointSize());
        QPainterPath path;
        if (r.length > 0)
            platform::chart::addPolyline(path, scaler.linePoints().data() + r.location, r.length);
        // Set even when the path is empty, which wipes the line drawn for the previous range.
        m_lineLayers[k]->setPath(path);
    }
}

void OVRINBaseIndexLayerzqv::updateBarLayerWithRange(platform::chart::Range range, double max, double min) {
    // Registration makes the scaler and both bar layers together, so past this check the layers
    // exist as well.
    if (!m_barScaler)
        return;
    m_barScaler->setMax(max);
    m_barScaler->setMin(min);
    m_barScaler->setRect(m_positiveLayer->frame());
    // Bars grow from zero, the same value that separates the positive from the negative ones.
    m_barScaler->setAroundNumber(0.0);
    m_barScaler->setBarWidth(1.0);
    m_barScaler->updateScalerWithRange(range);
    const auto pathOf = [](const QRectF* rects, qint64 count, QPainterPath& path) {
        for (qint64 i = 0; i < count; ++i)
            path.addRect(rects[i]);
    };
    // The callbacks append to these paths, and the layers take them over once both are filled,
    // replacing the bars of the previous range.
    QPainterPath negative, positive;
    m_barScaler->getNegativeData([&](const QRectF* rects, qint64 count) { pathOf(rects, count, negative); }, range);
    m_barScaler->getPositiveData([&](const QRectF* rects, qint64 count) { pathOf(rects, count, positive); }, range);
    m_negativeLayer->setPath(negative);
    m_positiveLayer->setPath(positive);
}

std::shared_ptr<OVRINKLineIndicatorszqv> OVRINBaseIndexLayerzqv::indicators() const {
    // Settings given through setIndicators are found here and spare the lookup.
    if (!m_indicators)
        m_indicators = OVRINKLineSettingManagerzqv::sharedManager().indicatrorsWithCode(indicatorCode());
    return m_indicators;
}

QString OVRINBaseIndexLayerzqv::indicatorCode() const {
    // metaObject() is virtual and yields the concrete class, provided that class has Q_OBJECT;
    // without the macro the name of its nearest base with one would be used.
    QString name = QString::fromLatin1(metaObject()->className());
    if (name.startsWith(QLatin1String("OVRIN")))
        name.remove(0, 5);
    // This suffix must go before "Layer" is tested, as "Layer" is not at the end until then:
    // OVRINKDJLayerzqv becomes KDJLayerzqv, KDJLayer, KDJ.
    if (name.endsWith(QLatin1String("zqv")))
        name.chop(3);
    if (name.endsWith(QLatin1String("Layer")))
        name.chop(5);
    return name;
}

platform::AttributedString OVRINBaseIndexLayerzqv::titleSegment(const QString& key, double value,
                                                                const std::optional<QColor>& color, qint64 decimalPlaces) {
    platform::TextAttributes attributes;
    attributes.foregroundColor = color;
    // For the key MA5 and the value 12.5, two decimal places give "   MA5:12.50", and zero places
    // give "   MA5:12.500000".
    if (decimalPlaces > 0)
        return platform::AttributedString(
            QStringLiteral("   %1:%2").arg(key, QString::number(value, 'f', int(decimalPlaces))), attributes);
    return platform::AttributedString(QString::asprintf("   %s:%f", key.toUtf8().constData(), double(float(value))),
                                      attributes);
}

// Only the frames change here. The paths keep their old size until the next range update, which
// reads the new frames.
void OVRINBaseIndexLayerzqv::frameDidChange() {
    const QRectF local(QPointF(0, 0), frame().size());
    for (platform::Layer* layer : sublayers())
        layer->setFrame(local);
}
