/*
 * Checks that platform::modelJsonText writes the same text as platform::modelToJsonText, and that
 * this text reads back into a matching model. The first test fills a TextStockSymbol for each
 * pairing of a text with a number, while a running case counter picks the integer, the list
 * lengths and the optional parts that are set. TextHolder then covers models nested in a list
 * whose didWriteJson hook adds a key. The second test goes the whole way round through
 * modelFromJsonText and compares selected fields.
 */
#include "platform/core/ModelJsonText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct TextPoint {
    QString c;
    double t = 0;
    OVRIN_MODEL(TextPoint, OVRIN_FIELD(c), OVRIN_FIELD(t))
};

struct TextSymbol {
    QString symbolCode;
    QString desc;
    qint64 digits = 0;
    int rank = 0;
    double t = 0;
    bool open = true;
    QStringList tags;
    TextPoint last;
    QList<TextPoint> points;
    QList<std::shared_ptr<TextPoint>> shared;
    std::shared_ptr<TextPoint> close;
    std::optional<qint64> leverage;
    std::optional<TextPoint> maybe;
    QVariantMap extra;
    QJsonValue raw;
    // Keys out of declaration order, a capital first, one key declared twice (the last wins).
    OVRIN_MODEL(TextSymbol, OVRIN_FIELD(symbolCode), OVRIN_FIELD_KEY(desc, "Desc"), OVRIN_FIELD(digits),
                OVRIN_FIELD(rank), OVRIN_FIELD(t), OVRIN_FIELD(open), OVRIN_FIELD(tags), OVRIN_FIELD(last),
                OVRIN_FIELD_KEY(points, "selectKlineCache"), OVRIN_FIELD(shared), OVRIN_FIELD(close),
                OVRIN_FIELD(leverage), OVRIN_FIELD(maybe), OVRIN_FIELD(extra), OVRIN_FIELD(raw),
                OVRIN_FIELD_KEY(rank, "digits"))
};

struct TextStockSymbol : TextSymbol {
    QString exchange;
    OVRIN_MODEL_DERIVED(TextStockSymbol, TextSymbol, OVRIN_FIELD(exchange))
};

// A model that adds a value of its own to its JSON form.
struct TextWithExtra {
    QString a;
    OVRIN_MODEL(TextWithExtra, OVRIN_FIELD(a))
    void didWriteJson(QJsonObject& object) const { object.insert(QStringLiteral("b"), a + u'!'); }
};

struct TextHolder {
    QList<TextWithExtra> items;
    OVRIN_MODEL(TextHolder, OVRIN_FIELD(items))
};

} // namespace

TEST(ModelJsonText, GivesTheTextOfTheJsonObjects) {
    // Null and empty strings are separate entries, followed by characters that JSON must escape,
    // control characters, non-ASCII text, a full surrogate pair, and lone surrogates that form no
    // valid character.
    const QString texts[] = {QString(), QStringLiteral(""), QStringLiteral("EURUSD"),
                             QStringLiteral("quote \" back\\slash /slash"),
                             QStringLiteral("\b\f\n\r\t") + QChar(0x01) + QChar(0x1f) + QChar(0x7f),
                             QStringLiteral("Zürich – 東京 €"), QStringLiteral("pair \U0001F600 end"),
                             QString(QChar(0xd800)) + QStringLiteral("lone") + QChar(0xdfff),
                             QString(QChar(0xdbff)), QStringLiteral("\u2028\u2029")};
    // Infinity and NaN have no JSON number form, and 9007199254740993 lies between two doubles.
    // The test sets no text of its own for them, only that both writers agree.
    const double numbers[] = {0.0, -0.0, 1.0, -1.0, 0.1, 1.08345, 1714982400000.0, 1e21, 1e-7, 123456789.125,
                              9007199254740993.0, -2.5e-300, std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    const qint64 integers[] = {0, 7, -7, 1234567890123, std::numeric_limits<qint64>::max(),
                               std::numeric_limits<qint64>::min()};
    int cases = 0;
    for (const QString& text : texts)
        for (double number : numbers) {
            // The counter runs through 150 cases and the remainders mix the optional parts. Case
            // 7, for example, takes the integer 7, gives both lists three entries, and sets tags,
            // close, leverage, maybe and extra together.
            const qint64 integer = integers[cases % std::size(integers)];
            TextStockSymbol m;
            m.symbolCode = text;
            m.desc = text.isNull() ? QStringLiteral("x") : text + text;
            m.digits = integer;
            // The remainder keeps the value inside int even for the qint64 limits: the maximum
            // gives 807 and the minimum gives -808.
            m.rank = int(integer % 1000);
            m.t = number;
            m.open = cases % 2 == 0;
            if (cases % 3)
                m.tags = {text, QStringLiteral("fx"), QString()};
            m.last.c = text;
            // Negating also turns 0.0 into -0.0, so the nested point sees the opposite zero.
            m.last.t = -number;
            for (int i = 0; i < cases % 4; ++i) {
                m.points.append({text, number + i});
                // Odd positions hold a null pointer, so a list of two or three entries has a null
                // between or after real points.
                m.shared.append(i % 2 ? nullptr : std::make_shared<TextPoint>(TextPoint{QStringLiteral("s"), double(i)}));
            }
            if (cases % 2)
                m.close = std::make_shared<TextPoint>(TextPoint{text, number});
            if (cases % 3 == 1)
                m.leverage = integer;
            if (cases % 5 == 2)
                m.maybe = TextPoint{QStringLiteral("m"), 2.5};
            if (cases % 4 == 3)
                m.extra = {{QStringLiteral("k"), QVariantList{1, QStringLiteral("two"), 3.5}}, {QStringLiteral("n"), QVariant()}};
            m.raw = cases % 3 == 0 ? QJsonValue(number) : cases % 3 == 1 ? QJsonValue(text) : QJsonValue(qint64(integer));
            m.exchange = QStringLiteral("X");
            EXPECT_EQ(platform::modelJsonText(m), platform::modelToJsonText(m)) << cases;
            ++cases;
        }

    TextHolder holder;
    holder.items = {{QStringLiteral("one")}, {QStringLiteral("two \"")}};
    EXPECT_EQ(platform::modelJsonText(holder), platform::modelToJsonText(holder));
    // Comparing the two writers alone would pass if both left out the hook's key, so the expected
    // text is also spelled out here.
    EXPECT_EQ(platform::modelJsonText(holder), QStringLiteral(R"({"items":[{"a":"one","b":"one!"},{"a":"two \"","b":"two \"!"}]})"));
}

TEST(ModelJsonText, ReadsBackAsTheModel) {
    TextSymbol m;
    // The quote and the line break must be escaped on writing and restored on reading for the
    // comparison below to hold.
    m.symbolCode = QStringLiteral("XAU\"USD\n");
    m.rank = 42;
    m.points = {{QStringLiteral("1.5"), 60000}, {QStringLiteral("1.6"), 120000}};
    m.close = std::make_shared<TextPoint>(TextPoint{QStringLiteral("2"), 3});
    const auto back = platform::modelFromJsonText<TextSymbol>(platform::modelJsonText(m));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->symbolCode, m.symbolCode);
    // "digits" holds the field declared last under it.
    EXPECT_EQ(back->digits, 42);
    // Stops the test here on a wrong size, because the next lines index into the list.
    ASSERT_EQ(back->points.size(), 2);
    EXPECT_EQ(back->points[1].c, "1.6");
    EXPECT_EQ(back->points[1].t, 120000);
    ASSERT_TRUE(back->close);
    EXPECT_EQ(back->close->c, "2");
}
