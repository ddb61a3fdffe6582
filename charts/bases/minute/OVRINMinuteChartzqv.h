#pragma once

// The time-sharing chart of one symbol for its trading day: the time axis holds the
// whole day, so the price line grows from the left as minutes pass. A price line with a
// translucent fill beneath it, the average line (the mean of the last 300 minutes), a
// grid, price labels on the left and change-percent labels on the right (both against
// the previous close), time labels below, and a dashed line with a boxed label at the
// latest price. A long press shows the crosshair on the minute under the finger with its
// time, price and change; a pulsing dot can mark the latest point while the market trades.
//
// Feeding: setMinuteTimeArray with the day's points and its total count of minutes, then
// drawChart. A tick moves the last point in place (updateLastMinutePoint) or adds one
// (appendMinutePoint), which keep the scale and the average line up to date without
// going over the whole day again.

#include "charts/bases/minute/OVRINBaseChartzqv.h"
#include "charts/core/model/OVRINMATimeModelzqv.h"
#include "charts/core/model/OVRINTimeModelzqv.h"
#include "charts/core/scale/OVRINDLineScalerzqv.h"
#include "platform/chart/AxisRenderer.h"
#include "platform/chart/DisplayLink.h"
#include "platform/chart/ShapeRenderers.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>
#include <chrono>

class OVRINCrissCrossQueryViewzqv;
class OVRINDashLineViewzqv;
namespace platform {
class Label;
class LongPressGestureRecognizer;
class PinchGestureRecognizer;
class TapGestureRecognizer;
} // namespace platform

namespace minute_metrics {
constexpr qint64 kBottomXInterval = 240;   // x slots of the scalers; the divisor of ratio
constexpr qint64 kBottomXCount = 6;        // intervals of the time axis (7 labels)
constexpr qint64 kAverageWindow = 300;     // minutes of the average line
constexpr double kTitleRoom = 15;          // above and below the price area
constexpr double kDotRadius = 2;           // the crosshair's dots
constexpr double kLiveDotMax = 8;
constexpr double kLiveDotMin = 2;
constexpr int kLiveDotFrames = 3;          // the live dot moves every third display frame
constexpr std::chrono::milliseconds kCrosshairStay{2000};
} // namespace minute_metrics

class OVRINMinuteChartzqv : public OVRINBaseChartzqv {
    Q_OBJECT
public:
    using TapBlock = std::function<void(OVRINMinuteChartzqv& chart)>;

    explicit OVRINMinuteChartzqv(QWidget* parent = nullptr);
    ~OVRINMinuteChartzqv() override;

    // ---- data ------------------------------------------------------------------------
    const MinutePoints& objTimeAry() const { return m_points; }
    const QList<OVRINMATimeModelzqv>& objMATimeAry() const { return m_average; }
    qint64 totalCount() const { return m_totalCount; }
    double ratio() const { return m_ratio; }
    double KTimeChartMaxPrice() const { return m_maxPrice; }
    double KTimeChartMinPrice() const { return m_minPrice; }
    const QStringList& bottomTitleArray() const { return m_bottomTitles; }
    // Takes a new series: scale, time labels and average line. Draws nothing.
    void setMinuteTimeArray(const MinutePoints& points, qint64 totalCount);
    // The last point's price changed in place.
    void updateLastMinutePoint();
    // A point was added at the end.
    void appendMinutePoint(const std::shared_ptr<OVRINTimeModelzqv>& point);
    // Redraws everything from the current series.
    void drawChart() override;
    // A new average series from the points.
    QList<OVRINMATimeModelzqv> getMAObjTimeArray() const;

    QString preClosePrice() const { return m_preClosePrice; }
    void setPreClosePrice(const QString& price) { m_preClosePrice = price; }
    qint64 quotationDecimalPlaces() const { return m_decimals; }
    void setQuotationDecimalPlaces(qint64 places) { m_decimals = places; }
    // The previous close when set, else the first point's price, else 1.
    double ovrin_getPreClosePrice() const;

    // ---- geometry ----------------------------------------------------------------------
    QRectF lineRect() const;
    QRectF volumRect() const;
    // The latest point on the chart, or (0, 0) without points.
    QPointF pqdPointFloatValueOfLastPrice() const;
    // The drawn points of the price and average lines.
    const std::vector<QPointF>& linePoints() const { return m_linePoints; }
    const std::vector<QPointF>& averagePoints() const { return m_averagePoints; }

