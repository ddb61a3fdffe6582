// The payment provider of the sandbox: deposit channels per region, deposit orders and
// their checks, the payment web page's calls, crediting through the broker's ledger once
// per order, the arrival push, and the deposit activities with their rewards.

#include "TradeFixture.h"

#include "sandbox/desks/pay/PayRecords.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QUrlQuery>
#include <algorithm>
#include <gtest/gtest.h>

using sandbox::ExactDecimal;

namespace {

// Fixture for the deposit tests. Each test starts with a signed-in user and a live account that
// has had no deposit yet. Requests take three ways: call() as the app with the user's token,
// control() as the operator's side, and m_plain for requests whose headers or body must be exactly
// what the device or the payment page sends. Results are checked on the answers, on the stored
// account and fund rows, and on the pushes sent.
class DepositDeskTest : public trade_test::TradeFixture {
protected:
    // The base set-up comes first because makeUser() and openAccount() work on what it prepares.
    // The live account stays empty here, so the first-deposit activity is still open to the user;
    // a test that wants it out of the way makes a small deposit of its own first.
    void SetUp() override {
        TradeFixture::SetUp();
        user = makeUser();
        live = openAccount(user, sandbox::AccountType::Live);
    }

    // A signed-in GET carrying the device's region in "GeneralParam".
    QJsonObject getFromRegion(const QString& path, const QString& region, const QString& token) {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server().port()).arg(path)));
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        // Compact JSON keeps the value on one line. The indented form contains line breaks, which
        // a header value cannot carry.
        request.setRawHeader("GeneralParam",
                             QJsonDocument(QJsonObject{{"sysRegion", region}}).toJson(QJsonDocument::Compact));
        QNetworkReply* reply = m_plain.get(request);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can stand only in functions
        // that return void. After a timeout the code goes on, and a body that is missing or
        // incomplete parses to an empty object, so the caller's own checks fail too.
        EXPECT_TRUE(testing_support::spinUntil([&] { return reply->isFinished(); }));
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        delete reply;
        return answer;
    }
    // Keeps the order of the channels, so comparing the result with a list checks their order as
    // well as their names. A channel without a name would show up as an empty string instead of
    // being skipped.
    static QStringList names(const QJsonArray& channels) {
        QStringList out;
        for (const QJsonValue& c : channels)
            out.append(c.toObject().value("name").toString());
        return out;
    }
    // A web payment of the amount through the online-banking channel; its address.
    QUrl openWebPayment(const QString& money, const QString& token) {
        // The account is named explicitly and belongs to the fixture's user, so the token passed
        // in has to be that user's. Each call makes a new order, which is why a test can pay
        // several one after another.
        const QJsonObject made =
            call("GET", "/pay/h5/h5Page", {{"channelId", 2}, {"money", money}, {"accountId", live.accountId()}}, token);
        // A refused order is reported here with the server's message. The function then returns an
        // empty address, and the steps that use it fail in their turn.
        EXPECT_EQ(code(made), 200) << made.value("msg").toString().toStdString();
        return QUrl(made.value("data").toObject().value("openAddress").toString());
    }
    // Takes the order number from the page's address, so a test that holds just the address can
    // report the payment through control().
    static QString orderOf(const QUrl& page) { return QUrlQuery(page).queryItemValue("orderNo"); }
    // The payment web page's call with the page's own key: a read with the keys in its
    // query, a payment (or a decline) with them in its JSON text body, as the page sends it.
    QJsonObject cashier(const QByteArray& method, const QUrl& page, const QString& result = {}) {
        // The method alone picks the address and the place of the keys: "POST" goes to the pay
        // address with a body, anything else is a read of the order. The result argument counts
        // for a POST only.
        const bool pays = method == "POST";
        QUrl url(QStringLiteral("http://127.0.0.1:%1%2")
                     .arg(server().port())
                     .arg(pays ? "/cashier/api/pay" : "/cashier/api/order"));
        // The query is copied in its encoded form, so the order number and the token reach the
        // server just as the page's address carries them.
        if (!pays)
            url.setQuery(page.query(QUrl::FullyEncoded));
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
        QNetworkReply* reply = m_plain.sendCustomRequest(request, method, pays ? payBody(page, result) : QByteArray());
        EXPECT_TRUE(testing_support::spinUntil([&] { return reply->isFinished(); }));
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        delete reply;
        return answer;
    }
    // Builds the body both for cashier() and for the test that posts many payments at once. The
    // keys are fully decoded first, since JSON text has no percent-encoding and an escaped
    // character would otherwise be sent as part of the key.
    static QByteArray payBody(const QUrl& page, const QString& result) {
        const QUrlQuery keys(page);
        return QJsonDocument(QJsonObject{{"orderNo", keys.queryItemValue("orderNo", QUrl::FullyDecoded)},
                                         {"token", keys.queryItemValue("token", QUrl::FullyDecoded)},
                                         {"result", result}})
            .toJson(QJsonDocument::Compact);
    }
    // Reads the account's booked rows straight from the store, not through an endpoint, so the
    // tests count what the ledger holds. The store wants the account's id field, while the
    // requests carry accountId().
    QList<sandbox::FundFlow> flows() { return store().fundFlows(live.id, 0, 0, 0, 100); }
    // The pushes recorded for one user, as the control side lists them. An empty array also comes
    // back when the answer has no data, so tests that read the first push depend on one having
    // been sent.
    QJsonArray pushesTo(const QString& userId) {
        return control("GET", "push/sent", {{"userId", userId}}).value("data").toArray();
    }

    User user;
    // A copy from the moment the account was opened. Its balance and credit do not follow later
    // deposits, so tests read them through reload(live).
    sandbox::TradeAccount live;
    QNetworkAccessManager m_plain;
};

} // namespace

