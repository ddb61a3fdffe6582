// The activity's smaller views by case: the amount card of the amount page in activity
// mode (the fee, the conversion and what the tier earns, counting the transfer offer),
// the quick deposit row with its presets in the pay method's own currency, and the
// ticker cell of a recent deposit.

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "funding/screens/activity/OVRINFirstDepositCycleCellzqv.h"
#include "funding/screens/activity/OVRINQuickDepositCellzqv.h"
#include "funding/bases/firstdeposit/OVRINVashelFirstDepositAmountTableViewCellzqv.h"
#include "funding/bases/firstdeposit/OVRINVashelFirstDepositCashBackViewzqv.h"
#include "platform/core/Clock.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/view/Label.h"
#include "support/TestSupport.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"

#include <QCoreApplication>
#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// Feeds hand-built models to the activity's views and compares their labels, geometry and
// callbacks with expected values; no back end takes part. The small builders below make the pay
// method, rate, tier, preset list and deposit record, and most tests run a table of cases through
// a new cell each time. The quick deposit tests also collect what the row passes to its callback,
// so they cover both what is shown and what is handed on. Expected words come from the same
// localized lookup as the views, so the language must be set first. This constant is the moment at
// which the ticker test stops the clock.
const QDateTime kTickerNow = QDateTime::fromMSecsSinceEpoch(1'750'000'000'000);

// The commission is a percentage kept as text, and a null string stands for none given. The type
// picks the caption of the paid amount: "USDT" gives the USDT wording, "CREDITCARD" the general
// one.
OVRINChannelModelPtr payMethod(const QString& commission, const QString& type = QStringLiteral("CREDITCARD")) {
    auto made = std::make_shared<OVRINChannelModelzqv>();
    made->channelId = 7;
    made->name = QStringLiteral("Card");
    made->commission = commission;
    made->type = type;
    made->limitMinMoney = QStringLiteral("10");
    made->limitMaxMoney = QStringLiteral("50000");
    return made;
}

// The digits are the decimals of the converted amount: 738 is shown as 738.00CNY with 2 and as
// 738CNY with 0.
OVRINChannelRateModelPtr rateOf(const QString& currency, qint64 digits, const QString& rate) {
    auto made = std::make_shared<OVRINChannelRateModelzqv>();
    made->currency = currency;
    made->digits = digits;
    made->rate = rate;
    return made;
}

// A null string means the tier has no such reward. For the cash reward that differs from "0",
// which still gets its part in the strip.
OVRINFirstDepositNoviceRechargeModelPtr tierOf(const QString& money, const QString& bonus, const QString& cash) {
    auto made = OVRINFirstDepositNoviceRechargeModelzqv::withMoney(money);
    made->bonus = bonus;
    made->cashReward = cash;
    return made;
}

// The two lists are paired by index, and the dollar list may be the shorter one. With presetsOnly
// true the row chooses its first preset as soon as it gets the model.
OVRINChannelModelPtr presets(const QStringList& amounts, const QStringList& dollars, bool presetsOnly) {
    auto made = payMethod(QStringLiteral("0"));
    OVRINVashelAmountListModelzqv list;
    list.amount = amounts;
    list.amountInUSD = dollars;
    list.currency = QStringLiteral("THB");
    // The baht sign goes before the amount on a tile, while the conversion line uses the code THB.
    list.currencySymbol = QStringLiteral("\u0E3F");
    list.customAmountDisable = presetsOnly;
    made->amountList = list;
    return made;
}

// The order time is text holding milliseconds since the epoch. The minutes are what the cell shows
// when that time is null.
OVRINFirstDepositHistoryModelzqv depositRecord(const QString& money, const QString& name, const QString& minutes,
                                               const QString& orderTime) {
    OVRINFirstDepositHistoryModelzqv made;
    made.money = money;
    made.name = name;
    made.time = minutes;
    made.orderTime = orderTime;
    return made;
}

// Handling one event can post another, so a single pass may stop halfway through a layout or a
// tap. Three passes let such a chain run on; they do not wait for timers that are not yet due.
void settleViews() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Language and clock are shared by the whole process. Setting English before each test drops what
// an earlier one chose, and resetting the clock in TearDown also happens after a failed ASSERT, so
// a frozen time does not leak into the next test.
class ActivityViews : public ::testing::Test {
protected:
    void SetUp() override { OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("en")); }
    void TearDown() override { platform::Clock::reset(); }

    // The lookup uses the language set at the moment of the call, so call it from a test body,
    // after SetUp has run.
    static QString text(const char* key) { return NSLocalizedString(QLatin1String(key)); }
};

} // namespace

