#pragma once

// The genius's daily results of the period as a line chart, in profit-rate mode (the
// first) or profit-amount mode, chosen by a two-segment switch; the overall figure of the
// mode stands at the top left. Only the highest and lowest points carry a value text;
// touching a point shows its day, profit and rate in a balloon.

#include "genius/core/model/OVRINGeniusInfoModelzqv.h"
#include "genius/core/model/OVRINGeniusPerformanceModels.h"
#include "genius/screens/performance/ChartMarkers.h"
#include "genius/screens/performance/LineChartView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <QPointer>
#include <memory>


class OVRINGeniusPerformanceTradingRateDataView1 : public platform::View,
                                                   public genius_charts::ChartViewDelegate,
                                                   public genius_charts::ValueFormatter,
                                                   public genius_charts::AxisValueFormatter {
    Q_OBJECT
public:
    explicit OVRINGeniusPerformanceTradingRateDataView1(QWidget* parent = nullptr);

    // Keeps the profile and shows its overall figure of the mode; none keeps the text.
    void setInfoModel(const OVRINGeniusInfoModelPtr& infoModel);
    // Keeps the series; a non-empty one is drawn (an empty one leaves the chart as it is).
    void setModels(const QList<OVRINGeniusDailyTradeDataModel>& models);
    const QList<OVRINGeniusDailyTradeDataModel>& models() const { return m_models; }
    bool isRateMode() const;

    platform::Label* amountLabel() const { return m_amountLabel; }
    platform::Button* profitRateButton() const { return m_profitRateButton; }
    platform::Button* profitButton() const { return m_profitButton; }
    genius_charts::LineChartView* lineChart() const { return m_lineChart; }
    Ovrin::BalloonMarker* marker() const { return m_marker.get(); }

    // The chart's callbacks.
    QString stringForValue(double value, const genius_charts::ChartDataEntry& entry, int dataSetIndex) override;
    QString stringForValue(double value, genius_charts::ChartAxis axis) override;
    void chartValueSelected(genius_charts::LineChartView& chart, const genius_charts::ChartDataEntry& entry,
                            const genius_charts::ChartHighlight& highlight) override;

private:
    void setupViews();
    void handleDatas();
    void selectMode(bool rate);
    // The record at trunc(x), if any.
    const OVRINGeniusDailyTradeDataModel* recordAt(double x) const;

    QList<OVRINGeniusDailyTradeDataModel> m_models;
    OVRINGeniusInfoModelPtr m_infoModel;
    QPointer<platform::Label> m_amountLabel;
    QPointer<platform::View> m_buttonContainer;
    QPointer<platform::Button> m_profitRateButton;
    QPointer<platform::Button> m_profitButton;
    QPointer<genius_charts::LineChartView> m_lineChart;
    std::shared_ptr<Ovrin::BalloonMarker> m_marker;
    // The series' highest and lowest value of a mode and the first point of each, worked
    // out once per series: every point's value text asks for them.
    struct Extremes {
        double highest = 0;
        double lowest = 0;
        int highestIndex = -1;
        int lowestIndex = -1;
    };
    Extremes extremesOf(bool rate) const;
    // The series' highest rate less its lowest, in percent.
    double rateSpanPercent() const;

    QString m_maxProfit;
    QString m_minProfit;
    QString m_maxProfitRate;
    QString m_minProfitRate;
    Extremes m_profitExtremes;
    Extremes m_rateExtremes;
};
