#pragma once

#include <QDateTime>
#include <QString>

// How long ago, as feeds and message lists show it: "刚刚" under a minute (and for dates
// in the future), "N分钟前" under an hour, "N小时前" under six hours or on the same day,
// "昨天 HH:mm" yesterday, "MM-dd HH:mm" this year, else "yyyy-MM-dd HH:mm".
QString qj_timeString(const QDateTime& date);