TEST_F(DepositDeskTest, ChannelsFollowTheDeviceRegionAndAUsdtChannelListsItsNetworks) {
    const QStringList everywhere{"Visa / Mastercard", "Online banking", "E-wallet", "Bank transfer", "USDT"};
    EXPECT_EQ(names(getFromRegion("/pay/channel/list", "GB", user.token).value("data").toArray()), everywhere);
    EXPECT_EQ(names(getFromRegion("/pay/channel/list", "TH", user.token).value("data").toArray()),
              everywhere + QStringList{"PromptPay"});

    // Index 1 relies on the order checked just above, where online banking is the second channel.
    const QJsonObject banking =
        getFromRegion("/pay/channel/list", "GB", user.token).value("data").toArray().at(1).toObject();
    EXPECT_EQ(banking.value("openType").toString(), "H5");
    EXPECT_EQ(banking.value("limitMinMoney").toString(), "10");
    EXPECT_EQ(banking.value("limitMaxMoney").toString(), "5000");
    EXPECT_EQ(banking.value("commission").toString(), "1.5");
    EXPECT_TRUE(banking.value("icon").toString().endsWith("/pay/icons/banking.svg"));
    // This channel pays a cash bonus but no cashback of its own. The bonus deadline must therefore
    // be filled in, while the cashback deadline must be absent as a key, not merely empty.
    EXPECT_FALSE(banking.value("cashbonusDeadline").toString().isEmpty());
    EXPECT_FALSE(banking.contains("cashbackDeadline"));
    EXPECT_EQ(banking.value("amountList").toObject().value("amount").toArray().size(), 6);

    // The expected list stands in parentheses because the preprocessor does not treat braces as
    // grouping: the comma between the two names would split it into two macro arguments.
    EXPECT_EQ(names(call("GET", "/pay/channel/sublist", {{"channelId", 5}}, user.token).value("data").toArray()),
              (QStringList{"TRC20", "ERC20"}));
    const QJsonObject rate =
        call("GET", "/pay/exchange/rate/list", {{"channelId", 2}}, user.token).value("data").toObject();
    EXPECT_EQ(rate.value("currency").toString(), "CNY");
    // The same rate turns an order's amount and fee into what the payer is charged; the crediting
    // test below works that out for 200.
    EXPECT_EQ(rate.value("rate").toString(), "7.1");
    EXPECT_EQ(rate.value("digits").toInt(), 2);
    // Not without a session.
    EXPECT_EQ(code(call("GET", "/pay/channel/list", {}, QString())), 401);
}

