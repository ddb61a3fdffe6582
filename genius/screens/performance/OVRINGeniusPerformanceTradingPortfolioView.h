#pragma once

// How a genius's closed trades of the period split over the market categories: a ring
// with one slice per category and the number of closed trades in its centre, then one
// legend row per category. Built once from its portfolio; a new answer makes a new view.

#include "genius/core/model/OVRINGeniusPerformanceModels.h"
#include "genius/screens/performance/OVRINPieChart.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

#include <QPointer>
#include <optional>

class OVRINGeniusPerformanceTradingPortfolioItemView;

class OVRINGeniusPerformanceTradingPortfolioView : public platform::View {
    Q_OBJECT
public:
    explicit OVRINGeniusPerformanceTradingPortfolioView(std::optional<OVRINGeniusPortfolioModel> model,
                                                        QWidget* parent = nullptr);

    // The colour of a category code (exact spelling); white for any other.
    static QColor colorWithCategoryCode(const QString& categoryCode);

    OVRINPieChart* pieChart() const { return m_pieChart; }
    platform::Label* pieCenterLabel() const { return m_pieCenterLabel; }
    platform::Label* rateTextLabel() const { return m_rateTextLabel; }
    QList<OVRINGeniusPerformanceTradingPortfolioItemView*> items() const;

private:
    void setupViews();

    std::optional<OVRINGeniusPortfolioModel> m_model;
    QPointer<OVRINPieChart> m_pieChart;
    QPointer<platform::Label> m_pieCenterLabel;
    QPointer<platform::Label> m_rateTextLabel;
    QPointer<platform::Label> m_profitTextLabel;
    QPointer<platform::Label> m_lossTextLabel;
};
