/*
 * Draws a scrolling line chart of past figures and, on a tap, a panel with one record's details.
 * Setting up the chart sizes the slots, draws the chart once, copies its left margin into a still
 * image for the fixed y axis and then makes the chart's background transparent; these steps depend
 * on their order. A tap reaches keyPointTapped through the chart's callback with a record index,
 * and it places the panel and a dashed marker from the scroll offset and the slot width. A change
 * of the scroll offset leads to removePopup, which takes both away.
 */
#include "discover/screens/calendar/OVRINFinancialCalendarDetailLineViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "discover/screens/calendar/CalendarMetrics.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+Snapshot.h"
#include "platform/linechart/LineChartView.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/OVRINDashLineViewzqv.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

namespace chart_m = calendar_metrics::chart;

namespace {

QString chartFigure(const QString& text) { return text.isNull() ? QStringLiteral("--") : text; }

// The label text of a y value: two decimals and the unit as it stands ("%" kept literal).
QString chartYFormat(const QString& unit) {
    // The unit becomes part of a printf-style format, where a single "%" would start a new
    // conversion. The unit "%" gives "%.2f%%", which prints 3.1 as "3.10%"; the unit "K" gives
    // "%.2fK".
    QString literal = unit;
    literal.replace(QStringLiteral("%"), QStringLiteral("%%"));
    return QStringLiteral("%.2f") + literal;
}

OVRINTitleValueNewViewzqv* chartPopupRow(const QString& titleKey, const QColor& titleColour, const QString& value,
                                         const QColor& valueColour) {
    const QFont font = platform::Fonts::system(chart_m::kPopupFont);
    return OVRINTitleValueNewViewzqv::withDirection(0, NSLocalizedString(titleKey) + QStringLiteral(": "), font, titleColour,
                                                    Qt::AlignLeft, value, font, valueColour, Qt::AlignRight);
}

} // namespace

// ---- popup --------------------------------------------------------------------------------

OVRINFinancialCalendarDetailLinePopupViewzqv::OVRINFinancialCalendarDetailLinePopupViewzqv(
    const OVRINFinancialCalendarListModelPtr& model)
    : m_model(model) {
    setObjectName(QStringLiteral("calendarChartPopup"));
    ovrin_setupViews();
}

// The model must not be null, as it is read here without a check. The chart passes a record taken
// from its list after checking the index.
void OVRINFinancialCalendarDetailLinePopupViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    QColor fill = theme.discover.chartPopup;
    // Partly transparent, so the chart stays visible behind the panel.
    fill.setAlphaF(0.65f);
    setBackgroundColor(fill);
    setCorner(this, chart_m::kPopupCorner);
    OVRINDateFormatterzqv date;
    date.setDateFormat(QStringLiteral("dd MMM yyyy"));
    m_timeView = chartPopupRow(QStringLiteral("Home_Genius_Filter_Time"), theme.subTitleColor,
                               date.ovrin_stringFromDate(m_model->u_eventTime()), theme.subTitleColor);
    // The actual figure takes its colour from the record; the forecast and the previous figure use
    // the plain title colour.
    m_actualView = chartPopupRow(QStringLiteral("Calendar_Current_Value"), theme.titleColor, chartFigure(m_model->u_actual()),
                                 m_model->u_actualColor());
    m_forecastView = chartPopupRow(QStringLiteral("Calendar_Forecast_Value"), theme.titleColor,
                                   chartFigure(m_model->u_forecast()), theme.titleColor);
    m_previousView = chartPopupRow(QStringLiteral("Calendar_Preview_Value"), theme.titleColor,
                                   chartFigure(m_model->u_previous()), theme.titleColor);
    QWidget* above = nullptr;
    const QList<OVRINTitleValueNewViewzqv*> rows{m_timeView, m_actualView, m_forecastView, m_previousView};
    for (OVRINTitleValueNewViewzqv* row : rows) {
        ovrin_add(this, row);
        ovrin_makeLayouts(row, [above, row, &rows](platform::ConstraintMaker& make) {
            make.left().equalTo(chart_m::kPopupInset);
            make.right().equalTo(-chart_m::kPopupInset);
            make.height().equalTo(chart_m::kPopupRow);
            if (above)
                make.top().equalTo(platform::anchors(above).bottom);
            else
                make.top().equalTo(chart_m::kPopupEdge);
            // The last row is also tied to the panel's bottom, which closes the chain and fixes
            // the height. With rows of 20 and an edge of 8, four rows give 8 + 80 + 8 = 96.
            if (row == rows.last())
                make.bottom().equalTo(-chart_m::kPopupEdge);
        });
        above = row;
    }
    // Both directions are left open, so the panel takes its size from its rows. The frame is set
    // here because keyPointTapped needs the panel's width right after creating it.
    const QSize fitted = platform::AutoLayout::fittingSize(this, std::nullopt, std::nullopt);
    setFrame(QRect(0, 0, fitted.width(), fitted.height()));
}

// ---- chart --------------------------------------------------------------------------------