TEST_F(DepositDeskTest, AWebPaymentOrderIsTakenOnlyForMoneyWithinTheChannelsLimits) {
    struct Case {
        qint64 channel;
        const char* money;
        int code;
    };
    // Both limits are inclusive: 10 and 5000 are taken, 9.99 and 5000.01 are not. An amount has at
    // most two decimals and no exponent, so 10.555 and 1e3 fail although both lie within the
    // range. Channel 4 refuses 500 here because of the way it is paid; the remittance test gets an
    // order for the same amount through its own endpoint.
    const Case cases[] = {
        {2, "10", 200},   {2, "5000", 200},    {2, "99.99", 200}, // the limits themselves and cents
        {2, "9.99", 400}, {2, "5000.01", 400},                    // just outside
        {2, "0", 400},    {2, "-20", 400},     {2, "abc", 400},
        {2, "", 400},     {2, "10.555", 400},  {2, "1e3", 400}, // not money
        {1, "100", 400},  {4, "500", 400},                      // paid another way
        {6, "100", 400},  {99, "100", 400},                     // another region's, none
        {3, "3000", 200},
    };
    for (const Case& c : cases) {
        const QJsonObject answer =
            call("GET", "/pay/h5/h5Page",
                 {{"channelId", c.channel}, {"money", c.money}, {"accountId", live.accountId()}}, user.token);
        // EXPECT lets the remaining rows run after a mismatch, and the channel, amount and message
        // printed with it tell which row failed.
        EXPECT_EQ(code(answer), c.code) << c.channel << " " << c.money << " "
                                        << answer.value("msg").toString().toStdString();
    }
    // The address is a page of the web domain the app reached, with the order's key.
    const QUrl page = openWebPayment("100", user.token);
    EXPECT_EQ(page.path(), "/cashier/index.html");
    EXPECT_EQ(page.port(), int(server().port()));
    EXPECT_EQ(QUrlQuery(page).queryItemValue("token").size(), 32);
}

TEST_F(DepositDeskTest, DepositsGoToTheUsersLiveAccountOnly) {
    // The user now holds two accounts, so the checks below show that the desk looks at the
    // account's type and not just at its owner.
    const sandbox::TradeAccount demo = openAccount(user, sandbox::AccountType::Demo);
    // Naming the demo account is refused: a deposit goes to no other account in its place.
    const QJsonObject toDemo =
        call("GET", "/pay/h5/h5Page", {{"channelId", 2}, {"money", "50"}, {"accountId", demo.accountId()}}, user.token);
    EXPECT_EQ(code(toDemo), 400);
    // The refusal for a user without a live account has the same code 400, so the message is what
    // tells the two cases apart.
    EXPECT_EQ(toDemo.value("msg").toString(), "This needs your live account");
    // Naming none, it goes to the live account.
    const QJsonObject made = call("GET", "/pay/h5/h5Page", {{"channelId", 2}, {"money", "50"}}, user.token);
    // ASSERT, because the order number read next is needed by the rest of the test.
    ASSERT_EQ(code(made), 200);
    const QString orderNo = made.value("data").toObject().value("orderNo").toString();
    const QJsonObject detail = call("GET", "/pay/order/orderDetail", {{"orderNo", orderNo}}, user.token);
    EXPECT_EQ(detail.value("data").toObject().value("accountId").toString(), live.accountId());

    // Another user sees nothing of it; a user without a live account cannot deposit.
    const User other = makeUser();
    // The answer is 808, not an empty success. The failed-payment test gets the same code for an
    // order number that does not exist.
    EXPECT_EQ(code(call("GET", "/pay/order/orderDetail", {{"orderNo", orderNo}}, other.token)), 808);
    const QJsonObject refused = call("GET", "/pay/h5/h5Page", {{"channelId", 2}, {"money", "50"}}, other.token);
    EXPECT_EQ(code(refused), 400);
    EXPECT_EQ(refused.value("msg").toString(), "Open a live account before you deposit");
}

