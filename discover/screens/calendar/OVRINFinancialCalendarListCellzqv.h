#pragma once

#include "discover/core/events/OVRINFinancialCalendarListModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

class OVRINTitleValueNewViewzqv;
class OVRINLabelzqv;
namespace platform {
class ImageView;
class Label;
class StarRatingView;
class View;
}

// One row of the calendar: the release time, the currency with the country's flag, the
// importance as stars, the event and its actual, forecast and previous figures. Before the
// release the actual column shows a bell (lit while a reminder is set) that opens the
// reminder sheet; afterwards the figure, coloured against the previous one, which opens
// the event's detail. A signed-out tap opens the sign-in page instead. The band at the
// bottom shows the current time on the row the page marks.
class OVRINFinancialCalendarListCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    // Stores the event and fills the row; none only forgets the event.
    void setModel(const OVRINFinancialCalendarListModelPtr& model);
    const OVRINFinancialCalendarListModelPtr& model() const { return m_model; }
    // A tap on the actual figure: the detail for a published event, the reminder sheet
    // for a coming one (each after sign-in).
    void ovrin_actualAction();

    platform::Label* timeLabel() const { return m_timeLabel; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* currencyLabel() const { return m_currencyLabel; }
    platform::StarRatingView* starView() const { return m_starView; }
    OVRINTitleValueNewViewzqv* actualView() const { return m_actualView; }
    OVRINTitleValueNewViewzqv* forecastView() const { return m_forecastView; }
    OVRINTitleValueNewViewzqv* previousView() const { return m_previousView; }
    platform::View* bottomTimeView() const { return m_bottomTimeView; }
    OVRINLabelzqv* bottomTimeLabel() const { return m_bottomTimeLabel; }
    // The bell drawn in the actual column, empty when it shows a figure.
    QString bellImageName() const { return m_bellImageName; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINFinancialCalendarListModelPtr m_model;
    platform::View* m_leftContainer = nullptr;
    platform::Label* m_timeLabel = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_currencyLabel = nullptr;
    platform::StarRatingView* m_starView = nullptr;
    OVRINTitleValueNewViewzqv* m_actualView = nullptr;
    OVRINTitleValueNewViewzqv* m_forecastView = nullptr;
    OVRINTitleValueNewViewzqv* m_previousView = nullptr;
    platform::View* m_normalSeperateView = nullptr;
    platform::View* m_bottomTimeView = nullptr;
    platform::View* m_seperateView = nullptr;
    OVRINLabelzqv* m_bottomTimeLabel = nullptr;
    platform::ImageView* m_arrowImageView = nullptr;
    QString m_bellImageName;
};
