// Tables of cases for what the deposit pages work out on the device: the activity bonus
// of an amount, the channel-limit and input checks, and the fee and conversion preview.

#include "funding/core/payment/ActivityBonus.h"
#include "funding/core/payment/DepositAmounts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Builds the activity record from JSON through the same reader the models use, and expects the
// text to be readable, so a mistyped record fails here and not as a wrong bonus.
OVRINActivityDepositInfoModelzqv activity(const char* json) {
    OVRINActivityDepositInfoModelzqv info;
    EXPECT_TRUE(platform::readJsonValue(info, QJsonDocument::fromJson(json).object()));
    return info;
}

// The worked example's record: factor 0.5, tiers 100 / 500 / 1000 paying 10 / 60 / 150.
const char* const kFirstDeposit = R"({"firstDeposit": true, "cashbackFactor": "0.5",
    "depositBonus": [{"money": "100", "cashBonus": "10"}, {"money": "500", "cashBonus": "60"},
                     {"money": "1000", "cashBonus": "150"}],
    "limitedTimeActivityInfo": {"cashBonusLimit": "1", "acquiredCashBonus": "0"}})";
// 100 allowed less 80 collected leaves 20, which is below the 60 of the 500 tier, so the cap
// decides the tier's cash.
const char* const kLimited = R"({"firstDeposit": false, "cashbackFactor": "0.5",
    "depositBonus": [{"money": "100", "cashBonus": "10"}, {"money": "500", "cashBonus": "60"},
                     {"money": "1000", "cashBonus": "150"}],
    "limitedTimeActivityInfo": {"cashBonusLimit": "100", "acquiredCashBonus": "80"}})";
// More is collected than allowed: 100 - 130 = -30, which must count as 0 left and never reduce the
// reward.
const char* const kLimitedOverdrawn = R"({"firstDeposit": false, "cashbackFactor": "0.5",
    "depositBonus": [{"money": "100", "cashBonus": "10"}],
    "limitedTimeActivityInfo": {"cashBonusLimit": "100", "acquiredCashBonus": "130"}})";
const char* const kSameMoney = R"({"firstDeposit": true, "cashbackFactor": "1",
    "depositBonus": [{"money": "100", "cashBonus": "10"}, {"money": "100", "cashBonus": "15"}]})";
const char* const kDescending = R"({"firstDeposit": true, "cashbackFactor": "1",
    "depositBonus": [{"money": "1000", "cashBonus": "150"}, {"money": "100", "cashBonus": "10"}]})";
const char* const kNoTiers = R"({"firstDeposit": true})";

// A null pointer gives a null string and "" an empty one, so a percentage that was never set and
// one that was sent empty can both be tried.
OVRINChannelModelzqv channel(const char* cashback, const char* cashbonus) {
    OVRINChannelModelzqv c;
    c.rewardCashback = cashback ? QString::fromLatin1(cashback) : QString();
    c.rewardCashbonus = cashbonus ? QString::fromLatin1(cashbonus) : QString();
    return c;
}

} // namespace

