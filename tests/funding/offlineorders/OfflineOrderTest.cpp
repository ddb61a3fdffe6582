// The offline deposit orders: the remittance and USDT models (status codes, display
// amounts, archiving with the base's fields), the USDT service against the local back
// end, and the per-user store of unsent proofs and remembered payer.

#include "foundation/network/OVRINCommonNetService.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "funding/core/offlineorders/OVRINRemitListModelzqv.h"
#include "funding/core/offlineorders/OVRINRemitProofStore.h"
#include "funding/core/offlineorders/OVRINUSDTNetServicezqv.h"
#include "funding/core/offlineorders/OVRINUSDTRemitModelzqv.h"
#include "tests/trade/TradeTestSupport.h"
#include "trade/core/account/TradeAccounts.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// Every test here starts signed in as a newly made phone user who owns one LIVE account, whose id
// is kept in liveId. The back end's record of requests is what lastParams reads, so a test can
// check the parameters that were really sent as well as the answer that came back.
class OfflineOrders : public tradetest::TradeSandboxSuite {
protected:
    // The order matters: the account is opened for the signed-in user, so signing in comes first.
    // Deleting the recorded requests comes last, so those sent during the set-up do not show up in
    // lastParams.
    void SetUp() override {
        TradeSandboxSuite::SetUp();
        signInNewUser(AccountKind::Phone, newPhone());
        liveId = openAccountOnServer(QStringLiteral("LIVE"));
        sandbox().control("DELETE", "api/requests");
    }
    // The network hooks are one shared object that outlives the test. Emptying the account hook
    // before the base tears down keeps a later suite from asking this test's accounts for an id.
    void TearDown() override {
        OVRINNetworkHooks::shared().currentAccountId = {};
        TradeSandboxSuite::TearDown();
    }
    // Walks the whole record and overwrites the result at each match, so the last listed request
    // to the path wins. A path that does not occur gives an empty object, in which value() is
    // undefined and contains() is false.
    static QJsonObject lastParams(const QString& path) {
        QJsonObject found;
        for (const QJsonValue& request : sandbox().control("GET", "api/requests").toArray())
            if (request.toObject().value("path").toString() == path)
                found = request.toObject().value("params").toObject();
        return found;
    }
    QString liveId;
};

} // namespace

// Each case runs one status text through the JSON reader and checks the numeric code derived from
// it, then the two display amounts, which depend on that code.
TEST(RemitModels, StatusCodesAndDisplayAmountsFollowTheStatusText) {
    struct Case {
        QJsonValue status;
        qint64 code;
    };
    // A missing status and an empty one both count as ORDER, code 1. A text outside the known set,
    // such as LOST, gives 0 instead, so an unknown status stays distinct from a missing one.
    const Case cases[] = {{QJsonValue(QJsonValue::Undefined), 1}, {"", 1},       {"ORDER", 1}, {"WAIT", 2},
                          {"VERIFY_PASS", 3}, {"SUCCESS", 4}, {"TIMEOUT", 5}, {"FAIL", 6},  {"CANCEL", 7},
                          {"REFUNDED", 8},    {"PROCESSING", 9}, {"LOST", 0}};
    for (const Case& c : cases) {
        QJsonObject json{{"id", 9}, {"orderMoney", "101.00"}, {"actualMoney", "99.00"},
                         {"orderRecharge", "100"}, {"actualRecharge", ""}};
        // The undefined case leaves the key out of the record altogether, which is how a missing
        // status is tested.
        if (!c.status.isUndefined())
            json.insert("remittanceStatus", c.status);
        OVRINRemitListModelzqv order;
        platform::readJsonValue(order, json);
        EXPECT_EQ(order.u_remitStatus, c.code) << c.status.toString().toStdString();
        EXPECT_EQ(order.idField, 9);
        // Credited: the actual figures, even an empty one; otherwise the ordered ones.
        EXPECT_EQ(order.u_orderMoney(), c.code == 4 ? "99.00" : "101.00");
        EXPECT_EQ(order.u_orderRecharge(), c.code == 4 ? "" : "100");
    }
}

