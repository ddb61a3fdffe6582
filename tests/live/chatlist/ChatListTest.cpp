// The real-time room's chat list against the back end: the history keeps the readable
// types, live messages follow, a blocked notice removes what it names, the bubbles read
// as the rank rules say, and a reader scrolled up is left where they are.

#include "live/screens/chatlist/OVRINZegoLiveChatCell.h"
#include "live/screens/chatlist/OVRINZegoLiveChatView.h"
#include "live/core/chatroom/OVRINChatroomSocketzqv.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Label.h"
#include "tests/live/LiveTestSupport.h"

#include <QJsonArray>

using livetest::LiveSuite;
using testing_support::spinUntil;

namespace {

// A height to measure against: a row taller than twice this, 72 points, is taken to hold several
// lines.
constexpr int kChatEstimatedRowForTest = 36;

class ChatList : public LiveSuite {
protected:
    // Posts a chat message through the sandbox's control call and returns its answer, whose "id"
    // the blocking test needs. The room argument wins over any roomId in fields, while a userId
    // given there is kept and otherwise falls back to 9000002.
    static QJsonObject chatAs(qint64 room, const QJsonObject& fields) {
        QJsonObject args = fields;
        args.insert(QStringLiteral("roomId"), QString::number(room));
        if (!args.contains(QStringLiteral("userId")))
            args.insert(QStringLiteral("userId"), QStringLiteral("9000002"));
        return sandbox().control("POST", QStringLiteral("live/chat"), args).toObject();
    }
    // The list over a dark stand-in of the video, as the room lays it.
    std::unique_ptr<platform::View> stage;
    // The stage owns the list, so the returned pointer is good only while that stage lives. A
    // second call replaces the stage and destroys the earlier list with it, unless the test has
    // moved the old stage out first.
    OVRINZegoLiveChatView* openList(qint64 room) {
        stage = std::make_unique<platform::View>();
        stage->setBackgroundColor(QColor(40, 44, 60));
        stage->resize(320, 420);
        auto record = std::make_shared<OVRINLivingPlaybackModelzqv>();
        record->id = room;
        auto* list = new OVRINZegoLiveChatView(record);
        list->setGeometry(15, 100, 260, 300);
        stage->addSubview(list);
        stage->show();
        return list;
    }
    // Reads the drawn text of the cells in sight, not the whole history, so finding a message here
    // also proves the list has scrolled to it. The text includes the sender's name, as in "Ivy
    // follows".
    static QStringList bubbles(OVRINZegoLiveChatView* list) {
        QStringList texts;
        for (platform::TableViewCell* cell : list->table()->visibleCells())
            texts.append(static_cast<OVRINZegoLiveChatCell*>(cell)->contentTextLabel()->text());
        return texts;
    }
};

} // namespace

TEST_F(ChatList, TheHistoryKeepsReadableTypesAndLiveMessagesFollow) {
    const qint64 room = newRoom();
    // GIFT and MIC_COUNT are the two types the list leaves out, so 8 messages give 6 rows. The
    // empty type is kept like text.
    const QStringList types{"TEXT", "GIFT", "JOIN", "MIC_COUNT", "FOLLOW", "SHARE", "", "TEXT"};
    for (int i = 0; i < types.size(); ++i)
        chatAs(room, {{"messageType", types[i]}, {"content", QStringLiteral("m%1").arg(i)}, {"nickname", "Ivy"}});
    // Everything above was posted before the list existed, so these rows can come only from the
    // history request.
    OVRINZegoLiveChatView* list = openList(room);
    ASSERT_TRUE(spinUntil([&] { return list->chatDatas().size() == 6; }, 10000));
    QStringList listed;
    for (const OVRINChatModelzqv& message : list->chatDatas())
        listed.append(message.messageType);
    EXPECT_EQ(listed, (QStringList{"TEXT", "JOIN", "FOLLOW", "SHARE", "", "TEXT"}));

    QList<OVRINChatModelzqv> gifts;
    QList<OVRINChatModelzqv> counts;
    // The blocks are set once the history is in, so what they collect comes from the live messages
    // below.
    list->receivedGiftMessageBlock = [&gifts](const OVRINChatModelzqv& m) { gifts.append(m); };
    list->receivedMicCountMessageBlock = [&counts](const OVRINChatModelzqv& m) { counts.append(m); };
    // Wait for the room's topics before posting: a message sent earlier could miss the
    // subscription, and the test would then hang on a row that never comes.
    ASSERT_TRUE(spinUntil([room] { return roomTopicsHeld(room); }, 10000));
    chatAs(room, {{"content", "live one"}, {"nickname", "Noa"}});
    chatAs(room, {{"messageType", "GIFT"}, {"messageExtra", QJsonObject{{"giftType", "ROSE"}, {"giftCount", 2}}}});
    sandbox().control("POST", QStringLiteral("live/micCount"), {{"roomId", room}});
    // Only the text joins the list, 6 + 1 = 7; the gift and the count go to their blocks. Waiting
    // for all three in one condition assumes nothing about the order in which they arrive.
    ASSERT_TRUE(spinUntil([&] { return list->chatDatas().size() == 7 && gifts.size() == 1 && counts.size() == 1; }, 10000));
    EXPECT_EQ(list->chatDatas().last().content, QStringLiteral("live one"));
    EXPECT_EQ(gifts.first().u_giftCount(), 2);
    // The table's row count must move together with the data, or it would ask for rows that do not
    // exist.
    EXPECT_EQ(list->table()->numberOfRows(0), 7);
}