TEST_F(DepositDeskTest, APaidOrderIsCreditedOnceHoweverOftenItsPaymentIsReported) {
    deposit(live, "1"); // no first-deposit bonus for this user
    const QUrl page = openWebPayment("200", user.token);
    const QString orderNo = orderOf(page);
    const QJsonObject shown = cashier("GET", page).value("data").toObject();
    EXPECT_EQ(shown.value("amount").toString(), "200.00");
    // The channel's commission of 1.5 is a percentage: 200 x 1.5 % = 3.00. It is added to what the
    // payer is charged and is not taken from the deposit, which is credited in full as 200.
    EXPECT_EQ(shown.value("fee").toString(), "3.00");
    EXPECT_EQ(shown.value("actualAmount").toString(), "1441.30"); // 203 x 7.1
    EXPECT_EQ(shown.value("status").toString(), "ORDER");

    // Many reports at once, from the page and from the provider's side.
    QList<QNetworkReply*> replies;
    // Eight rounds of two requests put sixteen reports of one payment under way before the event
    // loop runs again. Waiting for each answer in turn would test repeated reports but not
    // overlapping ones.
    for (int i = 0; i < 8; ++i) {
        // As the page's fetch sends it: a JSON text body, no form to decrypt.
        QNetworkRequest pay(QUrl(QStringLiteral("http://127.0.0.1:%1/cashier/api/pay").arg(server().port())));
        pay.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
        replies.append(m_plain.post(pay, payBody(page, QStringLiteral("SUCCESS"))));
        // This local request hides the fixture's control() inside the loop. That function is not
        // used here because all the replies must be pending together. The body names the order and
        // no result, which the control side takes as a successful payment.
        QNetworkRequest control(
            QUrl(QStringLiteral("http://127.0.0.1:%1/__sandbox/pay/order").arg(server().controlPort())));
        control.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        replies.append(m_plain.post(control, QJsonDocument(QJsonObject{{"orderNo", orderNo}}).toJson()));
    }
    // ASSERT stops the test on a timeout, since the loop below reads and deletes replies that must
    // be finished.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return std::all_of(replies.begin(), replies.end(), [](QNetworkReply* r) { return r->isFinished(); }); }));
    // Every report gets the same good answer, whether it was the one that credited the order or a
    // repeat. The sender need not tell the two apart, and that the money was booked once shows in
    // the account and its rows below.
    for (QNetworkReply* reply : replies) {
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        EXPECT_EQ(code(answer), 200) << answer.value("msg").toString().toStdString();
        EXPECT_EQ(answer.value("data").toObject().value("status").toString(), "SUCCESS");
        delete reply;
    }
    // 200 (the account held 1 before), and the channel's 5 % cash bonus (10) as the account's
    // credit, not its balance; one deposit row, one bonus row.
    EXPECT_EQ(reload(live).balance, ExactDecimal::of("201"));
    EXPECT_EQ(reload(live).credit, ExactDecimal::of("10"));
    int deposits = 0, bonuses = 0;
    for (const sandbox::FundFlow& flow : flows()) {
        // Each comparison adds 1 or 0. Asking for the order number in the description leaves out
        // rows that belong to other deposits, such as the 1 paid in at the start.
        deposits += flow.type == "DEPOSIT" && flow.desc.contains(orderNo);
        bonuses += flow.type == "CASH_BONUS" && flow.desc.contains(orderNo);
    }
    EXPECT_EQ(deposits, 1);
    EXPECT_EQ(bonuses, 1);
    // One arrival push, with the server's amounts.
    const QJsonArray pushes = pushesTo(user.id);
    // The size is checked with ASSERT before the first push is read. Exactly one also means that
    // neither the repeated reports nor the opening deposit of 1 added a push.
    ASSERT_EQ(pushes.size(), 1);
    const QUrl link(
        pushes.at(0).toObject().value("payload").toObject().value("aps").toObject().value("link").toString());
    EXPECT_EQ(link.scheme(), "ovrin");
    EXPECT_EQ(link.path(), "/deposit/arrived");
    EXPECT_EQ(QUrlQuery(link).queryItemValue("orderNo"), orderNo);
    EXPECT_EQ(QUrlQuery(link).queryItemValue("cashBonus"), "10.00");
    // A reward that was not earned is left out of the link altogether instead of being sent as
    // 0.00. Here the user is past the first deposit and the channel gives no cashback.
    EXPECT_FALSE(QUrlQuery(link).hasQueryItem("cashback"));
}

TEST_F(DepositDeskTest, AFailedPaymentCreditsNothingAndAClosedOrderStaysClosed) {
    const QUrl page = openWebPayment("100", user.token);
    // The page's key is needed: another order's or none is refused.
    QUrl forged = page;
    QUrlQuery query(page);
    // addQueryItem() appends and does not replace, so the real token has to be removed first or
    // the query would carry both.
    query.removeQueryItem("token");
    query.addQueryItem("token", QString(32, QLatin1Char('0')));
    forged.setQuery(query);
    // The refused attempts come before the real one on purpose. They report SUCCESS, so if one of
    // them took effect, the order would no longer be open and the FAIL reported further down could
    // not close it.
    EXPECT_EQ(code(cashier("POST", forged, "SUCCESS")), 808);
    EXPECT_EQ(code(cashier("GET", forged)), 808);
    // A payment with its keys in the query is refused, as every write's query parameters are.
    {
        QUrl inQuery(QStringLiteral("http://127.0.0.1:%1/cashier/api/pay").arg(server().port()));
        QUrlQuery keys(page);
        keys.addQueryItem("result", "SUCCESS");
        inQuery.setQuery(keys);
        QNetworkRequest request(inQuery);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
        // The body is empty, so the keys reach the server in the query alone. The expected code is
        // 400, which tells this refusal of the request's form from the 808 for a wrong key.
        QNetworkReply* reply = m_plain.post(request, QByteArray());
        ASSERT_TRUE(testing_support::spinUntil([&] { return reply->isFinished(); }));
        EXPECT_EQ(code(QJsonDocument::fromJson(reply->readAll()).object()), 400);
        delete reply;
    }

    // The first report closes the order as FAIL. A later SUCCESS from the page is answered with
    // the order's standing status and not with an error, and the control side's report gets 200 as
    // well. That neither of them moved money is shown by the zero balance, the missing fund rows
    // and the missing push.
    EXPECT_EQ(cashier("POST", page, "FAIL").value("data").toObject().value("status").toString(), "FAIL");
    EXPECT_EQ(cashier("POST", page, "SUCCESS").value("data").toObject().value("status").toString(), "FAIL");
    EXPECT_EQ(code(control("POST", "pay/order", {{"orderNo", orderOf(page)}})), 200);
    EXPECT_TRUE(reload(live).balance.isZero());
    EXPECT_TRUE(flows().isEmpty());
    EXPECT_TRUE(pushesTo(user.id).isEmpty());
    // An order number that does not exist is an error on the control side too, unlike a repeated
    // report on a closed order.
    EXPECT_EQ(code(control("POST", "pay/order", {{"orderNo", "DP-none"}})), 808);
}

