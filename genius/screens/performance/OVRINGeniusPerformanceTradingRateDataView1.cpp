/*
 * Draws a daily series as a line chart and switches it between rate and amount. The selected state
 * of the rate button is the mode itself; there is no separate flag, and the formatters, the
 * headline figure and the data set read it through isRateMode. The setters keep what they are
 * given, so a switch can feed the same profile and series through them again. handleDatas works
 * out the extremes, fills a data set with the record index as x, and hands it to the chart last,
 * since the chart calls back into this view for its texts. Those callbacks turn x back into a
 * record with recordAt.
 */
#include "genius/screens/performance/OVRINGeniusPerformanceTradingRateDataView1.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIImage+PureColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "genius/screens/performance/PerformanceStyle.h"
#include "genius/screens/performance/PerformanceTexts.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

namespace style = performance_style;

// How far an x axis position may lie above a whole number and still get a day text: 2.05 is
// labelled as record 2, 2.5 stays blank.
constexpr double kRateXTolerance = 0.1;

// The normal background matches the colour of the switch's container and the selected one matches
// the view's own background, so just the chosen segment stands out. The title set here also serves
// as the chart's legend text in handleDatas.
platform::Button* rateSegment(const QString& key) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* button = new platform::Button(NSLocalizedString(key));
    button->setFont(platform::Fonts::system(style::kRateSegmentFont, platform::FontWeight::Medium));
    button->setTitleColor(theme.lightTitleColor, platform::ControlState::Normal);
    button->setTitleColor(theme.titleColor, platform::ControlState::Selected);
    button->setBackgroundImage(qj_imageWithPureColor(theme.lightBackgroundColor), platform::ControlState::Normal);
    button->setBackgroundImage(qj_imageWithPureColor(theme.backgroundColor), platform::ControlState::Selected);
    return button;
}

double rateDouble(const QString& text) { return text.toDouble(); }

} // namespace

OVRINGeniusPerformanceTradingRateDataView1::OVRINGeniusPerformanceTradingRateDataView1(QWidget* parent)
    : platform::View(parent) {
    setupViews();
    // Must follow setupViews: the height is solved from the constraints, which run from the top
    // inset through the amount label, the switch and the fixed-height chart to the bottom edge.
    setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(this, int(qj_shorterSide()), std::nullopt)));
}

bool OVRINGeniusPerformanceTradingRateDataView1::isRateMode() const { return m_profitRateButton->isSelected(); }