TEST_F(ChatList, MessagesBeforeTheHistoryAreKeptAfterIt) {
    const qint64 room = newRoom();
    chatAs(room, {{"content", "kept"}});
    // The delay must be in place before the list opens and asks for its history. It leaves 1.5
    // seconds in which live messages can come first.
    sandbox().addHttpFault({{"action", "delay"}, {"delayMs", 1500}, {"path", "/im/lastList"}});
    OVRINZegoLiveChatView* list = openList(room);
    // One the history will not hold (its server side went), one it will.
    OVRINChatModelzqv unsaved = OVRINChatModelzqv::ofType(chat_message_type::kText);
    // An id of its own keeps this message from being matched with a stored one. It is handed to
    // the list directly and never posted, so the history cannot bring it back.
    unsaved.id = QStringLiteral("900000001");
    unsaved.content = QStringLiteral("unsaved");
    list->onNewMessage(unsaved);
    ASSERT_TRUE(spinUntil([room] { return roomTopicsHeld(room); }, 10000));
    chatAs(room, {{"content", "early"}});
    // Two rows, "unsaved" and "early", while the history is still held up.
    ASSERT_TRUE(spinUntil([&] { return list->chatDatas().size() == 2; }, 10000));
    EXPECT_EQ(list->chatDatas().last().content, QStringLiteral("early")) << "shown before the history";
    // The history comes first; the early message stays after it, once, whether or not the
    // history holds it too.
    ASSERT_TRUE(spinUntil([&] { return list->chatDatas().size() == 3; }, 10000)) << [&] {
        // The right-hand side of a failed assertion is evaluated only on failure, so this listing
        // is built only when the count never reaches 3.
        std::string listed;
        for (const OVRINChatModelzqv& m : list->chatDatas())
            listed += m.content.toStdString() + ";";
        return listed;
    }();
    EXPECT_EQ(list->chatDatas().first().content, QStringLiteral("kept"));
    QStringList contents;
    for (const OVRINChatModelzqv& message : list->chatDatas())
        contents.append(message.content);
    // "early" was posted to the back end and also came live, so a late history may contain it as
    // well. Merging must then drop one copy: 1 kept + 2 early arrivals = 3 rows, where a plain
    // append could give 4.
    EXPECT_EQ(contents.count(QStringLiteral("early")), 1);
    EXPECT_TRUE(contents.contains(QStringLiteral("unsaved")));
    EXPECT_EQ(list->table()->numberOfRows(0), 3);
}

