#include "chat/screens/conversation/ChatRowList.h"

#include <QDateTime>
#include <gtest/gtest.h>

using chat_rows::Rows;

namespace {

OVRINChatMessageDataModelzqv messageAt(int year, int month, int day, int hour, const QString& content) {
    OVRINChatMessageDataModelzqv message;
    message.setFileType(TypeText);
    message.content = content;
    message.id = content;
    message.sendTime = double(QDateTime(QDate(year, month, day), QTime(hour, 0)).toMSecsSinceEpoch());
    return message;
}

// The rows as "date:TEXT" and message contents, to compare whole lists at once.
QStringList shape(const Rows& rows) {
    QStringList out;
    for (const auto& row : rows)
        out.append(chat_rows::isDateRow(row) ? QStringLiteral("date:") + row.content : row.content);
    return out;
}

} // namespace

TEST(ChatRowList, DateTextsCarryTheOrdinalDayAndTodayItsMark) {
    struct Case {
        QDate date;
        QString text;
    };
    const QList<Case> cases{{QDate(2025, 3, 5), "5th Mar"},   {QDate(2025, 1, 22), "22nd Jan"},
                            {QDate(2025, 10, 11), "11th Oct"}, {QDate(2024, 8, 1), "1st Aug"},
                            {QDate(2024, 8, 23), "23rd Aug"},  {QDate(2024, 8, 31), "31st Aug"}};
    for (const Case& c : cases) {
        OVRINChatMessageDataModelzqv message;
        message.sendTime = double(QDateTime(c.date, QTime(12, 0)).toMSecsSinceEpoch());
        EXPECT_EQ(chat_rows::dateString(message), c.text) << c.date.toString().toStdString();
    }
    OVRINChatMessageDataModelzqv now;
    now.sendTime = double(QDateTime::currentMSecsSinceEpoch());
    EXPECT_TRUE(chat_rows::dateString(now).endsWith(QStringLiteral(" Today"))) << chat_rows::dateString(now).toStdString();
}

TEST(ChatRowList, ADateRowStartsTheListAndEachNewCalendarDate) {
    const Rows rows = chat_rows::withDateRows({messageAt(2025, 1, 31, 9, "a"), messageAt(2025, 1, 31, 22, "b"),
                                               messageAt(2025, 2, 1, 8, "c"), messageAt(2025, 3, 1, 8, "d"),
                                               messageAt(2026, 3, 1, 8, "e")});
    // The same day of another month and of another year each get their own date row.
    EXPECT_EQ(shape(rows), (QStringList{"date:31st Jan", "a", "b", "date:1st Feb", "c", "date:1st Mar", "d",
                                        "date:1st Mar", "e"}));
    EXPECT_TRUE(chat_rows::withDateRows({}).isEmpty());
}

TEST(ChatRowList, JoiningKeepsOneDateRowPerDayAtTheSeam) {
    const Rows shown = chat_rows::withDateRows({messageAt(2025, 3, 5, 10, "shown")});
    // An older page ending on the day of the oldest shown message: the shown list's date
    // row goes; the page's stays above the day's first message.
    const Rows older = chat_rows::withDateRows({messageAt(2025, 3, 4, 10, "x"), messageAt(2025, 3, 5, 8, "y")});
    EXPECT_EQ(shape(chat_rows::joined(older, shown)), (QStringList{"date:4th Mar", "x", "date:5th Mar", "y", "shown"}));
    // A later page starting on the last shown day loses its leading date row.
    const Rows later = chat_rows::withDateRows({messageAt(2025, 3, 5, 12, "z")});
    EXPECT_EQ(shape(chat_rows::joined(shown, later)), (QStringList{"date:5th Mar", "shown", "z"}));
    // A single message of another day joined after the list gets a date row; joined to an
    // empty list it comes alone.
    EXPECT_EQ(shape(chat_rows::joined(shown, {messageAt(2025, 3, 6, 9, "next")})),
              (QStringList{"date:5th Mar", "shown", "date:6th Mar", "next"}));
    EXPECT_EQ(shape(chat_rows::joined({}, {messageAt(2025, 3, 6, 9, "only")})), (QStringList{"only"}));
}

