// The deposit channel model and pay codes, the activity record and its tiers, the
// transfer offer, and the deposit-arrived links the push channel admits.

#include "config/OVRINLocalizedzqv.h"
#include "funding/core/payment/DepositText.h"
#include "funding/core/payment/OVRINActivityDepositInfoModelzqv.h"
#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "funding/core/payment/OVRINDepositArrivedPushes.h"
#include "funding/core/payment/OVRINFirstDepositPayMethodModelzqv.h"
#include "funding/core/payment/OVRINVashelHelperzqv.h"
#include "config/OVRINBundleExzqv.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Parses the literal and reads it into a fresh model with the production JSON reader. A literal
// that does not parse gives an empty object, the same input as "{}", so a typing mistake in one
// shows up in the caller's field checks. The read is checked with EXPECT, so a failed read is
// recorded and the model still comes back.
template <class Model>
Model fromJson(const char* json) {
    Model model{};
    EXPECT_TRUE(platform::readJsonValue(model, QJsonDocument::fromJson(json).object()));
    return model;
}

class PaymentModels : public ::testing::Test {
protected:
    // The language sits on a shared instance and would carry over from one test to the next, so it
    // is set before every test here that compares localized texts.
    void SetUp() override { OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("en")); }
};

} // namespace

TEST_F(PaymentModels, AChannelTakesItsIdentifierFromIdBeforeChannelId) {
    // Both keys are present, so 7 shows that "id" wins. The next check drops "id" and gives the
    // other key as text, which must still become the number 9.
    EXPECT_EQ(fromJson<OVRINChannelModelzqv>(R"({"id": 7, "channelId": 9})").channelId, 7);
    EXPECT_EQ(fromJson<OVRINChannelModelzqv>(R"({"channelId": "9"})").channelId, 9);
    const auto channel = fromJson<OVRINChannelModelzqv>(
        R"({"name": "Bank", "commission": "1.5", "limitMinMoney": 10, "limitMaxMoney": "5000",
            "amountList": {"amount": [500, "1000"], "amountInUSD": ["70.42"], "currency": "CNY",
                           "currencySymbol": "¥", "customAmountDisable": true}})");
    // Limits are held as text whatever the JSON type: the number 10 becomes "10".
    EXPECT_EQ(channel.limitMinMoney, "10");
    EXPECT_TRUE(channel.ovrin_showQuickAmount());
    // The presets mix a number and a string, and both end up as strings in the order given.
    EXPECT_EQ(channel.amountList->amount, (QStringList{"500", "1000"}));
    EXPECT_TRUE(channel.amountList->customAmountDisable);
    // A short dollar list is never read past its end.
    EXPECT_EQ(channel.amountList->usdAt(0), QString("70.42"));
    // Index 1 is a valid preset ("1000"), but the dollar list has one entry. The two lists may
    // differ in length, so usdAt answers nullopt for an index outside its own list, negative ones
    // included.
    EXPECT_EQ(channel.amountList->usdAt(1), std::nullopt);
    EXPECT_EQ(channel.amountList->usdAt(-1), std::nullopt);
    // Quick amounts need at least one preset: an empty list and a missing amountList both turn
    // them off.
    EXPECT_FALSE(fromJson<OVRINChannelModelzqv>(R"({"amountList": {"amount": []}})").ovrin_showQuickAmount());
    EXPECT_FALSE(fromJson<OVRINChannelModelzqv>(R"({})").ovrin_showQuickAmount());
}

// The same text goes into both fields, so one row checks two separate mappings. "H5" shows that
// they differ: as a type it is merely Other, as an open type it is WebPage.
TEST_F(PaymentModels, TypeAndOpenTypeCodes) {
    struct Case {
        const char* text;
        DepositChannelType type;
        DepositOpenType open;
    };
    // The codes are case sensitive, so "h5" opens nothing although "H5" opens a web page. Unknown,
    // empty and missing texts fall back to Other and None.
    const Case cases[] = {
        {"CREDITCARD", DepositChannelType::Card, DepositOpenType::Card},
        {"REMITTANCE", DepositChannelType::Remit, DepositOpenType::Remit},
        {"USDT", DepositChannelType::Usdt, DepositOpenType::Usdt},
        {"H5", DepositChannelType::Other, DepositOpenType::WebPage},
        {"H5_EXTERNAL", DepositChannelType::Other, DepositOpenType::Browser},
        {"h5", DepositChannelType::Other, DepositOpenType::None},
        {"", DepositChannelType::Other, DepositOpenType::None},
        {nullptr, DepositChannelType::Other, DepositOpenType::None},
    };
    for (const Case& c : cases) {
        OVRINChannelModelzqv channel;
        // A nullptr row makes a null QString while "" makes an empty one, so both forms of "no
        // code" go through the mappings.
        channel.type = c.text ? QString::fromLatin1(c.text) : QString();
        channel.openType = channel.type;
        EXPECT_EQ(channel.u_Type(), c.type) << (c.text ? c.text : "(none)");
        EXPECT_EQ(channel.u_openType(), c.open) << (c.text ? c.text : "(none)");
    }
    EXPECT_EQ(OVRINVashelHelperzqv::ovrin_localizedChannelStringWithChannelType("REMITTANCE"),
              NSLocalizedString("Channel_Remit"));
    // Only the label for "H5" is checked to be empty here; a type without a label gives empty
    // text, not its raw code.
    EXPECT_EQ(OVRINVashelHelperzqv::ovrin_localizedChannelStringWithChannelType("H5"), "");
}

