// The price-alert records on their own: the server keys and their fallbacks, the texts the
// lists show, the group record, the triggered alert's body text and what the triggered
// alert's route reads from its link.

#include "config/OVRINLocalizedzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAlertHandlerzqv.h"
#include "market/core/warnings/OVRINQuotationWarningAllModelzqv.h"
#include "market/core/warnings/OVRINQuotationWarningManagerzqv.h"
#include "market/core/warnings/OVRINQuotationWarningModelzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningNotificationModelzqv.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using Keys = OVRINQuotationWarningManagerzqv;

// Every expected text in these tests is English, so the language is set before each one. The
// setting lives in a shared instance and there is no teardown, so it stays English after the test
// ends.
class WarningRecords : public ::testing::Test {
protected:
    void SetUp() override { OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("en")); }
};

// Builds an alert through the JSON reader instead of setting its fields, so the tests that use it
// also cover how server keys reach the record. Leaving a key out of the object is how a test
// presents a value the server did not send.
OVRINQuotationWarningModelPtr alertOf(const QJsonObject& json) {
    auto alert = std::make_shared<OVRINQuotationWarningModelzqv>();
    platform::readModel(*alert, json);
    return alert;
}

} // namespace

// The two directions treat bad input differently. Turning a kind into a key gives a null string
// for an unknown value, while turning a key into a kind gives a usable kind: once, at or below, or
// the ask.
TEST_F(WarningRecords, KindsMapToTheirKeysAndUnknownKeysReadAsTheFixedFallbacks) {
    EXPECT_EQ(Keys::ovrin_keyStringWithRemindType(WarningRemindType::Once), "ONLY_ONCE");
    EXPECT_EQ(Keys::ovrin_keyStringWithRemindType(WarningRemindType::PerDay), "DAY_ONCE");
    EXPECT_EQ(Keys::ovrin_keyStringWithRemindType(WarningRemindType::EveryTime), "EVERY_ONCE");
    EXPECT_EQ(Keys::ovrin_keyStringWithCompareType(WarningCompareType::AtOrAbove), "GE");
    EXPECT_EQ(Keys::ovrin_keyStringWithCompareType(WarningCompareType::AtOrBelow), "LE");
    EXPECT_EQ(Keys::ovrin_keyStringWithDirectionType(WarningDirectionType::Bid), "SELL");
    EXPECT_EQ(Keys::ovrin_keyStringWithDirectionType(WarningDirectionType::Ask), "BUY");
    // A value outside the kind has no key.
    EXPECT_TRUE(Keys::ovrin_keyStringWithRemindType(WarningRemindType(3)).isNull());
    // Null is stricter than empty in Qt: a converter that returned "" here would fail the check.
    EXPECT_TRUE(Keys::ovrin_keyStringWithCompareType(WarningCompareType(2)).isNull());
    EXPECT_TRUE(Keys::ovrin_keyStringWithDirectionType(WarningDirectionType(9)).isNull());

    // Each row's key goes through all three readers, so a key that is valid for one kind is an
    // unknown key for the other two. "GE", for example, must give AtOrAbove as a comparison, but
    // Once as a frequency and Ask as a side.
    const struct {
        QString key;
        WarningRemindType remind;
        WarningCompareType compare;
        WarningDirectionType direction;
    } cases[] = {
        {"ONLY_ONCE", WarningRemindType::Once, WarningCompareType::AtOrBelow, WarningDirectionType::Ask},
        {"DAY_ONCE", WarningRemindType::PerDay, WarningCompareType::AtOrBelow, WarningDirectionType::Ask},
        {"EVERY_ONCE", WarningRemindType::EveryTime, WarningCompareType::AtOrBelow, WarningDirectionType::Ask},
        {"GE", WarningRemindType::Once, WarningCompareType::AtOrAbove, WarningDirectionType::Ask},
        {"SELL", WarningRemindType::Once, WarningCompareType::AtOrBelow, WarningDirectionType::Bid},
        // Compared exactly: lower case and missing keys are unknown keys.
        {"sell", WarningRemindType::Once, WarningCompareType::AtOrBelow, WarningDirectionType::Ask},
        {"ge", WarningRemindType::Once, WarningCompareType::AtOrBelow, WarningDirectionType::Ask},
        {"day_once", WarningRemindType::Once, WarningCompareType::AtOrBelow, WarningDirectionType::Ask},
        {QString(), WarningRemindType::Once, WarningCompareType::AtOrBelow, WarningDirectionType::Ask},
    };
    // The key is streamed into each check because the rows share the same three lines; without it
    // a failure would not tell which row broke.
    for (const auto& c : cases) {
        EXPECT_EQ(Keys::ovrin_remindTypeWithKeyString(c.key), c.remind) << c.key.toStdString();
        EXPECT_EQ(Keys::ovrin_compareTypeWithKeyString(c.key), c.compare) << c.key.toStdString();
        EXPECT_EQ(Keys::ovrin_directionTypeWithKeyString(c.key), c.direction) << c.key.toStdString();
    }
}

