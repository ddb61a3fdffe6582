/*
 * Checks the mapping between JSON and plain structs that the OVRIN_MODEL macros describe, using
 * small models that cover text, numbers, flags, lists, nested models, optionals and free maps.
 * Reading is lenient: values are converted where they can be, and otherwise the field keeps its
 * default. The same field lists serve for writing to text, turning a model into a map and setting
 * one field by name, so the tests also go there and back.
 */
#include "platform/core/ModelJson.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// Field order matters here: a test below fills this struct by position as bid, ask, time.
struct TickModel {
    QString bid;
    QString ask;
    qint64 time = 0;
    OVRIN_MODEL(TickModel, OVRIN_FIELD(bid), OVRIN_FIELD(ask), OVRIN_FIELD(time))
};

struct SymbolModel {
    QString symbolCode;
    QString name;
    // A default other than 0 lets a test tell "kept its default" from "was set to zero".
    qint64 digits = 2;
    double volumeStep = 0;
    bool tradable = false;
    QStringList tags;
    TickModel tick;
    QList<TickModel> history;
    // Optional, so that a leverage never sent differs from one sent as 0.
    std::optional<qint64> leverage;
    std::shared_ptr<TickModel> lastClose;
    QVariantMap extra;
    // Keys are the member names, except for `history`, which is read and written as "tickList".
    OVRIN_MODEL(SymbolModel, OVRIN_FIELD(symbolCode), OVRIN_FIELD(name), OVRIN_FIELD(digits),
                OVRIN_FIELD(volumeStep), OVRIN_FIELD(tradable), OVRIN_FIELD(tags), OVRIN_FIELD(tick),
                OVRIN_FIELD_KEY(history, "tickList"), OVRIN_FIELD(leverage), OVRIN_FIELD(lastClose),
                OVRIN_FIELD(extra))
};

// Lists only its own field; those of SymbolModel are taken over through the base named in the
// macro.
struct StockSymbolModel : SymbolModel {
    QString exchange;
    OVRIN_MODEL_DERIVED(StockSymbolModel, SymbolModel, OVRIN_FIELD(exchange))
};
} // namespace

TEST(ModelJson, MapsLenientlyLikeTheServerSendsIt) {
    const auto doc = QJsonDocument::fromJson(R"({
        "symbolCode": "EURUSD", "name": 12345, "digits": "5", "volumeStep": "0.01",
        "tradable": "true", "tags": ["fx", 7], "unknown": {"x": 1},
        "tick": {"bid": 1.08412, "ask": "1.08425", "time": 1765000000000},
        "tickList": [{"bid": "1.1"}, "not-a-tick", {"bid": 0.1}],
        "leverage": 500, "lastClose": {"bid": "1.07"}, "extra": {"a": [1, 2]}
    })");
    const auto m = modelFromJson<SymbolModel>(doc.object());
    EXPECT_EQ(m.symbolCode, "EURUSD");
    EXPECT_EQ(m.name, "12345");               // number to text
    EXPECT_EQ(m.digits, 5);                   // text to number
    EXPECT_DOUBLE_EQ(m.volumeStep, 0.01);
    EXPECT_TRUE(m.tradable);
    EXPECT_EQ(m.tags, (QStringList{"fx", "7"}));
    EXPECT_EQ(m.tick.bid, "1.08412");         // shortest text, not 1.0841199999
    EXPECT_EQ(m.tick.ask, "1.08425");
    EXPECT_EQ(m.tick.time, 1765000000000);
    ASSERT_EQ(m.history.size(), 2);           // the non-object element is skipped
    // The third element of the array, moved up to index 1 because the text between the two objects
    // was left out.
    EXPECT_EQ(m.history[1].bid, "0.1");
    EXPECT_EQ(m.leverage.value_or(0), 500);
    ASSERT_TRUE(m.lastClose);
    EXPECT_EQ(m.lastClose->bid, "1.07");
    EXPECT_EQ(m.extra.value("a").toList().size(), 2);
}

// A double has 53 bits for the whole number, so 9007199254740993, which is 2^53 + 1, would come
// back as ...992 if any step went through one. The list also holds the largest qint64 and a
// negative value.
TEST(ModelJson, WholeNumbersBeyondWhatADoubleHoldsStayExact) {
    // Identifiers above 2^53 come as JSON numbers and as text; written back and read again
    // they are the same number.
    for (const char* text : {R"({"time": 6601825406814839695})", R"({"time": "6601825406814839695"})",
                             R"({"time": 9223372036854775807})", R"({"time": -9007199254740993})"}) {
        const std::optional<TickModel> first = modelFromJsonText<TickModel>(QString::fromLatin1(text));
        ASSERT_TRUE(first) << text;
        const std::optional<TickModel> again = modelFromJsonText<TickModel>(modelToJsonText(*first));
        ASSERT_TRUE(again) << text;
        EXPECT_EQ(again->time, first->time) << text;
    }
    // The loop compares the two reads with each other only, and a value rounded at the first read
    // would pass it; here the result is held against the exact number.
    EXPECT_EQ(modelFromJsonText<TickModel>(QStringLiteral(R"({"time": 6601825406814839695})"))->time, 6601825406814839695LL);
    // The fraction is cut off, not rounded: 12.75 gives 12, not 13.
    EXPECT_EQ(modelFromJsonText<TickModel>(QStringLiteral(R"({"time": 12.75})"))->time, 12); // lenient as before
}