TEST_F(PaymentModels, OrderStatusCodesAndTexts) {
    // An empty status counts as ORDER, code 1, while a text that is not recognised gives 0. Case
    // matters: "SUCCESS" is 4 but "success" is 0.
    const std::pair<const char*, qint64> codes[] = {{"ORDER", 1},      {"WAIT", 2}, {"VERIFY_PASS", 3}, {"SUCCESS", 4},
                                                    {"TIMEOUT", 5},    {"FAIL", 6}, {"CANCEL", 7},      {"REFUNDED", 8},
                                                    {"PROCESSING", 9}, {"", 1},     {"UNKNOWN", 0},     {"success", 0}};
    for (const auto& [text, code] : codes)
        EXPECT_EQ(OVRINVashelHelperzqv::ovrin_vashelOrderStatusWithStatuString(QString::fromLatin1(text)), code)
            << text;
    // A null string is treated like the empty one in the table and also gives 1.
    EXPECT_EQ(OVRINVashelHelperzqv::ovrin_vashelOrderStatusWithStatuString(QString()), 1);
    EXPECT_EQ(OVRINVashelHelperzqv::ovrin_localizedOrderStatusString("PROCESSING"),
              NSLocalizedString("WithDraw_Step_Dealing"));
    EXPECT_EQ(OVRINVashelHelperzqv::ovrin_localizedOrderStatusString(""), "");
    // A null QString compares equal to "", so the equality check alone cannot tell the two results
    // apart. Empty status gives an empty, non-null text and an unknown one gives a null text;
    // callers can use isNull() to separate them.
    EXPECT_FALSE(OVRINVashelHelperzqv::ovrin_localizedOrderStatusString("").isNull());
    EXPECT_TRUE(OVRINVashelHelperzqv::ovrin_localizedOrderStatusString("UNKNOWN").isNull());
    // Nine entries, as many as there are named statuses with codes 1 to 9 in the table above.
    EXPECT_EQ(OVRINVashelHelperzqv::ovrin_rechargeHeaderOrderStatus().size(), 9);
}

TEST_F(PaymentModels, APayMethodBecomesAChannelWithoutIconOrPresets) {
    OVRINFirstDepositPayMethodModelzqv method;
    // The pay method holds its identifier as text; the channel holds a number, so "123" has to
    // come out as 123.
    method.id = "123";
    method.name = "Wallet";
    method.icon = "https://example.com/icon.png";
    method.openType = "H5";
    method.limitMinMoney = "10";
    // The icon and the presets are filled in on purpose. Were they left empty, the checks that the
    // channel lacks them would pass even if initWithModel copied them.
    method.amountList = OVRINVashelAmountListModelzqv{};
    method.amountList->amount = {"1"};
    const OVRINChannelModelPtr channel = OVRINChannelModelzqv::initWithModel(method);
    EXPECT_EQ(channel->channelId, 123);
    EXPECT_EQ(channel->name, "Wallet");
    EXPECT_EQ(channel->u_openType(), DepositOpenType::WebPage);
    EXPECT_TRUE(channel->icon.isEmpty());
    EXPECT_FALSE(channel->amountList);
}