TEST_F(ChatList, ABlockedNoticeRemovesThatMessageOnly) {
    const qint64 room = newRoom();
    OVRINZegoLiveChatView* list = openList(room);
    ASSERT_TRUE(spinUntil([room] { return roomTopicsHeld(room); }, 10000));
    // The answers for the first and third messages are kept because a block names its message by
    // the id given here.
    const QJsonObject first = chatAs(room, {{"content", "first"}});
    chatAs(room, {{"content", "second"}});
    const QJsonObject third = chatAs(room, {{"content", "third"}});
    ASSERT_TRUE(spinUntil([&] { return list->chatDatas().size() == 3; }, 10000));
    // The back end's notice carries the message's room as well as its id: only the
    // message goes, the rest of the room stays.
    sandbox().control("POST", QStringLiteral("live/block"), {{"messageId", third.value(QStringLiteral("id")).toString()}});
    // Blocking the last of three leaves the other two in their order.
    ASSERT_TRUE(spinUntil([&] { return list->chatDatas().size() == 2; }, 10000));
    EXPECT_EQ(list->chatDatas().first().content, QStringLiteral("first"));
    EXPECT_EQ(list->chatDatas().last().content, QStringLiteral("second"));
    EXPECT_EQ(list->table()->numberOfRows(0), 2);
    // A notice without an id, or naming no listed message, changes nothing.
    OVRINChatModelzqv roomOnly;
    // This notice has a room but no id. Were it matched by room, it would wipe the whole list.
    roomOnly.roomId = QString::number(room);
    list->onBlockedMessage(roomOnly);
    OVRINChatModelzqv unknown;
    unknown.id = QStringLiteral("123456789");
    list->onBlockedMessage(unknown);
    // The notices were handed over by direct calls, so the result can be read without waiting.
    EXPECT_EQ(list->chatDatas().size(), 2);
    // Blocking the rest empties the list.
    OVRINChatModelzqv byId;
    // One message goes by a direct call and the other by a notice from the back end, so both ways
    // in are used. "second" is the last row before and after the direct removal, so last().id
    // names it either way.
    byId.id = first.value(QStringLiteral("id")).toString();
    list->onBlockedMessage(byId);
    sandbox().control("POST", QStringLiteral("live/block"), {{"messageId", list->chatDatas().last().id}});
    ASSERT_TRUE(spinUntil([&] { return list->chatDatas().isEmpty(); }, 10000));
    EXPECT_EQ(list->table()->numberOfRows(0), 0);
}

TEST_F(ChatList, BubblesReadAsTheRankRulesSay) {
    OVRINChatModelzqv host = OVRINChatModelzqv::ofType(chat_message_type::kText);
    // Level "999" makes the sender the host: the bubble ends with the Living_Host label and the
    // content, and carries a badge.
    host.level = QStringLiteral("999");
    host.nickname = QStringLiteral("Ada");
    host.content = QStringLiteral("Gold is testing 2400");
    const platform::AttributedString hostText = OVRINZegoLiveChatCell::bubbleText(host);
    EXPECT_TRUE(hostText.hasAttachments()) << "the badge";
    EXPECT_TRUE(hostText.string().endsWith(NSLocalizedString("Living_Host") + " Gold is testing 2400"));
    // One bubble holds two colours, so each is read at a position inside its own part: the first
    // character of the label, then the last character of the content. QColor ignores the alpha of
    // a QRgb, so the six-digit value is opaque.
    EXPECT_EQ(hostText.attributesAt(int(hostText.string().indexOf(NSLocalizedString("Living_Host")))).foregroundColor,
              QColor(QRgb(0xBEFA36)));
    EXPECT_EQ(hostText.attributesAt(hostText.length() - 1).foregroundColor, QColor(Qt::white));

    OVRINChatModelzqv viewer = OVRINChatModelzqv::ofType(chat_message_type::kText);
    // With level "-1" the bubble opens with the nickname itself, which is why position 0 can be
    // used to read the name's colour.
    viewer.level = QStringLiteral("-1");
    viewer.nickname = QStringLiteral("Sam");
    // An expression travels as a code in plain text; the bubble must replace it with an
    // attachment.
    viewer.content = QStringLiteral("[emo&4;]");
    const platform::AttributedString viewerText = OVRINZegoLiveChatCell::bubbleText(viewer);
    EXPECT_TRUE(viewerText.string().startsWith(QStringLiteral("Sam ")));
    EXPECT_FALSE(viewerText.string().contains(QStringLiteral("emo"))) << "the expression's picture, not its code";
    EXPECT_TRUE(viewerText.hasAttachments());
    EXPECT_EQ(viewerText.attributesAt(0).foregroundColor, QColor(QRgb(0x00ABFF)));

    OVRINChatModelzqv join = OVRINChatModelzqv::ofType(chat_message_type::kJoin);
    join.nickname = QStringLiteral("Lee");
    join.level = QStringLiteral("3");
    const platform::AttributedString joinText = OVRINZegoLiveChatCell::bubbleText(join);
    // The whole string is compared, so a join notice holds the localized sentence with the name in
    // place of %@ and nothing else.
    EXPECT_EQ(joinText.string(), NSLocalizedString("Living_Joined_Room").replace("%@", "Lee"));
    EXPECT_FALSE(joinText.hasAttachments()) << "no badge on notices";
    // A default message has neither type nor text and gives an empty bubble. Qt treats null and
    // empty strings as equal, so either result passes.
    EXPECT_EQ(OVRINZegoLiveChatCell::bubbleText(OVRINChatModelzqv{}).string(), QString());
}

