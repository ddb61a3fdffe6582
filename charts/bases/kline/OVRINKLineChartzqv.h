#pragma once

// The candlestick chart: a horizontally scrolling series of bars drawn as candles in the
// upper area, an indicator sub area below it, a price axis in a 50-point column on the
// right, date labels between the two areas, a grid, marks for the highest high and lowest
// low in view, a latest-price line and an optional opening-price line. Only the bars in
// view are drawn, and every scroll step redraws them.
//
// Each area carries an indicator slot (KLineIndexLayer.h) with a title line above it.
// The chart scrolls and snaps to whole bars, asks for older bars when pulled past its left
// edge, zooms with a pinch around the pinch centre between 20 and 200 bars, shows a
// crosshair with the bar's values on a long press and hands a double tap to its caller.
//
// Feeding: setQuotationDecimalPlaces, then for every new bar list setKLineArray followed
// by updateChart; for a tick, updateLastKLine (the last bar moved in place) or appendKLine
// (a new bar at the end), which redraw only what is in view.

#include "charts/bases/kline/KLineIndexLayer.h"
#include "charts/bases/kline/OVRINBaseStockChartzqv.h"
#include "charts/core/scale/OVRINDKLineScalerzqv.h"
#include "config/ThemeColourGroups.h"
#include "platform/chart/AxisRenderer.h"
#include "platform/chart/LineRenderer.h"
#include "platform/chart/StringRenderer.h"
#include "platform/ui/gesture/GestureRecognizer.h"
#include "platform/ui/view/Label.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <chrono>

class OVRINCrissCrossQueryViewzqv;
namespace platform {
class LongPressGestureRecognizer;
class PinchGestureRecognizer;
class TapGestureRecognizer;
} // namespace platform

// How the bars' date labels are made: minute and hour periods, days, weeks, months.
enum class KLineStyle { Intraday = 0, Day = 1, Week = 2, Month = 3 };

namespace kline_metrics {
constexpr double kPriceColumn = 50;     // the price axis column on the right
constexpr double kTitleLine = 15;       // the main title line; also the gap above the sub area
constexpr double kHighLowMarkRoom = 50; // room a high or low mark needs on its right
constexpr double kPullToLoad = 40;      // pulled further than this past the left edge arms a load
constexpr std::chrono::milliseconds kCrosshairStay{2000};  // the crosshair stays this long after the finger lifts
constexpr double kCandlePen = 1;        // the line width candles are drawn with
} // namespace kline_metrics

class OVRINKLineChartzqv : public OVRINBaseStockChartzqv, public platform::GestureRecognizerDelegate {
    Q_OBJECT
public:
    using RefreshBlock = std::function<void()>;
    using LongPressBlock = std::function<void(OVRINKLineChartzqv& chart, qint64 index,
                                              const std::shared_ptr<OVRINKLineDatazqv>& bar)>;
    using LongPressStateBlock = std::function<void(bool pressing)>;
    using TapBlock = std::function<void(OVRINKLineChartzqv& chart)>;

    explicit OVRINKLineChartzqv(QWidget* parent = nullptr);
    ~OVRINKLineChartzqv() override;

    // ---- bars --------------------------------------------------------------------------
    const KLineBars& kLineArray() const { return m_bars; }
    KLineStyle kStyle() const { return m_kStyle; }
    void setKLineArray(const KLineBars& bars, KLineStyle style);
    // Takes the bars: the scaler, the sub area and both indicator layers get them and the
    // date titles are made again. Draws nothing.
    void setKLineArray(const KLineBars& bars);
    void clear();
    // Restyles, lays out and redraws after a feed; fills an empty indicator slot.
    void updateChart(bool lastPriceUp);
    // A tick moved the last bar's close, high or low in place.
    void updateLastKLine(bool lastPriceUp);
    // A tick opened a new bar at the end.
    void appendKLine(const std::shared_ptr<OVRINKLineDatazqv>& bar, bool lastPriceUp);
    // The date title of bar i ("" for most bars).
    QString kLineTitleAt(qint64 index) const { return m_titles.value(index); }