TEST_F(PaymentModels, TheActivityRecordBuildsItsTiersHistoryAndPayMethods) {
    // The JSON key is "description"; the member's own name, u_description, is not a key, and its
    // value must be dropped.
    const auto empty = fromJson<OVRINActivityDepositInfoModelzqv>(R"({"title": "T", "u_description": "ignored"})");
    EXPECT_TRUE(empty.u_depositBonus().isEmpty());
    EXPECT_TRUE(empty.u_depositHistory().isEmpty());
    EXPECT_TRUE(empty.u_payMethod().isEmpty());
    // With no tiers there is no maximum at all, which is nullopt and differs from the "0" expected
    // further down.
    EXPECT_EQ(empty.u_maxCashBonus(), std::nullopt);
    EXPECT_TRUE(empty.u_description.isEmpty());

    // The 3 among the tiers and the "no" among the pay methods are not objects. They must be
    // skipped without losing their neighbours: four bonus entries give three tiers, two pay
    // methods give one channel.
    const auto info = fromJson<OVRINActivityDepositInfoModelzqv>(
        R"({"description": "Up to #{bonusCap}", "firstDeposit": true,
            "depositBonus": [{"id": "1", "money": "100", "cashback": "5", "cashBonus": "12.50"}, 3,
                             {"money": "500", "cashBonus": "20.000"}, {"money": "900"}],
            "depositHistory": [{"name": "Ava", "money": "1000.5"}],
            "payMethod": [{"id": 2, "name": "Bank"}, "no"],
            "limitedTimeActivityInfo": {"cashBonusLimit": "100"}})");
    EXPECT_EQ(info.u_description, "Up to #{bonusCap}");
    // ASSERT, because the lines below index into the list and would read past its end if a tier
    // were missing.
    ASSERT_EQ(info.u_depositBonus().size(), 3);
    const OVRINFirstDepositNoviceRechargeModelPtr tier = info.u_depositBonus().first();
    EXPECT_EQ(tier->money, "100");
    // The names cross over here: JSON "cashback" lands in bonus, and JSON "cashBonus" lands in
    // cashReward.
    EXPECT_EQ(tier->bonus, "5");
    // Trailing zeros are dropped, so "12.50" reads "12.5" and "20.000" reads "20". The third tier
    // has no cashBonus and reads "0", not an empty text.
    EXPECT_EQ(tier->cashReward, "12.5");
    EXPECT_EQ(info.u_depositBonus().at(1)->cashReward, "20");
    EXPECT_EQ(info.u_depositBonus().at(2)->cashReward, "0");
    // The rewards are 12.5, 20 and 0 in tier order, and "0" is expected: the value of the last
    // tier, not the largest number.
    EXPECT_EQ(info.u_maxCashBonus(), QString("0"));
    EXPECT_EQ(info.u_depositHistory().first().money, "1000.5");
    ASSERT_EQ(info.u_payMethod().size(), 1);
    EXPECT_EQ(info.u_payMethod().first()->channelId, 2);
    EXPECT_EQ(info.limitedTimeActivityInfo->cashBonusLimit, "100");

    // A copy of a tier is its own, its transfer offer too.
    tier->ovrin_transferInfo = std::make_shared<OVRINTransferInfoModel>();
    tier->ovrin_transferInfo->cashBonus = "3";
    // The offer hangs on a shared_ptr. If copy() took over the pointer alone, both tiers would
    // share one offer and the "4" written through the copy would replace the "3" of the original.
    const OVRINFirstDepositNoviceRechargeModelPtr copy = tier->copy();
    copy->bonus = "99";
    copy->ovrin_transferInfo->cashBonus = "4";
    EXPECT_EQ(tier->bonus, "5");
    EXPECT_EQ(tier->ovrin_transferInfo->cashBonus, "3");
    EXPECT_EQ(copy->money, "100");
    EXPECT_EQ(copy->id, "1");
}

TEST_F(PaymentModels, TheTransferLineAndWhenItHides) {
    struct Case {
        const char* json;
        bool hidden;
        QString line;
    };
    // Two sentences exist: the first takes bonus, time and loss, and is used when there is a loss
    // to show. The plain one takes the bonus alone and serves a loss that is zero or missing.
    const QString mine = NSLocalizedString("Mine_Transfer");
    const QString plain = NSLocalizedString("Deposit_Transfer");
    // The two amounts are written differently: the bonus drops trailing zeros ("3.50" gives "3.5
    // USD"), the loss has two decimals ("50" gives "50.00 USD"). A nextTime of 0, or a bonus that
    // is zero or missing, hides the offer.
    const Case cases[] = {
        {R"({"cashBonus": "3", "lossMoney": "50", "nextTime": 1000})", false,
         deposit_text::format(mine, {"3 USD", "0000:00:00", "50.00 USD"})},
        {R"({"cashBonus": "3.50", "lossMoney": "0", "nextTime": 1000})", false,
         deposit_text::format(plain, {"3.5 USD"})},
        {R"({"cashBonus": "3", "nextTime": 0})", true, deposit_text::format(plain, {"3 USD"})},
        {R"({"cashBonus": "0", "nextTime": 1000})", true, deposit_text::format(plain, {"0 USD"})},
        {R"({"nextTime": 1000})", true, deposit_text::format(plain, {"0 USD"})},
    };
    for (const Case& c : cases) {
        const auto offer = fromJson<OVRINTransferInfoModel>(c.json);
        EXPECT_EQ(offer.ovrin_hidden(), c.hidden) << c.json;
        // The line is built for hidden offers too, so it must cope with a missing bonus, which
        // reads "0 USD".
        EXPECT_EQ(offer.ovrin_string(), c.line) << c.json;
    }
}

