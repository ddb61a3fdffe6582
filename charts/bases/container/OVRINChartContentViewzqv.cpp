/*
 * Builds and lays out a chart container that holds a period bar, a K-line chart and a minute
 * chart, and switches between the two charts. The layout style picks one of three build methods
 * and is settled before the views are made. A tap on a period shows the matching chart first and
 * then runs the owner's block, while taps for settings or full screen go out through the event
 * block. The K-line chart's geometry is the shared reference: the corner button, the watermark and
 * the area kept free of price names are all derived from it, so they are placed again after each
 * layout.
 */
#include "charts/bases/container/OVRINChartContentViewzqv.h"

#include "charts/bases/container/ContainerMetrics.h"
#include "charts/bases/container/OVRINCrissCrossQueryViewzqv.h"
#include "charts/bases/container/OVRINKlineTypeViewzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/pager/OVRINSegmentView.h"

#include <QPointer>

namespace {

// Calls the member on the container while it lives; subviews keep no container alive.
template <class Fn>
auto chartGuarded(OVRINChartContentViewzqv* view, Fn fn) {
    // The QPointer turns null when the container is destroyed, which makes a late callback do
    // nothing. The wrapped function receives the container first and then the arguments the
    // subview passed, so handlers can use self without capturing this.
    return [p = QPointer<OVRINChartContentViewzqv>(view), fn = std::move(fn)](auto&&... args) {
        if (p)
            fn(*p, std::forward<decltype(args)>(args)...);
    };
}

// The button has no parent yet; the caller hands it to the view tree with ovrin_add.
platform::Button* chartImageButton(const QString& image) {
    auto* button = new platform::Button;
    button->setImage(platform::Images::named(image));
    return button;
}

} // namespace

// onInitViews reads the style, the periods, the block and the view's size, so the members are
// initialised and the frame is set before it runs.
OVRINChartContentViewzqv::OVRINChartContentViewzqv(const QRect& frame, const QList<OVRINKLineTypeModelzqv::Ptr>& kLineTypes,
                                                   ChartLayoutStyle style, ItemClickedBlock itemClickedBlock)
    : m_style(style), m_timeViewModels(kLineTypes), m_itemClickedBlock(std::move(itemClickedBlock)) {
    setFrame(frame);
    onInitViews();
}

// Style, periods and block keep their member defaults here, and the same set-up runs on them.
OVRINChartContentViewzqv::OVRINChartContentViewzqv(const QRect& frame) {
    setFrame(frame);
    onInitViews();
}

OVRINChartContentViewzqv::~OVRINChartContentViewzqv() {
    platform::Log::debug(QStringLiteral("chart"),
                         QStringLiteral("-----%1--is Dealloc").arg(QStringLiteral("OVRINChartContentViewzqv")));
}

// Share of the K-line chart's height given to the candles, the rest being left for the sub chart.
// The same figure places the corner button above the sub chart, through m_cornerShare.
double OVRINChartContentViewzqv::candleRatio() const {
    switch (m_style) {
    case ChartLayoutStyle::Compact:
        return 1.0;
    case ChartLayoutStyle::Portrait:
        return 0.72;
    case ChartLayoutStyle::Side:
    case ChartLayoutStyle::Landscape:
        return 0.6;
    }
    return 1.0;
}

double OVRINChartContentViewzqv::rightColumn() const { return isSideStyle() ? chart_container_metrics::kRightColumn : 0; }

double OVRINChartContentViewzqv::periodBarHeight() const {
    return m_style == ChartLayoutStyle::Side ? chart_container_metrics::kSidePeriodBar : chart_container_metrics::kPeriodBar;
}

// Without an event block the event is dropped.
void OVRINChartContentViewzqv::raiseEvent(ChartEvent event) {
    if (m_eventBlock)
        m_eventBlock(*this, event);
}