// A round trip through the archive: fields read from JSON, the derived status code, nested receipt
// entries and fields set by hand must come back equal, for both order models.
TEST(RemitModels, AnArchivedOrderComesBackWithTheBaseFields) {
    OVRINRemitListModelzqv order;
    platform::readJsonValue(order, QJsonObject{{"id", 3}, {"orderNo", "DP1"}, {"remittanceStatus", "WAIT"},
                                               {"receiptInfo", QJsonArray{QJsonObject{{"fieldName", "Bank"}}}}});
    // These four are not in the JSON above, so their return shows that the archive carries more
    // than the fields this record supplied.
    order.userRemark = "note";
    order.pictureVoucher = "http://x/a.png";
    order.userName = "Ada";
    order.userTime = 1700000000000.0;
    const std::optional<OVRINRemitListModelzqv> back =
        OVRINBaseModelzqv::unarchivedObject<OVRINRemitListModelzqv>(OVRINBaseModelzqv::archivedData(order));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->orderNo, "DP1");
    EXPECT_EQ(back->idField, 3);
    // WAIT was read as code 2 before archiving, and the restored order must hold the same code.
    EXPECT_EQ(back->u_remitStatus, 2);
    EXPECT_EQ(back->userRemark, "note");
    EXPECT_EQ(back->pictureVoucher, "http://x/a.png");
    EXPECT_EQ(back->userName, "Ada");
    EXPECT_EQ(back->userTime, 1700000000000.0);
    EXPECT_EQ(back->receiptInfo.size(), 1);

    OVRINUSDTRemitModelzqv usdt;
    usdt.orderNo = "DP2";
    usdt.txId = "abc";
    usdt.u_remitStatus = 1;
    const auto usdtBack =
        OVRINBaseModelzqv::unarchivedObject<OVRINUSDTRemitModelzqv>(OVRINBaseModelzqv::archivedData(usdt));
    ASSERT_TRUE(usdtBack);
    EXPECT_EQ(usdtBack->orderNo, "DP2");
    EXPECT_EQ(usdtBack->txId, "abc");
}

// One order is followed through its life: made, read, refused a proof without a picture, given a
// full proof, then found in the list. A second order is made to be cancelled, and the tutorial is
// read last. The steps share the server's state, so their order counts.
TEST_F(OfflineOrders, TheUsdtServiceMakesReadsReportsAndCancelsOrders) {
    // The order names the live account, the demo account current.
    openAccountOnServer(QStringLiteral("DEMO"));
    // The DEMO account was opened directly on the server, so the manager is synced before the
    // switch to it.
    syncManager();
    TradeAccounts::shared().choose(OVRINAccountSwitchChoice::Demo);
    const OVRINResponseResultzqv made = await(
        [](auto done) { OVRINUSDTNetServicezqv::addUSDTWithChannelId<OVRINUSDTRemitModelzqv>(51, "100", done); });
    ASSERT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
    EXPECT_EQ(lastParams("/pay/digital/currency/order").value("accountId").toString(), liveId);
    // The typed pointer refers to data held by the result, so the result must outlive it. The id
    // is copied out because the later lambdas need the value itself.
    const auto* order = made.responseDataAs<OVRINUSDTRemitModelzqv>();
    ASSERT_TRUE(order);
    const qint64 id = order->idField;

    const OVRINResponseResultzqv read = await(
        [id](auto done) { OVRINUSDTNetServicezqv::getUSDTWithUSDTId<OVRINUSDTRemitModelzqv>(id, done); });
    const auto* detail = read.responseDataAs<OVRINUSDTRemitModelzqv>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->u_remitStatus, 1);
    EXPECT_EQ(detail->payChannel, "TRC20");
    EXPECT_FALSE(detail->receiveAddress.isEmpty());
    // A newly made order still has time left to be paid.
    EXPECT_GT(detail->remainingTime, 0);
    // The id goes as its decimal text, and only the order carries the account.
    EXPECT_EQ(lastParams("/pay/digital/currency/transferDetail").value("id").toString(), QString::number(id));
    EXPECT_FALSE(lastParams("/pay/digital/currency/transferDetail").contains("accountId"));

    // Without a picture the proof has no "pictureVoucher" (and the back end wants one).
    const QString remittanceNo = detail->remittanceNo;
    const OVRINResponseResultzqv bare = await([remittanceNo](auto done) {
        OVRINUSDTNetServicezqv::submitUSDTInfo({"101", "Tsender", "tx1", remittanceNo, QString()}, done);
    });
    EXPECT_EQ(bare.responseCode, 400);
    // An empty picture must leave the key out of the request, not send it with an empty value.
    EXPECT_FALSE(lastParams("/pay/digital/currency/transferInfo").contains("pictureVoucher"));
    // The proof's picture is one the user uploaded.
    QImage voucher(40, 40, QImage::Format_RGB32);
    voucher.fill(Qt::darkGreen);
    const OVRINResponseResultzqv uploaded = await([&](auto done) {
        OVRINCommonNetService::doUploadImage(voucher, QStringLiteral("USER_IDENTITY"), 0.9, {}, {}, done);
    });
    ASSERT_EQ(uploaded.responseCode, 200) << uploaded.responseMessage.toStdString();
    // The upload answers with an array, and its first entry is the text the proof passes on as its
    // picture.
    const QString picture = uploaded.responseJson().toArray().first().toString();
    const OVRINResponseResultzqv proof = await([remittanceNo, picture](auto done) {
        // The earlier refusal did not use the order up: the same figures with a picture are
        // accepted.
        OVRINUSDTNetServicezqv::submitUSDTInfo({"101", "Tsender", "tx1", remittanceNo, picture}, done);
    });
    EXPECT_EQ(proof.responseCode, 200) << proof.responseMessage.toStdString();

    const OVRINResponseResultzqv page = await(
        [](auto done) { OVRINUSDTNetServicezqv::getUSDTListWithPageNo<OVRINUSDTRemitModelzqv>(1, 20, done); });
    const auto* list = page.responseDataAs<QList<OVRINUSDTRemitModelzqv>>();
    ASSERT_TRUE(list);
    // The user is new and has made one order so far, so the page holds exactly that one. The
    // second order is made after this check for the same reason.
    ASSERT_EQ(list->size(), 1);
    // The accepted proof moved the order from status 1 to 2, and its transaction text is now part
    // of the record.
    EXPECT_EQ(list->at(0).u_remitStatus, 2);
    EXPECT_EQ(list->at(0).txId, "tx1");

    const OVRINResponseResultzqv second = await(
        [](auto done) { OVRINUSDTNetServicezqv::addUSDTWithChannelId<OVRINUSDTRemitModelzqv>(52, "60", done); });
    const qint64 secondId = second.responseDataAs<OVRINUSDTRemitModelzqv>()->idField;
    EXPECT_EQ(await([secondId](auto done) { OVRINUSDTNetServicezqv::cancelUSDTWithTransfarId(secondId, done); })
                  .responseCode,
              200);

    const OVRINResponseResultzqv tutorial =
        await([](auto done) { OVRINUSDTNetServicezqv::ovrin_getTutorialWithCompletionBlock(done); });
    EXPECT_FALSE(tutorial.responseJson().toObject().value("videoUrl").toString().isEmpty());
}

