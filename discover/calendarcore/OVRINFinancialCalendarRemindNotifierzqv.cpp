#include "discover/calendarcore/OVRINFinancialCalendarRemindNotifierzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "platform/core/Clock.h"
#include "platform/core/ModelJson.h"
#include "platform/sdk/LocalNotifier.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"

#include <QUrl>
#include <limits>

namespace {

const QString kCalendarDetailLink = QStringLiteral("ovrin://qvx/app/calendar/detail");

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

} // namespace

QString OVRINFinancialCalendarRemindNotifierzqv::ovrin_detailLinkWithModel(const OVRINFinancialCalendarListModelzqv& model) {
    OVRINFinancialCalendarListModelzqv plain = model;
    plain.u_showTimeSeperate = false;
    return kCalendarDetailLink + QStringLiteral("?jsonParam=")
           + QString::fromLatin1(QUrl::toPercentEncoding(platform::modelToJsonText(plain)));
}

QString OVRINFinancialCalendarRemindNotifierzqv::identifierWithModel(const OVRINFinancialCalendarListModelzqv& model) {
    return QStringLiteral("calendar.remind.") + model.id;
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