// Makes the views common to the styles, then the ones of the current style, then the corner views,
// and finally shows the first period. The order matters: the build methods place their views
// against the period bar and the K-line chart, and showPeriod needs the corner views and the
// indicator list to exist already.
void OVRINChartContentViewzqv::onInitViews() {
    using namespace chart_container_metrics;
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    const double ratio = candleRatio();

    m_timeView = new OVRINKlineTypeViewzqv(QRect(0, 0, width(), int(periodBarHeight())), m_timeViewModels,
                                           m_style == ChartLayoutStyle::Portrait);
    m_timeView->setClickCallBack(chartGuarded(this, [](OVRINChartContentViewzqv& self,
                                                       const OVRINKLineTypeModelzqv::Ptr& period, qint64 index) {
        // The settings entry of the period bar reports no period together with its own index, and
        // both are checked. A missing period at another index is passed on and shows the K-line
        // chart.
        if (!period && index == period_bar_metrics::kSettingIndex)
            self.raiseEvent(ChartEvent::IndicatorSettings);
        else
            self.ovrin_onRefreshDataForTimeModel(period);
    }));

    m_lineChart = new OVRINKLineChartzqv;
    const double barHeight = m_timeView->height();
    // In Compact the period bar lies under the chart, so the chart starts at 0; in the other
    // styles it starts below the bar. The bar's height is taken off the chart's height in both
    // cases.
    const double top = m_style == ChartLayoutStyle::Compact ? 0 : barHeight;
    // This first geometry must be in place before the build methods run, because buildPortrait
    // measures it to position the indicator rows.
    m_lineChart->setGeometry(QRectF(0, top, m_timeView->width() - rightColumn(),
                                    height() - barHeight - (m_style == ChartLayoutStyle::Portrait ? kBottomStrip : 0))
                                 .toRect());
    // The gap between the main and the sub chart gives room to the two indicator rows that
    // buildPortrait lays there.
    m_lineChart->setOffsetForLineAndVolume(m_style == ChartLayoutStyle::Portrait ? 40 : 0);
    m_lineChart->setFallColor(theme.decreasePriceColor);
    m_lineChart->setRiseColor(theme.increasePriceColor);
    m_lineChart->setKLineProportion(ratio);
    m_lineChart->setTapBlock(chartGuarded(this, [](OVRINChartContentViewzqv& self, OVRINKLineChartzqv&) {
        self.raiseEvent(ChartEvent::FullScreen);
    }));
    // The bar may be null, in which case ovrin_updateOpenCloseHighLow does the clearing.
    m_lineChart->setLongPressBlock(chartGuarded(
        this, [](OVRINChartContentViewzqv& self, OVRINKLineChartzqv&, qint64, const std::shared_ptr<OVRINKLineDatazqv>& bar) {
            self.ovrin_updateOpenCloseHighLow(bar);
        }));
    // Only Portrait and Landscape have a label that appears with the press. The style is tested
    // before the pointer is used, since each label exists in its own style only.
    m_lineChart->setLongPressStateBlock(chartGuarded(this, [](OVRINChartContentViewzqv& self, bool pressing) {
        if (self.m_style == ChartLayoutStyle::Portrait)
            self.m_textLabelInVertical->setVisible(pressing);
        else if (self.m_style == ChartLayoutStyle::Landscape)
            self.m_textLabel->setVisible(pressing);
    }));

    m_minuteChart = new OVRINMinuteChartzqv;
    m_minuteChart->setGeometry(m_style == ChartLayoutStyle::Portrait ? QRect(0, 30, width(), height() - 38)
                                                                    : QRect(0, 0, width(), height() - 20));
    setOvrin_background(m_minuteChart, theme.backgroundColor);
    m_minuteChart->setGridColor(OVRINThemeManagerzqv::sharedManager().charts.containerGrid);
    m_minuteChart->setLineColor(OVRINThemeManagerzqv::sharedManager().charts.containerLine);
    m_minuteChart->setLineFillColor(Qt::transparent);
    for (platform::chart::StringRenderer* label : {&m_minuteChart->queryPriceView()->xAxisLable(),
                                                  &m_minuteChart->queryPriceView()->yAxisLable(),
                                                  &m_minuteChart->queryPriceView()->yRationLable()}) {
        label->setColor(theme.titleColor);
        label->setFillColor(OVRINThemeManagerzqv::sharedManager().charts.axisLabelFill);
    }

    // Both are made children before the build methods run, as those tie constraints to them and to
    // this view.
    ovrin_add(this, m_timeView);
    ovrin_add(this, m_lineChart);
    switch (m_style) {
    case ChartLayoutStyle::Compact:
        buildCompact();
        break;
    case ChartLayoutStyle::Portrait:
        buildPortrait();
        break;
    case ChartLayoutStyle::Side:
    case ChartLayoutStyle::Landscape:
        buildSide();
        break;
    }
    // Whether the full-screen button exists is used later as a test: placeCornerViews and
    // showPeriod both choose their position by it.
    if (m_style == ChartLayoutStyle::Compact || m_style == ChartLayoutStyle::Portrait) {
        addFullScreenButtonAndWatermark();
    } else {
        m_watermarkImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_watermark")));
        ovrin_add(this, m_watermarkImageView);
    }

    // This also runs the item-clicked block while the constructor is still at work, so the owner's
    // own pointer to the new container is not assigned yet; the block should use the reference it
    // is given. With no periods the model is null and the K-line chart is shown.
    ovrin_onRefreshDataForTimeModel(m_timeViewModels.isEmpty() ? nullptr : m_timeViewModels.first());

    // The K-line chart's front scroll view stays clear: painted, it would hide the grid
    // that the scroll view behind it holds.
    setOvrin_background(m_lineChart->backScrollView(), theme.backgroundColor);
    setOvrin_background(m_lineChart, theme.backgroundColor);
    setOvrin_background(this, theme.backgroundColor);
}

