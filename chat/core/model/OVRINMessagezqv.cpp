#include "chat/core/model/OVRINMessagezqv.h"

#include "ui/helpers/OVRINDateFormatterzqv.h"

#include <QDateTime>

QString OVRINMessagezqv::dateString() const {
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("hh:mma, dd MMM"));
    return formatter.ovrin_stringFromDate(QDateTime::fromSecsSinceEpoch(date, Qt::UTC));
}
