#pragma once

// The TD sequential count over the candles: a dot above the high of every bar of an up
// count and below the low of every bar of a down count, a thin line through the dots of
// one run, a dashed level from every completed count of nine to the next one, and an
// arrow at bars with a signal (below the bar pointing up for a buying signal, above it
// pointing down for a selling one). Everything is placed from the bars' highs and lows
// on the price scale the chart passes, which the layer widens by a tenth on each side to
// leave room for the marks. Its script parameter is always 9; it reads no settings.
// No chart list names TD yet.

#include "charts/bases/layers/OVRINBaseIndexLayerzqv.h"
#include "charts/core/scale/OVRINDLineScalerzqv.h"

class TDLayer : public OVRINBaseIndexLayerzqv {
    Q_OBJECT
public:
    static constexpr qint64 kSetupLength = 9;

    void setKLineArray(const KLineBars& bars) override;
    // Widens the range the chart passes by a tenth of it on each side.
    void getIndexWithRange(platform::chart::Range range, double& max, double& min) const override;
    // Redraws every mark across the whole layer (the range is not needed).
    void updateLayerWithRange(platform::chart::Range range, double max, double min) override;
    std::optional<platform::AttributedString> attrStringWithIndex(qint64 index) const override;
    qint64 dataCount() const override { return m_aryTDs.count(); }

    // Replaces the five shape layers (bottom to top: the run line, the down marks, the up
    // marks, the up levels and the down levels).
    void registerSideForPositiveColor(const QColor& positive, const QColor& negative, const QColor& upDownLine);

    const IndexRows& aryTDs() const { return m_aryTDs; }
    void setAryTDs(const IndexRows& rows) { m_aryTDs = rows; }
    const KLineBars& kLineAry() const { return m_kLineAry; }
    void setKLineAry(const KLineBars& bars) { m_kLineAry = bars; }
    platform::ShapeLayer* redArrowLayer() const { return m_redArrowLayer; }
    platform::ShapeLayer* greenArrowLayer() const { return m_greenArrowLayer; }
    platform::ShapeLayer* upDownLineLayer() const { return m_upDownLineLayer; }
    platform::ShapeLayer* upDashLineLayer() const { return m_upDashLineLayer; }
    platform::ShapeLayer* downDashLineLayer() const { return m_downDashLineLayer; }
    const OVRINDLineScalerzqv& lineScaler() const { return m_lineScaler; }
    qint64 dashLineCount() const { return m_dashLineCount; }

    // An arrow from s to e as one filled shape: a shaft width / 2 wide and a head whose
    // base, 1.5 x width wide, is centred on e and whose tip lies 0.75 x width beyond it.
    static void addArrow(QPainterPath& path, const QPointF& s, const QPointF& e, double width);

protected:
    void frameDidChange() override;

private:
    IndexRows m_aryTDs;
    KLineBars m_kLineAry;
    platform::ShapeLayer* m_redArrowLayer = nullptr;
    platform::ShapeLayer* m_greenArrowLayer = nullptr;
    platform::ShapeLayer* m_upDownLineLayer = nullptr;
    platform::ShapeLayer* m_upDashLineLayer = nullptr;
    platform::ShapeLayer* m_downDashLineLayer = nullptr;
    OVRINDLineScalerzqv m_lineScaler;
    qint64 m_dashLineCount = 0;
};