TEST_F(DepositDeskTest, TheFirstDepositEarnsTheActivitysBonusAndEndsTheActivity) {
    // Nothing has been deposited yet, so the activity is still open. This has to be read before
    // the payment below, which ends it.
    const QJsonObject info = call("GET", "/activity/deposit/info", {}, user.token);
    ASSERT_EQ(code(info), 200);
    const QJsonObject record = info.value("data").toObject();
    EXPECT_TRUE(record.value("firstDeposit").toBool());
    EXPECT_EQ(record.value("cashbackFactor").toString(), "0.5");
    EXPECT_EQ(record.value("depositBonus").toArray().size(), 4);
    EXPECT_GT(record.value("firstDepositActivityInfo").toObject().value("extraCashbackRemainingTime").toDouble(), 0);
    EXPECT_EQ(names(record.value("payMethod").toArray()).first(), "Visa / Mastercard");

    // 700 through online banking: bonus 700 x 0.5; cash 60 (tier 500) + 5 % of 700.
    const QUrl page = openWebPayment("700", user.token);
    ASSERT_EQ(code(control("POST", "pay/order", {{"orderNo", orderOf(page)}})), 200);
    // The two rewards go to different places. Cashback is booked to the balance like the deposit
    // itself, while the cash bonus goes to the credit: 60 + 35 = 95.
    EXPECT_EQ(reload(live).balance, ExactDecimal::of("1050")); // 700 + 350 cashback
    EXPECT_EQ(reload(live).credit, ExactDecimal::of("95"));    // the cash bonus: credit
    const QUrl link(pushesTo(user.id)
                        .at(0)
                        .toObject()
                        .value("payload")
                        .toObject()
                        .value("aps")
                        .toObject()
                        .value("link")
                        .toString());
    EXPECT_EQ(QUrlQuery(link).queryItemValue("cashback"), "350.00");
    EXPECT_EQ(QUrlQuery(link).queryItemValue("cashBonus"), "95.00");
    QStringList kinds;
    for (const sandbox::FundFlow& flow : flows())
        kinds.append(flow.type);
    // Sorting makes the check independent of the order in which the rows are listed. CASHBACK
    // comes before CASH_BONUS because the letter B has a lower code than the underscore.
    kinds.sort();
    EXPECT_EQ(kinds, (QStringList{"CASHBACK", "CASH_BONUS", "DEPOSIT"}));
    // The deposit records list the order with the rewards the ledger booked for it.
    const QJsonArray records = call("GET", "/pay/order/orderList", {{"pageNo", 1}, {"pageSize", 20}}, user.token)
                                   .value("data")
                                   .toObject()
                                   .value("list")
                                   .toArray();
    ASSERT_EQ(records.size(), 1);
    const QJsonObject listed = records.at(0).toObject();
    // Counts the rows compared, so that the loop cannot pass by finding none that belong to the
    // order.
    int booked = 0;
    for (const sandbox::FundFlow& flow : flows()) {
        if (!flow.desc.contains(listed.value("orderNo").toString()))
            continue;
        ++booked;
        // Maps a row's type to the field of the order that must show the same amount. Whatever is
        // not a reward counts as the deposit itself and is compared with orderRecharge.
        const char* field = flow.type == "CASHBACK" ? "cashback" : flow.type == "CASH_BONUS" ? "cashBonus" : "orderRecharge";
        // Both sides are compared as text with two decimals, so 350 has to be listed as "350.00".
        EXPECT_EQ(listed.value(QLatin1String(field)).toString(), flow.amount.toString(2)) << field;
    }
    EXPECT_EQ(booked, 3);

    // No activity runs for the user any more.
    EXPECT_EQ(code(call("GET", "/activity/deposit/info", {}, user.token)), 404);
}