TEST_F(ActivityViews, TheActivityAmountCardPricesTheTiersAmountThroughTheChannel) {
    const QString fee = text("Remit_Fee");
    // Worked through for the first case: 2.5% of 100 is 2.50, the total is 102.50, and 102.50
    // times 7.2 is 738.00, which is also the amount to pay.
    const struct {
        const char* name;
        QString money;
        QString commission;
        QString type;
        OVRINChannelRateModelPtr rate;
        // The line break belongs to the fee line. With no fee both are absent, and with USD as the
        // paying currency the text ends at the break because no conversion follows. Whether the
        // fee line appears depends on the rate, not on the rounded fee: 0.015% of 33 is 0.00495,
        // shown as 0.00, whereas 1.5% of 33 is 0.495, shown as 0.50.
        QString info;
        QString paid;
        QString paidName;
    } cases[] = {
        {"a fee and a conversion", "100", "2.5", "CREDITCARD", rateOf("CNY", 2, "7.2"),
         fee + "(2.5%):2.50USD\n102.50USD=738.00CNY", "738.00CNY", text("Deposit_ActualAmountPaid")},
        {"no fee: only the conversion", "100", "0", "CREDITCARD", rateOf("CNY", 2, "7.2"), "100.00USD=720.00CNY",
         "720.00CNY", text("Deposit_ActualAmountPaid")},
        {"no fee given at all", "100", QString(), "CREDITCARD", rateOf("CNY", 2, "7.2"), "100.00USD=720.00CNY",
         "720.00CNY", text("Deposit_ActualAmountPaid")},
        {"dollars: only the fee line", "100", "2.5", "CREDITCARD", rateOf("USD", 2, "1"), fee + "(2.5%):2.50USD\n",
         "102.50USD", text("Deposit_ActualAmountPaid")},
        {"no decimals in the paying currency", "100", "2.5", "CREDITCARD", rateOf("CNY", 0, "7.2"),
         fee + "(2.5%):2.50USD\n102.50USD=738CNY", "738CNY", text("Deposit_ActualAmountPaid")},
        {"the fee is rounded to cents", "33", "1.5", "CREDITCARD", rateOf("USD", 2, "1"), fee + "(1.5%):0.50USD\n",
         "33.50USD", text("Deposit_ActualAmountPaid")},
        {"a fee below a cent still has its line", "33", "0.015", "CREDITCARD", rateOf("USD", 2, "1"),
         fee + "(0.015%):0.00USD\n", "33.00USD", text("Deposit_ActualAmountPaid")},
        {"the fee rate as the server wrote it; a USDT channel", "100", "2.50", "USDT", rateOf("USDT", 2, "1"),
         fee + "(2.50%):2.50USD\n102.50USD=102.50USDT", "102.50USDT", text("USDT_ConvertUsdt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OVRINVashelFirstDepositAmountTableViewCellzqv cell;
        // The tier comes before the rate because updateChanneRate works on the amount the cell
        // already holds.
        cell.setModel(tierOf(c.money, QString(), QString()));
        EXPECT_EQ(cell.textField()->text(), c.money);
        EXPECT_FALSE(cell.textField()->isEnabled()) << "the tier fixes the amount";
        cell.updateChanneRate(c.rate, payMethod(c.commission, c.type));
        EXPECT_EQ(cell.infoLabel()->text(), c.info);
        EXPECT_EQ(cell.amountLabel()->text(), c.paid);
        EXPECT_EQ(cell.amountNameLabel()->text(), c.paidName);
    }

    // Without a rate the lines are emptied and nothing is worked out.
    OVRINVashelFirstDepositAmountTableViewCellzqv cell;
    cell.setModel(tierOf(QStringLiteral("100"), QString(), QString()));
    // This call fills the lines first; on a new cell an empty label after the null rate would
    // prove nothing.
    cell.updateChanneRate(rateOf(QStringLiteral("CNY"), 2, QStringLiteral("7.2")), payMethod(QStringLiteral("2.5")));
    cell.updateChanneRate(nullptr, payMethod(QStringLiteral("2.5")));
    EXPECT_EQ(cell.infoLabel()->text(), QString());
}

TEST_F(ActivityViews, TheStripShowsWhatTheTierEarnsWithTheTransferOffer) {
    const QString cashback = text("Bonus_CashBack");
    const QString bonus = text("Ranking_Bonus");
    auto offer = std::make_shared<OVRINTransferInfoModel>();
    offer->cashBonus = QStringLiteral("3");
    offer->nextTime = 60'000;
    // The tier's bonus goes with the cashback caption and its cash reward with the bonus caption.
    // The offer's 3 is added to the cash reward of 5, hence 8. The cash part brings its two
    // leading spaces even when it stands alone. A bonus of "0" is left out, a cash reward of "0"
    // is not.
    const struct {
        const char* name;
        OVRINFirstDepositNoviceRechargeModelPtr tier;
        OVRINTransferInfoModelPtr transfer;
        QString shown;
    } cases[] = {
        {"bonus and cash with a transfer offer", tierOf("500", "12.5", "5"), offer,
         "+$12.5 " + cashback + "  +$8 " + bonus},
        {"no bonus, no cash", tierOf("500", "0", QString()), nullptr, QString()},
        {"a cash reward of 0 still has its part", tierOf("500", QString(), "0"), nullptr, "  +$0 " + bonus},
        {"bonus only", tierOf("500", "250", QString()), nullptr, "+$250 " + cashback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The offer must be on the tier before setModel, as the strip is read right after that
        // call. The case is const, but it holds the tier by pointer, so the tier can still be
        // changed.
        c.tier->ovrin_transferInfo = c.transfer;
        OVRINVashelFirstDepositAmountTableViewCellzqv cell;
        cell.setModel(c.tier);
        EXPECT_EQ(cell.cashBackView()->cashBackL()->text(), c.shown);
    }

    // A new cell carries the default caption before it has a model. An empty tag replaces that
    // caption and does not bring it back.
    OVRINVashelFirstDepositAmountTableViewCellzqv cell;
    EXPECT_EQ(cell.cashBackView()->firstDepositL()->text(), text("First_Deposit_Activity"));
    cell.setBonusTag(QStringLiteral("Welcome"));
    EXPECT_EQ(cell.cashBackView()->firstDepositL()->text(), QStringLiteral("Welcome"));
    cell.setBonusTag(QString());
    EXPECT_EQ(cell.cashBackView()->firstDepositL()->text(), QString()) << "no tag empties the label";
}

TEST_F(ActivityViews, TheQuickDepositRowHandsOverThePresetsDollarValue) {
    OVRINQuickDepositCellzqv row;
    row.resize(390, 300);
    row.show();
    QList<QString> reported;
    // The callback gets a holder whose money is the dollar value. A null holder is recorded too,
    // so an unexpected report would show up in the list.
    row.customAmountBlock = [&reported](const OVRINFirstDepositNoviceRechargeModelPtr& holder) {
        reported.append(holder ? holder->money : QStringLiteral("(none)"));
    };
    row.setModel(presets({"1000", "2000", "5000", "10000"}, {"28.17", "56.34", "140.85", "281.69"}, false));
    // Tile positions are read below, so the layout has to be done by then.
    row.layoutIfNeeded();
    settleViews();

    // Three to a row, 48 high, 15 between the rows: the fourth starts the second row.
    const QList<OVRINQuickDepositGirdCellzqv*> tiles = row.tiles();
    // Stops the test here on a wrong count, since the lines below index up to the fourth tile.
    ASSERT_EQ(tiles.size(), 4);
    EXPECT_EQ(tiles.at(0)->amountL()->text(), QStringLiteral("\u0E3F1000")) << "neither grouped nor given decimals";
    EXPECT_EQ(tiles.at(3)->geometry().topLeft(), QPoint(12, 63));
    // QRect::right() is the last column inside the tile, so 1 is added to reach its edge before
    // the gap of 12.
    EXPECT_EQ(tiles.at(1)->geometry().left(), tiles.at(0)->geometry().right() + 1 + 12);
    // Two rows of 48 with 15 between them: 48 + 15 + 48 = 111.
    EXPECT_EQ(row.amountContainer()->height(), 111);
    EXPECT_EQ(row.label()->text(), QStringLiteral("1000THB=28.17USD")) << "the first preset's conversion";
    EXPECT_TRUE(reported.isEmpty()) << "nothing is chosen until a tap";

    platform::ScreenDriver finger(&row);
    // Tapping the third and then the first preset shows that each tap reports its own dollar
    // value, in order, and that the second choice clears the first.
    finger.tap(tiles.at(2));
    settleViews();
    finger.tap(tiles.at(0));
    settleViews();
    EXPECT_EQ(reported, (QList<QString>{"140.85", "28.17"}));
    EXPECT_TRUE(tiles.at(0)->selected());
    EXPECT_FALSE(tiles.at(2)->selected());
    EXPECT_EQ(row.label()->text(), QStringLiteral("1000THB=28.17USD"));

    finger.tap(tiles.at(3));
    settleViews();
    // A preset is selected at this point, so unselectAll has something to clear. The count of 3
    // below is the two earlier taps plus the last one.
    row.unselectAll();
    for (OVRINQuickDepositGirdCellzqv* tile : row.tiles())
        EXPECT_FALSE(tile->selected());
    EXPECT_EQ(row.label()->text(), QStringLiteral("10000THB=281.69USD")) << "the pill keeps the last conversion";
    EXPECT_EQ(reported.size(), 3) << "unselecting reports nothing";
}

TEST_F(ActivityViews, PresetsOnlyChooseTheFirstAtOnceAndAPresetWithoutItsDollarsHandsNothing) {
    QList<QString> reported;
    OVRINQuickDepositCellzqv row;
    row.customAmountBlock = [&reported](const OVRINFirstDepositNoviceRechargeModelPtr& holder) {
        // The holder is read without a null check, so in this test the callback must not be called
        // for a preset that has no dollar value.
        reported.append(holder->money);
    };
    // The choice and its report happen inside setModel: the row is not shown and no events are
    // processed before the checks.
    row.setModel(presets({"500"}, {"14.08"}, true));
    ASSERT_EQ(row.tiles().size(), 1);
    EXPECT_TRUE(row.tiles().at(0)->selected());
    EXPECT_EQ(reported, QList<QString>{"14.08"});

    // The server sent fewer dollar values than presets: the last preset has none, and
    // choosing it neither reads past the list nor hands over an amount.
    reported.clear();
    row.setModel(presets({"500", "1000"}, {"14.08"}, false));
    // Index 1 exists among the presets but not among the dollar values, so the conversion line has
    // nothing between "=" and "USD".
    row.selectTile(1);
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_EQ(row.label()->text(), QStringLiteral("1000THB=USD"));
    // The missing value affects its own preset alone; the first one still reports 14.08.
    row.selectTile(0);
    EXPECT_EQ(reported, QList<QString>{"14.08"});
}

TEST_F(ActivityViews, TheTickerCellShowsTheAmountAsSentAndHowLongAgo) {
    // Freezing comes first so that the ages worked out by the cell and the order times made by
    // msAgo start from the same moment.
    platform::Clock::freeze(kTickerNow);
    const QString deposited = text("First_Deposit_Deposited");
    const auto ago = [](const char* key, int count) {
        return NSLocalizedString(QLatin1String(key)).replace(QStringLiteral("%@"), QString::number(count));
    };
    const auto msAgo = [](qint64 seconds) { return QString::number(kTickerNow.toMSecsSinceEpoch() - seconds * 1000); };
    // An age of 30 seconds reads as 1 minute, not 0. The 5 extra seconds in the hour and day cases
    // put the age just past the boundary, and the rest is dropped: 7205 seconds is 2 hours. With
    // neither time nor minutes the cell shows 0 minutes, and a null amount shows $0.
    const struct {
        const char* name;
        OVRINFirstDepositHistoryModelzqv record;
        QString deposit;
        QString time;
    } cases[] = {
        {"the amount as the server wrote it", depositRecord("1000.5", "Lee", {}, msAgo(30)), deposited + " $1000.5",
         ago("Transcation_Message_Minute", 1)},
        {"minutes from the record without an order time", depositRecord("20", "Ann", "3", {}), deposited + " $20",
         ago("Transcation_Message_Minute", 3)},
        {"nothing given", depositRecord({}, {}, {}, {}), deposited + " $0", ago("Transcation_Message_Minute", 0)},
        {"hours ago", depositRecord("5", "Bo", {}, msAgo(2 * 3600 + 5)), deposited + " $5", ago("Transcation_Message_Hour", 2)},
        {"days ago", depositRecord("5", "Bo", {}, msAgo(3 * 86400 + 5)), deposited + " $5", ago("Transcation_Message_Day", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OVRINFirstDepositCycleCellzqv cell;
        cell.setModel(c.record);
        // QString treats null and empty as equal, so a missing name only has to leave the label
        // blank.
        EXPECT_EQ(cell.nickL()->text(), c.record.name.isNull() ? QString() : c.record.name);
        EXPECT_EQ(cell.depositL()->text(), c.deposit);
        EXPECT_EQ(cell.timeL()->text(), c.time);
        cell.setModel(std::nullopt);
        EXPECT_EQ(cell.depositL()->text(), c.deposit) << "no record leaves the cell as it was";
    }
    // The size is static and needs no cell: 360 wide, which is a 390 screen less 30, and 50 high.
    EXPECT_EQ(OVRINFirstDepositCycleCellzqv::itemSize(), QSize(390 - 30, 50));
}