// The sentence is put together from three parts: the side (bid or ask), the movement (rises for
// GE, falls for LE) and the price text as received. The frequency has a text of its own.
TEST_F(WarningRecords, AnAlertDescribesItsSideDirectionPriceAndFrequency) {
    const struct {
        QString direction, compare, type;
        QString description, remind;
    } cases[] = {
        {"SELL", "GE", "ONLY_ONCE", "Bid rises to 1.2345", "Once"},
        {"SELL", "LE", "DAY_ONCE", "Bid falls to 1.2345", "Once a day"},
        {"BUY", "GE", "EVERY_ONCE", "Ask rises to 1.2345", "Every time"},
        {"BUY", "LE", "ONLY_ONCE", "Ask falls to 1.2345", "Once"},
        // Missing keys: the ask, at or below, once.
        {QString(), QString(), QString(), "Ask falls to 1.2345", "Once"},
    };
    for (const auto& c : cases) {
        QJsonObject json{{"id", "7"}, {"price", "1.2345"}, {"symbolCode", "EURUSD"}};
        // A null string in a row means the key is left out of the JSON altogether. An empty
        // literal "" is not null in Qt, so such a row would send the key with an empty value,
        // which is a different case.
        if (!c.direction.isNull())
            json.insert("direction", c.direction);
        if (!c.compare.isNull())
            json.insert("compareOperator", c.compare);
        if (!c.type.isNull())
            json.insert("alarmType", c.type);
        const OVRINQuotationWarningModelPtr alert = alertOf(json);
        EXPECT_EQ(alert->u_description(), c.description);
        EXPECT_EQ(alert->u_remindDescription(), c.remind);
    }
    // A new alert starts from the bid, at or above, which is not what missing keys read as. An
    // empty record would describe the ask falling, so the default model has to set its keys
    // explicitly and cannot lean on the fallbacks.
    const OVRINQuotationWarningModelPtr fresh = OVRINQuotationWarningModelzqv::ovrin_newWarningDefaultModel();
    EXPECT_EQ(fresh->alarmType, "ONLY_ONCE");
    EXPECT_EQ(fresh->direction, "SELL");
    EXPECT_EQ(fresh->compareOperator, "GE");
    EXPECT_TRUE(fresh->id.isEmpty() && fresh->price.isEmpty() && fresh->symbolCode.isEmpty());
    EXPECT_FALSE(fresh->switchFlag);
}

