#pragma once

#include "discover/core/events/OVRINFinancialCalendarListModelzqv.h"
#include "foundation/util/OVRINBaseModelzqv.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <memory>

// The detail of a release's indicator (GET "/calendar/economic/detail"): what the indicator
// measures, its title and its past releases as received. When the list is read, two lists
// are made from it once: every past release that is a JSON object, in the received order
// (the history rows), and those with an actual figure in reverse order (the trend chart):
// an actual text that says a figure ("null" says none) and a plain number beside it.
struct OVRINFinancialCalendarDetailModelzqv : OVRINBaseModelzqv {
    QString eventContent;
    QString id;
    QString eventTitle;
    QJsonArray calendarEconomicRecordList;
    QList<OVRINFinancialCalendarListModelPtr> u_calendarEconomicRecordList;
    QList<OVRINFinancialCalendarListModelPtr> u_reverse_calendarEconomicRecordList;

    OVRIN_MODEL(OVRINFinancialCalendarDetailModelzqv, OVRIN_FIELD(eventContent), OVRIN_FIELD(id), OVRIN_FIELD(eventTitle))

    void didReadJson(const QJsonObject& object);
    // Stores the list and builds the two lists from it; a missing list leaves them as they are.
    void setCalendarEconomicRecordList(const std::optional<QJsonArray>& list);
    // Whether the chart and the history show: some release has a usable previous, actual
    // or forecast text.
    bool u_showChart() const;
};

using OVRINFinancialCalendarDetailModelPtr = std::shared_ptr<OVRINFinancialCalendarDetailModelzqv>;
