#pragma once

#include "discover/core/events/OVRINFinancialCalendarFilterDataModelzqv.h"
#include "platform/ui/view/View.h"

namespace platform {
class Button;
class Label;
}

// The strip between the calendar and its event list: the day shown at the left, the filter
// button at the right. It loads the filter categories once, when it is made, keeps them
// (with the choices made in the sheet) for its life, opens the filter sheet on them and
// marks its button while a filter is in force. Before the categories have come the button
// does nothing.
class OVRINFinancialCalendarFilterHeaderzqv : public platform::View {
    Q_OBJECT
public:
    OVRINFinancialCalendarFilterHeaderzqv();
    ~OVRINFinancialCalendarFilterHeaderzqv() override;

    platform::Label* timeLabel() const { return m_timeLabel; }
    platform::Button* filterButton() const { return m_filterButton; }
    const OVRINFinancialCalendarFilterDataModelPtr& filterData() const { return m_filterData; }

    void ovrin_requestFilterData();
    // Opens the sheet on the categories (nothing before they have come).
    void ovrin_filterAction();

    // "16th Dec/Today" for the day.
    static QString todayText();

private:
    void ovrin_setupViews();

    platform::Label* m_timeLabel = nullptr;
    platform::Button* m_filterButton = nullptr;
    OVRINFinancialCalendarFilterDataModelPtr m_filterData;
};
