#pragma once

// The price-chart component of the detail pages: the period bar, the time-sharing
// (minute) chart and the candlestick (K-line) chart with its indicator selectors, the
// price read-outs of the bar under the finger, a settings button, a full-screen button
// and a watermark.
//
// The container never asks for data. Its page loads bars and minute points and hands
// them in with the feeding operations, and hands in every live tick of its symbol; the
// container extends or appends the last bar and point, and reports the period the user
// chose (itemClickedBlock; the page then loads that period) and two events (eventBlock).
// Loading older bars is wired by the page on the K-line chart (setRefreshBlock).
//
// Layout styles: Compact (position and pending-order detail: K-line chart only, a header
// read-out line, the period bar at the bottom), Portrait (the symbol page: a More-style
// period bar, both charts, indicator selectors, a five-row read-out box while pressing),
// Landscape (the landscape chart: a period bar with a settings button, the indicator list
// on the right, a one-line read-out over the bar while pressing) and Side (accepted, used
// by no page: as Landscape without read-out and minute chart, a 30-point bar).

#include "charts/bases/kline/KLineIndexListView.h"
#include "charts/bases/kline/OVRINKLineChartzqv.h"
#include "charts/bases/minute/OVRINMinuteChartzqv.h"
#include "charts/core/model/OVRINKLineTypeModelzqv.h"
#include "platform/ui/view/View.h"

#include <QPointer>
#include <functional>

class OVRINKlineTypeViewzqv;
class OVRINLabelzqv;
class OVRINSegmentView;
namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

enum class ChartLayoutStyle : unsigned { Compact = 0, Side = 1, Portrait = 2, Landscape = 3 };
enum class ChartEvent { FullScreen = 1, IndicatorSettings = 2 };

namespace chart_container_metrics {
constexpr double kPeriodBar = 40;
constexpr double kSidePeriodBar = 30;
constexpr double kRightColumn = 40;
constexpr double kBottomStrip = 8;
constexpr double kHighLabel = 12;
constexpr double kSegmentHeight = 30;
constexpr double kButton = 20;
constexpr double kWatermarkWidth = 71;
constexpr double kWatermarkHeight = 10;
constexpr double kInset = 15;
} // namespace chart_container_metrics

class OVRINChartContentViewzqv : public platform::View {
    Q_OBJECT
public:
    using ItemClickedBlock = std::function<void(OVRINChartContentViewzqv& view, const OVRINKLineTypeModelzqv::Ptr& period)>;
    using EventBlock = std::function<void(OVRINChartContentViewzqv& view, ChartEvent event)>;

    // Builds at once. The first period is applied while building: reported only when the
    // callback is given here.
    OVRINChartContentViewzqv(const QRect& frame, const QList<OVRINKLineTypeModelzqv::Ptr>& kLineTypes,
                             ChartLayoutStyle style, ItemClickedBlock itemClickedBlock = {});
    // The compact style without periods.
    explicit OVRINChartContentViewzqv(const QRect& frame = QRect());
    ~OVRINChartContentViewzqv() override;

    ChartLayoutStyle style() const { return m_style; }
    const QList<OVRINKLineTypeModelzqv::Ptr>& timeViewModels() const { return m_timeViewModels; }
    void setItemClickedBlock(ItemClickedBlock block) { m_itemClickedBlock = std::move(block); }
    void setEventBlock(EventBlock block) { m_eventBlock = std::move(block); }

    OVRINKlineTypeViewzqv* timeView() const { return m_timeView; }
    OVRINMinuteChartzqv* minuteChart() const { return m_minuteChart; }
    OVRINKLineChartzqv* lineChart() const { return m_lineChart; }
    KLineIndexListView* indexTableView() const { return m_indexTableView; }
    OVRINLabelzqv* textLabel() const { return m_textLabel; }
    OVRINLabelzqv* textLabelInVertical() const { return m_textLabelInVertical; }
    OVRINSegmentView* lineChartSegment() const { return m_lineChartSegment; }
    OVRINSegmentView* volumeSegment() const { return m_volumeSegment; }
    platform::Label* highLabel() const { return m_highLabel; }
    platform::Button* settingButton() const { return m_settingButton; }
    platform::Button* fullScreenButton() const { return m_fullScreenButton; }
    platform::ImageView* watermarkImageView() const { return m_watermarkImageView; }