TEST_F(DepositDeskTest, ALimitedTimeOfferCapsTheCashBonusAUserCollects) {
    // This deposit takes the user out of the first-deposit activity. The 404 on the next line
    // confirms that no offer runs, so what is read afterwards comes from the limited offer
    // switched on here.
    deposit(live, "1");
    EXPECT_EQ(code(call("GET", "/activity/deposit/info", {}, user.token)), 404);
    ASSERT_EQ(code(control("POST", "pay/activity", {{"kind", "LIMITED"}, {"enabled", true}, {"cap", "100"}})), 200);
    const QJsonObject record = call("GET", "/activity/deposit/info", {}, user.token).value("data").toObject();
    EXPECT_FALSE(record.value("firstDeposit").toBool());
    EXPECT_EQ(record.value("limitedTimeActivityInfo").toObject().value("cashBonusLimit").toString(), "100");
    EXPECT_EQ(record.value("limitedTimeActivityInfo").toObject().value("acquiredCashBonus").toString(), "0");
    // Takes the channel's own 5 % out of the sums, so that the tiers alone make up the cash bonus.
    // Otherwise the first payment of 1000 would earn 50 on top of its 60. It has to happen before
    // the first payment.
    control("POST", "pay/channel", {{"id", 2}, {"rewardCashbonus", "0"}});

    // 1000 reaches the tier of 60; then 3000 the tier of 200, capped at what is left (40).
    ASSERT_EQ(code(control("POST", "pay/order", {{"orderNo", orderOf(openWebPayment("1000", user.token))}})), 200);
    ASSERT_EQ(code(control("POST", "pay/order", {{"orderNo", orderOf(openWebPayment("3000", user.token))}})), 200);
    // The list has the newest order first: index 0 is the 3000 order with the remaining 40, index
    // 1 the 1000 order with its full 60.
    const QJsonArray orders = control("GET", "pay/orders", {{"userId", user.id}}).value("data").toArray();
    ASSERT_EQ(orders.size(), 2);
    EXPECT_EQ(orders.at(0).toObject().value("cashBonus").toString(), "40.00");
    EXPECT_EQ(orders.at(1).toObject().value("cashBonus").toString(), "60.00");
    // The cap reached: further deposits earn no cash bonus, never a negative one.
    ASSERT_EQ(code(control("POST", "pay/order", {{"orderNo", orderOf(openWebPayment("2000", user.token))}})), 200);
    // Index 0 is now the 2000 order, the latest one.
    EXPECT_EQ(control("GET", "pay/orders", {{"userId", user.id}})
                  .value("data")
                  .toArray()
                  .at(0)
                  .toObject()
                  .value("cashBonus")
                  .toString(),
              "0.00");
    // 60 + 40 + 0 = 100: the collected sum stops exactly at the cap.
    EXPECT_EQ(call("GET", "/activity/deposit/info", {}, user.token)
                  .value("data")
                  .toObject()
                  .value("limitedTimeActivityInfo")
                  .toObject()
                  .value("acquiredCashBonus")
                  .toString(),
              "100");
}

