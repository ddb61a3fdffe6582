// The pay service and the activity service against the local back end: what each call
// sends, and what comes back mapped onto the models.

#include "foundation/network/OVRINNetworkHooks.h"
#include "funding/core/payment/OVRINActivityDepositInfoModelzqv.h"
#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "funding/core/payment/OVRINChannelRateModelzqv.h"
#include "funding/core/payment/OVRINFirstDepositNetServicezqv.h"
#include "funding/core/payment/OVRINVashelNetServicezqv.h"
#include "tests/trade/TradeTestSupport.h"
#include "trade/core/account/TradeAccounts.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Each test starts with a newly signed-in user and an empty request log on the sandbox server. A
// test calls a service through await, which turns the callback into a returned result, and then
// asks the server's log what was actually sent.
class PaymentServices : public tradetest::TradeSandboxSuite {
protected:
    void SetUp() override {
        TradeSandboxSuite::SetUp();
        signInNewUser(AccountKind::Phone, newPhone());
        // Signing in talks to the server as well, so the log is emptied after it. From here on it
        // holds the requests of the test alone.
        sandbox().control("DELETE", "api/requests");
    }
    void TearDown() override {
        // The hooks are a shared instance, and one test installs an account there. It is taken out
        // before the base class tears down, so that it cannot leak into the next test.
        OVRINNetworkHooks::shared().currentAccountId = {};
        TradeSandboxSuite::TearDown();
    }
    // The parameters of the last request to the path, with its method.
    static std::pair<QString, QJsonObject> lastRequest(const QString& path) {
        // The log is walked from first to last and each match overwrites the one before, which
        // leaves the latest. When nothing matches, the pair stays empty, so a comparison with an
        // expected method fails instead of passing by accident.
        std::pair<QString, QJsonObject> found;
        for (const QJsonValue& request : sandbox().control("GET", "api/requests").toArray())
            if (request.toObject().value("path").toString() == path)
                found = {request.toObject().value("method").toString(), request.toObject().value("params").toObject()};
        return found;
    }
};

} // namespace

TEST_F(PaymentServices, ChannelsAndTheirRateMapOntoTheModels) {
    const OVRINResponseResultzqv listed = await(
        [](auto done) { OVRINVashelNetServicezqv::ovrin_getChannelListWithModelClass<OVRINChannelModelPtr>(done); });
    ASSERT_EQ(listed.responseCode, 200);
    // The payload is asked for by its exact type, and the null check comes before any use. A wrong
    // template argument shows up here as a null pointer.
    const auto* channels = listed.responseDataAs<QList<OVRINChannelModelPtr>>();
    ASSERT_TRUE(channels);
    // ASSERT guards the indexing below. The size is a lower bound, so the sandbox may offer more
    // channels without breaking the test.
    ASSERT_GE(channels->size(), 5);
    EXPECT_EQ(channels->at(0)->u_openType(), DepositOpenType::Card);
    EXPECT_EQ(channels->at(1)->u_openType(), DepositOpenType::WebPage);
    // Position and identifier are different things: index 1 holds channel 2. The requests below
    // use the identifier.
    EXPECT_EQ(channels->at(1)->channelId, 2);
    EXPECT_TRUE(channels->at(1)->ovrin_showQuickAmount());
    // The channel list carries no parameter, not even the account.
    OVRINNetworkHooks::shared().currentAccountId = [] { return QStringLiteral("4711"); };
    // Called again now that the hook supplies an account. Without that account, the empty
    // parameters expected below would prove nothing about whether the call leaves it out.
    await([](auto done) { OVRINVashelNetServicezqv::ovrin_getChannelListWithModelClass<OVRINChannelModelPtr>(done); });
    EXPECT_EQ(lastRequest("/pay/channel/list"), std::make_pair(QString("GET"), QJsonObject{}));

    const OVRINResponseResultzqv rate = await([](auto done) {
        OVRINVashelNetServicezqv::ovrin_getChannelRateWithChannelId<OVRINChannelRateModelPtr>(2, done);
    });
    const auto* model = rate.responseDataAs<OVRINChannelRateModelPtr>();
    // Two levels can be empty: the result may not hold this type, and the shared pointer it holds
    // may be null.
    ASSERT_TRUE(model && *model);
    EXPECT_EQ((*model)->currency, "CNY");
    EXPECT_EQ((*model)->rate, "7.1");
    EXPECT_EQ((*model)->digits, 2);
    // The identifier is passed as the number 2 but travels as the text "2"; the other numeric
    // parameters checked in this suite are sent as text too.
    EXPECT_EQ(lastRequest("/pay/exchange/rate/list").second, (QJsonObject{{"channelId", "2"}}));

    const OVRINResponseResultzqv networks = await([](auto done) {
        OVRINVashelNetServicezqv::ovrin_getSubChannelListWithChannelId<OVRINChannelModelPtr>(5, done);
    });
    // Sub-channels come back as the same model type as the main list, here for channel 5, whose
    // two entries are its networks.
    ASSERT_TRUE(networks.responseDataAs<QList<OVRINChannelModelPtr>>());
    EXPECT_EQ(networks.responseDataAs<QList<OVRINChannelModelPtr>>()->size(), 2);
}

