#include "foundation/util/OVRINBaseModelzqv.h"

#include <gtest/gtest.h>

namespace {
struct TickModel : OVRINBaseModelzqv {
    QString bid;
    qint64 time = 0;
    OVRIN_MODEL(TickModel, OVRIN_FIELD(bid), OVRIN_FIELD(time))
};

struct SymbolModel : OVRINBaseModelzqv {
    QString symbolCode;
    QString name;
    qint64 digits = 2;
    double volumeStep = 0;
    bool tradable = false;
    QStringList tags;
    TickModel tick;
    QList<TickModel> history;
    std::shared_ptr<TickModel> lastClose;
    std::optional<qint64> leverage;
    QVariantMap extra;
    OVRIN_MODEL(SymbolModel, OVRIN_FIELD(symbolCode), OVRIN_FIELD_KEY(name, "symbolName"), OVRIN_FIELD(digits),
                OVRIN_FIELD(volumeStep), OVRIN_FIELD(tradable), OVRIN_FIELD(tags), OVRIN_FIELD(tick),
                OVRIN_FIELD(history), OVRIN_FIELD(lastClose), OVRIN_FIELD(leverage), OVRIN_FIELD(extra))
};

struct StockSymbolModel : SymbolModel {
    QString exchange;
    QList<std::shared_ptr<TickModel>> shared;
    OVRIN_MODEL_DERIVED(StockSymbolModel, SymbolModel, OVRIN_FIELD(exchange), OVRIN_FIELD(shared))
};

// A model that archives itself with its own keys.
struct WindowModel : OVRINBaseModelzqv {
    QString symbolCode;
    double x = 0;
    OVRIN_MODEL(WindowModel, OVRIN_FIELD(symbolCode), OVRIN_FIELD(x))
    void encodeWithCoder(QJsonObject& coder) const {
        coder.insert("code", symbolCode);
        coder.insert("left", x);
    }
    void initWithCoder(const QJsonObject& coder) {
        symbolCode = coder.value("code").toString();
        x = coder.value("left").toDouble();
    }
};

SymbolModel filledSymbol() {
    SymbolModel m;
    m.symbolCode = "EURUSD";
    m.name = "Euro";
    m.digits = 5;
    m.volumeStep = 0.01;
    m.tradable = true;
    m.tags = {"fx", "major"};
    m.tick.bid = "1.08412";
    m.tick.time = 1765000000123;
    m.history = {m.tick, TickModel{}};
    m.lastClose = std::make_shared<TickModel>();
    m.lastClose->bid = "1.07";
    m.leverage = 500;
    m.extra = {{"a", 1}, {"b", "two"}};
    return m;
}
} // namespace

TEST(OVRINBaseModelzqv, CopyCarriesEveryDeclaredFieldAndOwnsItsValues) {
    const SymbolModel original = filledSymbol();
    SymbolModel copy = OVRINBaseModelzqv::copyWithZone(original);
    EXPECT_EQ(copy.symbolCode, "EURUSD");
    EXPECT_EQ(copy.digits, 5);
    EXPECT_TRUE(copy.tradable);
    EXPECT_EQ(copy.tick.time, 1765000000123);
    EXPECT_EQ(copy.history.size(), 2);
    EXPECT_EQ(copy.leverage.value_or(0), 500);
    ASSERT_TRUE(copy.lastClose);
    EXPECT_EQ(copy.lastClose->bid, "1.07");
    // A nested model is copied, not shared; so is a list.
    EXPECT_NE(copy.lastClose.get(), original.lastClose.get());
    copy.lastClose->bid = "9";
    copy.tags.append("changed");
    copy.history[0].bid = "0";
    EXPECT_EQ(original.lastClose->bid, "1.07");
    EXPECT_EQ(original.tags.size(), 2);
    EXPECT_EQ(original.history[0].bid, "1.08412");

    const SymbolModel mutableCopy = OVRINBaseModelzqv::mutableCopyWithZone(original);
    EXPECT_EQ(mutableCopy.extra.value("b").toString(), "two");
}

TEST(OVRINBaseModelzqv, CopyOfADerivedModelCarriesOnlyItsOwnFields) {
    StockSymbolModel stock;
    static_cast<SymbolModel&>(stock) = filledSymbol();
    stock.exchange = "NYSE";
    stock.shared = {std::make_shared<TickModel>()};
    const StockSymbolModel copy = OVRINBaseModelzqv::copyWithZone(stock);
    EXPECT_EQ(copy.exchange, "NYSE");
    EXPECT_TRUE(copy.symbolCode.isNull());   // declared by the base model: initial value
    EXPECT_EQ(copy.digits, 2);
    EXPECT_FALSE(copy.lastClose);
    // A list holds the same shared elements, as a copied list does.
    ASSERT_EQ(copy.shared.size(), 1);
    EXPECT_EQ(copy.shared[0].get(), stock.shared[0].get());
}