TEST(ChatRowList, RemovingAMessageTakesItsOrphanedDateRowAlong) {
    Rows rows = chat_rows::withDateRows({messageAt(2025, 3, 4, 9, "a"), messageAt(2025, 3, 5, 9, "b"),
                                         messageAt(2025, 3, 5, 10, "c"), messageAt(2025, 3, 6, 9, "d")});
    ASSERT_EQ(shape(rows), (QStringList{"date:4th Mar", "a", "date:5th Mar", "b", "c", "date:6th Mar", "d"}));
    // The second message of a day: the date row stays.
    EXPECT_EQ(chat_rows::removeAt(rows, 4), (QList<int>{4}));
    // The only message of a day: its date row goes too.
    EXPECT_EQ(chat_rows::removeAt(rows, 1), (QList<int>{0, 1}));
    EXPECT_EQ(shape(rows), (QStringList{"date:5th Mar", "b", "date:6th Mar", "d"}));
    // The last message of the list alone on its day: both rows go.
    EXPECT_EQ(chat_rows::removeAt(rows, 3), (QList<int>{2, 3}));
    EXPECT_EQ(shape(rows), (QStringList{"date:5th Mar", "b"}));
    // A date row itself, or an index outside the list, is not removed.
    EXPECT_TRUE(chat_rows::removeAt(rows, 0).isEmpty());
    EXPECT_TRUE(chat_rows::removeAt(rows, 7).isEmpty());
    ASSERT_TRUE(chat_rows::oldestMessage(rows).has_value());
    EXPECT_EQ(chat_rows::oldestMessage(rows)->sendTime, rows[1].sendTime);
}

// Messages that arrive go to their places by the server's order: one filling a hole above
// rows shown already, one of another day with its date row; one shown already is not added
// again, and the user's own message on its way stays at the end until its server record
// arrives, which takes its place.
TEST(ChatRowList, ArrivedMessagesGoToTheirPlacesOnce) {
    const auto placed = [](OVRINChatMessageDataModelzqv message, qint64 seq) {
        message.seq = seq;
        return message;
    };
    OVRINChatMessageDataModelzqv waiting = messageAt(2025, 3, 6, 12, "mine, on its way");
    waiting.id.clear();
    waiting.clientMsgId = QStringLiteral("c-1");
    const Rows rows = chat_rows::joined(chat_rows::withDateRows({placed(messageAt(2025, 3, 5, 9, "a"), 1),
                                                                 placed(messageAt(2025, 3, 6, 11, "c"), 3)}),
                                        {waiting});
    ASSERT_EQ(shape(rows), (QStringList{"date:5th Mar", "a", "date:6th Mar", "c", "mine, on its way"}));

    OVRINChatMessageDataModelzqv mine = placed(messageAt(2025, 3, 6, 13, "mine, stored"), 5);
    mine.clientMsgId = QStringLiteral("c-1");
    const Rows arrived{placed(messageAt(2025, 3, 6, 10, "b"), 2), placed(messageAt(2025, 3, 5, 9, "a"), 1),
                       placed(messageAt(2025, 3, 7, 8, "d"), 4)};
    EXPECT_EQ(shape(chat_rows::merged(rows, arrived)),
              (QStringList{"date:5th Mar", "a", "date:6th Mar", "b", "c", "date:7th Mar", "d", "date:6th Mar",
                           "mine, on its way"}))
        << "the own message on its way stays below, under its own day";
    EXPECT_EQ(shape(chat_rows::merged(rows, {mine})),
              (QStringList{"date:5th Mar", "a", "date:6th Mar", "c", "mine, stored"}));
    // Two messages of one millisecond keep the server's order.
    const OVRINChatMessageDataModelzqv sameTime = placed(messageAt(2025, 3, 6, 11, "c2"), 4);
    EXPECT_EQ(shape(chat_rows::merged(rows, {sameTime})),
              (QStringList{"date:5th Mar", "a", "date:6th Mar", "c", "c2", "mine, on its way"}));
}