// The bonus is the amount times the cashback factor plus the channel's cashback percentage. The
// cash is the reached tier's sum, capped for a limited activity, plus the channel's cash
// percentage.
TEST(ActivityBonus, WhatAnAmountEarns) {
    struct Case {
        const char* name;
        const char* record;
        const char* money;
        // No channel at all is a case of its own, passed on as a null pointer; it differs from a
        // channel whose percentages are empty.
        std::optional<OVRINChannelModelzqv> channel;
        const char* bonus;
        const char* cash;
    };
    // Worked example: 700 x 0.5 = 350, plus 2% of 700 = 14, gives 364; the 500 tier pays 60, plus
    // 1% = 7, gives 67. Limited: the 60 is cut to the 20 left, then 7 is added, giving 27, so the
    // channel's part lies outside the cap. Descending tiers: 500 does not reach the first tier of
    // 1000, the search ends there, and the 100 tier is not considered.
    const Case cases[] = {
        {"worked example", kFirstDeposit, "700", channel("2", "1"), "364", "67"},
        {"limited: capped at the 20 left, extra on top", kLimited, "700", channel("2", "1"), "364", "27"},
        {"limited: more collected than the cap gives 0, never less", kLimitedOverdrawn, "700",
         channel(nullptr, nullptr), "350", "0"},
        {"limited overdrawn, channel extra still added", kLimitedOverdrawn, "100", channel(nullptr, "1"), "50", "1"},
        {"first deposit ignores the limited info", kFirstDeposit, "1000", std::nullopt, "500", "150"},
        {"exactly a tier", kFirstDeposit, "500", std::nullopt, "250", "60"},
        {"a cent below a tier", kFirstDeposit, "499.99", std::nullopt, "249.995", "10"},
        {"below the first tier", kFirstDeposit, "99.99", std::nullopt, "49.995", "0"},
        {"two tiers of the same money: the later", kSameMoney, "100", std::nullopt, "100", "15"},
        {"descending tiers stop at the first", kDescending, "500", std::nullopt, "500", "0"},
        {"no tiers", kNoTiers, "500", std::nullopt, "0", "0"},
        {"empty percentages add nothing", kFirstDeposit, "100", channel("", ""), "50", "10"},
        {"zero percentages add zero", kFirstDeposit, "100", channel("0", "0"), "50", "10"},
        {"exact decimals", kNoTiers, "333.33", channel("1.5", "1.5"), "4.99995", "4.99995"},
    };
    for (const Case& c : cases) {
        const OVRINActivityDepositInfoModelzqv info = activity(c.record);
        auto holder = OVRINFirstDepositNoviceRechargeModelzqv::withMoney(QString::fromLatin1(c.money));
        // The id plays no part in the sums; it is set to show that the result carries over the
        // holder's other fields.
        holder->id = QStringLiteral("tier");
        const auto result = activity_bonus::calculate(holder, &info, c.channel ? &*c.channel : nullptr);
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->bonus, QString::fromLatin1(c.bonus)) << c.name;
        EXPECT_EQ(result->cashReward, QString::fromLatin1(c.cash)) << c.name;
        // A copy: the holder keeps its fields, the result the holder's others.
        EXPECT_TRUE(holder->bonus.isEmpty()) << c.name;
        EXPECT_EQ(result->money, holder->money) << c.name;
        EXPECT_EQ(result->id, "tier") << c.name;
        EXPECT_NE(result.get(), holder.get()) << c.name;
    }
    // Without a holder there is nothing to copy, so the result is null.
    EXPECT_EQ(activity_bonus::calculate(nullptr, nullptr, nullptr), nullptr);
}

