#pragma once

#include "discover/core/events/OVRINFinancialCalendarDetailModelzqv.h"
#include "platform/ui/view/View.h"
#include "ui/controls/OVRINDashLineViewzqv.h"

#include <QPointer>

class OVRINTitleValueNewViewzqv;
namespace platform {
class ImageView;
class Label;
class LineChartView;
class ScrollView;
}

// The small panel a tap on a point of the trend chart shows: the release's date and its
// actual, forecast and previous figures.
class OVRINFinancialCalendarDetailLinePopupViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINFinancialCalendarDetailLinePopupViewzqv(const OVRINFinancialCalendarListModelPtr& model);

    const OVRINFinancialCalendarListModelPtr& model() const { return m_model; }
    OVRINTitleValueNewViewzqv* timeView() const { return m_timeView; }
    OVRINTitleValueNewViewzqv* actualView() const { return m_actualView; }
    OVRINTitleValueNewViewzqv* forecastView() const { return m_forecastView; }
    OVRINTitleValueNewViewzqv* previousView() const { return m_previousView; }

private:
    void ovrin_setupViews();

    OVRINFinancialCalendarListModelPtr m_model;
    OVRINTitleValueNewViewzqv* m_timeView = nullptr;
    OVRINTitleValueNewViewzqv* m_actualView = nullptr;
    OVRINTitleValueNewViewzqv* m_forecastView = nullptr;
    OVRINTitleValueNewViewzqv* m_previousView = nullptr;
};

// The trend of an indicator's actual figure over its past releases: one point per release
// with an actual figure, oldest at the left, dates below and the values on a y axis that
// stays in place while the chart scrolls sideways; it opens scrolled to the newest point.
// A tap on a point shows that release's figures and a dashed line through it; scrolling
// takes them away. Only the releases with an actual figure have a point.
class OVRINFinancialCalendarDetailLineViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINFinancialCalendarDetailLineViewzqv(const OVRINFinancialCalendarDetailModelPtr& model);

    const OVRINFinancialCalendarDetailModelPtr& model() const { return m_model; }
    platform::ScrollView* scrollView() const { return m_scrollView; }
    platform::LineChartView* chartView() const { return m_chartView; }
    platform::ImageView* yLabelView() const { return m_yLabelView; }
    platform::Label* tipLabel() const { return m_tipLabel; }
    OVRINFinancialCalendarDetailLinePopupViewzqv* popupView() const { return m_popupView; }
    OVRINDashLineViewzqv* dashView() const { return m_dashView; }
    double itemWidth() const { return m_itemWidth; }

    // A tap on the point at the index (the touch in the chart's coordinates).
    void keyPointTapped(const QPointF& touch, int index);

private:
    void ovrin_setupViews();
    void removePopup();

    OVRINFinancialCalendarDetailModelPtr m_model;
    platform::ScrollView* m_scrollView = nullptr;
    platform::LineChartView* m_chartView = nullptr;
    platform::ImageView* m_yLabelView = nullptr;
    platform::Label* m_tipLabel = nullptr;
    QPointer<OVRINFinancialCalendarDetailLinePopupViewzqv> m_popupView;
    QPointer<OVRINDashLineViewzqv> m_dashView;
    double m_itemWidth = 0;
};
