// Gifts against the back end: each request is charged once on the live account's ledger
// (balance and fund flow), also when several are in flight at once; a gift the free margin
// cannot pay for is refused and charges nothing; demo money pays for none; the room hears
// each gift.

#include "live/core/chatroom/OVRINChatroomSocketzqv.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "tests/live/LiveTestSupport.h"

using livetest::LiveSuite;
using testing_support::spinUntil;

namespace {

class GiftLedger : public LiveSuite {
protected:
    // A usable live account holding the amount, current on the device.
    QString openFundedLiveAccount(const QString& userId, const QString& amount) {
        const QString accountId = openAccountOnServer(QStringLiteral("LIVE"));
        approveIdentity(userId);
        deposit(accountId, amount);
        syncManager();
        return accountId;
    }
};

} // namespace

TEST_F(GiftLedger, EachGiftIsChargedOnceEvenWhenSentTogether) {
    const QString userId = signInTrader();
    const QString accountId = openFundedLiveAccount(userId, QStringLiteral("1000"));
    const qint64 room = newRoom();
    QList<OVRINChatModelzqv> heard;
    OVRINChatroomSocketzqv& socket = OVRINChatroomSocketzqv::sharedInstance();
    socket.newMessageBlock = [&heard](const OVRINChatModelzqv& m) { heard.append(m); };
    socket.connect(QString::number(room));
    ASSERT_TRUE(spinUntil([room] { return roomTopicsHeld(room); }, 10000));
    const QString before = capitalOf(userId, accountId).value(QStringLiteral("balance")).toString();
    ASSERT_FALSE(before.isEmpty());

    // Six requests in flight at once: three roses (5 each) in combos of 1, 2 and 3, and
    // three hearts (1 each) of one.
    QList<qint64> answers;
    const struct {
        qint64 giftId;
        qint64 count;
    } sends[] = {{2, 1}, {1, 1}, {2, 2}, {1, 1}, {2, 3}, {1, 1}};
    for (const auto& send : sends)
        OVRINLivingNetServicezqv::sendGiftWithRoomId(QString::number(room), send.count, send.giftId,
                                                     [&answers](const OVRINResponseResultzqv& r) { answers.append(r.responseCode); });
    ASSERT_TRUE(spinUntil([&] { return answers.size() == 6; }, 15000));
    EXPECT_EQ(answers.count(200), 6);
    // 5 x (1 + 2 + 3) + 3 x 1 = 33, booked as six fund flows.
    const double charged = before.toDouble() - capitalOf(userId, accountId).value(QStringLiteral("balance")).toString().toDouble();
    EXPECT_NEAR(charged, 33.0, 1e-9);
    const QList<OVRINCapitalFlowModelzqv> flows = giftFlows();
    ASSERT_EQ(flows.size(), 6);
    QStringList amounts;
    for (const OVRINCapitalFlowModelzqv& flow : flows)
        amounts.append(flow.amount);
    amounts.sort();
    EXPECT_EQ(amounts, (QStringList{"-1.00", "-1.00", "-1.00", "-10.00", "-15.00", "-5.00"}));
    EXPECT_EQ(sandbox().control("GET", QStringLiteral("live/gifts"), {{"userId", userId}}).toArray().size(), 6);
    // The room heard every gift with its kind and count.
    ASSERT_TRUE(spinUntil([&] { return heard.size() == 6; }, 10000));
    qint64 roses = 0;
    for (const OVRINChatModelzqv& gift : heard) {
        EXPECT_EQ(gift.messageType, chat_message_type::kGift);
        EXPECT_EQ(gift.userId, userId);
        if (gift.u_giftType() == QLatin1String("ROSE"))
            roses += gift.u_giftCount();
    }
    EXPECT_EQ(roses, 6);
}

TEST_F(GiftLedger, AGiftTheBalanceCannotPayIsRefusedAndChargesNothing) {
    const QString userId = signInTrader();
    const QString accountId = openFundedLiveAccount(userId, QStringLiteral("1000"));
    const qint64 room = newRoom();
    // 30 left on the account: not enough for a rocket (50).
    const QString funds = capitalOf(userId, accountId).value(QStringLiteral("balance")).toString();
    sandbox().control("POST", "trade/funds",
                      {{"accountId", accountId}, {"amount", QString::number(30 - funds.toDouble(), 'f', 2)}, {"type", "WITHDRAW"}});
    const QString before = capitalOf(userId, accountId).value(QStringLiteral("balance")).toString();
    ASSERT_EQ(before, QStringLiteral("30.00"));
    takeBackCashBonus(userId, accountId); // the free margin is the 30 alone
    const qint64 tooMany = 1;
    const OVRINResponseResultzqv refused = await([&](auto done) {
        OVRINLivingNetServicezqv::sendGiftWithRoomId(QString::number(room), tooMany, 4, done);
    });
    EXPECT_EQ(refused.responseCode, 1605);
    EXPECT_FALSE(refused.responseMessage.isEmpty());
    EXPECT_EQ(capitalOf(userId, accountId).value(QStringLiteral("balance")).toString(), before);
    EXPECT_TRUE(giftFlows().isEmpty());
    EXPECT_TRUE(sandbox().control("GET", QStringLiteral("live/gifts"), {{"userId", userId}}).toArray().isEmpty());

    // Requests the server cannot take charge nothing either.
    const struct {
        QString room;
        qint64 count;
        qint64 giftId;
        qint64 code;
    } bad[] = {{QString::number(room), 0, 2, 400},
               {QString::number(room), 1000, 2, 400},
               {QString::number(room), 1, 99, 1604},
               {QStringLiteral("999999999"), 1, 2, 1601},
               {QString::number(room) + QStringLiteral(" OR 1=1"), 1, 2, 400}};
    for (const auto& b : bad) {
        const OVRINResponseResultzqv answer =
            await([&](auto done) { OVRINLivingNetServicezqv::sendGiftWithRoomId(b.room, b.count, b.giftId, done); });
        EXPECT_EQ(answer.responseCode, b.code) << b.room.toStdString() << " " << b.count << " " << b.giftId;
    }
    EXPECT_EQ(capitalOf(userId, accountId).value(QStringLiteral("balance")).toString(), before);
}

// A gift is real money: from a demo account none is sent, whatever the demo balance, and
// the answer says a live account pays for gifts.
TEST_F(GiftLedger, ADemoAccountPaysForNoGift) {
    const QString userId = signInTrader();
    const QString accountId = openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    const qint64 room = newRoom();
    const QString before = capitalOf(userId, accountId).value(QStringLiteral("balance")).toString();
    ASSERT_GT(before.toDouble(), 5.0) << "the demo funds would pay for a rose";
    const OVRINResponseResultzqv refused = await([&](auto done) {
        OVRINLivingNetServicezqv::sendGiftWithRoomId(QString::number(room), 1, 2, done);
    });
    EXPECT_EQ(refused.responseCode, 1607);
    EXPECT_EQ(refused.responseMessage, QStringLiteral("Gifts are paid from a live account"));
    EXPECT_EQ(capitalOf(userId, accountId).value(QStringLiteral("balance")).toString(), before);
    EXPECT_TRUE(giftFlows().isEmpty());
    EXPECT_TRUE(sandbox().control("GET", QStringLiteral("live/gifts"), {{"userId", userId}}).toArray().isEmpty());
}