TEST(ModelJson, MissingNullAndWrongShapedValuesKeepDefaults) {
    // Each value is wrong in its own way: null, text that is no number, text for a model, an
    // object for a list, a list for a flag. The remaining fields are missing altogether.
    const auto doc = QJsonDocument::fromJson(
        R"({"symbolCode": null, "digits": "five", "tick": "x", "tickList": {}, "tradable": [1]})");
    const auto m = modelFromJson<SymbolModel>(doc.object());
    // Null rather than just empty: the field was not touched.
    EXPECT_TRUE(m.symbolCode.isNull());
    EXPECT_EQ(m.digits, 2);
    EXPECT_TRUE(m.tick.bid.isNull());
    EXPECT_TRUE(m.history.isEmpty());
    EXPECT_FALSE(m.tradable);
    EXPECT_FALSE(m.leverage.has_value());
    EXPECT_FALSE(m.lastClose);

    // Integers too large for 64 bits have no value to take, as number or as text.
    for (const char* text : {R"({"digits": 1e30})", R"({"digits": "666666666666666666666666666666"})",
                             R"({"digits": -1e19})"}) {
        // A qint64 ends near 9.2e18, so 1e30 and -1e19 both lie outside it. The default of 2 has
        // to stay, rather than a value cut to the nearest limit.
        SCOPED_TRACE(text);
        EXPECT_EQ(modelFromJson<SymbolModel>(QJsonDocument::fromJson(text).object()).digits, 2);
    }
}

TEST(ModelJson, ArchiveToTextAndBackIncludingDerivedFields) {
    StockSymbolModel s;
    s.symbolCode = "AAPL";
    s.exchange = "NASDAQ";
    s.digits = 2;
    s.history = {TickModel{"189.1", "189.2", 1}};
    s.leverage = 20;
    const QString text = modelToJsonText(s);
    const auto back = modelFromJsonText<StockSymbolModel>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->symbolCode, "AAPL");
    EXPECT_EQ(back->exchange, "NASDAQ");
    ASSERT_EQ(back->history.size(), 1);
    EXPECT_EQ(back->history[0].ask, "189.2");
    EXPECT_EQ(back->leverage.value_or(0), 20);
    // Text that parses but is not an object gives no model, just like text that does not parse. An
    // empty optional is thus different from a model full of defaults.
    EXPECT_FALSE(modelFromJsonText<StockSymbolModel>("[1,2]"));
    EXPECT_FALSE(modelFromJsonText<StockSymbolModel>("not json"));

    const QVariantMap map = modelToMap(s);
    EXPECT_EQ(map.value("exchange").toString(), "NASDAQ");
    // The map uses the JSON keys, not the member names, which is why modelFromMap() can read it
    // back.
    EXPECT_EQ(map.value("tickList").toList().size(), 1);
    EXPECT_EQ(modelFromMap<StockSymbolModel>(map).exchange, "NASDAQ");

    // forEachOwnField() visits what the struct itself declares and leaves the base's fields out,
    // so only `exchange` is counted.
    int own = 0;
    forEachOwnField(s, [&](const char*, const char*, const auto&) { ++own; });
    EXPECT_EQ(own, 1);
}

TEST(ModelJson, SetFieldByNameFromText) {
    SymbolModel m;
    struct Case { const char* name; const char* text; bool ok; };
    // Run in order on the same model: "three" comes after "3" and is refused, and digits must
    // still be 3 afterwards. Lists and maps are given as JSON text.
    const Case cases[] = {
        {"symbolCode", "XAUUSD", true}, {"digits", "3", true}, {"tradable", "1", true},
        {"volumeStep", "0.5", true}, {"digits", "three", false}, {"tags", R"(["a","b"])", true},
        {"extra", R"({"k":"v"})", true}, {"noSuchField", "x", false}, {"tickList", "[]", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(setModelField(m, c.name, c.text), c.ok) << c.name;
    EXPECT_EQ(m.symbolCode, "XAUUSD");
    EXPECT_EQ(m.digits, 3);
    EXPECT_TRUE(m.tradable);
    EXPECT_DOUBLE_EQ(m.volumeStep, 0.5);
    EXPECT_EQ(m.tags, (QStringList{"a", "b"}));
    EXPECT_EQ(m.extra.value("k").toString(), "v");
    // Fields are looked up by member name here, so `history` is known and its JSON key is not;
    // that is also why setting "tickList" is refused above.
    EXPECT_TRUE(hasModelField<SymbolModel>("history"));
    EXPECT_FALSE(hasModelField<SymbolModel>("tickList"));
}