OVRINFinancialCalendarDetailLineViewzqv::OVRINFinancialCalendarDetailLineViewzqv(
    const OVRINFinancialCalendarDetailModelPtr& model)
    : m_model(model) {
    setObjectName(QStringLiteral("calendarTrendChart"));
    ovrin_setupViews();
}

void OVRINFinancialCalendarDetailLineViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double shorter = qj_shorterSide();
    // The width of the chart that can be seen at once. keyPointTapped works it out with the same
    // formula, so the two have to change together.
    const double visible = shorter - 2 * chart_m::kSide;
    // The frame must be set during construction, since the detail header reads this view's size
    // straight afterwards.
    setFrame(QRect(0, 0, int(shorter), chart_m::kHeight));
    setBackgroundColor(theme.backgroundColor);

    const QList<OVRINFinancialCalendarListModelPtr> records =
        m_model ? m_model->u_reverse_calendarEconomicRecordList : QList<OVRINFinancialCalendarListModelPtr>();
    const int count = int(records.size());

    m_scrollView = new platform::ScrollView(this);
    m_scrollView->setObjectName(QStringLiteral("calendarChartScroll"));
    m_scrollView->setFrame(QRect(chart_m::kSide, 0, int(visible), chart_m::kScrollHeight));
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setBounces(false);

    // The chart is one slot wider than its points need. If that is still narrower than the visible
    // part, the chart is widened to fill it and the points share the width less one slot. With a
    // slot of 50 and 350 visible, 10 points give 550 and keep slots of 50, while 3 points give
    // 200, so the chart becomes 350 wide with slots of 100. The check on count avoids a division
    // by zero.
    m_itemWidth = chart_m::kSlot;
    double chartWidth = chart_m::kSlot + double(chart_m::kSlot) * count;
    if (chartWidth < visible) {
        chartWidth = visible;
        if (count > 0)
            m_itemWidth = (visible - chart_m::kSlot) / count;
    }
    m_chartView = new platform::LineChartView(QRect(0, 0, int(std::lround(chartWidth)), chart_m::kScrollHeight),
                                              m_scrollView->contentView());
    m_chartView->setObjectName(QStringLiteral("calendarLineChart"));
    m_scrollView->setContentSize(QSizeF(chartWidth, chart_m::kScrollHeight));

    // One date per record in the same order as the points, so a label and its point share an
    // index.
    QStringList dates;
    for (const OVRINFinancialCalendarListModelPtr& record : records) {
        OVRINDateFormatterzqv formatter;
        formatter.setDateFormat(QStringLiteral("dd MMM"));
        dates.append(formatter.ovrin_stringFromDate(record->u_eventTime()));
    }
    platform::LineChartSeries series;
    series.lineWidth = chart_m::kLineWidth;
    series.lineColor = theme.themeAuxiliaryColor;
    series.itemCount = count;
    series.circlePoints = true;
    series.pointColor = theme.themeAuxiliaryColor;
    series.pointDiameter = chart_m::kPoint;
    // Captures its own copy of the list, because the chart holds this function after the local
    // variable is gone.
    series.value = [records](int index) {
        return OVRINFinancialCalendarListModelzqv::leadingNumber(records.value(index)->actualNum).toDouble();
    };
    const QFont labelFont = CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), chart_m::kLabelFont);
    m_chartView->yIntervals = chart_m::kYIntervals;
    m_chartView->showHorizontalGrid = true;
    m_chartView->gridColor = theme.separatorColor;
    m_chartView->yLabelFont = labelFont;
    m_chartView->yLabelColor = theme.subTitleColor;
    m_chartView->xLabelFont = labelFont;
    m_chartView->xLabelColor = theme.subTitleColor;
    // The unit of the first record labels the whole axis. The check on count is needed because
    // first() may not be called on an empty list.
    m_chartView->yLabelFormat = chartYFormat(count > 0 ? records.first()->actualUnit : QString());
    m_chartView->xLabels = dates;
    m_chartView->xSlotWidth = m_itemWidth;
    m_chartView->series = series;
    m_chartView->keyPointTapped = [this](const QPointF& touch, int, int index) { keyPointTapped(touch, index); };
    // The background is opaque while the chart is drawn and copied, so that the axis strip cut
    // from the copy covers the points that scroll beneath it.
    m_chartView->setChartBackgroundColor(theme.backgroundColor);
    m_chartView->draw();
    // Scrolls to the far right end, for example to 200 when the chart is 550 wide and 350 is
    // visible. A chart that just fills the view stays at 0.
    if (chartWidth - visible > 0)
        m_scrollView->setContentOffset(QPointF(chartWidth - visible, 0));

    // The y labels stay at the left while the points scroll beneath them.
    const QImage whole = qj_snapshot(m_chartView);
    // QImage::copy counts in device pixels while the chart's margins are in logical units, hence
    // the factor. At a scale of 2 a margin of 30.4 gives a strip of 61 pixels, rounded up so that
    // no part of the margin is cut off.
    const double scale = whole.devicePixelRatio();
    QImage axis = whole.copy(QRect(0, 0, int(std::ceil(m_chartView->leftMargin() * scale)), int(chart_m::kScrollHeight * scale)));
    axis.setDevicePixelRatio(scale);
    // A child of this view and not of the scroll content, so it does not move with the points. It
    // is created after the scroll view and therefore lies above it, lined up with its left edge.
    m_yLabelView = new platform::ImageView(axis, this);
    m_yLabelView->setObjectName(QStringLiteral("calendarChartAxis"));
    m_yLabelView->setFrame(QRect(chart_m::kSide, 0, int(std::ceil(m_chartView->leftMargin())), chart_m::kScrollHeight));
    // From here on the background has to let things through, because the marker line is inserted
    // behind the chart and would otherwise be hidden.
    m_chartView->setChartBackgroundColor(Qt::transparent);

    platform::AttributedString legend = toAttrMWith(NSLocalizedString(QStringLiteral("Calendar_History_Trend")) + QStringLiteral(": ")
                                                    + NSLocalizedString(QStringLiteral("Calendar_Current_Value")) + QStringLiteral(" "));
    ovrin_appendImageWithImageName(legend, QStringLiteral("ovrin_image_calendar_lineview_indicator"), QRectF(0, 1, 12, 8));
    m_tipLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(chart_m::kLegendFont), theme.subTitleColor,
                                           Qt::AlignRight);
    m_tipLabel->setObjectName(QStringLiteral("calendarChartLegend"));
    m_tipLabel->setAttributedText(legend);
    ovrin_add(this, m_tipLabel);
    ovrin_makeLayouts(m_tipLabel, [](platform::ConstraintMaker& make) {
        make.right().equalTo(-chart_m::kLegendRight);
        make.bottom().equalTo(-chart_m::kLegendBottom);
        make.height().equalTo(chart_m::kLegendHeight);
    });

    // The panel belongs to this view and would stay still while its point scrolled away, so a
    // change of offset removes it. The connection is made after the opening scroll position has
    // been set.
    connect(m_scrollView, &platform::ScrollView::contentOffsetChanged, this, [this] { removePopup(); });
}

