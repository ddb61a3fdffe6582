// What every desk of the back end keeps for a user outlives a restart on the same data
// folder: each desk's state is made through the app's endpoints (or the reviewer's and the
// teacher's control side), the back end is stopped and started again, and each desk is
// read back through the same endpoints.

#include "TradeFixture.h"

#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/user/UserStore.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The channel the withdrawal below is made through; the next one takes the bank transfer deposit.
constexpr qint64 kEpayChannel = 101;
constexpr qint64 kBankTransferChannel = 4;

// Fixture for one long test that works through a table of desks. Each entry has a step that makes
// some state and a step that looks for it again, with a restart of the back end between the two
// rounds. The helpers smooth out the differences between the desks' answers, so that an entry can
// look for a value in a list without caring how the list is wrapped or whether an id is a number
// or a string.
class DeskRestartTest : public trade_test::TradeFixture {
protected:
    static QJsonObject data(const QJsonObject& answer) { return answer.value(QStringLiteral("data")).toObject(); }
    // Lists come in two shapes: as the data itself, or as "list" inside a data object that has
    // paging fields around it. Anything else gives an empty array, so a failed call looks like a
    // list without the row.
    static QJsonArray rows(const QJsonObject& answer) {
        const QJsonValue value = answer.value(QStringLiteral("data"));
        return value.isArray() ? value.toArray() : value.toObject().value(QStringLiteral("list")).toArray();
    }
    // Turns numbers and strings into the same text, so an id of 42 and one of "42" compare as
    // equal.
    static QString text(const QJsonValue& value) { return value.toVariant().toString(); }
    // Whether one row of the list has the field at that value.
    static bool listed(const QJsonArray& list, const char* field, const QString& value) {
        for (const QJsonValue& row : list)
            if (text(row.toObject().value(QLatin1String(field))) == value)
                return true;
        return false;
    }
    // Has a code sent to the number and then takes it from the server's user store, where the test
    // can see it without a phone. The user must be signed in already, since the request carries
    // that user's token. If no code was stored, the result is empty and the step that uses it
    // fails.
    QString sentCode(const QString& mobile) {
        EXPECT_EQ(code(call("POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", mobile}}, user.token)), 200);
        return server().tradingAccounts().users().lastCode(mobile).value_or(QString());
    }

    // The name goes into the failure messages, keep runs before the restart and readBack after it.
    // Both return void, which lets them use ASSERT.
    struct Desk {
        const char* name;
        std::function<void()> keep;
        std::function<void()> readBack;
    };

    User user;
    User friendUser;
    sandbox::TradeAccount live;
    // Filled in after every keep step has run and before the restart, because several of those
    // steps can move money. The trade entry compares the stored account with it.
    sandbox::ExactDecimal balanceBeforeRestart;
};

} // namespace

