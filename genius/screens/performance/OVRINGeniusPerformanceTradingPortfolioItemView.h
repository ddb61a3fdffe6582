#pragma once

#include "genius/core/model/OVRINGeniusPerformanceModels.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

#include <QColor>
#include <QPointer>


// One legend row of the portfolio: the category's dot, its name and share, and a bar
// splitting its trades into profitable (the category's colour) and losing ones.
class OVRINGeniusPerformanceTradingPortfolioItemView : public platform::View {
    Q_OBJECT
public:
    OVRINGeniusPerformanceTradingPortfolioItemView(const OVRINGeniusPortfolioCategoryDataModel& model, const QColor& color,
                                                   QWidget* parent = nullptr);

    const OVRINGeniusPortfolioCategoryDataModel& model() const { return m_model; }
    QColor color() const { return m_color; }
    platform::View* indicatorView() const { return m_indicatorView; }
    platform::Label* textLabel() const { return m_textLabel; }
    platform::View* winView() const { return m_winView; }
    platform::View* lossView() const { return m_lossView; }

    // The span the profit part is a share of.
    static double barSpan();

private:
    void setupViews();

    OVRINGeniusPortfolioCategoryDataModel m_model;
    QColor m_color;
    QPointer<platform::View> m_indicatorView;
    QPointer<platform::Label> m_textLabel;
    QPointer<platform::View> m_winView;
    QPointer<platform::View> m_lossView;
};