void OVRINGeniusPerformanceTradingRateDataView1::setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    m_amountLabel = ovrin_createLabelWithText(QStringLiteral("0%"), platform::Fonts::bold(style::kRateAmountFont),
                                              theme.increasePriceColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_amountLabel->setObjectName(QStringLiteral("amountLabel"));
    ovrin_add(this, m_amountLabel);
    ovrin_makeLayouts(m_amountLabel, [this](platform::ConstraintMaker& make) {
        make.left().top().equalTo(this).offset(style::kInset);
    });

    m_buttonContainer = new platform::View;
    m_buttonContainer->setBackgroundColor(theme.lightBackgroundColor);
    m_buttonContainer->setCornerRadius(1);
    ovrin_add(this, m_buttonContainer);
    m_profitRateButton = rateSegment(QStringLiteral("Genius_Profit_Rate"));
    m_profitRateButton->setObjectName(QStringLiteral("profitRateButton"));
    m_profitButton = rateSegment(QStringLiteral("Home_Genius_Filter_Profit"));
    m_profitButton->setObjectName(QStringLiteral("profitButton"));
    // The metrics need the same font and weight as rateSegment uses, or the titles would be
    // measured wrongly. Both segments take the width of the wider title, rounded up: advances of
    // 41.3 and 55.6 give 56 plus the extra.
    const QFontMetricsF metrics(platform::Fonts::system(style::kRateSegmentFont, platform::FontWeight::Medium));
    const double segment = std::ceil(std::max(metrics.horizontalAdvance(m_profitRateButton->currentTitle()),
                                              metrics.horizontalAdvance(m_profitButton->currentTitle()))) +
                           style::kRateSegmentExtra;
    ovrin_makeLayouts(m_buttonContainer, [this, segment](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-style::kInset);
        make.centerY().equalTo(m_amountLabel);
        make.height().equalTo(style::kRateSwitchHeight);
        // Two equal segments side by side with an inset at either end; the second segment hangs
        // from the first one's right edge, so the right inset is what remains.
        make.width().equalTo(2 * segment + 2 * style::kRateSegmentInset);
    });
    for (platform::Button* button : {m_profitRateButton.data(), m_profitButton.data()}) {
        ovrin_add(m_buttonContainer, button);
        const bool first = button == m_profitRateButton;
        ovrin_makeLayouts(button, [this, first, segment](platform::ConstraintMaker& make) {
            make.centerY().equalTo(m_buttonContainer);
            make.height().equalTo(style::kRateSegmentHeight);
            make.width().equalTo(segment);
            if (first)
                make.left().equalTo(m_buttonContainer).offset(style::kRateSegmentInset);
            else
                make.left().equalTo(platform::anchors(m_profitRateButton).right);
        });
        // The handler holds a guarded pointer, which turns null when the view is destroyed, so a
        // late event does nothing.
        QPointer<OVRINGeniusPerformanceTradingRateDataView1> self(this);
        addEvents(button, platform::ControlEvent::TouchUpInside, [self, first](platform::Button*) {
            if (self)
                self->selectMode(first);
        });
    }
    // Sets the starting mode. It has to be in place before the first profile or series arrives, as
    // both are shown according to it.
    m_profitRateButton->setSelected(true);

    const int width = int(qj_shorterSide());
    m_lineChart = new genius_charts::LineChartView(QRect(0, 0, width, style::kRateChartHeight));
    m_lineChart->setObjectName(QStringLiteral("lineChart"));
    genius_charts::LineChartView& chart = *m_lineChart;
    chart.chartDescriptionEnabled = false;
    chart.dragEnabled = true;
    chart.dragYEnabled = false;
    chart.scaleEnabled = false;
    chart.pinchZoomEnabled = false;
    chart.drawGridBackgroundEnabled = false;
    chart.xAxis.drawAxisLineEnabled = false;
    chart.xAxis.axisLineColor = Qt::transparent;
    chart.xAxis.drawGridLinesEnabled = false;
    chart.xAxis.labelTextColor = theme.lightTitleColor;
    chart.leftAxis.axisLineColor = Qt::transparent;
    chart.leftAxis.gridDashLengths = {4, 2};
    chart.leftAxis.drawZeroLineEnabled = false;
    chart.leftAxis.labelTextColor = theme.lightTitleColor;
    chart.rightAxis.enabled = false;
    chart.legendEnabled = true;
    chart.delegate = this;
    QColor balloon = theme.themeMainColor;
    balloon.setAlphaF(style::kRateMarkerAlpha);
    // The view keeps its own shared pointer to the marker because chartValueSelected writes the
    // touched day's text into it.
    m_marker = std::make_shared<Ovrin::BalloonMarker>(balloon, platform::Fonts::system(style::kRateMarkerFont),
                                                      theme.themeTextColor, QMarginsF(8, 8, 8, 20));
    m_marker->chartView = m_lineChart;
    m_marker->minimumSize = QSizeF(style::kRateMarkerMinWidth, style::kRateMarkerMinHeight);
    chart.setMarker(m_marker);
    chart.animateX(std::chrono::milliseconds(style::kRateRevealMs));
    ovrin_add(this, m_lineChart);
    ovrin_makeLayouts(m_lineChart, [this, width](platform::ConstraintMaker& make) {
        make.left().bottom().equalTo(this);
        make.top().equalTo(platform::anchors(m_buttonContainer).bottom).offset(style::kRateChartTop);
        make.size().equalTo(QSize(width, style::kRateChartHeight));
    });
}

// The buttons are switched first, because both setters below read the mode from them. Each setter
// gets back the member it stored earlier; with no profile or an empty series it leaves its part of
// the display alone.
void OVRINGeniusPerformanceTradingRateDataView1::selectMode(bool rate) {
    m_profitRateButton->setSelected(rate);
    m_profitButton->setSelected(!rate);
    setInfoModel(m_infoModel);
    setModels(m_models);
}

