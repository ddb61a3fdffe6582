// The sandbox's message centre: a fired price alert leaves a price-alert message.

#include "TradeFixture.h"
#include "platform/network/StompClient.h"
#include "sandbox/transport/stomp/StompBroker.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/user/UserStore.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using testing_support::spinUntil;

namespace {
using MessageApiTest = trade_test::TradeFixture;
} // namespace

// The bid starts at 1.10000, under the alert's 1.10200, so adding the alert must leave no message
// yet. Only the second bid, 1.10250, meets the GE condition, and the message has to come from that
// change.
TEST_F(MessageApiTest, AFiredPriceAlertBecomesAPriceAlertMessage) {
    const User user = makeUser();
    setBid("EURUSD", "1.10000");
    ASSERT_EQ(code(call("POST", "/market/alarm/add",
                        {{"symbolCode", "EURUSD"}, {"alarmType", "ONLY_ONCE"}, {"compareOperator", "GE"},
                         {"direction", "SELL"}, {"price", "1.10200"}},
                        user.token)),
              200);
    // Asks the control side anew on each call, so it can be polled. The QUOTATION filter keeps the
    // messages a new user starts with out of the count.
    auto alertMessages = [&] {
        return control("GET", "message/list", {{"userId", user.id}, {"type", "QUOTATION"}}).value("data").toArray();
    };
    EXPECT_TRUE(alertMessages().isEmpty());
    setBid("EURUSD", "1.10250");
    // The message is waited for, not expected to be there when setBid returns. The count must be
    // exactly one, as the alert is of the ONLY_ONCE kind.
    ASSERT_TRUE(spinUntil([&] { return alertMessages().size() == 1; }));
    const QJsonObject message = alertMessages().first().toObject();
    EXPECT_EQ(message.value("title").toString(), "EURUSD price alert");
    // The content is itself a JSON object written into a string, so it is parsed a second time.
    // Its triggerPrice is the price the alert was set at, 1.10200, not the bid of 1.10250 that
    // reached it.
    const QJsonObject content = QJsonDocument::fromJson(message.value("content").toString().toUtf8()).object();
    EXPECT_EQ(content.value("symbolCode").toString(), "EURUSD");
    EXPECT_EQ(content.value("triggerPrice").toString(), "1.10200");
    EXPECT_FALSE(content.value("bidPrice").toString().isEmpty());
    EXPECT_FALSE(content.value("askPrice").toString().isEmpty());

    // The type list shows it as the newest price-alert message, unread.
    const QJsonArray types = call("GET", "/front/message/type", {}, user.token).value("data").toArray();
    // Without this flag a list lacking the QUOTATION entry would run none of the checks in the
    // loop and still pass.
    bool found = false;
    for (const QJsonValue& type : types)
        if (type.toObject().value("typeCode").toString() == "QUOTATION") {
            found = true;
            // Still unread although the message was fetched above: reading the control side's list
            // does not count as the user reading it.
            EXPECT_EQ(type.toObject().value("unreadCount").toInt(), 1);
            EXPECT_EQ(type.toObject().value("latestMessageContent").toString(), message.value("content").toString());
        }
    EXPECT_TRUE(found);
}

TEST_F(MessageApiTest, TheWelcomeMessagesAreDatedAtRegistrationAndPromiseNoMoney) {
    const User user = makeUser();
    const qint64 registered = server().tradingAccounts().users().findById(user.id)->createdMs;
    // A registration time of zero would let the date comparison below pass for any message.
    ASSERT_GT(registered, 0);
    QJsonArray all;
    for (const char* type : {"SYSTEM", "BONUS"})
        for (const QJsonValue& m : control("GET", "message/list", {{"userId", user.id}, {"type", type}}).value("data").toArray())
            all.append(m);
    // Guards the loop below, which would check nothing on an empty list. The two categories are
    // gathered together, so one of them may be empty.
    ASSERT_FALSE(all.isEmpty());
    for (const QJsonValue& m : all) {
        // The time is a JSON number in milliseconds; a double holds such values exactly, so the
        // comparison loses nothing.
        EXPECT_GE(qint64(m.toObject().value("time").toDouble()), registered) << "no message from before the user existed";
        EXPECT_FALSE(m.toObject().value("content").toString().contains("has been added")) << "no bonus that was not booked";
    }
}

