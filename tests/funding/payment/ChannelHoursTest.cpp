// The hours in which a deposit channel takes orders, read from the text it shows.

#include "funding/core/payment/ChannelHours.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

QDateTime utc(int hour, int minute) { return QDateTime(QDate(2026, 3, 10), QTime(hour, minute), Qt::UTC); }

} // namespace

TEST(ChannelHours, AnOrderIsTakenOnlyWithinTheChannelsOwnHoursInItsOwnZone) {
    const struct {
        const char* period;
        QDateTime at;
        bool open;
    } cases[] = {
        {"09:00-21:00 (GMT+8)", utc(17, 7), false}, // 01:07 in GMT+8
        {"09:00-21:00 (GMT+8)", utc(1, 0), true},   // 09:00: the first open minute
        {"09:00-21:00 (GMT+8)", utc(12, 59), true}, // 20:59
        {"09:00-21:00 (GMT+8)", utc(13, 0), false}, // 21:00: the first closed minute
        {"09:00-21:00 (GMT+8)", utc(0, 59), false}, // 08:59
        {"22:00-06:00 (GMT-3)", utc(2, 0), true},   // 23:00, past midnight's start
        {"22:00-06:00 (GMT-3)", utc(8, 30), true},  // 05:30
        {"22:00-06:00 (GMT-3)", utc(12, 0), false}, // 09:00
        {"08:30-17:30 (UTC+5:30)", utc(3, 0), true},
        {"08:30-17:30 (UTC+5:30)", utc(2, 59), false},
        {"", utc(3, 0), true},                    // no hours named: always open
        {"Every day", utc(3, 0), true},           // no period: nothing to hold to
        {"25:00-26:00 (GMT+1)", utc(3, 0), true}, // no such hours
    };
    for (const auto& c : cases)
        EXPECT_EQ(channel_hours::isOpenAt(QString::fromUtf8(c.period), c.at), c.open)
            << c.period << " at " << c.at.toString(Qt::ISODate).toStdString();
}