TEST_F(ChatList, AReaderScrolledUpStaysWhereTheyAre) {
    // Thirty rows are far more than the 300-point list can show, which gives the reader room to
    // scroll up.
    const qint64 room = newRoom();
    for (int i = 0; i < 30; ++i)
        chatAs(room, {{"content", QStringLiteral("line %1 of the morning's talk").arg(i)}, {"nickname", "Ivy"}});
    OVRINZegoLiveChatView* list = openList(room);
    ASSERT_TRUE(spinUntil([&] { return list->chatDatas().size() == 30; }, 10000));
    // The data is there before the scroll is done, so the test waits for the list to count itself
    // at its end; offsets taken sooner would mean nothing.
    ASSERT_TRUE(spinUntil([&] { return list->needAutoScrollToBottom(); }, 5000)) << "the history scrolls to its end";
    ASSERT_TRUE(spinUntil([room] { return roomTopicsHeld(room); }, 10000));
    // 30 points up: still at the end, the list follows.
    platform::TableView* table = list->table();
    // The two moves in this test lie on either side of the list's limit for being at the end: 30
    // points up still follows, 100 points up does not.
    table->setContentOffset(QPointF(0, table->contentOffset().y() - 30));
    chatAs(room, {{"content", "follows"}, {"nickname", "Ivy"}});
    ASSERT_TRUE(spinUntil([&] { return list->chatDatas().size() == 31; }, 10000));
    // A larger chatDatas() shows only that the message arrived. Seeing its bubble among the
    // visible cells shows that the list followed it.
    ASSERT_TRUE(spinUntil([&] { return bubbles(list).contains(QStringLiteral("Ivy follows")); }, 5000));
    // 100 points up: left there.
    testing_support::spinFor(600);
    // The pause above lets the last scroll finish, so the 100 points are counted from a resting
    // offset.
    table->setContentOffset(QPointF(0, table->contentOffset().y() - 100));
    const double offset = table->contentOffset().y();
    chatAs(room, {{"content", "stays"}});
    ASSERT_TRUE(spinUntil([&] { return list->chatDatas().size() == 32; }, 10000));
    // That nothing moves cannot be waited for as a condition, so a late scroll gets 400 ms to show
    // itself before the offset is compared.
    testing_support::spinFor(400);
    EXPECT_DOUBLE_EQ(table->contentOffset().y(), offset);

    // The picture of the list for a person to look at, and what it shows.
    table->setContentOffset(QPointF(0, table->contentOffset().y() + 100));
    // Giving back the 100 points returns to the former end, short only of the row "stays" added
    // below it. That must be near enough for the list to follow again, or the rows posted here
    // would stay out of sight.
    chatAs(room, {{"content", "[emo&2;]"}, {"nickname", "Sam"}});
    chatAs(room, {{"messageType", "JOIN"}, {"nickname", "Lee"}});
    chatAs(room, {{"content", "Gold is holding above 2400"}, {"level", "999"}});
    ASSERT_TRUE(spinUntil([&] { return bubbles(list).contains(NSLocalizedString("Living_Joined_Room").replace("%@", "Lee")); }, 10000));
    // At scale 1.0 a picture pixel is one point of the stage, so the list's geometry can be used
    // directly as pixel coordinates below.
    const QImage picture = platform::ScreenRender::render(stage.get(), 1.0);
    EXPECT_TRUE(picture.save(testing_support::renderPath(QStringLiteral("live_chat_list.png"))));
    // The bubbles are darker than the stage behind them at the list's bottom left.
    const QRect last = list->table()->visibleCells().isEmpty() ? QRect() : list->geometry();
    // Despite its name, last is the list's rectangle within the stage, or an empty one if no cell
    // is in sight, which stops the test here.
    ASSERT_FALSE(last.isEmpty());
    // With the list at (15, 100) and 260 by 300, bottom() is 399, so the sampled pixel is (19,
    // 385): just inside the left edge and a little above the bottom.
    const QColor bubble = picture.pixelColor(last.left() + 4, last.bottom() - 14);
    // Lightness is the mean of the largest and smallest channel, so the stage's is (60 + 40) / 2 =
    // 50 and the bubble must fall below that.
    EXPECT_LT(bubble.lightness(), QColor(40, 44, 60).lightness());
}

