#pragma once

#include "discover/core/events/OVRINFinancialCalendarListModelzqv.h"

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QString>
#include <functional>

// The reminders of calendar events on this device: a reminder the server holds becomes a
// local notification at its send time (the release time less the reminder's lead), kept by
// the device across launches. Its banner opens the event's detail page. Setting a release's
// reminder again replaces its notification; cancelling one takes it back; signing out takes
// back every one, so none fires for the next user; signing in schedules the user's own
// again, as the server holds them.
class OVRINFinancialCalendarRemindNotifierzqv {
public:
    // The router link of the event detail page for the release (its JSON in "jsonParam").
    static QString ovrin_detailLinkWithModel(const OVRINFinancialCalendarListModelzqv& model);
    // The identifier of a release's notification.
    static QString identifierWithModel(const OVRINFinancialCalendarListModelzqv& model);
    // Schedules the notification of an enabled reminder whose send time is ahead, and
    // takes back that of a cancelled one. Answers whether one is scheduled now.
    static bool ovrin_syncWithModel(const OVRINFinancialCalendarListModelzqv& model);
    // Asks the server to set ("ENABLE") or cancel ("DISABLE") the event's reminder and
    // follows the answer on this device whether or not the asking screen is still open: a
    // cancel takes the notification back at once, and of several changes of one event only
    // the answer to the latest applies. On success the event carries the new reminder.
    static void ovrin_changeRemind(const OVRINFinancialCalendarListModelPtr& event, const QString& type,
                                   const QString& status, OVRINBaseNetServicezqv::Completion completion);
    // Takes back every calendar reminder when the user signs out, and schedules the ones the
    // server holds for the user who signs in; installed once at launch.
    static void ovrin_install();
    // Schedules the signed-in user's reminders the server holds, of the releases from now to
    // the device timer's reach, page by page; an answer after a sign-out is dropped.
    static void ovrin_restoreFromServer();
};
