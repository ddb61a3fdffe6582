#include "discover/core/events/OVRINFinancialCalendarListModelzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalNumber.h"
#include "platform/core/Clock.h"
#include "platform/ui/image/Images.h"

namespace {

struct CalendarReminderChoice {
    qint64 minutes;
    const char* type;
};

constexpr CalendarReminderChoice kCalendarReminderChoices[] = {
    {0, "PUBLISHED"},         {5, "FIVE_MINUTES_AGO"}, {10, "TEN_MINUTES_AGO"},
    {15, "FIFTEEN_MINUTES_AGO"}, {30, "HALF_HOUR_AGO"},  {60, "ONE_HOUR_AGO"},
};

DecimalNumber calendarLeadingDecimal(const QString& text) {
    const DecimalNumber number = DecimalNumber::fromString(text);
    return number.isNaN() ? DecimalNumber() : number;
}

} // namespace

QString OVRINFinancialCalendarListModelzqv::leadingNumber(const QString& text) {
    return calendarLeadingDecimal(text).toString();
}

QImage OVRINFinancialCalendarListModelzqv::u_country_flags() const {
    if (countryCode.isEmpty())
        return QImage();
    return platform::Images::named(countryCode);
}

QColor OVRINFinancialCalendarListModelzqv::u_actualColor() const {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    if (actualNum.isNull() || previousNum.isNull())
        return theme.titleColor;
    const DecimalNumber difference = calendarLeadingDecimal(actualNum).subtract(calendarLeadingDecimal(previousNum));
    if (difference.isZero())
        return theme.titleColor;
    return difference.isNegative() ? theme.decreasePriceColor : theme.increasePriceColor;
}

QDateTime OVRINFinancialCalendarListModelzqv::u_eventTime() const {
    return QDateTime::fromMSecsSinceEpoch(qint64(eventTime));
}

QList<OVRINFinancialCalendarPickerDataModelzqv> OVRINFinancialCalendarListModelzqv::ovrin_pickerDataModels() const {
    const qint64 now = platform::Clock::nowMs();
    const double left = (eventTime - double(now)) / 1000.0;
    QList<OVRINFinancialCalendarPickerDataModelzqv> choices;
    for (const CalendarReminderChoice& choice : kCalendarReminderChoices) {
        if (!(left > double(choice.minutes * 60)))
            continue;
        OVRINFinancialCalendarPickerDataModelzqv model;
        model.title = choice.minutes == 0
                          ? NSLocalizedString(QStringLiteral("Calendar_When_Publish"))
                          : NSLocalizedString(QStringLiteral("Calendar_Preview_Minutes"))
                                .replace(QStringLiteral("%@"), QString::number(choice.minutes));
        model.timeOffset = choice.minutes;
        model.type = QLatin1String(choice.type);
        choices.append(model);
    }
    return choices;
}
