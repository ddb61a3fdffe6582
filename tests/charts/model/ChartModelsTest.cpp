/*
 * Checks the chart's data models: the list of periods, candlestick bars, minute points and the
 * response that holds a day's points. Most tests turn a small JSON text into a model and compare
 * the stored texts, numbers and times; the others fill the fields by hand and call the
 * calculation. Texts that depend on the time zone or the language are made only after the test has
 * fixed that setting. The language lives in a shared instance, so the test that changes it sets it
 * to English again at the end.
 */
#include "charts/ChartTestSupport.h"
#include "charts/core/model/OVRINKLineDatazqv.h"
#include "charts/core/model/OVRINKLineTypeModelzqv.h"
#include "charts/core/model/OVRINTimeModel.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "platform/core/ModelJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

using charttest::DeviceZone;

// Text that is not a JSON array gives an empty array, not an error.
QJsonArray jsonArray(const char* text) { return QJsonDocument::fromJson(text).array(); }

TEST(ChartPeriods, DefaultsAreFreshObjectsInTheirFixedOrder) {
    const auto first = OVRINKLineTypeModelzqv::ovrin_defaultLineTypeArray();
    const auto second = OVRINKLineTypeModelzqv::ovrin_defaultLineTypeArray();
    const QStringList titles = {"M1", "M5", "M15", "M30", "1H", "4H", "1D", "1W", "1MO"};
    const QStringList codes = {"MINUTE1", "MINUTE5", "MINUTE15", "MINUTE30", "MINUTE60", "HOUR4", "DAY", "WEEK", "MONTH"};
    // A month counts as 30 days: 30 * 86400 = 2592000.
    const QList<qint64> seconds = {60, 300, 900, 1800, 3600, 14400, 86400, 604800, 2592000};
    ASSERT_EQ(first.size(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(first[i]->title, titles[i]);
        EXPECT_EQ(first[i]->code, codes[i]);
        EXPECT_EQ(first[i]->seconds, seconds[i]);
        EXPECT_FALSE(first[i]->isTLine);
        // Each call makes new objects, so changing a period in one list cannot alter another list.
        EXPECT_NE(first[i].get(), second[i].get());
        EXPECT_EQ(first[i]->code, second[i]->code);
    }
}

TEST(ChartPeriods, TheTimeLineSharesM1sCodeAndTakesTheCurrentLanguage) {
    OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("en"));
    QList<OVRINKLineTypeModelzqv::Ptr> list{OVRINKLineTypeModelzqv::timeTypeModel()};
    list += OVRINKLineTypeModelzqv::ovrin_defaultLineTypeArray();
    // The code alone cannot tell the time line from M1; isTLine is the only thing that does.
    EXPECT_EQ(list[0]->code, list[1]->code);
    EXPECT_TRUE(list[0]->isTLine);
    EXPECT_FALSE(list[1]->isTLine);
    EXPECT_EQ(list[0]->seconds, 60);
    EXPECT_EQ(list[0]->title, QStringLiteral("Time"));
    // The title is looked up when the model is made, so after a change of language only new models
    // carry the new text.
    OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("zh-Hans"));
    EXPECT_EQ(OVRINKLineTypeModelzqv::timeTypeModel()->title, QStringLiteral("分时"));
    EXPECT_EQ(list[0]->title, QStringLiteral("Time"));   // made earlier, kept
    OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("en"));
}

TEST(ChartPeriods, JsonTakesDescAndTypeWhenTitleAndCodeAreMissing) {
    const auto fromDesc = platform::modelFromJson<OVRINKLineTypeModelzqv>(
        QJsonDocument::fromJson(R"({"desc": "H1", "type": "MINUTE60", "seconds": 3600})").object());
    EXPECT_EQ(fromDesc.title, QStringLiteral("H1"));
    EXPECT_EQ(fromDesc.code, QStringLiteral("MINUTE60"));
    EXPECT_EQ(fromDesc.seconds, 3600);
    // With both spellings present, `title` and `code` win, and the "X" in `type` is ignored.
    const auto both = platform::modelFromJson<OVRINKLineTypeModelzqv>(
        QJsonDocument::fromJson(R"({"title": "1H", "desc": "H1", "code": "MINUTE60", "type": "X"})").object());
    EXPECT_EQ(both.title, QStringLiteral("1H"));
    EXPECT_EQ(both.code, QStringLiteral("MINUTE60"));
}

