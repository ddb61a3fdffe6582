#include "discover/core/events/OVRINFinancialCalendarRemindNotifierzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "discover/core/events/OVRINFinancialCalendarNetServicezqv.h"
#include "platform/core/NotificationCenter.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "platform/core/Clock.h"
#include "platform/core/ModelJson.h"
#include "platform/sdk/LocalNotifier.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"

#include <QHash>
#include <QUrl>
#include <limits>

namespace {

// The releases a sign-in asks the server for: a page at a time, up to the device timer's
// reach (about 24.8 days).
constexpr qint64 kCalendarRestorePageSize = 100;
constexpr qint64 kCalendarRestoreMaxPages = 20;
constexpr qint64 kCalendarRestoreSpanMs = 24LL * 24 * 3600 * 1000;

const QString kCalendarDetailLink = QStringLiteral("ovrin://qvx/app/calendar/detail");
const QString kCalendarRemindPrefix = QStringLiteral("calendar.remind.");

// The latest change asked for each event's reminder.
QHash<QString, quint64>& calendarRemindChanges() {
    static QHash<QString, quint64> changes;
    return changes;
}

qint64 calendarRemindLeadMinutes(const QString& type) {
    for (const OVRINFinancialCalendarPickerDataModelzqv& choice : [] {
             // Every choice, whatever the clock says: an event far ahead offers them all.
             OVRINFinancialCalendarListModelzqv far;
             far.eventTime = double(platform::Clock::nowMs()) + 24.0 * 3600 * 1000;
             return far.ovrin_pickerDataModels();
         }())
        if (choice.type == type)
            return choice.timeOffset;
    return -1;
}

void calendarRestorePage(quint64 session, const QString& from, const QString& to, qint64 page) {
    OVRINFinancialCalendarNetServicezqv::ovrin_getFinancialCalendarListWithEndTime<OVRINFinancialCalendarListModelPtr>(
        to, from, QString(), QString(), page, kCalendarRestorePageSize,
        [session, from, to, page](const OVRINResponseResultzqv& result) {
            OVRINUserManagerzqv& user = OVRINUserManagerzqv::sharedManager();
            if (!user.isLogin() || user.sessionNumber() != session)
                return; // another session's answer
            if (!result.isSuccess())
                return; // in the background: the calendar's next list schedules its own reminders
            if (const auto* events = result.responseDataAs<QList<OVRINFinancialCalendarListModelPtr>>())
                for (const OVRINFinancialCalendarListModelPtr& event : *events)
                    if (event && event->u_remindStatus())
                        OVRINFinancialCalendarRemindNotifierzqv::ovrin_syncWithModel(*event);
            if (result.haveNext && page < kCalendarRestoreMaxPages)
                calendarRestorePage(session, from, to, page + 1);
        });
}

} // namespace

QString OVRINFinancialCalendarRemindNotifierzqv::ovrin_detailLinkWithModel(const OVRINFinancialCalendarListModelzqv& model) {
    OVRINFinancialCalendarListModelzqv plain = model;
    plain.u_showTimeSeperate = false;
    return kCalendarDetailLink + QStringLiteral("?jsonParam=")
           + QString::fromLatin1(QUrl::toPercentEncoding(platform::modelToJsonText(plain)));
}

QString OVRINFinancialCalendarRemindNotifierzqv::identifierWithModel(const OVRINFinancialCalendarListModelzqv& model) {
    return kCalendarRemindPrefix + model.id;
}

bool OVRINFinancialCalendarRemindNotifierzqv::ovrin_syncWithModel(const OVRINFinancialCalendarListModelzqv& model) {
    const QString identifier = identifierWithModel(model);
    const qint64 lead = calendarRemindLeadMinutes(model.remindType);
    const qint64 sendTime = qint64(model.eventTime) - lead * 60000;
    const qint64 delay = sendTime - platform::Clock::nowMs();
    // The device's timer reaches about 24 days ahead; a reminder further off would fire
    // early, so it waits for a list loaded nearer its time.
    const bool tooFar = delay > qint64(std::numeric_limits<int>::max());
    if (!model.u_remindStatus() || lead < 0 || delay <= 0 || tooFar || model.id.isEmpty()) {
        LocalNotifier::shared().removePending(identifier);
        return false;
    }
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("HH:mm, dd MMM"));
    LocalNotifier::Request request;
    request.identifier = identifier;
    request.title = QStringLiteral("%1 %2").arg(model.currency, model.eventTitle).trimmed();
    request.body = NSLocalizedString(QStringLiteral("Calendar_Will_Publish_At"))
                       .replace(QStringLiteral("%@"), formatter.ovrin_stringFromDate(model.u_eventTime()));
    request.userInfo = {{QStringLiteral("aps"), QVariantMap{{QStringLiteral("link"), ovrin_detailLinkWithModel(model)}}}};
    request.delayMs = int(delay);
    LocalNotifier::shared().add(request);
    return true;
}

void OVRINFinancialCalendarRemindNotifierzqv::ovrin_changeRemind(const OVRINFinancialCalendarListModelPtr& event,
                                                               const QString& type, const QString& status,
                                                               OVRINBaseNetServicezqv::Completion completion) {
    static quint64 counter = 0;
    const quint64 change = ++counter;
    calendarRemindChanges().insert(event->id, change);
    // A cancelled reminder never fires, whatever the answer's delay.
    if (status != QLatin1String("ENABLE"))
        LocalNotifier::shared().removePending(identifierWithModel(*event));
    OVRINFinancialCalendarNetServicezqv::ovrin_addRemindWithCalendarEconomicRecordId(
        event->id, type, status, [event, type, status, change, completion](const OVRINResponseResultzqv& result) {
            const bool latest = calendarRemindChanges().value(event->id) == change;
            if (latest)
                calendarRemindChanges().remove(event->id);
            if (result.isSuccess() && latest) {
                event->remindStatus = status;
                event->remindType = type;
                ovrin_syncWithModel(*event);
            }
            if (completion)
                completion(result);
        });
}

void OVRINFinancialCalendarRemindNotifierzqv::ovrin_install() {
    // Owned by the device's notification centre, which lives as long as the app.
    const QObject* owner = &LocalNotifier::shared();
    platform::NotificationCenter::defaultCenter().removeObserver(owner, kUserTokenChangeNotification);
    platform::NotificationCenter::defaultCenter().addObserver(owner, kUserTokenChangeNotification,
                                                              [](const platform::Notification&) {
                                                                  if (OVRINUserManagerzqv::sharedManager().isLogin())
                                                                      ovrin_restoreFromServer();
                                                                  else
                                                                      LocalNotifier::shared().removePendingWithPrefix(
                                                                          kCalendarRemindPrefix);
                                                              });
}

void OVRINFinancialCalendarRemindNotifierzqv::ovrin_restoreFromServer() {
    OVRINUserManagerzqv& user = OVRINUserManagerzqv::sharedManager();
    if (!user.isLogin())
        return;
    const qint64 now = platform::Clock::nowMs();
    calendarRestorePage(user.sessionNumber(), QString::number(now), QString::number(now + kCalendarRestoreSpanMs), 1);
}