// Amounts arrive as text and are compared as exact decimals, with both ends allowed.
TEST(DepositAmounts, ChannelLimitsAreExactAndInclusive) {
    struct Case {
        const char* amount;
        const char* min;
        const char* max;
        bool valid;
    };
    // A maximum of 0 or none lifts the minimum too: 3 passes although the minimum is 10. The cases
    // 16777217 and 0.30000001 sit so close to their maximum that a comparison in 32-bit floats
    // would let them through.
    const Case cases[] = {
        {"10", "10", "5000", true},
        {"5000", "10", "5000", true},
        {"9.99", "10", "5000", false},
        {"5000.01", "10", "5000", false},
        {"", "10", "5000", false}, // nothing typed is 0
        {"3", "10", "0", true},    // no maximum: no limit at all
        {"3", "10", "", true},
        {"16777217", "1", "16777216", false}, // equal as 32-bit floats
        {"0.30000001", "0.3", "0.3", false},
        {"99999999999.99", "10", "100000000000", true},
        {"0.1", "0.1", "0.2", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(deposit_amounts::withinChannelLimits(c.amount, c.min, c.max), c.valid)
            << c.amount << " in " << c.min << "-" << c.max;
}

// Unlike the channel limits above, an empty maximum counts as 0 here, so 5 fails and 0 passes.
TEST(DepositAmounts, InputBoundsWithAFurtherMaximum) {
    struct Case {
        const char* value;
        const char* min;
        const char* max;
        // An extra upper bound on top of max: with 5000 and 200 the lower one decides, so 200
        // passes and 200.01 does not. Without a value it is left out.
        std::optional<QString> further;
        bool passes;
    };
    const Case cases[] = {
        {"10", "10", "5000", std::nullopt, true},
        {"5000", "10", "5000", std::nullopt, true},
        {"5001", "10", "5000", std::nullopt, false},
        {"200", "10", "5000", QString("200"), true},
        {"200.01", "10", "5000", QString("200"), false},
        {"5", "", "", std::nullopt, false}, // no limits: only 0 passes while typing
        {"0", "", "", std::nullopt, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(deposit_amounts::withinBounds(c.value, c.min, c.max, c.further), c.passes) << c.value;
}

// The fee is a percentage of the amount, the total is amount plus fee, and the paid sum is the
// total times the rate.
TEST(DepositAmounts, FeeTotalAndConversion) {
    struct Case {
        const char* amount;
        const char* commission;
        const char* rate;
        // Sets the decimals of the paid sum alone; fee and total keep two. With 0 digits the text
        // has no decimal point, as in 738.
        qint64 digits;
        const char* fee;
        const char* total;
        const char* paid;
    };
    // The last case shows the order of rounding: 1% of 1234.56 is 12.3456, shown as 12.35, and the
    // total is 1246.91. That rounded total times 0.0285 is 35.536935, so 35.5369 is paid; the
    // unrounded total 1246.9056 would give 35.5368.
    const Case cases[] = {
        {"100", "2", "7.1", 2, "2.00", "102.00", "724.20"},
        {"100", "2.5", "7.2", 2, "2.50", "102.50", "738.00"},
        {"100", "2.5", "7.2", 0, "2.50", "102.50", "738"},
        {"33", "1.5", "1", 2, "0.50", "33.50", "33.50"}, // 0.495 rounds up
        {"33", "0.015", "1", 2, "0.00", "33.00", "33.00"},
        {"100", "", "1", 2, "0.00", "100.00", "100.00"}, // no fee rate
        {"100", "0", "35.5", 2, "0.00", "100.00", "3550.00"},
        {"", "2", "7.1", 2, "0.00", "0.00", "0.00"},   // no amount yet
        {"100", "2", "", 2, "2.00", "102.00", "0.00"}, // no rate
        {"1234.56", "1", "0.0285", 4, "12.35", "1246.91", "35.5369"},
    };
    for (const Case& c : cases) {
        const deposit_amounts::Preview p = deposit_amounts::preview(c.amount, c.commission, c.rate, c.digits);
        EXPECT_EQ(p.fee, c.fee) << c.amount << " " << c.commission;
        EXPECT_EQ(p.total, c.total) << c.amount << " " << c.commission;
        EXPECT_EQ(p.paid, c.paid) << c.amount << " " << c.commission;
    }
    // A null amount, like the empty one in the table, counts as 0 and still gives a formatted sum.
    EXPECT_EQ(deposit_amounts::preview(QString(), "2", "7.1", 2).paid, "0.00");
}

// The second argument is a percentage: 2% of 333.33 is 6.6666, shown as 6.67. The activity bonus
// above keeps its full decimals instead, as in 4.99995.
TEST(DepositAmounts, ChannelRewardsAreRoundedToCents) {
    EXPECT_EQ(deposit_amounts::rewardOf("100", "5"), "5.00");
    EXPECT_EQ(deposit_amounts::rewardOf("333.33", "2"), "6.67");
    EXPECT_EQ(deposit_amounts::rewardOf("", "5"), "0.00");
    EXPECT_EQ(deposit_amounts::rewardOf("100", "2.5"), "2.50");
}
