#pragma once

#include "discover/core/events/OVRINFinancialCalendarPickerDataModelzqv.h"
#include "foundation/util/OVRINBaseModelzqv.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <memory>

// One release of an economic indicator: a row of the calendar, the event of the reminder
// sheet and the detail page, and one past release in the detail's history and chart. The
// calendar screens share one object per row (the reminder sheet changes it in place).
//
// The three figures are display texts read from "actualOriginal", "forecastOriginal" and
// "previousOriginal" (the keys "actual", "forecast" and "previous" are not read); the
// plain numbers and units beside them serve comparing and charting.
struct OVRINFinancialCalendarListModelzqv : OVRINBaseModelzqv {
    QString actual;
    QString actualNum;
    QString actualUnit;
    QString currency;
    QString eventTitle;
    QString forecast;
    QString forecastNum;
    QString forecastUnit;
    QString previous;
    QString previousNum;
    QString previousUnit;
    double eventTime = 0;   // ms since 1970
    QString id;             // this release
    QString calendarEconomicId; // the indicator
    qint64 level = 0;       // importance, 1 to 3
    QString remindStatus;   // "ENABLE" while the user has a reminder on the release
    QString remindType;
    QString countryCode;    // also the name of the flag picture
    QString countryName;
    // Set by the calendar page on the one row below which the current time falls.
    bool u_showTimeSeperate = false;

    OVRIN_MODEL(OVRINFinancialCalendarListModelzqv, OVRIN_FIELD_KEY(actual, "actualOriginal"), OVRIN_FIELD(actualNum),
                OVRIN_FIELD(actualUnit), OVRIN_FIELD(currency), OVRIN_FIELD(eventTitle),
                OVRIN_FIELD_KEY(forecast, "forecastOriginal"), OVRIN_FIELD(forecastNum), OVRIN_FIELD(forecastUnit),
                OVRIN_FIELD_KEY(previous, "previousOriginal"), OVRIN_FIELD(previousNum), OVRIN_FIELD(previousUnit),
                OVRIN_FIELD(eventTime), OVRIN_FIELD(id), OVRIN_FIELD(calendarEconomicId), OVRIN_FIELD(level),
                OVRIN_FIELD(remindStatus), OVRIN_FIELD(remindType), OVRIN_FIELD(countryCode),
                OVRIN_FIELD(countryName))

    // The flag picture named by the country code; null when there is none.
    QImage u_country_flags() const;
    bool u_remindStatus() const { return remindStatus == QLatin1String("ENABLE"); }
    QString u_actual() const { return actual; }
    QString u_forecast() const { return forecast; }
    QString u_previous() const { return previous; }
    // The actual figure against the previous one: the rise colour above, the fall colour
    // below, the title colour when equal or when either number is missing.
    QColor u_actualColor() const;
    // The release time as a date (the same instant as eventTime).
    QDateTime u_eventTime() const;

    // The reminder times still ahead of the clock, in the order 0, 5, 10, 15, 30 and 60
    // minutes before the release: a choice is kept while its send time lies after now.
    QList<OVRINFinancialCalendarPickerDataModelzqv> ovrin_pickerDataModels() const;

    // The number a figure text starts with (blanks skipped), as plain decimal text; "0"
    // for a text that does not start with a number.
    static QString leadingNumber(const QString& text);
};

using OVRINFinancialCalendarListModelPtr = std::shared_ptr<OVRINFinancialCalendarListModelzqv>;