TEST_F(OfflineOrders, UnsentProofsAndTheRememberedPayerBelongToOneUserAndGoAtSignOut) {
    // The clearing has to be installed before the logout below, since the checks after it expect
    // the payer to be forgotten.
    remit_payer::installSignOutClearing();
    // The two stores differ in name and so keep separate folders; signing out has to remove both.
    OVRINRemitProofStore store(QStringLiteral("RemitInfo"));
    OVRINRemitProofStore usdt(QStringLiteral("USDTRemitInfo"));
    store.setObject("first 12345678 Ada", QStringLiteral("DP1"));
    usdt.setObject("usdt Tsender", QStringLiteral("DP2"));
    remit_payer::remember(QStringLiteral("12345678"), QStringLiteral("Ada"));
    EXPECT_EQ(store.objectForKey(QStringLiteral("DP1")).value_or(QByteArray()), "first 12345678 Ada");
    EXPECT_EQ(remit_payer::cardNumber(), "12345678");
    // The folders are asked for while the user is still signed in, so the checks after the logout
    // look at this user's paths.
    const QString remitFolder = store.folder();
    const QString usdtFolder = usdt.folder();
    // Files must exist at this point, otherwise their absence after signing out would prove
    // nothing.
    ASSERT_FALSE(QDir(remitFolder).entryList(QDir::Files).isEmpty());
    ASSERT_FALSE(QDir(usdtFolder).entryList(QDir::Files).isEmpty());

    // Signing out forgets every remembered payer, and the unsent proofs are gone from disk.
    const QString first = OVRINUserManagerzqv::sharedManager().user()->userId;
    OVRINUserManagerzqv::sharedManager().logout();
    EXPECT_TRUE(remit_payer::cardNumber().isEmpty());
    EXPECT_FALSE(QDir(remitFolder).exists());
    EXPECT_FALSE(QDir(usdtFolder).exists());
    // Scanning the keys by prefix finds entries of any user, where cardNumber() could answer empty
    // while another entry remained.
    bool any = false;
    for (const QString& key : platform::UserDefaults::standard().keys())
        any = any || key.startsWith(QStringLiteral("kRemitInfo"));
    EXPECT_FALSE(any);
    // Signed out, nothing is read or written.
    EXPECT_FALSE(store.objectForKey(QStringLiteral("DP1")));

    // Another user does not see the first one's unsent proof.
    signInNewUser(AccountKind::Phone, newPhone());
    // Waits until a user with a non-empty id other than the first one's is in place, so the checks
    // below cannot run against the previous session.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        const auto user = OVRINUserManagerzqv::sharedManager().user();
        return user && !user->userId.isEmpty() && user->userId != first;
    }));
    // This is the same store object and the same key as before, so the store must look up the
    // current user at each call and not keep the one it was made under.
    EXPECT_FALSE(store.objectForKey(QStringLiteral("DP1")));
    EXPECT_TRUE(remit_payer::userName().isEmpty());

    // Past its byte limit the store drops the entries written longest ago.
    OVRINRemitProofStore small(QStringLiteral("RemitInfo"), 10);
    small.setObject("aaaaaa", QStringLiteral("old"));
    small.setObject("bbbbbb", QStringLiteral("new"));
    EXPECT_TRUE(small.objectForKey(QStringLiteral("new")));
    EXPECT_FALSE(small.objectForKey(QStringLiteral("old")));
}
