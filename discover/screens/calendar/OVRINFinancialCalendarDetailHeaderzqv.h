#pragma once

#include "discover/core/events/OVRINFinancialCalendarDetailModelzqv.h"
#include "platform/ui/view/View.h"

class OVRINFinancialCalendarDetailLineViewzqv;
class OVRINTitleValueNewViewzqv;
namespace platform {
class Label;
}

// The top of an event's detail page: the indicator's title, when the event is (or will be)
// released, its actual, forecast and previous figures as the calendar showed them, what the
// indicator measures, the trend chart when the history has figures, and a grey band. It
// takes the height of its content once, when it is made.
class OVRINFinancialCalendarDetailHeaderzqv : public platform::View {
    Q_OBJECT
public:
    OVRINFinancialCalendarDetailHeaderzqv(const OVRINFinancialCalendarDetailModelPtr& model,
                                          const OVRINFinancialCalendarListModelPtr& listModel);

    // "09:30, 5th Mar", or the "will be published at" text for a time ahead.
    static QString ovrin_addEventsTime(double milliseconds);

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* timeLabel() const { return m_timeLabel; }
    OVRINTitleValueNewViewzqv* actualView() const { return m_actualView; }
    OVRINTitleValueNewViewzqv* forecastView() const { return m_forecastView; }
    OVRINTitleValueNewViewzqv* previousView() const { return m_previousView; }
    platform::Label* contentLabel() const { return m_contentLabel; }
    OVRINFinancialCalendarDetailLineViewzqv* lineView() const { return m_lineView; }
    platform::View* grayView() const { return m_grayView; }

private:
    void ovrin_setupViews();

    OVRINFinancialCalendarDetailModelPtr m_model;
    OVRINFinancialCalendarListModelPtr m_listModel;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_timeLabel = nullptr;
    platform::View* m_container = nullptr;
    OVRINTitleValueNewViewzqv* m_actualView = nullptr;
    OVRINTitleValueNewViewzqv* m_forecastView = nullptr;
    OVRINTitleValueNewViewzqv* m_previousView = nullptr;
    platform::Label* m_contentLabel = nullptr;
    OVRINFinancialCalendarDetailLineViewzqv* m_lineView = nullptr;
    platform::View* m_grayView = nullptr;
};