// One test covers all the desks, so the back end is restarted once for the whole table and each
// desk is read back while the others hold data too.
TEST_F(DeskRestartTest, EveryDeskReadsItsUsersStateBackAfterARestart) {
    user = makeUser();
    friendUser = makeUser();
    live = openAccount(user, sandbox::AccountType::Live);
    // Pays for the position and the withdrawal of 100 made below.
    deposit(live, "1000");
    const QString mobile = server().tradingAccounts().users().findById(user.id)->mobile;
    // Gives the symbol a known price before the order is opened. The alert further down depends on
    // it as well.
    setBid("EURUSD", "1.10000");

    // These carry the ids from a keep step to its readBack. The lambdas capture them by reference,
    // so they are declared before the table and live until both rounds are over.
    qint64 orderId = 0;
    QString remittanceNo, withdrawNo, picture;
    qint64 releaseId = 0, columnId = 0, alarmId = 0;
    QString master;

    // The order of the entries matters in the second round. The trade entry compares the balance
    // before the withdrawal entry has its order refunded, which could change that balance. In the
    // first round, the account's money has to be there before the position and the withdrawal are
    // made.
    const Desk desks[] = {
        {"user: the profile and the session",
         [&] { ASSERT_EQ(code(call("PUT", "/user/info/update", {{"nickname", "Ada at the desk"}}, user.token)), 200); },
         [&] {
             // The token is the one issued before the restart; nobody signs in again. A 200
             // therefore shows that the session itself was stored, not just the profile.
             const QJsonObject info = call("GET", "/user/info", {}, user.token);
             ASSERT_EQ(code(info), 200) << "the session outlives the restart";
             EXPECT_EQ(data(info).value("nickname").toString(), "Ada at the desk");
         }},
        {"trade: the account's money and its open position",
         [&] {
             const QJsonObject opened = call("POST", "/trade/order/open",
                                             {{"accountId", live.accountId()}, {"symbol", "EURUSD"}, {"direction", "BUY"},
                                              {"volume", "0.01"}, {"price", "1.10012"}},
                                             user.token);
             ASSERT_EQ(code(opened), 200) << opened.value("msg").toString().toStdString();
             // Reading the id through a variant works whether it is sent as a number or as a
             // string.
             orderId = data(opened).value("orderId").toVariant().toLongLong();
         },
         [&] {
             const QJsonArray held = rows(call("GET", "/trade/query/holdPositionRealtime/list",
                                               {{"accountId", live.accountId()}}, user.token));
             EXPECT_TRUE(listed(held, "orderId", QString::number(orderId))) << "the position is still held";
             EXPECT_EQ(reload(live).balance, balanceBeforeRestart) << "the balance as booked";
         }},
        {"identity: a rejection and its reason",
         [&] {
             // The rejection goes to the friend, so the user who trades and withdraws in the other
             // entries keeps an identity status that this step does not touch.
             ASSERT_EQ(code(control("POST", "trade/identity",
                                    {{"userId", friendUser.id}, {"status", "REJECTED"}, {"name", "Bo Lind"},
                                     {"documentType", "PASSPORT"}, {"documentNo", "P778899"},
                                     {"rejectReason", "The photo is blurred"}})),
                       200);
         },
         [&] {
             const QJsonObject status = data(call("GET", "/user/info/identity/status", {}, friendUser.token));
             EXPECT_EQ(status.value("status").toString(), "REJECTED");
             EXPECT_EQ(status.value("rejectReason").toString(), "The photo is blurred");
         }},
        {"pay: a saved card and a bank transfer order",
         [&] {
             // An expiry one year from today keeps the card valid on whatever day the test runs.
             const QDate next = QDate::currentDate().addYears(1);
             ASSERT_EQ(code(call("POST", "/pay/card/add",
                                 {{"cardNo", "4111111111111111"}, {"firstName", "Ada"}, {"lastName", "Lovelace"},
                                  {"expiryYear", QString::number(next.year())}, {"expiryMonth", QString::number(next.month())},
                                  {"cvv2", "123"}, {"cardIssuer", "VISA"}},
                                 user.token)),
                       200);
             const QJsonObject made = call("POST", "/pay/remittance/order",
                                           {{"channelId", kBankTransferChannel}, {"orderRecharge", "250"},
                                            {"accountId", live.accountId()}},
                                           user.token);
             ASSERT_EQ(code(made), 200) << made.value("msg").toString().toStdString();
             remittanceNo = text(data(made).value("id"));
         },
         [&] {
             // Exactly one card: the saved one is neither lost nor loaded twice.
             EXPECT_EQ(rows(call("GET", "/pay/card/list", {}, user.token)).size(), 1);
             const QJsonObject order = call("GET", "/pay/remittance/transferDetail", {{"id", remittanceNo}}, user.token);
             EXPECT_EQ(code(order), 200) << order.value("msg").toString().toStdString();
             EXPECT_EQ(text(data(order).value("id")), remittanceNo);
         }},
        {"withdraw: the beneficiary and a withdrawal under review",
         [&] {
             // The code is asked for while the body is being built, so it has been sent and stored
             // before the request that uses it goes out. It belongs to the same number that is
             // given as the phone.
             const QJsonObject saved = call("POST", "/pay/withdraw/user/add",
                                            {{"firstname", "Ada"}, {"lastname", "Lovelace"}, {"cardBank", "Global Trust Bank"},
                                             {"bankId", "9001"}, {"cardNumber", "99887766"}, {"phone", mobile},
                                             {"verifyCode", sentCode(mobile)}},
                                            user.token);
             ASSERT_EQ(code(saved), 200) << saved.value("msg").toString().toStdString();
             const QJsonObject made =
                 call("POST", "/pay/withdraw/common", {{"money", "100"}, {"channelId", kEpayChannel}}, user.token);
             ASSERT_EQ(code(made), 200) << made.value("msg").toString().toStdString();
             // The withdrawal's number is taken from the control side's list for this user. It is
             // needed after the restart, both to find the record and to review it.
             const QJsonArray mine = control("GET", "withdraw/orders", {{"userId", user.id}}).value("data").toArray();
             ASSERT_FALSE(mine.isEmpty());
             withdrawNo = text(mine.first().toObject().value("withdrawNo"));
         },
         [&] {
             const QJsonArray records = rows(call("GET", "/pay/withdraw/common/records", {}, user.token));
             EXPECT_TRUE(listed(records, "withdrawNo", withdrawNo));
             // Goes further than reading: the review has to find the withdrawal again and still be
             // able to change its status.
             EXPECT_EQ(code(control("POST", "withdraw/review", {{"withdrawNo", withdrawNo}, {"status", "REFUNDED"}})), 200)
                 << "the reviewer still finds it";
         }},
        {"bonus: a coupon",
         [&] {
             // The expiry lies 86,400,000 ms ahead, which is one day, so the coupon cannot run out
             // during the test and drop from the available ones.
             const QJsonObject made = control("POST", "trade/coupon",
                                              {{"userId", user.id}, {"name", "Restart voucher"}, {"rewardMoney", "15"},
                                               {"expireTime", QDateTime::currentMSecsSinceEpoch() + 86'400'000}});
             ASSERT_EQ(code(made), 200) << made.value("msg").toString().toStdString();
         },
         [&] {
             const QJsonObject coupons = call("GET", "/redpackage/available", {{"pageNum", 1}, {"pageSize", 50}}, user.token);
             EXPECT_TRUE(listed(rows(coupons), "name", "Restart voucher")) << coupons.value("msg").toString().toStdString();
         }},
        {"invite: the binding to the inviter",
         [&] {
             // The user is the inviter and the friend is bound with that user's code, so the
             // binding is read back with the friend's token.
             const QString inviteCode =
                 data(call("GET", "/activity/invite/inviterData", {}, user.token)).value("inviteCode").toString();
             ASSERT_FALSE(inviteCode.isEmpty());
             const QJsonObject bound = call("POST", "/activity/invite/bindInviter", {{"inviteCode", inviteCode}}, friendUser.token);
             ASSERT_EQ(code(bound), 200) << bound.value("msg").toString().toStdString();
         },
         [&] {
             const QJsonObject bound = call("GET", "/activity/invite/bindInfo", {}, friendUser.token);
             EXPECT_FALSE(bound.value("data").isNull()) << "the binding is kept";
         }},
        {"chat: a conversation and its message",
         [&] {
             ASSERT_EQ(code(control("POST", "chat/send",
                                    {{"fromUserId", friendUser.id}, {"toUserId", user.id}, {"fileType", "TEXT"},
                                     {"content", "See you after the restart"}})),
                       200);
         },
         [&] {
             // The chat's id was not noted when the message was sent, so every conversation of the
             // user is searched for the text. The number of conversations is printed on failure,
             // which tells a lost conversation from a lost message.
             const QJsonArray chats = control("GET", "chat/conversations", {{"userId", user.id}}).value("data").toArray();
             bool kept = false;
             for (const QJsonValue& chat : chats) {
                 const QString chatId = text(chat.toObject().value("chatId"));
                 const QJsonArray messages = control("GET", "chat/messages", {{"chatId", chatId}}).value("data").toArray();
                 kept = kept || listed(messages, "content", "See you after the restart");
             }
             EXPECT_TRUE(kept) << chats.size() << " conversations";
         }},
        {"genius: a watched genius",
         [&] {
             // The control list calls this id userId, while the app's list of watched ones calls
             // it masterId. Both hold the same value.
             master = text(control("GET", "genius/masters").value("data").toArray().at(0).toObject().value("userId"));
             ASSERT_EQ(code(call("GET", "/follow/likeMaster/follow", {{"followFlag", true}, {"masterUserId", master}}, user.token)),
                       200);
         },
         [&] { EXPECT_TRUE(listed(rows(call("GET", "/follow/likeMaster/followList", {}, user.token)), "masterId", master)); }},
        {"live: a column subscribed to",
         [&] {
             const QJsonArray columns = rows(call("GET", "/live/columnList", {}, user.token));
             ASSERT_FALSE(columns.isEmpty());
             columnId = columns.first().toObject().value("columnId").toVariant().toLongLong();
             ASSERT_EQ(code(call("POST", "/live/orderColumn", {{"columnId", columnId}, {"orderFlag", true}}, user.token)), 200);
         },
         [&] {
             bool subscribed = false;
             // The list also has columns the user has not subscribed to, so finding the column
             // again proves nothing by itself. Its flag has to be set as well.
             for (const QJsonValue& row : rows(call("GET", "/live/columnList", {}, user.token)))
                 if (row.toObject().value("columnId").toVariant().toLongLong() == columnId) {
                     subscribed = subscribed || row.toObject().value("subscribeFlag").toBool();
                 }
             EXPECT_TRUE(subscribed);
         }},
        {"alarm: a price alert",
         [&] {
             // The alert waits for a price of at least 1.20000, and the bid was set to 1.10000.
             // Its condition is not met, so this one-time alert is still waiting when the list is
             // read again.
             const QJsonObject added = call("POST", "/market/alarm/add",
                                            {{"symbolCode", "EURUSD"}, {"alarmType", "ONLY_ONCE"}, {"compareOperator", "GE"},
                                             {"direction", "SELL"}, {"price", "1.20000"}},
                                            user.token);
             ASSERT_EQ(code(added), 200) << added.value("msg").toString().toStdString();
             alarmId = data(added).value("id").toVariant().toLongLong();
         },
         [&] {
             EXPECT_TRUE(listed(rows(call("GET", "/market/alarm/list", {{"symbolCode", "EURUSD"}}, user.token)), "id",
                                QString::number(alarmId)));
         }},
        {"market: the watch list",
         [&] { ASSERT_EQ(code(call("PUT", "/market/watchlist/update", {{"watchlist", "XAUUSD,EURUSD"}}, user.token)), 200); },
         [&] {
             const QJsonArray stored = control("GET", "market/watchlist", {{"userId", user.id}}).value("data").toArray();
             // Arrays compare element by element, so the user's own order of the symbols has to
             // survive too.
             EXPECT_EQ(stored, (QJsonArray{"XAUUSD", "EURUSD"}));
         }},
        {"discover: a calendar reminder",
         [&] {
             // The release lies three days ahead, so a reminder half an hour before it is still in
             // the future in both rounds.
             const QJsonObject release =
                 control("POST", "calendar/event",
                         {{"indicator", "US_NFP"}, {"eventTime", QDateTime::currentMSecsSinceEpoch() + 3 * 86'400'000LL},
                          {"forecast", "180"}});
             releaseId = release.value("data").toObject().value("id").toVariant().toLongLong();
             // A failed call leaves the id at 0, which stops the step here before a reminder is
             // added for a release that does not exist.
             ASSERT_GT(releaseId, 0) << release.value("msg").toString().toStdString();
             ASSERT_EQ(code(call("PUT", "/calendar/addRemind",
                                 {{"calendarEconomicRecordId", releaseId}, {"remindType", "HALF_HOUR_AGO"}, {"status", "ENABLE"}},
                                 user.token)),
                       200);
         },
         [&] {
             const QJsonArray reminders = control("GET", "calendar/reminders", {{"userId", user.id}}).value("data").toArray();
             EXPECT_TRUE(listed(reminders, "id", QString::number(releaseId)));
         }},
        {"content: a message in the centre and an upload still the uploader's",
         [&] {
             ASSERT_EQ(code(control("POST", "message/add",
                                    {{"userId", user.id}, {"type", "SYSTEM"}, {"title", "Kept"}, {"content", "Through a restart"}})),
                       200);
             // The picture is uploaded before the restart and used after it. Feedback accepts a
             // user's own uploads and refuses those of others, so the 200 in the second round
             // shows that the file's owner is still known.
             picture = upload(user);
             ASSERT_FALSE(picture.isEmpty());
         },
         [&] {
             EXPECT_TRUE(listed(control("GET", "message/list", {{"userId", user.id}, {"type", "SYSTEM"}}).value("data").toArray(),
                                "title", "Kept"));
             const QJsonObject sent = call("POST", "/front/common/feedback",
                                           {{"content", "Pictures after a restart"}, {"img", picture}}, user.token);
             EXPECT_EQ(code(sent), 200) << sent.value("msg").toString().toStdString();
         }},
        {"common: the device's push token and a survey",
         [&] {
             ASSERT_EQ(code(call("PUT", "/front/common/fcmToken", {{"token", "push-token-of-the-phone"}}, user.token)), 200);
             ASSERT_EQ(code(call("POST", "/front/survey/submit", {{"score", 5}, {"answer", "Smooth"}}, user.token)), 200);
         },
         [&] {
             const QJsonObject common = data(control("GET", "api/common"));
             bool tokenKept = false;
             // Goes through the values of the object and leaves its keys aside, so the token
             // counts wherever it is stored.
             for (const QJsonValue& token : common.value("pushTokens").toObject())
                 tokenKept = tokenKept || token.toString() == QLatin1String("push-token-of-the-phone");
             EXPECT_TRUE(tokenKept);
             EXPECT_TRUE(listed(common.value("surveys").toArray(), "answer", "Smooth"));
         }},
    };

    // An ASSERT that fails inside a step leaves that step alone, and the loop goes on with the
    // next desk. The trace adds the desk's name to each failure, which would otherwise show just a
    // line inside a lambda.
    for (const Desk& desk : desks) {
        SCOPED_TRACE(desk.name);
        desk.keep();
    }
    balanceBeforeRestart = reload(live).balance;
    // All state has to be made by now. From here on the steps use the tokens and ids noted
    // earlier, so anything the back end held in memory alone would be missing in the second round.
    restart();
    for (const Desk& desk : desks) {
        SCOPED_TRACE(desk.name);
        desk.readBack();
    }
}