// Every change of the user's messages is told on the user's own topic once stored, whatever
// made it: the back office's message, a list read (on any device), the announcements read,
// everything marked read; a read that reads
// nothing new tells nothing, and another user hears none of it. The lists answer what came
// after a message and what came before one, by id.
TEST_F(MessageApiTest, EveryChangeOfTheUsersMessagesIsToldOnTheUsersTopic) {
    const User user = makeUser();
    // The bystander is connected and subscribed in the same way as the user, to a topic of its
    // own, so an empty list at the end means that nothing was delivered there.
    const User bystander = makeUser();
    const QUrl marketUrl(QStringLiteral("ws://127.0.0.1:%1/webSocket/market").arg(server().port()));
    platform::StompClient client(marketUrl, {}, false), other(marketUrl, {}, false);
    int connected = 0;
    for (const auto& [c, token] : {std::pair{&client, user.token}, std::pair{&other, bystander.token}})
        c->connectWithHeaders({{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token}},
                              [&](const std::optional<platform::StompFrame>& frame, const QString& error) {
                                  // Counts only a login that brought a frame and no error. A
                                  // refused one leaves the count under two, and the wait below
                                  // fails.
                                  connected += frame.has_value() && error.isNull();
                              });
    ASSERT_TRUE(spinUntil([&] { return connected == 2; }));
    // Declared before the subscriptions whose callbacks append to them by reference, so they are
    // destroyed after those.
    QList<QJsonObject> mine, theirs;
    const platform::StompSubscription a = client.subscribe(
        QStringLiteral("/topic/login_") + user.id, [&](const platform::StompFrame& m) { mine.append(QJsonDocument::fromJson(m.body).object()); });
    const platform::StompSubscription b = other.subscribe(QStringLiteral("/topic/login_") + bystander.id, [&](const platform::StompFrame& m) {
        theirs.append(QJsonDocument::fromJson(m.body).object());
    });
    // The broker must know the subscription before the first message is added. A notice sent
    // earlier would be missed, and the indexes used below would all be off by one.
    ASSERT_TRUE(spinUntil([&] { return server().marketBroker()->hasSubscriber(QStringLiteral("/topic/login_") + user.id); }));
    // Waits for the notice at this place in order of arrival, counted from 0, and returns an empty
    // string when it is the wanted one. A wait that ran out or a notice of another shape comes
    // back as words, so comparing with "" prints what went wrong. A step added to this test that
    // causes a notice shifts the later indexes.
    const auto told = [&](int index, const char* messageType) {
        if (!spinUntil([&] { return mine.size() > index; }))
            return std::string("nothing told");
        const QJsonObject body = mine.at(index);
        if (body.value("type").toString() != "MESSAGE" || body.value("userId").toString() != user.id)
            return std::string("not a change of the user's messages");
        return body.value("messageType").toString().toStdString() == messageType ? std::string()
                                                                                   : body.value("messageType").toString().toStdString();
    };

    const qint64 first = control("POST", "message/add", {{"userId", user.id}, {"type", "SYSTEM"}, {"title", "one"}})
                             .value("data").toObject().value("id").toInteger();
    EXPECT_EQ(told(0, "SYSTEM"), "");
    control("POST", "message/add", {{"userId", user.id}, {"type", "SYSTEM"}, {"title", "two"}});
    control("POST", "message/add", {{"userId", user.id}, {"type", "SYSTEM"}, {"title", "three"}});
    // Waiting for index 2 covers both additions, as notice 1 must have come before it.
    EXPECT_EQ(told(2, "SYSTEM"), "");

    // What came after the first, and what came before the third, by id.
    const QJsonObject after = call("GET", "/front/message/list", {{"type", "SYSTEM"}, {"sinceId", first}, {"pageSize", 1}}, user.token);
    ASSERT_EQ(code(after), 200);
    // Two messages follow the first, but the page holds one: "two" is listed, and "three" is left
    // over, which makes haveNext true.
    ASSERT_EQ(after.value("data").toObject().value("list").toArray().size(), 1);
    EXPECT_EQ(after.value("data").toObject().value("list").toArray().first().toObject().value("title").toString(), "two") << "the oldest after it first";
    EXPECT_TRUE(after.value("data").toObject().value("haveNext").toBool());
    // Listing marks the returned rows as read, and that change is what notice 3 tells.
    EXPECT_EQ(told(3, "SYSTEM"), "") << "read as listed";
    // Worked out, not read from an answer: the three messages were added in a row, so their ids
    // are first, first + 1 and first + 2. A message stored between them would break this.
    const qint64 third = first + 2;
    const QJsonObject before = call("GET", "/front/message/list", {{"type", "SYSTEM"}, {"beforeId", third}, {"pageSize", 20}}, user.token);
    QStringList titles;
    for (const QJsonValue& row : before.value("data").toObject().value("list").toArray())
        titles.append(row.toObject().value("title").toString());
    // Only the first two titles are compared, because the user's older SYSTEM messages may follow.
    // "two" was read already, but "one" was not, so this list causes a notice as well.
    EXPECT_EQ(titles.mid(0, 2), QStringList({"two", "one"}));
    EXPECT_EQ(told(4, "SYSTEM"), "") << "one more read";
    // Later indexes count from here; with one notice for each step so far this is 5.
    const qsizetype toldSoFar = mine.size();
    call("GET", "/front/message/list", {{"type", "SYSTEM"}, {"sinceId", first}, {"pageSize", 1}}, user.token);
    // That nothing comes cannot be waited for as a condition, so a late notice is given a fixed
    // time to show up.
    testing_support::spinFor(100);
    EXPECT_EQ(mine.size(), toldSoFar) << "nothing new was read";

    call("GET", "/front/message/notice/list", {{"pageNo", 1}, {"pageSize", 20}}, user.token);
    EXPECT_EQ(told(int(toldSoFar), "NOTICE"), "");
    call("POST", "/chat/clearAllUnreadCount", {}, user.token);
    // One notice for the announcements and at least one for marking everything read.
    ASSERT_TRUE(spinUntil([&] { return mine.size() >= toldSoFar + 2; }));
    QStringList kinds;
    // Starts after the NOTICE entry, which sits at toldSoFar.
    for (qsizetype i = toldSoFar + 1; i < mine.size(); ++i)
        kinds.append(mine.at(i).value("messageType").toString());
    // An empty messageType stands for all categories at once. Its place among the notices is left
    // open, so the list is searched.
    EXPECT_TRUE(kinds.contains("")) << "everything marked read: " << kinds.join(",").toStdString();
    testing_support::spinFor(100);
    EXPECT_TRUE(theirs.isEmpty());
}