TEST_F(PaymentServices, TheWebAddressAndTheRemittanceOrderCarryTheLiveAccountFirstWhenThereIsOne) {
    // No live account: only the call's own parameters; an absent amount goes empty.
    await([](auto done) { OVRINVashelNetServicezqv::ovrin_getH5PayAddressWithChannelId(2, QString(), done); });
    // The absent amount is a null QString. It must still be sent as an empty "money" key, and no
    // accountId may appear, since this user has opened no live account yet.
    EXPECT_EQ(lastRequest("/pay/h5/h5Page").second, (QJsonObject{{"channelId", "2"}, {"money", ""}}));

    // The live account's, with the demo account current.
    const QString liveId = openAccountOnServer(QStringLiteral("LIVE"));
    openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    // Demo is made current after both accounts exist and have been synced. Were it left on the
    // live account, the test could not tell "the live account" from "the current account", which
    // is the difference it is about.
    TradeAccounts::shared().choose(OVRINAccountSwitchChoice::Demo);
    const OVRINResponseResultzqv page =
        await([](auto done) { OVRINVashelNetServicezqv::ovrin_getH5PayAddressWithChannelId(2, "100.5", done); });
    EXPECT_EQ(page.responseCode, 200) << page.responseMessage.toStdString();
    // QJsonObject compares whole sets of keys, so this also fails when an extra parameter is sent.
    EXPECT_EQ(lastRequest("/pay/h5/h5Page").second,
              (QJsonObject{{"accountId", liveId}, {"channelId", "2"}, {"money", "100.5"}}));
    const OVRINResponseResultzqv order =
        await([](auto done) { OVRINVashelNetServicezqv::ovrin_addRemitWithChannelId(4, "500", done); });
    EXPECT_EQ(order.responseCode, 200) << order.responseMessage.toStdString();
    const auto remit = lastRequest("/pay/remittance/order");
    EXPECT_EQ(remit.first, "POST");
    // The remittance order names its amount "orderRecharge", where the web page request above
    // calls it "money".
    EXPECT_EQ(remit.second, (QJsonObject{{"accountId", liveId}, {"channelId", "4"}, {"orderRecharge", "500"}}));
}

TEST_F(PaymentServices, TheTransferProofSendsItsFourKeysAndTheOthersOnlyWhenGiven) {
    OVRINVashelNetServicezqv::TransferProof proof;
    // Two of the four fixed fields are filled and two left unset. The unset ones, cardNo and
    // remittanceNo, must go out as empty texts, while remark and pictureVoucher must be missing
    // altogether.
    proof.actualMoney = "500";
    proof.name = "A Trader";
    await([&](auto done) { OVRINVashelNetServicezqv::submitRemitInfo(proof, done); });
    const auto sent = lastRequest("/pay/remittance/transferInfo");
    EXPECT_EQ(sent.first, "POST");
    EXPECT_EQ(sent.second,
              (QJsonObject{{"actualMoney", "500"}, {"cardNo", ""}, {"name", "A Trader"}, {"remittanceNo", ""}}));

    proof.remark = "sent on Monday";
    // The same proof object is sent a second time with the optional fields added, so what changes
    // in the request comes from these two fields.
    proof.pictureVoucher = "https://example.com/receipt.png";
    await([&](auto done) { OVRINVashelNetServicezqv::submitRemitInfo(proof, done); });
    // QJsonObject returns its keys sorted, which is why the expected list is alphabetical and not
    // in the order the fields were set.
    EXPECT_EQ(lastRequest("/pay/remittance/transferInfo").second.keys(),
              (QStringList{"actualMoney", "cardNo", "name", "pictureVoucher", "remark", "remittanceNo"}));

    await([](auto done) { OVRINVashelNetServicezqv::cancelRemitWithTransfarId(12, done); });
    EXPECT_EQ(lastRequest("/pay/remittance/cancelTransfer"),
              std::make_pair(QString("POST"), QJsonObject{{"id", "12"}}));
    await([](auto done) { OVRINVashelNetServicezqv::getRemitListWithPageNo(1, 20, done); });
    // Paging values are numbers in the call and texts in the request, so page 1 of 20 is sent as
    // "1" and "20".
    EXPECT_EQ(lastRequest("/pay/remittance/transferList"),
              std::make_pair(QString("GET"), QJsonObject{{"pageNo", "1"}, {"pageSize", "20"}}));
    await([](auto done) { OVRINVashelNetServicezqv::getOrderDetailWithOrderNo(QString(), done); });
    // A null order number is sent as an empty key, not left out.
    EXPECT_EQ(lastRequest("/pay/order/orderDetail"), std::make_pair(QString("GET"), QJsonObject{{"orderNo", ""}}));
}

TEST_F(PaymentServices, TheRunningActivityComesAsTheRecord) {
    const OVRINResponseResultzqv info = await([](auto done) {
        OVRINFirstDepositNetServicezqv::ovrin_getActivityDepositInfoWithModelClass<OVRINActivityDepositInfoModelPtr>(
            done);
    });
    ASSERT_EQ(info.responseCode, 200);
    const auto* record = info.responseDataAs<OVRINActivityDepositInfoModelPtr>();
    // Both the typed payload and the record behind it are checked, because every line below
    // dereferences the two of them.
    ASSERT_TRUE(record && *record);
    EXPECT_TRUE((*record)->firstDeposit);
    EXPECT_EQ((*record)->u_depositBonus().size(), 4);
    // These values come from the activity the sandbox server runs by default: four tiers with
    // "500" as the maximum. A change to that seeded activity has to be matched here.
    EXPECT_EQ((*record)->u_maxCashBonus(), QString("500"));
    EXPECT_FALSE((*record)->u_payMethod().isEmpty());
    EXPECT_FALSE((*record)->u_depositHistory().isEmpty());
    EXPECT_EQ(lastRequest("/activity/deposit/info"), std::make_pair(QString("GET"), QJsonObject{}));
}