    qint64 quotationDecimalPlaces() const { return m_decimals; }
    // Forwarded to both charts.
    void setQuotationDecimalPlaces(qint64 places);
    QString preClosePrice() const { return m_preClosePrice; }
    // Forwarded to the minute chart; the landscape read-out's change is taken against it.
    void setPreClosePrice(const QString& price);
    QString openPrice() const { return m_openPrice; }
    // Forwarded to the K-line chart, which draws it as the opening-price line.
    void setOpenPrice(const QString& price);
    qint64 minuteChartTotalCount() const { return m_minuteChartTotalCount; }

    // ---- periods and events -----------------------------------------------------------
    // Shows the chart and controls of the period (none: the K-line chart) and reports it.
    void ovrin_onRefreshDataForTimeModel(const OVRINKLineTypeModelzqv::Ptr& model);
    // Shows the chart and controls of the period without reporting it (a period chosen
    // by the page, not by a tap).
    void showPeriod(const OVRINKLineTypeModelzqv::Ptr& model);
    void ovrin_onSettingButtonClicked();
    // Selects and applies the first time-sharing period, if the bar has one.
    void ovrin_resetPqdChartTLineContentPart();
    // Shows the indicators the other container's K-line chart shows in both slots, and
    // marks them on the portrait rows or the landscape list: the landscape chart opens on
    // what the user chose in portrait, and hands its own choice back when it closes.
    void showIndicatorsOf(const OVRINChartContentViewzqv& other);

    // ---- feeding -------------------------------------------------------------------------
    // Shows the bars (oldest first) on the K-line chart; `rise` colours the latest price.
    void ovrin_updatePqdKLineInChartViewUsingData(const KLineBars& data, bool rise);
    // Shows the day's minute points; `totalCount` is the number of minutes the day holds.
    void ovrin_updatePqdMinuteLineInChartViewUsingData(const MinutePoints& data, qint64 totalCount);
    void ovrin_updatePqdMinuteLineInChartViewUsingData(const MinutePoints& data);
    // One tick: extends the last bar and point, or starts new ones when the tick's time
    // opens a new period. `rise` is 1 when the price rose.
    void ovrin_onReceivedLatestQuotation(const QString& price, double time, qint64 rise);
    // Writes the bar's prices into the read-outs; none empties the header line.
    void ovrin_updateOpenCloseHighLow(const std::shared_ptr<OVRINKLineDatazqv>& bar);
    void clear();

    // The start of the period holding `time` (milliseconds), for a period of `seconds`:
    // minute and hour periods on clock boundaries, days at 00:00 UTC, weeks on Mondays at
    // 00:00 UTC and months on the first of the month at 00:00 UTC, as the server's bars
    // start.
    static double periodStart(double time, qint64 seconds, const QString& code);

protected:
    void layoutSubviews() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onInitViews();
    void buildCompact();
    void buildPortrait();
    void buildSide();
    void addFullScreenButtonAndWatermark();
    void placeCornerViews();
    void raiseEvent(ChartEvent event);
    double candleRatio() const;
    double rightColumn() const;
    double periodBarHeight() const;
    bool isSideStyle() const { return m_style == ChartLayoutStyle::Landscape || m_style == ChartLayoutStyle::Side; }
    KLineStyle kLineStyleOfSelectedPeriod() const;
    void showBars(const KLineBars& bars, bool rise);
    void showPoints();

    ChartLayoutStyle m_style = ChartLayoutStyle::Compact;
    QList<OVRINKLineTypeModelzqv::Ptr> m_timeViewModels;
    ItemClickedBlock m_itemClickedBlock;
    EventBlock m_eventBlock;
    qint64 m_decimals = 0;
    QString m_preClosePrice;
    QString m_openPrice;
    qint64 m_minuteChartTotalCount = 0;
    // The full-screen button (or the landscape watermark) sits at this share of the K-line
    // chart's height: the candle ratio for a K-line period, 1 for the time line.
    double m_cornerShare = 1;

    OVRINKlineTypeViewzqv* m_timeView = nullptr;
    OVRINMinuteChartzqv* m_minuteChart = nullptr;
    OVRINKLineChartzqv* m_lineChart = nullptr;
    KLineIndexListView* m_indexTableView = nullptr;
    OVRINLabelzqv* m_textLabel = nullptr;
    OVRINLabelzqv* m_textLabelInVertical = nullptr;
    OVRINSegmentView* m_lineChartSegment = nullptr;
    OVRINSegmentView* m_volumeSegment = nullptr;
    platform::Label* m_highLabel = nullptr;
    platform::Button* m_settingButton = nullptr;
    platform::Button* m_fullScreenButton = nullptr;
    platform::ImageView* m_watermarkImageView = nullptr;
};