TEST(OVRINBaseModelzqv, ArchiveKeysAreFieldNamesWithUnderscore) {
    QJsonObject coder;
    OVRINBaseModelzqv::encodeWithCoder(filledSymbol(), coder);
    EXPECT_EQ(coder.value("_symbolCode").toString(), "EURUSD");
    EXPECT_EQ(coder.value("_name").toString(), "Euro");   // the field's name, not its JSON key
    EXPECT_FALSE(coder.contains("symbolName"));
    EXPECT_EQ(coder.value("_digits").toInteger(), 5);     // scalars as numbers
    EXPECT_TRUE(coder.value("_tradable").toBool());
    EXPECT_EQ(coder.value("_tick").toObject().value("_bid").toString(), "1.08412");
    EXPECT_EQ(coder.value("_history").toArray().size(), 2);

    SymbolModel empty;
    QJsonObject emptyCoder;
    OVRINBaseModelzqv::encodeWithCoder(empty, emptyCoder);
    EXPECT_FALSE(emptyCoder.contains("_symbolCode"));   // none is not written as ""
    EXPECT_FALSE(emptyCoder.contains("_lastClose"));
    EXPECT_FALSE(emptyCoder.contains("_leverage"));
}

TEST(OVRINBaseModelzqv, UnarchiveRestoresAndMissingKeysLeaveInitialValues) {
    const QByteArray bytes = OVRINBaseModelzqv::archivedData(filledSymbol());
    const auto back = OVRINBaseModelzqv::unarchivedObject<SymbolModel>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->symbolCode, "EURUSD");
    EXPECT_EQ(back->name, "Euro");
    EXPECT_EQ(back->digits, 5);
    EXPECT_DOUBLE_EQ(back->volumeStep, 0.01);
    EXPECT_TRUE(back->tradable);
    EXPECT_EQ(back->tags, (QStringList{"fx", "major"}));
    EXPECT_EQ(back->tick.time, 1765000000123);
    ASSERT_EQ(back->history.size(), 2);
    EXPECT_EQ(back->history[0].bid, "1.08412");
    EXPECT_TRUE(back->history[1].bid.isNull());
    ASSERT_TRUE(back->lastClose);
    EXPECT_EQ(back->lastClose->bid, "1.07");
    EXPECT_EQ(back->leverage.value_or(0), 500);
    EXPECT_EQ(back->extra.value("a").toInt(), 1);

    QJsonObject partial{{"_symbolCode", "XAUUSD"}, {"symbolCode", "ignored"}};
    const SymbolModel m = OVRINBaseModelzqv::initWithCoder<SymbolModel>(partial);
    EXPECT_EQ(m.symbolCode, "XAUUSD");
    EXPECT_TRUE(m.name.isNull());
    EXPECT_EQ(m.digits, 2);
    EXPECT_FALSE(m.leverage);

    EXPECT_FALSE(OVRINBaseModelzqv::unarchivedObject<SymbolModel>("not an archive"));
    EXPECT_FALSE(OVRINBaseModelzqv::unarchivedObject<SymbolModel>("[1,2]"));
}

TEST(OVRINBaseModelzqv, ListsOfModelsAndOwnCodingMembers) {
    QList<WindowModel> windows(2);
    windows[0].symbolCode = "EURUSD";
    windows[0].x = 12.5;
    windows[1].symbolCode = "XAUUSD";
    const QByteArray bytes = OVRINBaseModelzqv::archivedData(windows);
    const QJsonArray array = QJsonDocument::fromJson(bytes).array();
    ASSERT_EQ(array.size(), 2);
    EXPECT_EQ(array[0].toObject().value("code").toString(), "EURUSD");   // its own keys
    EXPECT_FALSE(array[0].toObject().contains("_symbolCode"));

    const auto back = OVRINBaseModelzqv::unarchivedObject<QList<WindowModel>>(bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2);
    EXPECT_EQ((*back)[0].symbolCode, "EURUSD");
    EXPECT_DOUBLE_EQ((*back)[0].x, 12.5);
    EXPECT_EQ((*back)[1].symbolCode, "XAUUSD");
    EXPECT_FALSE(OVRINBaseModelzqv::unarchivedObject<QList<WindowModel>>("{}"));
}