// The steps depend on their order: the alerts are mapped, the symbol is read from them, and only
// then is the list emptied.
TEST_F(WarningRecords, AGroupMapsItsAlertsOnceAndKeepsTheSymbolItFirstRead) {
    OVRINQuotationWarningAllModelzqv group;
    platform::readModel(group, QJsonObject{{"askPrice", "1.08532"},
                                           {"bidPrice", "1.08520"},
                                           {"tickSize", "0.00001"},
                                           {"marketAlarmList", QJsonArray{QJsonObject{{"id", "3"}, {"symbolCode", "EURUSD"}},
                                                                          QJsonObject{{"id", "4"}, {"symbolCode", "EURUSD"}}}}});
    ASSERT_EQ(group.u_marketAlarmList().size(), 2);
    const OVRINQuotationWarningModelPtr first = group.u_marketAlarmList().first();
    // This compares shared pointers, so it holds only when both calls hand out the same object. A
    // second mapping would create new alerts, and changes made to an alert obtained earlier would
    // no longer show in the group.
    EXPECT_EQ(group.u_marketAlarmList().first(), first);   // kept, not mapped again
    EXPECT_EQ(group.u_symbolCode(), "EURUSD");
    // The symbol was read just above, while the list still held alerts. That value outlives the
    // emptied list, and the symbol record built below takes its code from it.
    group.setU_marketAlarmList({});
    EXPECT_EQ(group.u_symbolCode(), "EURUSD");
    const OVRINSymbolModelPtr symbol = group.toSymbolModel();
    EXPECT_EQ(symbol->symbolCode, "EURUSD");
    EXPECT_EQ(symbol->bid, "1.08520");
    EXPECT_EQ(symbol->ask, "1.08532");
    EXPECT_EQ(symbol->tickSize, "0.00001");
    // The JSON carries a tick size but no scale, and the scale stays 0: it is not worked out from
    // 0.00001.
    EXPECT_EQ(symbol->priceScale, 0);
    // Each call builds a new record, so a caller can change its own without touching another's.
    // The first one is still held here, so the two addresses cannot coincide by reuse.
    EXPECT_NE(group.toSymbolModel(), symbol);

    // A group that has read no JSON gives an empty list and an empty code, and still returns a
    // symbol record that can be dereferenced.
    OVRINQuotationWarningAllModelzqv empty;
    EXPECT_TRUE(empty.u_marketAlarmList().isEmpty());
    EXPECT_EQ(empty.u_symbolCode(), "");
    EXPECT_EQ(empty.toSymbolModel()->symbolCode, "");
}

// The days cover both suffix rules: 1, 2, 3, 21, 22, 23 and 31 go by their last digit, while 11,
// 12 and 13 take "th" in spite of theirs.
TEST_F(WarningRecords, TheTriggeredAlertsBodyNamesPricesConditionAndTimeWithTheDaysSuffix) {
    const struct {
        int day;
        const char* compare;
        const char* text;
    } cases[] = {
        {1, "GE", "1st"}, {2, "LE", "2nd"},  {3, nullptr, "3rd"}, {11, "GE", "11th"}, {12, "GE", "12th"},
        {13, "GE", "13th"}, {21, "GE", "21st"}, {22, "GE", "22nd"}, {23, "GE", "23rd"}, {31, "XX", "31st"},
    };
    for (const auto& c : cases) {
        // The moment is built in local time and then sent as milliseconds since the epoch, so
        // "14:05" is expected in whatever time zone the test runs. A value of this size fits a
        // double exactly, so the JSON number loses nothing.
        const QDateTime when(QDate(2025, 3, c.day), QTime(14, 5));
        OVRINQuotationWarningNotificationModelzqv model;
        QJsonObject json{{"symbolCode", "EURUSD"}, {"bidPrice", "1.08520"}, {"askPrice", "1.08532"},
                         {"price", "1.085"},       {"time", double(when.toMSecsSinceEpoch())}};
        if (c.compare)
            json.insert("compareOperator", c.compare);
        platform::readModel(model, json);
        // Only "GE" shows ≥. The missing operator on day 3 and the unknown "XX" on day 31 both
        // show ≤, in line with the at-or-below fallback for unknown keys.
        const QString sign = c.compare && QByteArray(c.compare) == "GE" ? QStringLiteral("≥") : QStringLiteral("≤");
        EXPECT_EQ(model.u_attr().string(), QStringLiteral("Bid:1.08520  Ask:1.08532\nPrice alert:%1%2\nTime:14:05, %3 Mar")
                                               .arg(sign, "1.085", QLatin1String(c.text)));
    }
}