void OVRINGeniusPerformanceTradingRateDataView1::setInfoModel(const OVRINGeniusInfoModelPtr& infoModel) {
    m_infoModel = infoModel;
    if (!infoModel)
        return;
    // The overall percentage is shown as delivered, with a sign appended and no scaling, unlike
    // the daily rates, which are fractions and are multiplied by 100 for display. A null text
    // reads "0%".
    if (isRateMode())
        m_amountLabel->setText((infoModel->lastProfitPercent.isNull() ? QStringLiteral("0") : infoModel->lastProfitPercent) +
                               QLatin1Char('%'));
    else
        m_amountLabel->setText(infoModel->totalProfit);
    // A loss falls: drawn in the fall colour.
    m_amountLabel->setTextColor(OVRINQuotationUtilzqv::currencyColor(
        isRateMode() ? infoModel->lastProfitPercent : infoModel->totalProfit,
        OVRINThemeManagerzqv::sharedManager().increasePriceColor));
}

void OVRINGeniusPerformanceTradingRateDataView1::setModels(const QList<OVRINGeniusDailyTradeDataModel>& models) {
    m_models = models;
    // handleDatas takes the first record, so it must not run on an empty list.
    if (!m_models.isEmpty())
        handleDatas();
}

void OVRINGeniusPerformanceTradingRateDataView1::handleDatas() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const OVRINGeniusDailyTradeDataModel& first = m_models.first();
    // Starting from the first record instead of 0 keeps a series of losses right: -5, -3, -8 gives
    // a highest of -3 and a lowest of -8. The texts are kept, but compared as numbers, since as
    // text "10" would sort before "9".
    m_maxProfit = m_minProfit = first.profit;
    m_maxProfitRate = m_minProfitRate = first.profitPercent;
    for (const OVRINGeniusDailyTradeDataModel& day : std::as_const(m_models)) {
        if (rateDouble(day.profit) > rateDouble(m_maxProfit))
            m_maxProfit = day.profit;
        if (rateDouble(day.profit) < rateDouble(m_minProfit))
            m_minProfit = day.profit;
        if (rateDouble(day.profitPercent) > rateDouble(m_maxProfitRate))
            m_maxProfitRate = day.profitPercent;
        if (rateDouble(day.profitPercent) < rateDouble(m_minProfitRate))
            m_minProfitRate = day.profitPercent;
    }
    // extremesOf reads the four texts found by the loop above, and the value texts read its
    // results, so these calls belong between the loop and setData.
    m_profitExtremes = extremesOf(false);
    m_rateExtremes = extremesOf(true);
    const bool rate = isRateMode();
    genius_charts::LineDataSet set;
    // x is the record's index, which recordAt relies on to find the day again. In rate mode y
    // stays a fraction, 0.12 for 12%; the formatters do the scaling.
    for (int i = 0; i < m_models.size(); ++i)
        set.entries.append({double(i), rateDouble(rate ? m_models.at(i).profitPercent : m_models.at(i).profit)});
    set.label = (rate ? m_profitRateButton : m_profitButton)->title(platform::ControlState::Normal).value_or(QString());
    set.drawIconsEnabled = false;
    set.lineColor = theme.increasePriceColor;
    set.circleColor = theme.increasePriceColor;
    set.circleHoleColor = theme.backgroundColor;
    set.lineWidth = style::kRateLineWidth;
    set.circleRadius = style::kRateCircleRadius;
    set.circleHoleRadius = style::kRateHoleRadius;
    set.drawCircleHoleEnabled = true;
    set.valueFont = platform::Fonts::system(style::kRateValueFont, platform::FontWeight::Medium);
    set.valueTextColor = theme.increasePriceColor;
    set.formLineWidth = style::kRateFormLineWidth;
    set.formSize = style::kRateFormSize;
    set.cubicBezier = true;
    set.highlightColor = theme.lightTitleColor;
    set.highlightDashLengths = {4, 4};
    // The point texts and both axes are formatted by this view: the data set uses the overload
    // that takes an entry, the axes the one that takes an axis.
    set.valueFormatter = this;
    m_lineChart->xAxis.valueFormatter = this;
    m_lineChart->leftAxis.valueFormatter = this;
    m_lineChart->setData(set);
}

