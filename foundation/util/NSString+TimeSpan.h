#pragma once

#include <QCalendar>
#include <QString>
#include <optional>

// English text ("en_US") of a server time stamp in milliseconds, in the device's time
// zone. A missing or empty format means "HH:mm:ss, dd MMM yyyy"; no calendar means
// Gregorian.
QString timeSpane(double milliseconds, const QString& format, std::optional<QCalendar> calendar);
QString timeSpane(double milliseconds, const QString& format);
QString timeSpane(double milliseconds);