// Covers the three decisions taken from a link: whether it carries a readable alert, whether the
// detail flag is set, and whether the alert belongs to the user.
TEST_F(WarningRecords, TheRouteReadsItsJsonAndDetailFlagAndMatchesOnlyTheUsersOwnAlert) {
    using Handler = OVRINQuotationWarningAlertHandlerzqv;
    const QString json = R"({"symbolCode":"EURUSD","direction":"SELL","compareOperator":"GE","price":"1.1"})";
    // Three ways to carry no alert: no parameter at all, text that is not JSON, and valid JSON
    // that is an array instead of an object.
    EXPECT_FALSE(Handler::triggeredAlertFromQuery({}));
    EXPECT_FALSE(Handler::triggeredAlertFromQuery({{"jsonParam", "not json"}}));
    EXPECT_FALSE(Handler::triggeredAlertFromQuery({{"jsonParam", "[1,2]"}}));
    const auto triggered = Handler::triggeredAlertFromQuery({{"jsonParam", json}});
    // This has to stop the test on failure, because the result is dereferenced from here on.
    ASSERT_TRUE(triggered);
    EXPECT_EQ(triggered->symbolCode, "EURUSD");

    // The flag is read as a whole number that must equal 1, not compared as text: "01" counts,
    // while "1.0", "one" and "2" do not. The invalid QVariant stands for a link without the
    // parameter.
    const struct {
        QVariant flag;
        bool detail;
    } flags[] = {{QVariant(), false}, {"0", false}, {"1", true}, {"01", true}, {"one", false}, {"1.0", false}, {"2", false}};
    for (const auto& f : flags) {
        QVariantMap query{{"jsonParam", json}};
        if (f.flag.isValid())
            query.insert("detailFlag", f.flag);
        EXPECT_EQ(Handler::detailFlagFromQuery(query), f.detail) << f.flag.toString().toStdString();
    }

    const auto own = [](const char* id, const char* direction, const char* compare, const char* price) {
        return alertOf(QJsonObject{{"id", id}, {"symbolCode", "EURUSD"}, {"direction", direction},
                                   {"compareOperator", compare}, {"price", price}});
    };
    // Only the second alert fits the link, since the first is on the buy side. A match therefore
    // has to look through the whole list and not stop at the first alert of the symbol.
    const QList<OVRINQuotationWarningModelPtr> mine{own("5", "BUY", "GE", "1.1"), own("6", "SELL", "GE", "1.1")};
    EXPECT_TRUE(Handler::matchesOwnAlert(*triggered, mine));
    // The link names no id, so side, operator and price must all agree. Each of these three lists
    // differs from the link in exactly one of them: BUY for SELL, LE for GE, 1.2 for 1.1.
    EXPECT_FALSE(Handler::matchesOwnAlert(*triggered, {own("5", "BUY", "GE", "1.1")}));
    EXPECT_FALSE(Handler::matchesOwnAlert(*triggered, {own("6", "SELL", "LE", "1.1")}));
    EXPECT_FALSE(Handler::matchesOwnAlert(*triggered, {own("6", "SELL", "GE", "1.2")}));
    EXPECT_FALSE(Handler::matchesOwnAlert(*triggered, {}));
    // A link that names an alert must name one of the user's.
    OVRINQuotationWarningNotificationModelzqv named = *triggered;
    named.id = "6";
    EXPECT_TRUE(Handler::matchesOwnAlert(named, mine));
    // Everything but the id still fits alert 6, yet the match must fail: once an id is named,
    // agreeing on the other values is not enough.
    named.id = "99";
    EXPECT_FALSE(Handler::matchesOwnAlert(named, mine));
    // Another symbol's alert is not this one.
    OVRINQuotationWarningNotificationModelzqv otherSymbol = *triggered;
    // This copy has no id, so the symbol alone makes the difference; side, operator and price
    // still equal those of alert 6.
    otherSymbol.symbolCode = "GBPUSD";
    EXPECT_FALSE(Handler::matchesOwnAlert(otherSymbol, mine));
}
