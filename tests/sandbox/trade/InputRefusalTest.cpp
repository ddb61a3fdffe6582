// Requests the sandbox must refuse with a clear answer, and keep nothing of: amounts past
// its arithmetic, times that are no times, another user's alerts, oversized profile texts.

#include "TradeFixture.h"

#include "sandbox/desks/trade/BrokerTerms.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

namespace terms = sandbox::broker_terms;

namespace {

// Sends requests with values the server cannot use, or that belong to another user, and checks the
// refusal and what is left stored afterwards. For requests on a trading account, demoTrader()
// opens a demo account and as() adds its id and the user's token. The other tests call the
// endpoints directly with a token where one is needed. Most tests also send a good request of the
// same kind, to show that the value caused the refusal and not the request itself. Counts of
// orders, alerts, feedback and chats show that a refused request changed nothing.
class InputRefusalTest : public trade_test::TradeFixture {
protected:
    // The account id is kept as the text the endpoint returned. Tests that query the store convert
    // it to a number.
    struct Trader {
        User user;
        QString accountId;
    };
    // A helper that returns a value cannot use the ASSERT macros, which leave the function with a
    // plain return. A failed opening is therefore recorded and the id stays empty.
    Trader demoTrader() {
        const User user = makeUser();
        const QJsonObject made = call("POST", "/trade/account/open", {{"accountType", "DEMO"}}, user.token);
        EXPECT_EQ(code(made), 200) << made.value("msg").toString().toStdString();
        return Trader{user, made.value("data").toObject().value("accountId").toString()};
    }
    // The parameters are taken by value, so the caller's map is unchanged. insert() replaces an
    // accountId that is already in the map: the trader's own account is the one sent.
    QJsonObject as(const Trader& t, const QByteArray& method, const QString& path, QVariantMap params = {}) {
        params.insert(QStringLiteral("accountId"), t.accountId);
        return call(method, path, params, t.user.token);
    }
    static QString msg(const QJsonObject& answer) { return answer.value(QStringLiteral("msg")).toString(); }
};

} // namespace

TEST_F(InputRefusalTest, AnOrderPastTheArithmeticIsRefusedAndTheServerGoesOn) {
    const Trader t = demoTrader();
    setBid("XAUUSD", "2000.00");
    // Taken before the request, so the later comparison shows that the refused order was not
    // stored.
    const qsizetype pendingBefore = store().ordersOf(t.accountId.toLongLong(), sandbox::OrderStatus::Pending).size();
    // Two lots of gold at 999999999999: a margin past 10^38 units of the arithmetic.
    const QJsonObject answer = as(t, "POST", "/trade/pending/add",
                                  {{"symbol", "XAUUSD"}, {"direction", "BUY"}, {"volume", "2"}, {"pendingPrice", "999999999999"}});
    EXPECT_EQ(code(answer), terms::kBadRequest);
    EXPECT_EQ(msg(answer), "The amount is out of the range the server calculates with");
    EXPECT_EQ(store().ordersOf(t.accountId.toLongLong(), sandbox::OrderStatus::Pending).size(), pendingBefore);

    // The server answers on, and a sound order still goes through.
    const QJsonObject sound = as(t, "POST", "/trade/pending/add",
                                 {{"symbol", "XAUUSD"}, {"direction", "BUY"}, {"volume", "0.1"}, {"pendingPrice", "2100.00"}});
    EXPECT_EQ(code(sound), 200) << msg(sound).toStdString();
    // A new price and a reading of the account's capital follow the refusal, so the test also
    // covers the calculations that come after it, now with the sound order in place.
    setBid("XAUUSD", "2001.00");
    EXPECT_EQ(code(as(t, "GET", "/trade/account/capital")), 200);
}