// Deletion waits for the event loop, as this may run inside a signal or a tap callback. The
// pointers are cleared at once, so popupView() and dashView() return null immediately and a second
// call does nothing.
void OVRINFinancialCalendarDetailLineViewzqv::removePopup() {
    if (m_popupView)
        m_popupView->deleteLater();
    if (m_dashView)
        m_dashView->deleteLater();
    m_popupView = nullptr;
    m_dashView = nullptr;
}

void OVRINFinancialCalendarDetailLineViewzqv::keyPointTapped(const QPointF& touch, int index) {
    const QList<OVRINFinancialCalendarListModelPtr>& records = m_model->u_reverse_calendarEconomicRecordList;
    // Checked before the old panel is removed, so an index out of range leaves the current panel
    // in place.
    if (index < 0 || index >= records.size())
        return;
    removePopup();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* popup = new OVRINFinancialCalendarDetailLinePopupViewzqv(records.at(index));
    ovrin_add(this, popup);
    // The touch is in chart coordinates; taking off the scroll offset gives its place in the
    // visible part. The panel goes to the opposite half so that it does not cover the point. With
    // 350 visible and an offset of 200, a touch at 260 becomes 60 and puts the panel at the right,
    // while one at 450 becomes 250 and puts it at the left.
    const double offset = m_scrollView->contentOffset().x();
    const double x = touch.x() - offset;
    const double visible = qj_shorterSide() - 2 * chart_m::kSide;
    if (x <= visible / 2) {
        popup->move(width() - popup->width(), 0);
    } else {
        // Near the start of the scroll range the panel moves further right, less so as the offset
        // grows. With a kLeftNudge of 30, offsets of 0, 10 and 30 give 30, 20 and 0.
        const double nudge = offset <= chart_m::kLeftNudge ? chart_m::kLeftNudge - offset : 0;
        popup->move(int(chart_m::kSide + nudge), 0);
    }
    popup->raise();
    auto* dash = OVRINDashLineViewzqv::dashLineViewWithPqdSettleLineLength(
        chart_m::kDash, chart_m::kDash, theme.discover.chartMarker, theme.backgroundColor, false);
    dash->setObjectName(QStringLiteral("calendarChartMarker"));
    // Goes into the scroll content at the lowest position, so the line lies behind the chart and
    // uses the chart's coordinates.
    m_scrollView->contentView()->insertSubview(dash, 0);
    // The middle of the tapped slot: with a left margin of 30 and slots of 100, index 2 gives 30 +
    // 2.5 * 100 = 280. The height stops above the bottom margin, where the dates are.
    dash->setFrame(QRect(int(m_chartView->leftMargin() + (index + 0.5) * m_itemWidth), 0, 1,
                         int(chart_m::kScrollHeight - m_chartView->bottomMargin())));
    m_popupView = popup;
    m_dashView = dash;
}