// The newest message shows whole at the list's bottom when it runs over several lines, and
// the wheel scrolls the list as a drag does.
TEST_F(ChatList, TheNewestMessageShowsWholeAndTheWheelScrolls) {
    const qint64 room = newRoom();
    for (int i = 0; i < 20; ++i)
        chatAs(room, {{"content", QStringLiteral("line %1").arg(i)}, {"nickname", "Ivy"}});
    OVRINZegoLiveChatView* list = openList(room);
    ASSERT_TRUE(spinUntil([&] { return list->chatDatas().size() == 20; }, 10000));
    ASSERT_TRUE(spinUntil([&] { return list->needAutoScrollToBottom(); }, 5000));
    ASSERT_TRUE(spinUntil([room] { return roomTopicsHeld(room); }, 10000));
    platform::TableView* table = list->table();
    // As in the app: the list glides to its end.
    struct Glides {
        // Animations are switched on by an object rather than a plain call because a failed ASSERT
        // returns from the test at once. The destructor still runs then, and later tests find
        // animations off.
        Glides() { platform::Animations::setEnabled(true); }
        ~Glides() { platform::Animations::setEnabled(false); }
    } glides;
    const QString words = QStringLiteral("Where would you take profit on gold if the payrolls come in strong and the "
                                         "dollar rallies into the close, and where would the stop go?");
    chatAs(room, {{"content", words}, {"nickname", "Sam"}});
    ASSERT_TRUE(spinUntil([&] { return list->chatDatas().size() == 21; }, 10000));
    // Section 0, row 20: rows count from zero, so this is the 21st message.
    const platform::IndexPath newest(0, 20);
    // Once the list has come to rest, the newest row lies whole inside the list.
    ASSERT_TRUE(spinUntil(
        [&] {
            // rectForRow() is in content coordinates; taking off the offset gives the place within
            // the list. A row at 900 with the offset at 640 lies 260 points below the list's top.
            // The half point allows for fractional layout.
            const QRectF row = table->rectForRow(newest).translated(0, -table->contentOffset().y());
            return table->cellForRow(newest) && row.top() >= 0 && row.bottom() <= table->height() + 0.5;
        },
        5000))
        << "the newest row ends " << table->rectForRow(newest).bottom() - table->contentOffset().y() << " of "
        << table->height();
    // The condition above can come true while the list is still moving, so the row is measured
    // again after a pause to show that it stays in place.
    testing_support::spinFor(500);
    auto* cell = static_cast<OVRINZegoLiveChatCell*>(table->cellForRow(newest));
    ASSERT_TRUE(cell);
    // More than 72 points proves the text wrapped; with a one-line row the test would say nothing
    // about long messages.
    EXPECT_GT(cell->height(), 2 * kChatEstimatedRowForTest) << "several lines";
    const QRectF row = table->rectForRow(newest).translated(0, -table->contentOffset().y());
    EXPECT_LE(row.bottom(), table->height() + 0.5);

    // The wheel turned towards the start moves the list up, then back down.
    platform::ScreenDriver driver(stage.get());
    // The resting offset is the mark for both turns of the wheel: the first must move at least 60
    // points away from it, the second must come back to it.
    const double atEnd = table->contentOffset().y();
    driver.scroll(table, QPointF(0, -120));
    ASSERT_TRUE(spinUntil([&] { return table->contentOffset().y() < atEnd - 60; }, 3000)) << table->contentOffset().y();
    driver.scroll(table, QPointF(0, 120));
    // A glide may end a fraction off, so within one point counts as back.
    EXPECT_TRUE(spinUntil([&] { return std::abs(table->contentOffset().y() - atEnd) < 1; }, 3000));
}