    // ---- settings ----------------------------------------------------------------------
    qint64 kLineCountVisibale() const { return m_countVisible; }
    void setKLineCountVisibale(qint64 count) { m_countVisible = count; }
    qint64 kMaxCountVisibale() const { return m_maxCountVisible; }
    qint64 kMinCountVisibale() const { return m_minCountVisible; }
    double kInterval() const { return m_interval; }
    quint64 kAxisSplit() const { return m_axisSplit; }
    double kLineProportion() const { return m_proportion; }
    void setKLineProportion(double proportion) { m_proportion = proportion; }
    double offsetForLineAndVolume() const { return m_offsetForLineAndVolume; }
    void setOffsetForLineAndVolume(double offset) { m_offsetForLineAndVolume = offset; }
    QColor riseColor() const { return m_riseColor; }
    void setRiseColor(const QColor& color) { m_riseColor = color; }
    QColor fallColor() const { return m_fallColor; }
    void setFallColor(const QColor& color) { m_fallColor = color; }
    QColor gridColor() const { return m_gridColor; }
    QColor axisStringColor() const { return m_axisStringColor; }
    QFont axisFont() const { return m_axisFont; }
    qint64 quotationDecimalPlaces() const { return m_decimals; }
    // Also the decimals of every price text of the axis and the crosshair.
    void setQuotationDecimalPlaces(qint64 places);
    QString openPrice() const { return m_openPrice; }
    // Places the opening-price line at the price, or hides it for a null text.
    void setOpenPrice(const QString& price);
    // A part of the chart (in its own coordinates) that views laid over it cover, such as
    // a full-screen button: the names of the price lines move right of it instead of
    // lying under it. An empty rectangle for none.
    QRectF priceNameKeepOut() const { return m_priceNameKeepOut; }
    void setPriceNameKeepOut(const QRectF& rect);
    bool isLastPriceUp() const { return m_lastPriceUp; }

    // ---- geometry ----------------------------------------------------------------------
    double kLineChartHeight() const;
    QRectF kLineFrame() const;
    QRectF volumFrame() const;
    // The candles' layer: the K-line frame 15 lower, as wide as the content.
    QRectF candleFrame() const;
    // Candle width and the gap after it.
    double candleWidth() const { return m_kLineScaler.shapeWidth(); }
    double candleGap() const { return m_kLineScaler.shapeInterval(); }
    const OVRINDKLineScalerzqv& kLineScaler() const { return m_kLineScaler; }
    // The bars drawn now.
    platform::chart::Range visibleRange() const { return m_visible; }

    // ---- drawing passes ------------------------------------------------------------------
    void baseConfigKLineLayer();
    void baseConfigRendererAndLayer();
    void kLineSubLayerRespond();
    // Redraws the bars in view; while the chart is hidden the drawing waits until it shows.
    void updateSubLayer();
    void updateKLineLayerWithRange(platform::chart::Range range);
    void updateVolumLayerWithRange(platform::chart::Range range);
    void updateGridBackLayerWithRange(platform::chart::Range range);
    void updateLatestPriceRender(bool lastPriceUp);
    void updateKLineTitles(const KLineBars& bars);
    bool isRed(const OVRINKLineDatazqv& bar) const;
    bool volumIsRed(const OVRINKLineDatazqv& bar) const override { return isRed(bar); }