// Tests the reward calculation by itself, without a server or a user. The activity, the sum
// already collected, the channel and the time are all passed in, so each case is fixed by its row.
TEST(DepositRewards, WorkedOutFromTheActivityTheTierAndTheChannel) {
    sandbox::DepositActivity first;
    first.kind = "FIRST";
    first.enabled = true;
    first.factor = ExactDecimal::of("0.5");
    // In each tier the second value is the deposit that reaches it and the fourth is its cash
    // bonus. The highest tier reached counts, and tiers do not add up: 700 passes 100 and 500 and
    // earns 60, not 70.
    first.tiers = {{"1", ExactDecimal(100), {}, ExactDecimal(10), "10"},
                   {"2", ExactDecimal(500), {}, ExactDecimal(60), "12"},
                   {"3", ExactDecimal(1000), {}, ExactDecimal(150), "15"}};
    sandbox::DepositActivity limited = first;
    limited.kind = "LIMITED";
    limited.cap = ExactDecimal(100);
    sandbox::PayChannel plain;
    sandbox::PayChannel extras;
    // Both values are percentages of the deposit: for 700, 2 % gives 14 cashback and 1 % gives 7
    // cash bonus. This channel has no deadlines set and still pays at the time used below, so an
    // unset deadline does not end a reward.
    extras.rewardCashback = ExactDecimal(2);
    extras.rewardCashbonus = ExactDecimal(1);
    sandbox::PayChannel ended = extras;
    // Both deadlines lie before the time of 2000 used for every case, so this channel differs from
    // the one it copies in nothing but being over.
    ended.cashbackDeadline = 1000;
    ended.cashbonusDeadline = 1000;
    const qint64 now = 2000;

    struct Case {
        const char* amount;
        const sandbox::DepositActivity* activity;
        const char* acquired;
        const sandbox::PayChannel* channel;
        const char* cashback;
        const char* cashBonus;
    };
    // The cap holds for the activity's part alone. With 80 of 100 collected, the tier's 60 shrinks
    // to 20, and the channel's 7 still comes on top, giving 27. With 150 collected, the remainder
    // would be negative and counts as 0. The cashback of 350 is untouched by the cap in both rows.
    const Case cases[] = {
        {"700", &first, "0", &extras, "364", "67"},        // 350 + 14, 60 + 7
        {"700", &limited, "80", &extras, "364", "27"},     // capped at 20, + 7
        {"700", &limited, "150", &plain, "350", "0"},      // more collected than the cap: none
        {"100", &first, "0", &plain, "50", "10"},          // exactly a tier
        {"99.99", &first, "0", &plain, "49.995", "0"},     // a cent below the first tier
        {"1000", &first, "0", &ended, "500", "150"},       // the channel's rewards are over
        {"333.33", nullptr, "0", &extras, "6.67", "3.33"}, // no activity: the channel only
        {"50", nullptr, "0", &plain, "0", "0"},
    };
    for (const Case& c : cases) {
        const sandbox::DepositRewards r =
            sandbox::depositRewards(ExactDecimal::of(c.amount),
                                    c.activity ? std::optional<sandbox::DepositActivity>(*c.activity) : std::nullopt,
                                    ExactDecimal::of(c.acquired), *c.channel, now);
        // The expected value goes through the same rounding to cents as the result should. The row
        // for 99.99 gives 49.995, and its half cent is thus rounded by ExactDecimal's own rule and
        // not by one written into the table.
        EXPECT_EQ(r.cashback, ExactDecimal::of(c.cashback).rounded(2)) << c.amount;
        EXPECT_EQ(r.cashBonus, ExactDecimal::of(c.cashBonus).rounded(2)) << c.amount;
        // The result names the activity it was worked out with, and the name is empty when none
        // runs, even if the channel itself paid something.
        EXPECT_EQ(r.activity, c.activity ? c.activity->kind : QString()) << c.amount;
    }
}

TEST_F(DepositDeskTest, RemittanceOrdersTakeTheTransferProofAndCancelWhileUnpaid) {
    const QJsonObject made =
        call("POST", "/pay/remittance/order",
             {{"channelId", 4}, {"orderRecharge", "500"}, {"accountId", live.accountId()}}, user.token);
    ASSERT_EQ(code(made), 200) << made.value("msg").toString().toStdString();
    const QJsonObject order = made.value("data").toObject();
    // JSON numbers are read as doubles, which hold whole numbers exactly up to 2 to the power of
    // 53, so the id survives the conversion.
    const qint64 id = qint64(order.value("id").toDouble());
    EXPECT_GT(id, 0);
    EXPECT_EQ(order.value("status").toString(), "ORDER");
    const QJsonObject detail =
        call("GET", "/pay/remittance/transferDetail", {{"id", id}}, user.token).value("data").toObject();
    EXPECT_EQ(detail.value("bankName").toString(), "Ovrin Client Funds Bank");
    EXPECT_EQ(code(call("GET", "/pay/remittance/transferDetail", {{"id", id}}, makeUser().token)), 808);

    // The report finds the order by its number, while the detail and the cancellation use its id.
    // It moves the order from ORDER to WAIT, the status the list below shows, and that move is
    // what closes the way to cancelling.
    EXPECT_EQ(code(call("POST", "/pay/remittance/transferInfo",
                        {{"actualMoney", "500"},
                         {"cardNo", "1234"},
                         {"name", "A Trader"},
                         {"remittanceNo", order.value("orderNo").toString()}},
                        user.token)),
              200);
    // Reported: no longer cancelled by the user.
    EXPECT_EQ(code(call("POST", "/pay/remittance/cancelTransfer", {{"id", id}}, user.token)), 400);
    const QJsonObject listed =
        call("GET", "/pay/remittance/transferList", {{"pageNo", 1}, {"pageSize", 20}}, user.token);
    EXPECT_EQ(listed.value("data").toObject().value("list").toArray().at(0).toObject().value("status").toString(),
              "WAIT");
    EXPECT_FALSE(listed.value("data").toObject().value("haveNext").toBool());

    // A new order is needed, as the first can no longer be cancelled. This one names no account,
    // which is allowed here as it is for a web payment.
    const QJsonObject second =
        call("POST", "/pay/remittance/order", {{"channelId", 4}, {"orderRecharge", "100"}}, user.token)
            .value("data")
            .toObject();
    EXPECT_EQ(code(call("POST", "/pay/remittance/cancelTransfer", {{"id", second.value("id").toDouble()}}, user.token)),
              200);
    // The order for 100 just above was taken, so 99 falls below the channel's lowest amount.
    EXPECT_EQ(code(call("POST", "/pay/remittance/order", {{"channelId", 4}, {"orderRecharge", "99"}}, user.token)),
              400);
}