// 3.0 and 3.9 both give record 3. The bounds check matters because an empty series replaces
// m_models while the chart keeps its earlier points, whose positions then have no record. The
// pointer leads into m_models and must not be kept beyond the next setModels.
const OVRINGeniusDailyTradeDataModel* OVRINGeniusPerformanceTradingRateDataView1::recordAt(double x) const {
    const int index = int(std::trunc(x));
    if (index < 0 || index >= m_models.size())
        return nullptr;
    return &m_models.at(index);
}

QString OVRINGeniusPerformanceTradingRateDataView1::stringForValue(double value, const genius_charts::ChartDataEntry& entry, int) {
    // Only the highest and the lowest point are labelled, each once (the first point of
    // its value): a flat series is not written over with the same text at every point.
    const int index = int(std::trunc(entry.x));
    const bool rate = isRateMode();
    const Extremes& extremes = rate ? m_rateExtremes : m_profitExtremes;
    // Exact comparison of doubles is meant here: the entries and the extremes are parsed from the
    // same texts by the same function. For rates 0.02, 0.05, 0.05, -0.01 the points at index 1 and
    // 3 are labelled, and the second 0.05 is not.
    const bool labelled = (value == extremes.highest && index == extremes.highestIndex)
                          || (value == extremes.lowest && index == extremes.lowestIndex);
    if (!labelled)
        return QString();
    return rate ? genius_performance::percentAxisText(value * 100, rateSpanPercent()) : genius_performance::dollarText(value);
}

// Needs the highest and lowest texts of the current series, so handleDatas calls it after finding
// them. An index of -1 means not found yet, which makes the first of several equal values win; in
// a flat series both indices are 0.
OVRINGeniusPerformanceTradingRateDataView1::Extremes OVRINGeniusPerformanceTradingRateDataView1::extremesOf(bool rate) const {
    Extremes extremes;
    extremes.highest = rateDouble(rate ? m_maxProfitRate : m_maxProfit);
    extremes.lowest = rateDouble(rate ? m_minProfitRate : m_minProfit);
    for (int i = 0; i < m_models.size(); ++i) {
        const double value = rateDouble(rate ? m_models.at(i).profitPercent : m_models.at(i).profit);
        if (extremes.highestIndex < 0 && value == extremes.highest)
            extremes.highestIndex = i;
        if (extremes.lowestIndex < 0 && value == extremes.lowest)
            extremes.lowestIndex = i;
    }
    return extremes;
}

QString OVRINGeniusPerformanceTradingRateDataView1::stringForValue(double value, genius_charts::ChartAxis axis) {
    if (axis == genius_charts::ChartAxis::X) {
        // Ticks between two records get no text, so a day is not written twice when the axis
        // places ticks closer than one record apart.
        if (std::abs(std::trunc(value) - value) >= kRateXTolerance)
            return QString();
        const OVRINGeniusDailyTradeDataModel* day = recordAt(value);
        return day ? genius_performance::dayText(day->time) : QString();
    }
    return isRateMode() ? genius_performance::percentAxisText(value * 100, rateSpanPercent())
                        : genius_performance::dollarText(value);
}

// Rates from -0.03 to 0.12 give 15, in the same unit as the value * 100 passed along with it to
// percentAxisText.
double OVRINGeniusPerformanceTradingRateDataView1::rateSpanPercent() const {
    return (rateDouble(m_maxProfitRate) - rateDouble(m_minProfitRate)) * 100;
}

void OVRINGeniusPerformanceTradingRateDataView1::chartValueSelected(genius_charts::LineChartView&,
                                                                    const genius_charts::ChartDataEntry& entry,
                                                                    const genius_charts::ChartHighlight&) {
    const OVRINGeniusDailyTradeDataModel* day = recordAt(entry.x);
    if (!day)
        return;
    // The balloon shows day, profit and rate on three lines in either mode; a daily rate of 0.1234
    // reads "12.34%". The texts go into a single arg call, which fills the places in one pass, so
    // a percent sign inside an inserted text is not taken for a place marker.
    m_marker->setLabel(QStringLiteral("%1\n%2: %3\n%4: %5")
                           .arg(genius_performance::dayText(day->time), NSLocalizedString(QStringLiteral("Home_Genius_Filter_Profit")),
                                OVRINQuotationUtilzqv::currencyString(day->profit),
                                NSLocalizedString(QStringLiteral("Genius_Profit_Rate")),
                                QString::asprintf("%.2f%%", rateDouble(day->profitPercent) * 100)));
}