    // What is drawn, for the screens and tests that read it.
    platform::ShapeLayer* redLineLayer() const { return m_redLineLayer; }
    platform::ShapeLayer* greenLineLayer() const { return m_greenLineLayer; }
    platform::ShapeLayer* gridLayer() const { return m_gridLayer; }
    const platform::chart::AxisRenderer& kAxisRenderer() const { return *m_kAxisRenderer; }
    const platform::chart::AxisRenderer& vAxisRenderer() const { return *m_vAxisRenderer; }
    const platform::chart::AxisRenderer& axisRenderer() const { return *m_axisRenderer; }
    const platform::chart::LineRenderer& latestPriceLineRender() const { return *m_latestLine; }
    const platform::chart::StringRenderer& latestPriceStringRender() const { return *m_latestString; }
    const platform::chart::StringRenderer& latestPriceNameRender() const { return *m_latestName; }
    const platform::chart::LineRenderer& openPriceLineRender() const { return *m_openLine; }
    const platform::chart::StringRenderer& openPriceStringRender() const { return *m_openString; }
    const platform::chart::StringRenderer& openPriceNameRender() const { return *m_openName; }
    const platform::chart::StringRenderer& maxStingRender() const { return *m_maxString; }
    const platform::chart::StringRenderer& minStringRender() const { return *m_minString; }
    OVRINCrissCrossQueryViewzqv* queryPriceView() const { return m_queryPriceView; }

    // ---- indicator slots -----------------------------------------------------------------
    static QStringList kLineIndexLayerClazzName();
    static QStringList kVolumIndexLayerClazzName();
    // Selects the indicator of the slot whose list holds the name; other names do nothing.
    void setIndex(const QString& name);
    void updateKLineIndexLayer(qint64 index);
    void updateVolumIndexLayer(qint64 index);
    void refreshKlineAndVolumIndexLayer();
    void updateIndexStringForIndex(qint64 index);
    qint64 kLineIndexIndex() const { return m_kLineIndexIndex; }
    qint64 volumIndexIndex() const { return m_volumIndexIndex; }
    QString kLineIndexIndexName() const { return m_kLineIndexName; }
    QString volumIndexIndexName() const { return m_volumIndexName; }
    KLineIndexLayer* kLineIndexLayer() const { return m_kLineIndexLayer; }
    KLineIndexLayer* volumIndexLayer() const { return m_volumIndexLayer; }
    platform::Label* lableKLineIndex() const { return m_lableKLineIndex; }
    platform::Label* lableVolumIndex() const { return m_lableVolumIndex; }

    // ---- interaction ---------------------------------------------------------------------
    void setRefreshBlock(RefreshBlock block) { m_refreshBlock = std::move(block); }
    void setLongPressBlock(LongPressBlock block) { m_longPressBlock = std::move(block); }
    void setLongPressStateBlock(LongPressStateBlock block) { m_longPressStateBlock = std::move(block); }
    void setTapBlock(TapBlock block) { m_tapBlock = std::move(block); }
    bool isLoadingMore() const { return m_loadingMore; }
    bool isWaitPulling() const { return m_waitPulling; }
    bool isLongPressing() const { return m_longPressing; }
    double currentZoom() const { return m_currentZoom; }
    // The older bars have arrived or their load has ended.
    void endLoadingState() { m_loadingMore = false; }
    void scrollChartToRightAnimated(bool animated);
    void scrollChartToPrecentPosition(double fraction, bool animated);
    // The bar whose slot holds the x of the scroll content.
    qint64 pointConvertIndex(double x) const;
    void updateQueryLayerWithPoint(const QPointF& point);
    void ovrin_hiddenQueryLayer();
    platform::PinchGestureRecognizer* pinchRecognizer() const { return m_pinch; }
    platform::LongPressGestureRecognizer* longPressRecognizer() const { return m_longPress; }

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;
    void scrollViewContentSizeDidChange() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildRenderers();
    void pinchesViewOnGesturer();
    void longPressViewOnGesturer();
    void touchIndexLayer();
    // Places a price line with its name and price boxes at the price, or hides it.
    bool placePriceLine(double price, const QString& text, const QColor& color, platform::chart::LineRenderer& line,
                        platform::chart::StringRenderer& priceBox, platform::chart::StringRenderer& nameBox,
                        const QString& name, const QMarginsF& nameInsets);
    static void hidePriceLine(platform::chart::LineRenderer& line, platform::chart::StringRenderer& priceBox,
                              platform::chart::StringRenderer& nameBox);
    // Keeps the boxes of the two price lines apart: when their lines lie too close for
    // both, the opening line's boxes move beside the latest line's, above or below it as
    // the lines lie and as the candle area has room; names leave the keep-out part.
    void arrangePriceBoxes();
    void placeHighLowMark(platform::chart::StringRenderer& mark, qint64 index, bool high);
    // The candle width and gap for the current count: the slot stays the area over the
    // count, and the candle keeps at least one point of it.
    void applyCandleWidth();
    std::unique_ptr<KLineIndexLayer> makeIndexLayer(const QString& name) const;
    void installIndexLayer(bool main, qint64 index);
    void titleNextBar(qint64 index);
    void scheduleHide();
    void cancelHide() { ++m_hideGeneration; }