TEST_F(DepositDeskTest, FeedbackAndTransferOffersAreKeptPerUser) {
    EXPECT_EQ(
        code(call("POST", "/front/common/feedback", {{"content", "Paid twice?"}, {"type", "DEPOSIT"}}, user.token)),
        200);
    // The content is required: a type alone is refused.
    EXPECT_EQ(code(call("POST", "/front/common/feedback", {{"type", "DEPOSIT"}}, user.token)), 400);
    // The app's own form sends no type, a contact and up to three pictures.
    const QString pictures = upload(user) + u',' + upload(user);
    EXPECT_EQ(code(call("POST", "/front/common/feedback",
                        {{"content", "The chart froze"}, {"contact", "me@example.com"}, {"img", pictures}},
                        user.token)),
              200);
    // Four entries are one more than the form's three. This post and the next, with its 801
    // characters, must also leave nothing behind: the count of two below covers the accepted posts
    // alone.
    EXPECT_EQ(code(call("POST", "/front/common/feedback", {{"content", "x"}, {"img", "a,b,c,d"}}, user.token)), 400);
    EXPECT_EQ(code(call("POST", "/front/common/feedback", {{"content", QString(801, u'x')}}, user.token)), 400);
    const QJsonArray kept = control("GET", "pay/feedback", {{"userId", user.id}}).value("data").toArray();
    ASSERT_EQ(kept.size(), 2);
    // This list runs from the oldest to the newest, the other way round from the list of orders.
    // The entry sent without a type comes second and has been given the type APP.
    EXPECT_EQ(kept.at(0).toObject().value("content").toString(), "Paid twice?");
    const QJsonObject app = kept.at(1).toObject();
    EXPECT_EQ(app.value("type").toString(), "APP");
    EXPECT_EQ(app.value("contact").toString(), "me@example.com");
    EXPECT_EQ(app.value("img").toString(), pictures);
    // Pictures of elsewhere, or of another user, are not taken.
    for (const QString& foreign : {QStringLiteral("http://a/1.png"), upload(makeUser())}) {
        const QJsonObject refused = call("POST", "/front/common/feedback", {{"content", "x"}, {"img", foreign}}, user.token);
        EXPECT_EQ(code(refused), 400) << foreign.toStdString();
        EXPECT_TRUE(refused.value("msg").toString().startsWith("img:")) << refused.value("msg").toString().toStdString();
    }

    const QJsonObject none =
        call("GET", "/activity/transfer/calcTransferInfo", {}, user.token).value("data").toObject();
    // Without an offer the answer is still a full record with zeros, not an error, so the app can
    // read the same fields in both cases.
    EXPECT_EQ(none.value("cashBonus").toString(), "0");
    EXPECT_EQ(none.value("nextTime").toDouble(), 0);
    control("POST", "pay/transfer",
            {{"userId", user.id}, {"cashBonus", "3"}, {"lossMoney", "50"}, {"nextTime", 60000}});
    const QJsonObject offer =
        call("GET", "/activity/transfer/calcTransferInfo", {}, user.token).value("data").toObject();
    EXPECT_EQ(offer.value("cashBonus").toString(), "3");
    // The time was set as 60000 and is read as what is left of it, so it may have run down a
    // little between the two calls. The check allows 10000 for that.
    EXPECT_GT(offer.value("nextTime").toDouble(), 50000);
}