TEST(ChartBars, RowsMapToBarsAndRowsWithoutFourPricesAreLeftOut) {
    // The zone is eight hours ahead of UTC and shows in the bar's time text, while date() stays
    // the same instant.
    DeviceZone zone("Asia/Shanghai");
    // Only the first and last rows survive. The others have a low of 0, no open price, and a low
    // that is not a number.
    const QJsonArray rows = jsonArray(R"([
        {"o": "1.1", "h": "1.2", "l": "1.0", "c": "1.15", "t": 1609459200000, "f": 250},
        {"o": "1.1", "h": "1.2", "l": 0, "c": "1.15", "t": 1609459260000, "f": 3},
        {"h": "1.2", "l": "1.0", "c": "1.15", "t": 1609459320000},
        {"o": 2.5, "h": 2.75, "l": "abc", "c": 2.6, "t": 1609459380000},
        {"o": 2.5, "h": 2.75, "l": 2.25, "c": 2.6, "t": 1609459440000, "f": "12"}
    ])");
    KLineBars bars;
    ASSERT_TRUE(platform::readJsonValue(bars, QJsonValue(rows)));
    // An assertion, because the lines below read both bars.
    ASSERT_EQ(bars.size(), 2);
    const OVRINKLineDatazqv& bar = *bars[0];
    EXPECT_EQ(bar.openPrice, QStringLiteral("1.1"));
    EXPECT_EQ(bar.ggHigh(), QStringLiteral("1.2"));
    EXPECT_EQ(bar.ggLow(), QStringLiteral("1.0"));
    EXPECT_EQ(bar.ggClose(), QStringLiteral("1.15"));
    EXPECT_EQ(bar.newvol, 250);
    EXPECT_EQ(bar.ggVolume(), 250.0);
    EXPECT_EQ(bar.date().toUTC(), QDateTime(QDate(2021, 1, 1), QTime(0, 0), QTimeZone::utc()));
    // 1609459200000 is midnight UTC on 1 January 2021, hence 08:00 in this zone.
    EXPECT_EQ(bar.pt(), QStringLiteral("2021/01/01 08:00"));
    EXPECT_EQ(bars[1]->ggOpen(), QStringLiteral("2.5"));   // numbers arrive as their text
    // The volume may also come as text: "12" becomes the number 12.
    EXPECT_EQ(bars[1]->newvol, 12);

    // This first call builds the rows; the time is changed only afterwards.
    const QList<QueryViewAbstract::Row> rowsBefore = bar.valueForKeyArray();
    // 3,600,000 ms later, which moves the time text on by one hour.
    bars[0]->setTime(1609462800000);
    EXPECT_EQ(bars[0]->pt(), QStringLiteral("2021/01/01 09:00"));
    EXPECT_EQ(bars[0]->valueForKeyArray(), rowsBefore);   // the query rows keep their first texts
    EXPECT_EQ(rowsBefore[0], QueryViewAbstract::Row(QStringLiteral("时间"), QStringLiteral("2021/01/01 08:00")));
}

TEST(ChartBars, ChangeAndRateInExactDecimals) {
    struct Case {
        const char* open;
        const char* close;
        const char* change;
        const char* rate;
    };
    // The rate is the change divided by the open: 0.0045 / 1.23 is 0.366%, and -0.0045 / 1.2345 is
    // -0.3645%. Trailing zeros are dropped, so no change reads "0" and "0%".
    for (const Case& c : {Case{"1.2300", "1.2345", "0.0045", "0.37%"}, Case{"1.2345", "1.2300", "-0.0045", "-0.36%"},
                          Case{"1.5", "1.5", "0", "0%"}, Case{"100", "112.5", "12.5", "12.5%"}}) {
        OVRINKLineDatazqv bar;
        bar.openPrice = QString::fromLatin1(c.open);
        bar.closePrice = QString::fromLatin1(c.close);
        bar.calcutePriceChange();
        EXPECT_EQ(bar.price_changeStr, QString::fromLatin1(c.change)) << c.open << " " << c.close;
        EXPECT_EQ(bar.price_change_rateStr, QString::fromLatin1(c.rate)) << c.open << " " << c.close;
    }
    // Without an open price there is nothing to compare with, and the text stays null instead of
    // becoming "0".
    OVRINKLineDatazqv unset;
    unset.closePrice = QStringLiteral("1");
    unset.calcutePriceChange();
    EXPECT_TRUE(unset.price_changeStr.isNull());
}

