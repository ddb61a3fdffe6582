/*
 * Checks the account, capital and opening-form models without a server: how JSON becomes fields,
 * and how trade_capital works out totals and their display text from a balance and a list of
 * positions. Amounts are decimal text from input to result, so the expectations are exact strings,
 * including the number of decimals. The frozen clock and the chosen language are shared by the
 * whole process and outlast the statement that sets them.
 */
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "platform/core/Clock.h"
#include "platform/core/ModelJson.h"
#include "trade/core/account/OVRINTradeAccountModelzqv.h"
#include "trade/core/account/OVRINTradeCapitalMath.h"
#include "trade/core/account/OVRINTradeCapitalModelzqv.h"
#include "trade/core/account/OVRINTradeOpenAccountInfoModelzqv.h"

#include <QDateTime>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Sets only the profit and the open type, the two fields by which the rows below differ; VOUCHER
// marks a coupon position.
OVRINTradePositionModelPtr positionWithProfit(const QString& profit, bool voucher) {
    auto position = std::make_shared<OVRINTradePositionModelzqv>();
    position->profit = profit;
    position->tradeOpenType = voucher ? QStringLiteral("VOUCHER") : QStringLiteral("NORMAL");
    return position;
}

} // namespace

TEST(TradeAccountModel, ExpiryCountsOnlyWhenSentAndPast) {
    // The clock is frozen in seconds while expireTime is in milliseconds. The first case lies 100
    // seconds before the frozen moment and the second 100 seconds after it; 0 and negative values
    // count as no expiry sent.
    platform::Clock::freeze(QDateTime::fromSecsSinceEpoch(1'700'000'100, Qt::UTC));
    struct Case {
        double expireTime;
        bool expired;
    };
    const Case cases[] = {{1'700'000'000'000.0, true}, {1'700'000'200'000.0, false}, {0, false}, {-5, false}};
    for (const Case& c : cases) {
        OVRINTradeAccountModelzqv account;
        account.expireTime = c.expireTime;
        EXPECT_EQ(account.u_isExpired(), c.expired) << c.expireTime;
    }
    // Left frozen, the clock would carry over into later tests in the same process.
    platform::Clock::reset();
}

TEST(TradeAccountModel, OnlyTheExactTypeTextIsDemo) {
    const auto account = [](const QJsonObject& json) { return platform::modelFromJson<OVRINTradeAccountModelzqv>(json); };
    EXPECT_TRUE(account({{"accountType", "DEMO"}}).isDemoAccount());
    EXPECT_FALSE(account({{"accountType", "demo"}}).isDemoAccount());
    EXPECT_FALSE(account({}).isDemoAccount());
    // The group is also called DEMO but plays no part in the account type. The id and the leverage
    // arrive in the other JSON kind than their fields have, and both are converted.
    const OVRINTradeAccountModelzqv full = account({{"accountId", 12}, {"groupId", "DEMO"}, {"underReview", true},
                                                    {"expireTime", 1.5e12}, {"leverage", "200"}});
    EXPECT_EQ(full.accountId, "12") << "a number is taken as text";
    EXPECT_TRUE(full.underReview);
    EXPECT_EQ(full.leverage, 200);
    EXPECT_EQ(full.expireTime, 1.5e12);
}

TEST(TradeCapitalModel, CreditIsReadOnlyUnderItsOwnSpelling) {
    const auto capital = platform::modelFromJson<OVRINTradeCapitalModelzqv>(
        {{"balance", "1000"}, {"credit", "50"}, {"margin", "0"}, {"cashBonusBalance", "5.5"}});
    // The value sent as credit is not picked up; the last check shows that the key has to match
    // the field's own name. Equity therefore stays at 1000 and does not become 1050.
    EXPECT_TRUE(capital.creadit.isEmpty());
    OVRINTradeCapitalModelzqv recalculated = capital;
    trade_capital::applyFloatingProfit(recalculated, {});
    EXPECT_EQ(recalculated.equity, "1000") << "an empty credit counts as 0";
    EXPECT_EQ(capital.cashBonusBalance, "5.5");
    EXPECT_EQ(platform::modelFromJson<OVRINTradeCapitalModelzqv>({{"creadit", "50"}}).creadit, "50");
}

TEST(TradeCapitalMath, CouponLossesNeverCountAndTheLevelIsExact) {
    struct Case {
        const char* name;
        QList<OVRINTradePositionModelPtr> positions;
        QString balance, credit, margin;
        QString profit, equity, freeMargin, level;
    };
    // In the first row the coupon loss of -3 is dropped: 12.5 + 2 = 14.5, equity 1014.5, less the
    // margin of 40 gives 974.5, and 1014.5 / 40 is 2536.25 percent. In the rounding row 1 / 160 is
    // 0.625 percent, which becomes 0.63, where rounding half to even would give 0.62. Without
    // margin the level is a plain 0, which avoids a division by zero.
    const Case cases[] = {
        {"coupon positions count only in profit",
         {positionWithProfit("12.5", false), positionWithProfit("-3", true), positionWithProfit("2", true)},
         "1000", "0", "40", "14.5", "1014.5", "974.5", "2536.25"},
        {"ordinary losses count", {positionWithProfit("-20.25", false), positionWithProfit("0", true)}, "500", "10",
         "30", "-20.25", "489.75", "459.75", "1632.50"},
        {"no margin, no level", {positionWithProfit("1", false)}, "100", "", "0", "1", "101", "101", "0"},
        {"empty margin reads as none", {}, "100", "", "", "0", "100", "100", "0"},
        {"the level rounds half away from zero", {}, "1", "0", "160", "0", "1", "-159", "0.63"},
        {"a third of the margin", {}, "1", "0", "3", "0", "1", "-2", "33.33"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OVRINTradeCapitalModelzqv capital;
        capital.balance = c.balance;
        capital.creadit = c.credit;
        capital.margin = c.margin;
        trade_capital::applyFloatingProfit(capital, c.positions);
        EXPECT_EQ(capital.floatProfitLoss, c.profit);
        EXPECT_EQ(capital.equity, c.equity);
        EXPECT_EQ(capital.freeMargin, c.freeMargin);
        EXPECT_EQ(capital.marginLevel, c.level);
        EXPECT_EQ(capital.balance, c.balance) << "the server's balance stays";
    }
}

TEST(OpenAccountInfo, DocumentTypesReadInTheUsersLanguageOrAsSent) {
    OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("en"));
    OVRINTradeOpenAccountInfoModelzqv info;
    info.documentType = QStringLiteral("ID_CARD");
    EXPECT_EQ(info.u_localized_documentType(), NSLocalizedString(QStringLiteral("Open_Real_Cert_Alert_IDCard")));
    // If the lookup handed back the key itself, the check above would pass on both sides; this one
    // rules that out.
    EXPECT_NE(info.u_localized_documentType(), "Open_Real_Cert_Alert_IDCard") << "the key has a text";
    info.documentType = QStringLiteral("DRIVING_LICENCE");
    // A type without a translation is shown unchanged, so a new server value still reads as
    // something.
    EXPECT_EQ(info.u_localized_documentType(), "DRIVING_LICENCE");
    EXPECT_FALSE(platform::modelFromJson<OVRINTradeOpenAccountInfoModelzqv>({{"name", "A"}}).underReview);
}

// Only a level above zero is shown as a percentage, with two decimals, so 99.999 rounds up to
// 100.00%. Zero, negative, empty and non-numeric texts give dashes.
TEST(CapitalMath, TheMarginLevelShowsDashesWhileNoMarginIsInUse) {
    const struct {
        const char* level;
        const char* shown;
    } cases[] = {{"1966.54", "1966.54%"}, {"150.5", "150.50%"}, {"0.01", "0.01%"}, {"99.999", "100.00%"},
                 {"0", "--"},             {"0.00", "--"},     {"", "--"},
                 {"-3", "--"},            {"abc", "--"}};
    for (const auto& c : cases)
        EXPECT_EQ(trade_capital::marginLevelText(QString::fromLatin1(c.level)), QString::fromLatin1(c.shown)) << c.level;
    // An account without positions has no margin, so no level.
    OVRINTradeCapitalModelzqv capital;
    capital.balance = QStringLiteral("100000");
    capital.margin = QStringLiteral("0");
    // Takes the level from the calculation itself, so its result for no margin and the text
    // function's dashes are held to agree.
    trade_capital::applyFloatingProfit(capital, {});
    EXPECT_EQ(trade_capital::marginLevelText(capital.marginLevel), "--");
}