TEST_F(InputRefusalTest, HistoryBoundsAndChartCursorsMustBeTimes) {
    const Trader t = demoTrader();
    // A plain conversion to a floating-point number would accept several of these: "nan" and "inf"
    // convert without an error, and so do 1e30 and 9e15. Checking that the text is a number is
    // therefore not enough. It must also be finite, not negative and within range.
    const QStringList notTimes{"nan", "NaN", "inf", "-inf", "1e30", "-5", "9e15", "abc", "0x10"};
    // Nine values for two bounds on two paths make 36 refusals, so neither bound of either list
    // can miss the check.
    for (const char* path : {"/trade/query/closePosition/list", "/trade/query/capitalFlow/list"}) {
        for (const char* bound : {"from", "to"}) {
            for (const QString& value : notTimes)
                EXPECT_EQ(code(as(t, "GET", QString::fromLatin1(path), {{bound, value}})), terms::kBadRequest)
                    << path << " " << bound << "=" << value.toStdString();
            // The same path and bound with a usable value succeed, which ties the refusals above
            // to the values.
            EXPECT_EQ(code(as(t, "GET", QString::fromLatin1(path), {{bound, "1700000000000"}})), 200) << path;
        }
    }
    for (const QString& value : notTimes)
        EXPECT_EQ(code(call("GET", "/market/kLine", {{"symbolCode", "EURUSD"}, {"type", "MINUTE1"}, {"cursor", value}})), 400)
            << "cursor=" << value.toStdString();
    // A cursor with a fraction is accepted, so the check must not be narrowed to whole numbers.
    const QJsonObject bars = call("GET", "/market/kLine", {{"symbolCode", "EURUSD"}, {"type", "MINUTE1"}, {"cursor", "1700000000000.5"}});
    EXPECT_EQ(code(bars), 200) << msg(bars).toStdString();
}

TEST_F(InputRefusalTest, AnotherUsersAlertsCannotBeDeleted) {
    const User owner = makeUser();
    const User other = makeUser();
    setBid("EURUSD", "1.10000");
    // Both alert prices lie above the bid of 1.10000, so the GE condition is not met when the
    // alerts are added and they are still in the list for the deletions.
    const auto add = [&](const User& u, const char* price) {
        const QJsonObject made = call("POST", "/market/alarm/add",
                                      {{"symbolCode", "EURUSD"}, {"alarmType", "ONLY_ONCE"}, {"compareOperator", "GE"},
                                       {"direction", "SELL"}, {"price", price}},
                                      u.token);
        EXPECT_EQ(code(made), 200) << msg(made).toStdString();
        const QString id = made.value("data").toObject().value("id").toString();
        // An empty id would make the deletions below test something else than another user's
        // alert.
        EXPECT_FALSE(id.isEmpty());
        return id;
    };
    const QString owners = add(owner, "1.10200");
    const QString others = add(other, "1.10300");
    const auto alerts = [&](const User& u) {
        return call("GET", "/market/alarm/list", {{"symbolCode", "EURUSD"}}, u.token).value("data").toArray().size();
    };

    // Another user's id alone, or among one's own: refused, and nothing is removed.
    for (const QString& ids : {owners, others + u',' + owners, QStringLiteral("987654")}) {
        // In the mixed list the sender's own id comes first, so the ids have to be checked before
        // the first one is deleted; otherwise the counts below would show one alert less. An id
        // that does not exist gets the same message as another user's, so the answer does not tell
        // the two apart.
        const QJsonObject answer = call("POST", "/market/alarm/del", {{"ids", ids}}, other.token);
        EXPECT_EQ(code(answer), terms::kBadRequest) << ids.toStdString();
        EXPECT_EQ(msg(answer), "There is no such alert");
    }
    EXPECT_EQ(alerts(owner), 1);
    EXPECT_EQ(alerts(other), 1);

    // The id refused to the other user works for its owner, and the other user's alert stays.
    EXPECT_EQ(code(call("POST", "/market/alarm/del", {{"ids", owners}}, owner.token)), 200);
    EXPECT_EQ(alerts(owner), 0);
    EXPECT_EQ(alerts(other), 1);
}