// The list's pages, by number, after an id and before one, of a category or of all, and
// each category's newest message and unread count, as the whole list (the control side's)
// has them.
TEST_F(MessageApiTest, PagesAndCategoriesAreThoseOfTheWholeList) {
    const User user = makeUser();
    for (int i = 0; i < 5; ++i)
        control("POST", "message/add", {{"userId", user.id}, {"type", i % 2 ? "BONUS" : "SYSTEM"},
                                        {"title", QStringLiteral("t%1").arg(i)}, {"content", QStringLiteral("c%1").arg(i)}});
    // Newest first, every category, read or not.
    const QJsonArray whole = control("GET", "message/list", {{"userId", user.id}}).value("data").toArray();
    // Keeps the order of the whole list, newest first; an empty type takes all categories.
    const auto ids = [&](const QString& type) {
        QList<qint64> of;
        for (const QJsonValue& row : whole)
            if (type.isEmpty() || row.toObject().value("type").toString() == type)
                of.append(row.toObject().value("id").toInteger());
        return of;
    };
    const QList<qint64> system = ids("SYSTEM");
    // The loop added three SYSTEM messages (0, 2 and 4), so the fourth is one the user had from
    // the start. The expected pages below need this many rows to be full.
    ASSERT_GE(system.size(), 4);

    // Asked before the pages are fetched: listing marks rows as read, and the counts would then no
    // longer match the flags in the list taken above.
    const QJsonArray kinds = call("GET", "/front/message/type", {}, user.token).value("data").toArray();
    ASSERT_FALSE(kinds.isEmpty());
    for (const QJsonValue& kind : kinds) {
        const QString type = kind.toObject().value("typeCode").toString();
        qint64 unread = 0;
        QString latest;
        for (const QJsonValue& row : whole) {
            const QJsonObject m = row.toObject();
            if (m.value("type").toString() != type)
                continue;
            // The list is newest first, so the first row of the type gives the latest content and
            // later rows leave it alone.
            if (latest.isNull())
                latest = m.value("content").toString();
            unread += m.value("read").toBool() ? 0 : 1;
        }
        EXPECT_EQ(kind.toObject().value("unreadCount").toInteger(), unread) << type.toStdString();
        EXPECT_EQ(kind.toObject().value("latestMessageContent").toString(), latest.isNull() ? QString() : latest)
            << type.toStdString();
    }
    EXPECT_TRUE(call("GET", "/front/message/unread", {}, user.token).value("data").toBool());

    const qsizetype n = system.size();
    struct Page {
        const char* what;
        QVariantMap params;
        QList<qint64> rows;
        bool haveNext;
    };
    // The expected rows are cut out of the whole list. With n = 4, after the oldest come three
    // rows; a page of 2 takes the two nearest to it, mid(1, 2), still newest first, and the newest
    // is left over, so haveNext is true. Before the second come all rows from index 2 on, which
    // fit in a page of 20.
    const std::vector<Page> pages{
        {"the first", {{"type", "SYSTEM"}, {"pageNo", 1}, {"pageSize", 2}}, system.mid(0, 2), n > 2},
        {"the second", {{"type", "SYSTEM"}, {"pageNo", 2}, {"pageSize", 2}}, system.mid(2, 2), n > 4},
        {"past the end", {{"type", "SYSTEM"}, {"pageNo", 9}, {"pageSize", 2}}, {}, false},
        {"after the oldest", {{"type", "SYSTEM"}, {"sinceId", system.last()}, {"pageSize", 2}}, system.mid(n - 3, 2), n > 3},
        {"before the second", {{"type", "SYSTEM"}, {"beforeId", system.at(1)}, {"pageSize", 20}}, system.mid(2), false},
        {"of every category", {{"pageNo", 1}, {"pageSize", 3}}, ids(QString()).mid(0, 3), ids(QString()).size() > 3},
    };
    for (const Page& page : pages) {
        const QJsonObject data = call("GET", "/front/message/list", page.params, user.token).value("data").toObject();
        QList<qint64> rows;
        for (const QJsonValue& row : data.value("list").toArray())
            rows.append(row.toObject().value("id").toInteger());
        // Compares the order as well as the ids. Pages fetched earlier in the loop only change
        // read flags, which are not looked at here.
        EXPECT_EQ(rows, page.rows) << page.what;
        EXPECT_EQ(data.value("haveNext").toBool(), page.haveNext) << page.what;
    }
}