// Stacks the views from both ends: the price line is fixed to the top and the period bar to the
// bottom, each with a set height.
void OVRINChartContentViewzqv::buildCompact() {
    using namespace chart_container_metrics;
    m_highLabel = new platform::Label;
    m_highLabel->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), charts_container_metrics::kChartContentViewHighLabelFont));
    m_highLabel->setTextColor(OVRINThemeManagerzqv::sharedManager().subTitleColor);
    ovrin_add(this, m_highLabel);
    ovrin_makeLayouts(m_highLabel, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(this).offset(0);
        make.left().equalTo(this).offset(5);
        make.right().equalTo(this).offset(-5);
        make.height().equalTo(kHighLabel);
    });
    ovrin_makeLayouts(m_timeView, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.bottom().equalTo(this);
        make.height().equalTo(kPeriodBar);
    });
    // The chart has no height of its own and takes what remains between the price line and the
    // period bar.
    ovrin_makeLayouts(m_lineChart, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_timeView);
        make.top().equalTo(platform::anchors(m_highLabel).bottom);
        make.bottom().equalTo(platform::anchors(m_timeView).top);
    });
}

// Adds what only Portrait has: the two indicator rows, the bottom strip, the table shown on a long
// press, and the minute chart. The K-line chart gets no constraints here; its geometry comes from
// onInitViews and later from resizeEvent.
void OVRINChartContentViewzqv::buildPortrait() {
    using namespace chart_container_metrics;
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    ovrin_makeLayouts(m_timeView, [this](platform::ConstraintMaker& make) {
        make.top().left().right().equalTo(this);
        make.height().equalTo(kPeriodBar);
    });
    QPointer<OVRINKLineChartzqv> chart(m_lineChart);
    const QStringList mainNames = OVRINKLineChartzqv::kLineIndexLayerClazzName();
    const QStringList subNames = OVRINKLineChartzqv::kVolumIndexLayerClazzName();
    // The row reports a position, which is turned into the indicator's name for setIndex. The
    // names are captured by value because the block outlives this method, and value() gives an
    // empty string for a position outside the list instead of failing.
    m_lineChartSegment = new OVRINSegmentView(mainNames, [chart, mainNames](int index) {
        if (chart)
            chart->setIndex(mainNames.value(index));
    });
    m_volumeSegment = new OVRINSegmentView(subNames, [chart, subNames](int index) {
        if (chart)
            chart->setIndex(subNames.value(index));
    });
    const QRect kline = m_lineChart->geometry();
    // The 0.72 must match the Portrait value in candleRatio, or the rows slide over the candles or
    // the sub chart. With the chart at 40 and 500 high, the rows start at 40 + 360 + 15 = 415.
    const double segmentTop = kline.top() + (kline.height() * 0.72 + 15);
    // Each row takes half of the screen's shorter side, one from the left edge and one from the
    // right.
    const double segmentWidth = qj_shorterSide() / 2;
    ovrin_add(this, m_lineChartSegment);
    ovrin_makeLayouts(m_lineChartSegment, [this, segmentTop, segmentWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(this);
        make.width().equalTo(segmentWidth);
        make.height().equalTo(kSegmentHeight);
        make.top().equalTo(this).offset(segmentTop);
    });
    ovrin_add(this, m_volumeSegment);
    ovrin_makeLayouts(m_volumeSegment, [this, segmentTop, segmentWidth](platform::ConstraintMaker& make) {
        make.right().equalTo(this);
        make.width().equalTo(segmentWidth);
        make.height().equalTo(kSegmentHeight);
        make.top().equalTo(this).offset(segmentTop);
    });
    auto* strip = new platform::View;
    setOvrin_background(strip, theme.lightBackgroundColor);
    ovrin_add(this, strip);
    ovrin_makeLayouts(strip, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(this);
        make.height().equalTo(kBottomStrip);
    });
    m_textLabelInVertical = OVRINLabelzqv::labelWithInset(QMarginsF(8, 8, 8, 8), QString(), theme.titleColor,
                                                          CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), charts_container_metrics::kChartContentViewTextLabelInVerticalFont),
                                                          Qt::AlignLeft);
    setOvrin_background(m_textLabelInVertical, OVRINThemeManagerzqv::sharedManager().charts.verticalLabel);
    // The read-out arrives as five rows joined by line breaks, so the label must not be limited to
    // one line.
    m_textLabelInVertical->setNumberOfLines(0);
    setCorner(m_textLabelInVertical, 2);
    m_textLabelInVertical->hide();
    ovrin_add(this, m_textLabelInVertical);
    ovrin_makeLayouts(m_textLabelInVertical, [this, kline](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(12);
        make.top().equalTo(this).offset(kline.top() + 12);
    });
    // Added after the K-line chart and the indicator rows and laid over the same area, so it
    // covers them while the time line is shown.
    ovrin_add(this, m_minuteChart);
    ovrin_makeLayouts(m_minuteChart, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(m_timeView).bottom);
        make.bottom().equalTo(this).offset(-kBottomStrip);
    });
}