// The pictures of a feedback to the account manager or of its rating are the sender's own
// uploads: another user's picture, known by its address, is refused and nothing is kept.
TEST_F(InputRefusalTest, AccountManagerFeedbackTakesOnlyTheSendersOwnPictures) {
    const User alice = makeUser();
    const User bob = makeUser();
    const QString hers = upload(alice);
    const QString his = upload(bob);
    // Both requests below name the agent, so the test cannot go on without this id.
    const QString agentId = call("GET", "/crm/agent/info", {}, bob.token).value("data").toObject().value("agentId").toString();
    ASSERT_FALSE(agentId.isEmpty());
    // Read from the control side, which can list any user's feedback by id. That also allows the
    // check that nothing was filed under Alice.
    const auto feedbackOf = [&](const User& user) {
        return control("GET", "agent/feedback", {{"userId", user.id}}).value("data").toArray();
    };
    // The second row mixes a good picture with a foreign one: a single foreign picture must refuse
    // the whole request.
    const struct {
        const char* what;
        QString image;
        int code;
    } cases[] = {
        {"another user's picture", hers, 400},
        {"his own and another user's", his + u',' + hers, 400},
        {"his own picture", his, 200},
    };
    for (const auto& c : cases) {
        // Counted again for each row, so a row's expectation does not depend on the rows before
        // it. The count grows by one when 200 is expected and stays the same otherwise.
        const qsizetype before = feedbackOf(bob).size();
        const QJsonObject sent = call("POST", "/crm/agent/feedback",
                                      {{"agentId", agentId}, {"content", "Nobody answers"}, {"image", c.image}}, bob.token);
        EXPECT_EQ(code(sent), c.code) << c.what << " " << msg(sent).toStdString();
        EXPECT_EQ(feedbackOf(bob).size(), before + (c.code == 200 ? 1 : 0)) << c.what;
        // The rating takes pictures through a different endpoint and must give the same answer for
        // the same picture.
        const QJsonObject rated = call("PUT", "/crm/agent/evaluation/update",
                                       {{"agentId", agentId}, {"attitudeRating", "4"}, {"responseTimelyRating", "5"},
                                        {"content", "Quick"}, {"image", c.image}},
                                       bob.token);
        EXPECT_EQ(code(rated), c.code) << c.what << " " << msg(rated).toStdString();
    }
    const QJsonObject kept = call("GET", "/crm/agent/evaluation", {}, bob.token).value("data").toObject();
    EXPECT_EQ(kept.value("image").toString(), his);
    EXPECT_TRUE(feedbackOf(alice).isEmpty());
}

TEST_F(InputRefusalTest, ProfileTextsHaveTheirLengths) {
    const User user = makeUser();
    // The longest text each field accepts. Every row is tried at exactly that length and at one
    // character more, so nickname is sent with 32 and then 33 characters.
    const struct {
        const char* key;
        qsizetype longest;
    } fields[] = {{"nickname", 32}, {"locale", 35}};
    for (const auto& f : fields) {
        // The accepted text is made of "a" and the refused one of "b", so the last check of this
        // test can tell which of them was kept.
        const QJsonObject fits = call("PUT", "/user/info/update", {{f.key, QString(f.longest, u'a')}}, user.token);
        EXPECT_EQ(code(fits), 200) << f.key << " " << msg(fits).toStdString();
        const QJsonObject over = call("PUT", "/user/info/update", {{f.key, QString(f.longest + 1, u'b')}}, user.token);
        EXPECT_EQ(code(over), 400) << f.key;
        EXPECT_EQ(msg(over), QStringLiteral("The %1 may have at most %2 characters").arg(QLatin1String(f.key)).arg(f.longest));
    }
    // The profile photo is a picture the user uploaded here, not any text.
    EXPECT_EQ(code(call("PUT", "/user/info/update", {{"profilePhoto", upload(user, QStringLiteral("PROFILE_PHOTO"))}}, user.token)),
              200);
    // The first text is long and no address at all, the second is a well-formed address on another
    // host. Both are refused under the field's own name.
    for (const QString& refused : {QString(2049, u'b'), QStringLiteral("http://example.com/a.png")}) {
        const QJsonObject answer = call("PUT", "/user/info/update", {{"profilePhoto", refused}}, user.token);
        EXPECT_EQ(code(answer), 400);
        EXPECT_TRUE(msg(answer).startsWith("profilePhoto:")) << msg(answer).toStdString();
    }
    // As the app sends a JSON body: its fields encrypted into "data" and "stamp".
    const QByteArray stamp = "1716191234567";
    // Far past the 32 characters, to show that a very large body still gets the ordinary answer
    // about the field's length.
    const QByteArray plain = QJsonDocument(QJsonObject{{"nickname", QString(700000, u'n')}}).toJson(QJsonDocument::Compact);
    // The stamp is passed to encrypt() and also sent beside the data, so the server receives the
    // value the text was sealed with. The two must stay the same.
    const QJsonObject sealed{{"data", QString::fromLatin1(server().envelope().encrypt(plain, stamp))},
                             {"stamp", QString::fromLatin1(stamp)}};
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/user/info/update").arg(server().port())));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("Authorization", "Bearer " + user.token.toUtf8());
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* reply = network.sendCustomRequest(request, "PUT", QJsonDocument(sealed).toJson(QJsonDocument::Compact));
    // The test stops here if no answer arrives, since there would be nothing to read below.
    ASSERT_TRUE(testing_support::spinUntil([&] { return reply->isFinished(); }));
    const QJsonObject huge = QJsonDocument::fromJson(reply->readAll()).object();
    delete reply;
    EXPECT_EQ(code(huge), 400);
    // This message can be given only after the body was opened and its nickname read, so the
    // refusal comes from the field check and not from a failure to decrypt.
    EXPECT_EQ(msg(huge), "The nickname may have at most 32 characters");
    const QJsonObject info = call("GET", "/user/info", {}, user.token);
    EXPECT_EQ(info.value("data").toObject().value("nickname").toString(), QString(32, u'a')) << "the last one that fitted";
}