TEST(ChartBars, QueryColoursAreFixedRedAboveGreenBelow) {
    OVRINKLineDatazqv bar;
    bar.openPrice = QStringLiteral("1.10");
    bar.closePrice = QStringLiteral("1.10");
    bar.highestPrice = QStringLiteral("1.25");
    bar.lowestPrice = QStringLiteral("1.05");
    // The map is keyed by the price's normalised text, so "1.10" is found under "1.1", and equal
    // prices share one entry and one colour. The high is above the close and the low below it.
    const auto colors = bar.queryValueForColor();
    const QColor gray = QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3);
    EXPECT_EQ(colors.value(QStringLiteral("1.25")), QColor(0xDD, 0x29, 0x4D));
    EXPECT_EQ(colors.value(QStringLiteral("1.05")), QColor(0x21, 0xBC, 0x41));
    EXPECT_EQ(colors.value(QStringLiteral("1.1")), gray);   // open equal to the close, and the close
    for (const QColor& key : bar.queryKeyForColor())
        EXPECT_EQ(key, QColor(0xB6, 0xC5, 0xD3));
    EXPECT_EQ(bar.queryKeyForColor().size(), 7);
}

TEST(ChartMinutePoints, PricesAreNormalisedAndTimesDerived) {
    DeviceZone zone("UTC");
    struct Case {
        const char* json;
        const char* price;
    };
    // Prices keep at most six decimals, rounded, and lose trailing zeros: 1.2345678 becomes
    // 1.234568. A missing price reads as "0".
    for (const Case& c : {Case{R"({"c": "1.50000", "t": 1700000000000})", "1.5"},
                          Case{R"({"c": "1.2345678", "t": 1700000000000})", "1.234568"},
                          Case{R"({"c": 2350, "t": 1700000000000})", "2350"},
                          Case{R"({"t": 1700000000000})", "0"}}) {
        const auto point = platform::modelFromJson<OVRINTimeModelzqv>(QJsonDocument::fromJson(c.json).object());
        EXPECT_EQ(point.ggTimePriceString(), QString::fromLatin1(c.price)) << c.json;
        EXPECT_EQ(point.ggTimeDate().toUTC(), QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), QTimeZone::utc()));
        EXPECT_EQ(point.ggTimeString(), QStringLiteral("22:13"));
        // The JSON carries neither a volume nor an average, so both read as zero.
        EXPECT_EQ(point.ggVolume(), 0);
        EXPECT_EQ(point.ggTimeAveragePrice(), 0);
    }
    const auto point = platform::modelFromJson<OVRINTimeModelzqv>(QJsonDocument::fromJson(R"({"c": "2.5", "t": 1700000000000})").object());
    EXPECT_EQ(point.valueForKeyArray().at(1).second, QStringLiteral("2023-11-14 22:13:20 +0000"));

    // Filled by hand without a time: the date is invalid and the text empty, rather than a time in
    // 1970.
    OVRINTimeModelzqv made;
    made.price = QStringLiteral("3");
    EXPECT_FALSE(made.date().isValid());
    EXPECT_TRUE(made.timeString().isEmpty());
}

TEST(ChartMinutePoints, TheDayResponseMapsItsPointsAndCount) {
    const auto day = platform::modelFromJson<OVRINTimeModel>(QJsonDocument::fromJson(
        R"({"minute1Count": 1440, "selectKlineCacheSubList": [{"c": 1.2, "t": 1700000000000}, {"c": "1.21", "t": 1700000060000}]})")
                                                                 .object());
    // The count is taken from its own field, not from the length of the list, which holds two
    // points here.
    EXPECT_EQ(day.minute1Count, 1440);
    ASSERT_EQ(day.selectKlineCacheSubList.size(), 2);
    // Prices may come as a number or as text; the second point uses text.
    EXPECT_EQ(day.selectKlineCacheSubList[1]->ggTimePrice(), 1.21);
    // A response without the list is still accepted and gives an empty day.
    const auto empty = platform::modelFromJson<OVRINTimeModel>(QJsonDocument::fromJson(R"({"minute1Count": 5})").object());
    EXPECT_TRUE(empty.selectKlineCacheSubList.isEmpty());
}

} // namespace