// Serves both Side and Landscape, which share the right-hand column with the indicator list and
// the settings button. The read-out label and the minute chart at the end are for Landscape alone.
void OVRINChartContentViewzqv::buildSide() {
    using namespace chart_container_metrics;
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    const double barHeight = periodBarHeight();
    ovrin_makeLayouts(m_timeView, [this, barHeight](platform::ConstraintMaker& make) {
        make.top().left().equalTo(this);
        // Leaves the right-hand column free at the height of the bar, where the settings button
        // goes.
        make.right().equalTo(this).offset(-kRightColumn);
        make.height().equalTo(barHeight);
    });
    auto* separator = new platform::View;
    setOvrin_background(separator, theme.separatorColor);
    ovrin_add(this, separator);
    ovrin_makeLayouts(separator, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(m_timeView).bottom);
        make.height().equalTo(1);
    });
    // Side keeps the list 20 above the bottom plus the device's safe area: an inset of 34 gives
    // -54. Landscape runs it to the bottom edge.
    const double listBottom = m_style == ChartLayoutStyle::Side ? -(20 + ZQHDeviceInfo::safeAreaBottomAdapter(0)) : 0;
    // The list is made by its registered name, so this folder needs only the interface. If nothing
    // is made, m_indexTableView is left unset, which is why its other uses test it first.
    if (auto list = platform::TypeRegistry::shared().create<KLineIndexListView>(kKLineIndexListClassName)) {
        // Ownership leaves the smart pointer here and passes to the view tree with ovrin_add
        // below.
        m_indexTableView = list.release();
        m_indexTableView->setUserInteractionEnabled(true);
        setOvrin_background(m_indexTableView, theme.backgroundColor);
        m_indexTableView->setKChart(m_lineChart);
        m_indexTableView->setOnSettingEventBlock(chartGuarded(this, [](OVRINChartContentViewzqv& self) {
            self.raiseEvent(ChartEvent::IndicatorSettings);
        }));
        ovrin_add(this, m_indexTableView);
        ovrin_makeLayouts(m_indexTableView, [this, separator, listBottom](platform::ConstraintMaker& make) {
            make.right().equalTo(this).offset(-1);
            make.top().equalTo(platform::anchors(separator).bottom);
            make.bottom().equalTo(this).offset(listBottom);
            make.width().equalTo(kRightColumn);
        });
    }
    m_settingButton = chartImageButton(QStringLiteral("OVRINchart_kline_setting_icon"));
    addEvents(m_settingButton, platform::ControlEvent::TouchUpInside,
              chartGuarded(this, [](OVRINChartContentViewzqv& self, platform::Button*) { self.ovrin_onSettingButtonClicked(); }));
    ovrin_add(this, m_settingButton);
    ovrin_makeLayouts(m_settingButton, [this, barHeight](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-1);
        make.centerY().equalTo(m_timeView);
        make.height().equalTo(barHeight);
        make.width().equalTo(kRightColumn);
    });
    ovrin_makeLayouts(m_lineChart, [this, separator](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_timeView);
        make.top().equalTo(platform::anchors(separator).bottom);
        make.bottom().equalTo(this);
    });
    if (m_style == ChartLayoutStyle::Landscape) {
        m_textLabel = OVRINLabelzqv::labelWithInset(QMarginsF(10, 0, 10, 0), QString(), OVRINThemeManagerzqv::sharedManager().charts.crosshairText,
                                                    CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), charts_container_metrics::kChartContentViewTextLabelFont),
                                                    Qt::AlignLeft);
        setOvrin_background(m_textLabel, theme.backgroundColor);
        m_textLabel->setAdjustsFontSizeToFitWidth(true);
        m_textLabel->hide();
        ovrin_add(this, m_textLabel);
        // The label has exactly the period bar's edges, so the read-out replaces the bar during a
        // long press and uncovers it afterwards.
        ovrin_makeLayouts(m_textLabel, [this](platform::ConstraintMaker& make) { make.edges().equalTo(m_timeView); });
        ovrin_add(this, m_minuteChart);
        ovrin_makeLayouts(m_minuteChart, [this](platform::ConstraintMaker& make) {
            make.left().right().equalTo(m_lineChart);
            make.top().equalTo(platform::anchors(m_timeView).bottom);
            make.bottom().equalTo(m_lineChart);
        });
    }
}

