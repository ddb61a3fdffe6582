#include "chat/core/model/OVRINMessagezqv.h"

#include "ui/helpers/OVRINDateFormatterzqv.h"

#include <QDateTime>

QString OVRINMessagezqv::dateString() const {
    OVRINDateFormatterzqv formatter;
    // In 24 hours, as every other time of the app.
    formatter.setDateFormat(QStringLiteral("HH:mm, dd MMM"));
    return formatter.ovrin_stringFromDate(QDateTime::fromSecsSinceEpoch(date, Qt::UTC));
}