    KLineBars m_bars;
    KLineStyle m_kStyle = KLineStyle::Intraday;
    QStringList m_titles;
    // The running month (week style) or year (month style) of the date titles.
    int m_titleRun = 0;
    qint64 m_countVisible = 0;
    qint64 m_maxCountVisible = 200;
    qint64 m_minCountVisible = 20;
    double m_interval = 3;
    quint64 m_axisSplit = 4;
    double m_proportion = double(0.6f);
    double m_offsetForLineAndVolume = 0;
    QColor m_riseColor = ChartColours().klineDefaultRise;
    QColor m_fallColor = ChartColours().klineDefaultFall;
    QColor m_gridColor = ChartColours().klineDefaultGrid;
    QColor m_axisStringColor = ChartColours().klineDefaultAxisText;
    QFont m_axisFont;
    qint64 m_decimals = 0;
    QString m_openPrice;
    QRectF m_priceNameKeepOut;
    bool m_lastPriceUp = false;
    platform::chart::Range m_visible;
    // Drawing asked for while hidden waits until the chart is shown.
    bool m_drawPending = false;

    OVRINDKLineScalerzqv m_kLineScaler;
    platform::ShapeLayer* m_redLineLayer = nullptr;
    platform::ShapeLayer* m_greenLineLayer = nullptr;
    platform::ShapeLayer* m_gridLayer = nullptr;
    std::shared_ptr<platform::chart::AxisRenderer> m_kAxisRenderer;
    std::shared_ptr<platform::chart::AxisRenderer> m_vAxisRenderer;
    std::shared_ptr<platform::chart::AxisRenderer> m_axisRenderer;
    std::shared_ptr<platform::chart::LineRenderer> m_latestLine;
    std::shared_ptr<platform::chart::LineRenderer> m_openLine;
    std::shared_ptr<platform::chart::StringRenderer> m_latestString;
    std::shared_ptr<platform::chart::StringRenderer> m_openString;
    std::shared_ptr<platform::chart::StringRenderer> m_latestName;
    std::shared_ptr<platform::chart::StringRenderer> m_openName;
    std::shared_ptr<platform::chart::StringRenderer> m_maxString;
    std::shared_ptr<platform::chart::StringRenderer> m_minString;
    OVRINCrissCrossQueryViewzqv* m_queryPriceView = nullptr;

    qint64 m_kLineIndexIndex = 0;
    qint64 m_volumIndexIndex = 0;
    QString m_kLineIndexName;
    QString m_volumIndexName;
    QPointer<KLineIndexLayer> m_kLineIndexLayer;
    QPointer<KLineIndexLayer> m_volumIndexLayer;
    platform::Label* m_lableKLineIndex = nullptr;
    platform::Label* m_lableVolumIndex = nullptr;

    double m_currentZoom = double(-0.001f);
    qint64 m_zoomCenterIndex = 0;
    double m_zoomCenterSpacingLeft = 0;
    bool m_waitPulling = false;
    bool m_loadingMore = false;
    bool m_longPressing = false;
    quint64 m_hideGeneration = 0;
    RefreshBlock m_refreshBlock;
    LongPressBlock m_longPressBlock;
    LongPressStateBlock m_longPressStateBlock;
    TapBlock m_tapBlock;
    platform::PinchGestureRecognizer* m_pinch = nullptr;
    platform::LongPressGestureRecognizer* m_longPress = nullptr;
    platform::TapGestureRecognizer* m_doubleTap = nullptr;
};
