/*
 * Turns the bars and the indicator rows computed from them into five drawn paths and a title line.
 * setKLineArray comes first: it fills the rows, readies the scaler and makes the shape layers,
 * still without paths. updateLayerWithRange then walks rows and bars in one pass and replaces all
 * five paths, while attrStringWithIndex reads the same rows for a single bar. Both rely on two
 * signed columns, dir for the running count and arrow for the signal.
 */
#include "charts/bases/layers/TDLayer.h"

#include "charts/core/engine/IndicatorPalette.h"
#include "charts/core/engine/KLineIndexBars.h"
#include "charts/core/engine/OVRINKLineIndexManagerzqv.h"
#include "platform/ui/view/Layer.h"

#include <QLineF>
#include <cmath>

namespace {

// Distances of the marks from the bars, in points.
constexpr double kTdDotOffset = 6;
constexpr double kTdArrowLength = 3;
// Extra distance for an arrow on a bar that also carries a count dot, so that the two do not
// overlap.
constexpr double kTdArrowShift = 10;

// A level still being measured: endX starts at its own x and moves when the next completed count
// turns up. The last level keeps its start x and so has no length.
struct TdDashLevel {
    QPointF start;
    double endX;
    bool up;
};

} // namespace

// Walks the seven corners of the outline, along one side and back on the other. With width 4, s
// (0,0) and e (0,-3), the shaft spans x -1 to 1, the head's base -3 to 3, and the tip is at
// (0,-6).
void TDLayer::addArrow(QPainterPath& path, const QPointF& s, const QPointF& e, double width) {
    QPointF direction = e - s;
    const double length = std::hypot(direction.x(), direction.y());
    // Equal ends give no direction, and the normalising below would divide by zero.
    if (length <= 0)
        return;
    direction /= length;
    const QPointF across(-direction.y(), direction.x());
    const QPointF shaft = across * (width / 4);
    const QPointF head = across * (width * 0.75);
    const QPointF tip = e + direction * (width * 0.75);
    path.moveTo(s + shaft);
    path.lineTo(e + shaft);
    path.lineTo(e + head);
    path.lineTo(tip);
    path.lineTo(e - head);
    path.lineTo(e - shaft);
    path.lineTo(s - shaft);
    path.closeSubpath();
}

void TDLayer::setKLineArray(const KLineBars& bars) {
    m_kLineAry = bars;
    m_lineScaler.setXMaxCount(bars.size());
    // Drawing takes only x from the scaler's points; y is worked out from each bar's own high or
    // low.
    m_lineScaler.setObjAry(bars, [](const OVRINKLineDatazqv& bar) { return bar.ggHigh().toDouble(); });
    m_aryTDs = OVRINKLineIndexManagerzqv::shareInstans().computeIndex(IndexKind::TD, kSetupLength, KLineIndexBars(bars));
    registerSideForPositiveColor(indicator_palette::kRise, indicator_palette::kFall, indicator_palette::kLines[1]);
    // Completed counts of both directions are added up; the total sizes the level buffer when
    // drawing.
    m_dashLineCount = 0;
    const QList<double> dir = m_aryTDs.column(QStringLiteral("dir"));
    for (double d : dir)
        m_dashLineCount += std::abs(d) == double(kSetupLength) ? 1 : 0;
    m_lineScaler.setRect(QRectF(QPointF(0, 0), frame().size()));
}

void TDLayer::registerSideForPositiveColor(const QColor& positive, const QColor& negative, const QColor& upDownLine) {
    // The pointers are null until the first call; on later calls the old layers must go, or two
    // sets would show.
    for (platform::ShapeLayer* layer :
         {m_upDownLineLayer, m_greenArrowLayer, m_redArrowLayer, m_upDashLineLayer, m_downDashLineLayer}) {
        if (layer)
            removeSublayer(layer);
    }
    m_upDownLineLayer = addShapeLayer(upDownLine, Qt::transparent, 1);
    m_greenArrowLayer = addShapeLayer(negative, negative, 0);
    m_redArrowLayer = addShapeLayer(positive, positive, 0);
    m_upDashLineLayer = addShapeLayer(positive, positive, 1);
    m_upDashLineLayer->setLineDashPattern({2, 2});
    m_downDashLineLayer = addShapeLayer(negative, negative, 1);
    m_downDashLineLayer->setLineDashPattern({2, 2});
}

void TDLayer::getIndexWithRange(platform::chart::Range, double& max, double& min) const {
    // Taken before max changes, otherwise min would move further than max. A range of 100 to 110
    // becomes 99 to 111.
    const double spread = max - min;
    max = max + 0.1 * spread;
    min = min - 0.1 * spread;
}