// Messages that come while the list glides to its end keep it at the end: the last one ends
// in sight.
TEST_F(ChatList, MessagesComingWhileTheListGlidesKeepItAtTheEnd) {
    const qint64 room = newRoom();
    for (int i = 0; i < 12; ++i)
        chatAs(room, {{"content", QStringLiteral("line %1").arg(i)}, {"nickname", "Ivy"}});
    OVRINZegoLiveChatView* list = openList(room);
    ASSERT_TRUE(spinUntil([&] { return list->chatDatas().size() == 12; }, 10000));
    ASSERT_TRUE(spinUntil([&] { return list->needAutoScrollToBottom(); }, 5000));
    ASSERT_TRUE(spinUntil([room] { return roomTopicsHeld(room); }, 10000));
    // As in the test before, the destructor turns animations off again even when an assertion ends
    // the test early.
    struct Glides {
        Glides() { platform::Animations::setEnabled(true); }
        ~Glides() { platform::Animations::setEnabled(false); }
    } glides;
    platform::TableView* table = list->table();
    for (int i = 0; i < 10; ++i) {
        chatAs(room, {{"content", QStringLiteral("burst %1").arg(i)}, {"nickname", "Noa"}});
        // Ten messages 40 ms apart take about 400 ms, so new rows arrive while the scroll for an
        // earlier one may still be running.
        testing_support::spinFor(40); // a burst, messages this far apart: the time is the subject
    }
    ASSERT_TRUE(spinUntil([&] { return list->chatDatas().size() == 22; }, 10000));
    // 12 + 10 = 22 messages, so the last row has index 21.
    const platform::IndexPath last(0, 21);
    EXPECT_TRUE(spinUntil(
        [&] {
            const QRectF row = table->rectForRow(last).translated(0, -table->contentOffset().y());
            // The list must also be at rest: a row that only passes through view during a glide
            // does not count.
            return !table->isScrollAnimating() && row.bottom() <= table->height() + 0.5 && row.top() >= 0;
        },
        5000))
        << "the last row ends " << table->rectForRow(last).bottom() - table->contentOffset().y() << " of " << table->height();
}

// A room opened after another keeps its topics when the earlier room's list goes.
TEST_F(ChatList, TheRoomOpenedLastKeepsTheSocket) {
    const qint64 first = newRoom();
    OVRINZegoLiveChatView* earlier = openList(first);
    ASSERT_TRUE(spinUntil([first] { return roomTopicsHeld(first); }, 10000));
    // Moving the stage out keeps the earlier list alive while the second one opens. Otherwise
    // openList() would destroy it on replacing the stage, and the two rooms would not overlap as
    // the test needs.
    auto stageOfEarlier = std::move(stage);
    const qint64 second = newRoom();
    OVRINZegoLiveChatView* later = openList(second);
    // The socket is shared and reports one room topic, so opening the second room must move it
    // from the first room's topic to this one.
    ASSERT_TRUE(spinUntil([&] {
        return OVRINChatroomSocketzqv::sharedInstance().roomTopic() == QStringLiteral("/topic/new_message_%1").arg(second);
    }, 10000));
    Q_UNUSED(earlier);
    // The earlier list goes after the topic has passed to the second room, so its clean-up must
    // give up only a topic that is still its own.
    stageOfEarlier.reset();
    EXPECT_EQ(OVRINChatroomSocketzqv::sharedInstance().roomTopic(), QStringLiteral("/topic/new_message_%1").arg(second));
    ASSERT_TRUE(spinUntil([second] { return roomTopicsHeld(second); }, 10000));
    // The topic's name alone does not prove delivery, so a message is sent through the room that
    // remains.
    chatAs(second, {{"content", "still here"}});
    ASSERT_TRUE(spinUntil([&] { return !later->chatDatas().isEmpty(); }, 10000));
    // The last list going leaves the topics.
    stage.reset();
    // No list is left to take the topic over, so this time the clean-up must clear it.
    EXPECT_TRUE(OVRINChatroomSocketzqv::sharedInstance().roomTopic().isEmpty());
}
