#pragma once

#include "discover/core/events/OVRINFinancialCalendarListModelzqv.h"

// What the calendar's screens do alike with an event: make sure a user is signed in
// (opening the sign-in page otherwise), open the event's detail page over the top-most
// page, and show the reminder sheet of a coming event.
namespace calendar_screens {

// True when a user is signed in; otherwise opens the sign-in page and answers false.
bool signedInOrLogin();
// Pushes the detail page of the event, the tab bar hidden, on the top page's navigation.
void pushDetail(const OVRINFinancialCalendarListModelPtr& event);
// Shows the reminder sheet of the event: to change or cancel the reminder in force, else
// to add one.
void showRemindSheet(const OVRINFinancialCalendarListModelPtr& event);

} // namespace calendar_screens
