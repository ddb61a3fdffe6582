#pragma once

#include "discover/calendarcore/OVRINFinancialCalendarListModelzqv.h"

#include <QString>

// The reminders of calendar events on this device: a reminder the server holds becomes a
// local notification at its send time (the release time less the reminder's lead), while
// the app runs. Its banner opens the event's detail page. Setting a release's reminder
// again replaces its notification; cancelling one takes it back.
class OVRINFinancialCalendarRemindNotifierzqv {
public:
    // The router link of the event detail page for the release (its JSON in "jsonParam").
    static QString ovrin_detailLinkWithModel(const OVRINFinancialCalendarListModelzqv& model);
    // The identifier of a release's notification.
    static QString identifierWithModel(const OVRINFinancialCalendarListModelzqv& model);
    // Schedules the notification of an enabled reminder whose send time is ahead, and
    // takes back that of a cancelled one. Answers whether one is scheduled now.
    static bool ovrin_syncWithModel(const OVRINFinancialCalendarListModelzqv& model);
};