// Fields the one check declares now: an alert's price in its symbol's digits, a transfer's
// time that is a time, a chat message's kind of conversation, a payment problem's subject,
// a room's last messages by number.
TEST_F(InputRefusalTest, DeclaredFieldsRefuseWhatTheyCannotHold) {
    const User user = makeUser();
    setBid("EURUSD", "1.10000");
    // Returns just the answer's code, since the price is the one thing that changes between the
    // calls.
    const auto alert = [&](const char* price) {
        return code(call("POST", "/market/alarm/add",
                         {{"symbolCode", "EURUSD"}, {"alarmType", "ONLY_ONCE"}, {"compareOperator", "GE"},
                          {"direction", "SELL"}, {"price", price}},
                         user.token));
    };
    EXPECT_EQ(alert("1.102001"), 400) << "six decimals for a symbol of five";
    EXPECT_EQ(alert("1.10200"), 200);
    // Two alerts were sent and one is listed, so the refused price left nothing behind.
    EXPECT_EQ(call("GET", "/market/alarm/list", {{"symbolCode", "EURUSD"}}, user.token).value("data").toArray().size(), 1);

    // Seven rows carry one value that cannot be used, and two leave a field out: the kind of
    // conversation and the room. "2024-05-20 24:30" has the shape of a time, but no day has a half
    // hour after 24:00. The name is printed when a row fails.
    const struct {
        const char* name;
        QByteArray method;
        const char* path;
        QVariantMap params;
    } refused[] = {
        {"a transfer time that is a word", "POST", "/pay/remittance/transferInfo",
         {{"remittanceNo", "R1"}, {"actualMoney", "10"}, {"name", "Ada"}, {"time", "yesterday"}}},
        {"a transfer time past midnight", "POST", "/pay/remittance/transferInfo",
         {{"remittanceNo", "R1"}, {"actualMoney", "10"}, {"name", "Ada"}, {"time", "2024-05-20 24:30"}}},
        {"a message without its kind of conversation", "POST", "/chat/sendMsg",
         {{"fileType", "TEXT"}, {"content", "hello"}, {"imUserIdTo", "1"}}},
        {"a payment problem of no subject", "POST", "/front/common/feedback", {{"content", "late"}, {"type", "-1"}}},
        {"history of a negative count", "GET", "/chat/getHistoryMessageList", {{"chatId", "1"}, {"count", "-5"}}},
        {"history from a time that is a word", "GET", "/chat/getHistoryMessageList",
         {{"chatId", "1"}, {"startSendTime", "now"}}},
        {"a room's messages without the room", "GET", "/im/lastList", {{"length", "10"}}},
        {"a room's messages of a room that is a word", "GET", "/im/lastList", {{"roomId", "lobby"}}},
        {"a room's last thousand messages", "GET", "/im/lastList", {{"roomId", "1"}, {"length", "1000"}}},
    };
    for (const auto& r : refused) {
        const QJsonObject answer = call(r.method, QString::fromLatin1(r.path), r.params, user.token);
        EXPECT_EQ(code(answer), 400) << r.name << ": " << msg(answer).toStdString();
    }
    // What the app sends passes the check.
    EXPECT_EQ(code(call("POST", "/front/common/feedback", {{"content", "late"}, {"type", "DEPOSIT"}}, user.token)), 200);
    // The type may be left out, although a wrong one such as "-1" is refused: optional does not
    // mean unchecked.
    EXPECT_EQ(code(call("POST", "/front/common/feedback", {{"content", "a word"}}, user.token)), 200);
    // The same request as the refused one for a thousand messages, with a length of 10.
    EXPECT_EQ(code(call("GET", "/im/lastList", {{"roomId", "1"}, {"length", "10"}}, user.token)), 200);
}