// Neither view gets constraints. Their place depends on the K-line chart's geometry and the period
// shown, so placeCornerViews sets it directly.
void OVRINChartContentViewzqv::addFullScreenButtonAndWatermark() {
    m_fullScreenButton = chartImageButton(QStringLiteral("ovrin_image_quotation_fullscreen"));
    addEvents(m_fullScreenButton, platform::ControlEvent::TouchUpInside,
              chartGuarded(this, [](OVRINChartContentViewzqv& self, platform::Button*) {
                  self.raiseEvent(ChartEvent::FullScreen);
              }));
    ovrin_add(this, m_fullScreenButton);
    m_watermarkImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_watermark")));
    ovrin_add(this, m_watermarkImageView);
}

// Must run after the K-line chart has its final geometry, since all positions here are computed
// from it. Both layoutSubviews and showPeriod call it for that reason.
void OVRINChartContentViewzqv::placeCornerViews() {
    using namespace chart_container_metrics;
    const QRect kline = m_lineChart->geometry();
    // The button and its watermark are made together, so testing the button is enough for both.
    // The second branch is for styles with a watermark alone.
    if (m_fullScreenButton) {
        // With the chart at 40, 500 high and a share of 0.72, the top is 40 + 360 - 50 = 350, just
        // above the end of the candles. For the time line the share is 1.0 and the top becomes
        // 490.
        const double top = kline.top() + m_cornerShare * kline.height() - 50;
        m_fullScreenButton->setGeometry(QRectF(kInset, top, kButton, kButton).toRect());
        m_watermarkImageView->setGeometry(QRectF(kInset + kButton + 8, top + (kButton - kWatermarkHeight) / 2,
                                                 kWatermarkWidth, kWatermarkHeight)
                                              .toRect());
    } else if (m_watermarkImageView) {
        const double top = kline.top() + m_cornerShare * kline.height() - 45;
        m_watermarkImageView->setGeometry(QRectF(kInset, top, kWatermarkWidth, kWatermarkHeight).toRect());
    }
    // The names of the K-line chart's price lines stay clear of the corner's views.
    QRectF corner;
    // Starts from a null rectangle, which united() ignores, so the result is the smallest
    // rectangle around the views that exist.
    for (QWidget* view : {static_cast<QWidget*>(m_fullScreenButton), static_cast<QWidget*>(m_watermarkImageView)}) {
        if (view)
            corner = corner.united(QRectF(view->geometry()));
    }
    // The chart expects its own coordinates, so its top left corner is subtracted: a corner at y
    // 350 in a chart that starts at 40 becomes 310.
    m_lineChart->setPriceNameKeepOut(corner.translated(-QPointF(kline.topLeft())));
}