void TDLayer::updateLayerWithRange(platform::chart::Range, double max, double min) {
    if (!m_redArrowLayer)
        return;
    const double w = currentKLineWidth();
    QPainterPath red, green, upDown, upDash, downDash;
    m_lineScaler.setMax(max);
    m_lineScaler.setMin(min);
    m_lineScaler.updateScaler();

    const QList<double> dirs = m_aryTDs.column(QStringLiteral("dir"));
    const QList<double> arrows = m_aryTDs.column(QStringLiteral("arrow"));
    // Rows, bars and scaler points are read with one index, so the shortest of the three sets the
    // limit.
    const qint64 count = std::min<qint64>(m_aryTDs.count(), std::min<qint64>(m_kLineAry.size(), m_lineScaler.pointSize()));
    std::vector<TdDashLevel> levels;
    levels.reserve(size_t(m_dashLineCount));
    bool inRun = false;
    for (qint64 i = 0; i < count; ++i) {
        const auto d = qint64(dirs.value(i));
        const auto a = qint64(arrows.value(i));
        const double x = m_lineScaler.linePoints()[size_t(i)].x();
        const double yH = m_lineScaler.getYPixelWithData(m_kLineAry[i]->ggHigh().toDouble());
        const double yL = m_lineScaler.getYPixelWithData(m_kLineAry[i]->ggLow().toDouble());
        const double shift = d != 0 ? kTdArrowShift : 0;
        // With yH 100, w 6 and a count on the bar, the arrow runs from 84 to 87 with its tip at
        // 91.5, just clear of the dot, whose upper edge is at 92.
        if (a == -1)
            addArrow(green, QPointF(x, yH - w - shift), QPointF(x, yH - w + kTdArrowLength - shift), w);
        if (a == 1)
            addArrow(red, QPointF(x, yL + w + shift), QPointF(x, yL + w - kTdArrowLength + shift), w);
        // A completed count ends the level before it, whichever direction that one had.
        if (std::abs(d) == kSetupLength) {
            if (!levels.empty())
                levels.back().endX = x;
            levels.push_back({QPointF(x, d > 0 ? yH : yL), x, d > 0});
        }
        if (d == 0) {
            inRun = false;
            continue;
        }
        const QPointF dot(x, d > 0 ? yH - kTdDotOffset : yL + kTdDotOffset);
        (d > 0 ? red : green).addEllipse(dot, w / 3, w / 3);
        // A count of 1 starts a new line even when an opposite run ended on the bar before, with
        // no zero between them.
        if (std::abs(d) == 1 || !inRun)
            upDown.moveTo(dot);
        else
            upDown.lineTo(dot);
        inRun = true;
    }
    // Drawn after the loop because a level's end is known only once the next completed count has
    // been met.
    for (const TdDashLevel& level : levels) {
        QPainterPath& path = level.up ? upDash : downDash;
        path.moveTo(level.start);
        path.lineTo(level.endX, level.start.y());
    }
    m_redArrowLayer->setPath(red);
    m_greenArrowLayer->setPath(green);
    m_upDownLineLayer->setPath(upDown);
    m_upDashLineLayer->setPath(upDash);
    m_downDashLineLayer->setPath(downDash);
}

std::optional<platform::AttributedString> TDLayer::attrStringWithIndex(qint64 index) const {
    if (index < 0 || index >= m_aryTDs.count())
        return std::nullopt;
    platform::AttributedString title(QStringLiteral("TD(%1)").arg(kSetupLength), indexTitleAttrDic());
    const auto d = qint64(m_aryTDs.value(index, QStringLiteral("dir")));
    const auto a = qint64(m_aryTDs.value(index, QStringLiteral("arrow")));
    platform::TextAttributes rise, fall, signal;
    rise.foregroundColor = indicator_palette::kRise;
    fall.foregroundColor = indicator_palette::kFall;
    signal.foregroundColor = indicator_palette::kLines[1];
    // A count of zero adds no text, and a down count loses its sign: -4 reads as 4.
    if (d > 0)
        title.append(QStringLiteral("  TD上行计数 %1").arg(d), rise);
    else if (d < 0)
        title.append(QStringLiteral("  下行计数 %1").arg(-d), fall);
    if (a > 0)
        title.append(QStringLiteral("  交易机会"), signal);
    else if (a < 0)
        title.append(QStringLiteral("  风险管控"), signal);
    return title;
}

void TDLayer::frameDidChange() {
    OVRINBaseIndexLayerzqv::frameDidChange();
    // Only the scaler learns the new size here; the paths stay as they are until
    // updateLayerWithRange runs.
    m_lineScaler.setRect(QRectF(QPointF(0, 0), frame().size()));
}