// A list of ids takes only ids, and an id is taken as it is sent: a number past what an id
// can be, signs, words, fractions and spaces around a number are refused, and nothing is
// done to the id they resemble.
TEST_F(InputRefusalTest, IdListsTakeOnlyIdsAndIdsAreTakenAsSent) {
    const User user = makeUser();
    const QJsonObject chats = call("GET", "/chat/chatList", {}, user.token);
    QString chatId;
    // Each pass overwrites the id, so the last chat in the list is the one used. With no chats it
    // stays empty and the assertion below stops the test.
    for (const QJsonValue& row : chats.value("data").toArray())
        chatId = QString::number(row.toObject().value("chatId").toInteger());
    ASSERT_FALSE(chatId.isEmpty()) << "the lounge and the welcome";
    // The entry with the real id followed by "NaN" needs the whole list checked before anything is
    // deleted. The last value, twenty nines, is larger than a 64-bit integer can hold, so it must
    // be refused and not cut down to some other id.
    for (const QString& ids : {QStringLiteral("1e308"), QStringLiteral("-1"), QStringLiteral("NaN"), QStringLiteral("Infinity"),
                               QStringLiteral("1.5"), QStringLiteral("0x10"), chatId + QStringLiteral(",NaN"),
                               QStringLiteral("99999999999999999999")}) {
        const QJsonObject answer = call("DELETE", "/chat/delete", {{"chatIds", ids}}, user.token);
        EXPECT_EQ(code(answer), 400) << ids.toStdString() << ": " << msg(answer).toStdString();
    }
    // The same number of chats as before: none was deleted, not even the real one named next to
    // "NaN".
    EXPECT_EQ(call("GET", "/chat/chatList", {}, user.token).value("data").toArray().size(), chats.value("data").toArray().size());
    // The same id on its own is accepted, so the refusals came from what was sent with it or in
    // its place.
    EXPECT_EQ(code(call("DELETE", "/chat/delete", {{"chatIds", chatId}}, user.token)), 200);

    // A saved card, named with spaces around its id.
    const sandbox::TradeAccount live = openAccount(user, sandbox::AccountType::Live);
    // An expiry date one year from today keeps the card unexpired whenever the test runs.
    const QDate next = QDate::currentDate().addYears(1);
    ASSERT_EQ(code(call("POST", "/pay/card/add",
                        {{"cardNo", "4111111111111111"}, {"firstName", "Ada"}, {"lastName", "Lovelace"},
                         {"expiryYear", QString::number(next.year())}, {"expiryMonth", QString::number(next.month())},
                         {"cvv2", "123"}, {"cardIssuer", "VISA"}},
                        user.token)),
              200);
    const QJsonArray cards = call("GET", "/pay/card/list", {}, user.token).value("data").toArray();
    // The id is taken from the first entry, so there must be exactly one card, the one just saved.
    ASSERT_EQ(cards.size(), 1);
    const QString cardId = QString::number(cards.at(0).toObject().value("id").toInteger());
    // For a card with the id 7 these would be " 7", "7 " and "+7", which a lenient conversion
    // could all read as 7. Paying with the card and removing it must both refuse them.
    for (const QString& sent : {QStringLiteral(" ") + cardId, cardId + QStringLiteral(" "), QStringLiteral("+") + cardId}) {
        EXPECT_EQ(code(call("POST", "/pay/creditcard/pay", {{"channelId", 1}, {"money", "100"}, {"cardId", sent},
                                                            {"accountId", live.accountId()}},
                            user.token)),
                  400)
            << "'" << sent.toStdString() << "'";
        EXPECT_EQ(code(call("POST", "/pay/card/remove", {{"cardId", sent}}, user.token)), 400) << "'" << sent.toStdString() << "'";
        EXPECT_EQ(code(call("GET", "/pay/h5/h5Page", {{"channelId", QStringLiteral(" 2")}, {"money", "50"}}, user.token)), 400);
    }
    // The balance is still zero, so none of the refused card payments was booked.
    EXPECT_TRUE(reload(live).balance.isZero());
    EXPECT_EQ(call("GET", "/pay/card/list", {}, user.token).value("data").toArray().size(), 1);
    // The exact id removes the card, which shows that it was there to be found during the
    // refusals.
    EXPECT_EQ(code(call("POST", "/pay/card/remove", {{"cardId", cardId}}, user.token)), 200);
}