void OVRINChartContentViewzqv::resizeEvent(QResizeEvent* event) {
    platform::View::resizeEvent(event);
    // The K-line chart follows at once, ahead of the constraints of the next layout pass.
    const double top = isSideStyle() ? m_timeView->height() : (m_highLabel ? m_highLabel->height() : 0);
    // Space kept under the chart. The side styles have the bar on top and need none; Compact has
    // it below. With a height of 300, a price line of 20 and a bar of 30, the Compact chart starts
    // at 20 and is 250 high.
    const double reserve = isSideStyle() ? 0 : m_timeView->height();
    // Portrait uses the fixed metrics and leaves top and reserve aside, as it has a bar above and
    // a strip below. These figures must agree with the constraints in buildPortrait.
    if (m_style == ChartLayoutStyle::Portrait) {
        m_lineChart->setGeometry(QRectF(0, chart_container_metrics::kPeriodBar, width(),
                                        height() - chart_container_metrics::kPeriodBar - chart_container_metrics::kBottomStrip)
                                     .toRect());
    } else {
        m_lineChart->setGeometry(QRectF(0, top, m_timeView->width(), height() - top - reserve).toRect());
    }
}

void OVRINChartContentViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    // The base class applies the constraints first, which may move the K-line chart that the
    // corner views follow.
    placeCornerViews();
}

// ---- values and periods --------------------------------------------------------------

void OVRINChartContentViewzqv::setQuotationDecimalPlaces(qint64 places) {
    // Kept here too, as the Landscape read-out uses it for the places of the price change.
    m_decimals = places;
    m_lineChart->setQuotationDecimalPlaces(places);
    m_minuteChart->setQuotationDecimalPlaces(places);
}

void OVRINChartContentViewzqv::setPreClosePrice(const QString& price) {
    // The Landscape read-out computes its change from this; while it is empty or zero, no change
    // is shown.
    m_preClosePrice = price;
    m_minuteChart->setPreClosePrice(price);
}

void OVRINChartContentViewzqv::setOpenPrice(const QString& price) {
    m_openPrice = price;
    m_lineChart->setOpenPrice(price);
}

// The common path for a tapped period, the first period and the reset to the time line. The chart
// is switched before the block runs, so data fed from inside the block meets the right visible
// chart; showPoints, for one, draws the minute chart only when it is visible.
void OVRINChartContentViewzqv::ovrin_onRefreshDataForTimeModel(const OVRINKLineTypeModelzqv::Ptr& model) {
    showPeriod(model);
    if (m_itemClickedBlock)
        m_itemClickedBlock(*this, model);
}