TEST_F(PaymentModels, FormatsFillTheirPlaceholdersInOrder) {
    EXPECT_EQ(deposit_text::format("%@ in %@ after %@", {"3 USD", "01:00:00", "50 USD"}),
              "3 USD in 01:00:00 after 50 USD");
    // Inserted text is not scanned again: an argument that itself reads "%@" stays as it is.
    EXPECT_EQ(deposit_text::format("%@ days", {"%@"}), "%@ days");
    // Too few arguments leave the remaining placeholders standing, and surplus arguments are
    // dropped without an error.
    EXPECT_EQ(deposit_text::format("%@ and %@", {"one"}), "one and %@");
    EXPECT_EQ(deposit_text::format("none", {"x"}), "none");
}

TEST_F(PaymentModels, OnlyAnArrivalLinkThePushChannelBroughtIsTakenAndOnlyOnce) {
    // The store is a shared instance, so it is emptied before the test and again at its end;
    // leftovers would upset the counts.
    auto& pushes = OVRINDepositArrivedPushes::shared();
    pushes.clear();
    pushes.admit("ovrin://qvx/deposit/arrived?orderNo=DP1&cashBonus=10.00&cashback=5.00");
    pushes.admit("ovrin://qvx/market/alarm/detail?jsonParam=x");
    pushes.admit("https://example.com/deposit/arrived?cashBonus=1");
    // Three links were offered and one is held: the second has another route, and the third has
    // the right path ending but a web scheme.
    EXPECT_EQ(pushes.count(), 1);

    // Amounts in a link the push did not bring, or another order's, are refused.
    EXPECT_FALSE(pushes.take(QUrl("ovrin://qvx/deposit/arrived?orderNo=DP1&cashBonus=9999&cashback=5.00")));
    // This differs from the held link in its order number alone. Neither refusal may use up the
    // held entry, since the genuine link is still accepted right after them.
    EXPECT_FALSE(pushes.take(QUrl("ovrin://qvx/deposit/arrived?orderNo=DP2&cashBonus=10.00&cashback=5.00")));
    // The pushed link in any order of its keys, once.
    EXPECT_TRUE(pushes.take(QUrl("ovrin://qvx/deposit/arrived?cashback=5.00&orderNo=DP1&cashBonus=10.00")));
    EXPECT_FALSE(pushes.take(QUrl("ovrin://qvx/deposit/arrived?orderNo=DP1&cashBonus=10.00&cashback=5.00")));
    // Both schemes of the app name the route.
    pushes.admit("tradix://qvx/deposit/arrived?orderNo=DP3");
    // Admitted under one scheme and taken under the other: the match rests on the route and its
    // parameters, not on which of the two schemes was used.
    EXPECT_TRUE(pushes.take(QUrl("ovrin://qvx/deposit/arrived?orderNo=DP3")));

    // The store is empty at this point, since both accepted links were taken. Order numbers 0 to
    // kKept + 4 go in, five more than it holds, so the oldest make room: 0 is gone and the last
    // one, kKept + 4, can still be taken.
    for (int i = 0; i < OVRINDepositArrivedPushes::kKept + 5; ++i)
        pushes.admit(QStringLiteral("ovrin://qvx/deposit/arrived?orderNo=%1").arg(i));
    EXPECT_EQ(pushes.count(), OVRINDepositArrivedPushes::kKept);
    EXPECT_FALSE(pushes.take(QUrl("ovrin://qvx/deposit/arrived?orderNo=0")));
    EXPECT_TRUE(pushes.take(
        QUrl(QStringLiteral("ovrin://qvx/deposit/arrived?orderNo=%1").arg(OVRINDepositArrivedPushes::kKept + 4))));
    pushes.clear();
}