    // ---- look --------------------------------------------------------------------------
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor& color) { m_lineColor = color; }
    QColor avgColor() const { return m_avgColor; }
    void setAvgColor(const QColor& color) { m_avgColor = color; }
    QColor gridColor() const { return m_gridColor; }
    void setGridColor(const QColor& color) { m_gridColor = color; }
    // Kept; nothing is drawn with it.
    QColor lineFillColor() const { return m_lineFillColor; }
    void setLineFillColor(const QColor& color) { m_lineFillColor = color; }
    QColor axisStringColor() const { return m_axisStringColor; }
    QColor posColor() const { return m_posColor; }
    QColor negColor() const { return m_negColor; }
    QColor gradientLayerFillColor() const { return m_gradientFill; }
    QFont axisFont() const { return m_axisFont; }
    quint64 dirAxisSplitCount() const { return m_split; }
    void setOnTapBlock(TapBlock block) { m_tapBlock = std::move(block); }

    // ---- drawing steps -----------------------------------------------------------------
    void updateAxisStringPrice();
    void updateRenderers();
    void configBackLayer();
    void configLineScaler();
    void drawLineChart();
    void updateLatestPriceDashLine();

    const platform::chart::AxisRenderer& leftRenderer() const { return *m_leftRenderer; }
    const platform::chart::AxisRenderer& rightRenderer() const { return *m_rightRenderer; }
    const platform::chart::AxisRenderer& bottomRenderer() const { return *m_bottomRenderer; }
    const platform::chart::GridRenderer& gridRenderer() const { return *m_gridRenderer; }
    platform::chart::CanvasLayer* backCanvas() const { return m_backCanvas; }
    platform::chart::CanvasLayer* animationCanvas() const { return m_animationCanvas; }
    OVRINCrissCrossQueryViewzqv* queryPriceView() const { return m_queryPriceView; }
    OVRINDashLineViewzqv* latestPriceDashLine() const { return m_dashLine; }
    platform::Label* latestPriceLabel() const { return m_latestLabel; }
    const platform::chart::CircleRenderer& priceCircle() const { return *m_priceCircle; }
    const platform::chart::CircleRenderer& avgCircle() const { return *m_avgCircle; }
    const platform::chart::CircleRenderer& circleGradeAnimation() const { return *m_liveDot; }

    // ---- touch and the live dot -------------------------------------------------------------
    void updateQueryLayerWithPoint(const QPointF& point);
    void ovrin_hiddenQueryLayer();
    // Runs the live dot while the market trades; hides it otherwise.
    void setTrading(bool trading);
    void displayAnimationCircle();
    platform::chart::DisplayLink* displayLink() const { return m_displayLink; }
    platform::LongPressGestureRecognizer* longPressRecognizer() const { return m_longPress; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void longPressViewOnGesturer();
    void onTapGesture();
    void placeOverlays();
    // The scale from the prices of the day (after a change of the last one).
    void updatePriceScale();
    double averageAt(qint64 index) const;
    void scheduleHide();

    MinutePoints m_points;
    // The prices of the points as numbers, and the sums the average line is made of.
    QList<double> m_prices;
    QList<OVRINMATimeModelzqv> m_average;
    double m_windowSum = 0;
    QString m_preClosePrice;
    qint64 m_totalCount = 0;
    double m_ratio = 0;
    double m_maxPrice = 0;
    double m_minPrice = 0;
    QStringList m_bottomTitles;
    QStringList m_leftTexts;
    QStringList m_rightTexts;

    QColor m_lineColor;
    QColor m_avgColor;
    QColor m_gridColor;
    QColor m_lineFillColor;
    QColor m_axisStringColor;
    QColor m_posColor;
    QColor m_negColor;
    QColor m_gradientFill;
    QFont m_axisFont;
    quint64 m_split = 3;
    qint64 m_decimals = -1;
    TapBlock m_tapBlock;

    platform::chart::CanvasLayer* m_backCanvas = nullptr;
    platform::chart::CanvasLayer* m_animationCanvas = nullptr;
    OVRINDLineScalerzqv m_lineScaler;
    OVRINDLineScalerzqv m_averageScaler;
    std::vector<QPointF> m_linePoints;
    std::vector<QPointF> m_averagePoints;
    std::shared_ptr<platform::chart::GridRenderer> m_gridRenderer;
    std::shared_ptr<platform::chart::AxisRenderer> m_leftRenderer;
    std::shared_ptr<platform::chart::AxisRenderer> m_rightRenderer;
    std::shared_ptr<platform::chart::AxisRenderer> m_bottomRenderer;
    std::shared_ptr<platform::chart::CircleRenderer> m_priceCircle;
    std::shared_ptr<platform::chart::CircleRenderer> m_avgCircle;
    std::shared_ptr<platform::chart::CircleRenderer> m_liveDot;
    OVRINCrissCrossQueryViewzqv* m_queryPriceView = nullptr;
    OVRINDashLineViewzqv* m_dashLine = nullptr;
    platform::Label* m_latestLabel = nullptr;
    platform::chart::DisplayLink* m_displayLink = nullptr;
    double m_base = 1;
    quint64 m_hideGeneration = 0;
    platform::LongPressGestureRecognizer* m_longPress = nullptr;
    platform::TapGestureRecognizer* m_tap = nullptr;
    platform::PinchGestureRecognizer* m_pinch = nullptr;
};