// Switches the views without running the item-clicked block, so it can be used where the owner
// should not be told. A null model counts as a K-line period.
void OVRINChartContentViewzqv::showPeriod(const OVRINKLineTypeModelzqv::Ptr& model) {
    const bool timeLine = model && model->isTLine;
    m_minuteChart->setVisible(timeLine);
    m_lineChart->setVisible(!timeLine);
    // Ticks that came while the minute chart was hidden changed its points without drawing them,
    // so it is drawn now.
    if (timeLine)
        m_minuteChart->drawChart();
    // The list and the settings button act on the K-line indicators and are hidden with the time
    // line. Either may be missing, depending on the style.
    for (QWidget* control : {static_cast<QWidget*>(m_indexTableView), static_cast<QWidget*>(m_settingButton)}) {
        if (control)
            control->setVisible(!timeLine && isSideStyle());
    }
    if (m_indexTableView && !timeLine)
        m_indexTableView->reloadData();
    // The time line has no sub chart, so the corner views go to the bottom. For bars, a style with
    // the full-screen button puts them at the end of the candles, 0.72 in Portrait, while the side
    // styles keep 1.0 although their candle ratio is 0.6.
    m_cornerShare = timeLine ? 1.0 : (m_fullScreenButton ? candleRatio() : 1.0);
    // Pending constraints are settled first so that the chart's geometry is current. The corner
    // views are then placed explicitly, because a changed share alone need not cause a layout
    // pass.
    layoutIfNeeded();
    placeCornerViews();
}

void OVRINChartContentViewzqv::ovrin_onSettingButtonClicked() { raiseEvent(ChartEvent::IndicatorSettings); }

// Goes to the first time-line period in the bar, marks it there and then follows the same path as
// a tap, including the owner's block. Without such a period nothing changes.
void OVRINChartContentViewzqv::ovrin_resetPqdChartTLineContentPart() {
    const QList<OVRINKLineTypeModelzqv::Ptr>& models = m_timeView->timeModelArray();
    for (qint64 i = 0; i < models.size(); ++i) {
        if (models[i]->isTLine) {
            m_timeView->ovrin_updatePqdKLineViewTimeModeOfLocationIndex(i);
            ovrin_onRefreshDataForTimeModel(models[i]);
            return;
        }
    }
}

// Takes over the main and sub indicators of another container, such as when one chart opens in a
// second layout. The other container is only read.
void OVRINChartContentViewzqv::showIndicatorsOf(const OVRINChartContentViewzqv& other) {
    const OVRINKLineChartzqv* theirs = other.lineChart();
    if (!theirs || !m_lineChart)
        return;
    // The index is turned into a name because setIndex works by name. An index outside the list
    // gives an empty name, and the tests below then keep this chart's own indicator.
    const QString main = OVRINKLineChartzqv::kLineIndexLayerClazzName().value(theirs->kLineIndexIndex());
    const QString sub = OVRINKLineChartzqv::kVolumIndexLayerClazzName().value(theirs->volumIndexIndex());
    // An indicator that already matches is not set again.
    if (!main.isEmpty() && m_lineChart->kLineIndexIndex() != theirs->kLineIndexIndex())
        m_lineChart->setIndex(main);
    if (!sub.isEmpty() && m_lineChart->volumIndexIndex() != theirs->volumIndexIndex())
        m_lineChart->setIndex(sub);
    // The portrait rows and the landscape list mark the chart's indicators.
    const auto mark = [](OVRINSegmentView* segment, qint64 index) {
        // Rows exist only in Portrait, so the segment may be null, and the index is checked
        // against the row's segments before an item is selected.
        if (segment && index >= 0 && index < segment->segments().size())
            segment->collection()->selectItem(platform::IndexPath(0, int(index)), false,
                                              platform::CollectionView::ScrollPosition::CenteredHorizontally);
    };
    // Marks from this chart's own indexes, read after the changes above, so the rows show what the
    // chart really holds even where nothing was taken over.
    mark(m_lineChartSegment, m_lineChart->kLineIndexIndex());
    mark(m_volumeSegment, m_lineChart->volumIndexIndex());
    if (m_indexTableView)
        m_indexTableView->reloadData();
}
