/*
 * Feeds JSON bodies to MarketMessageReader and checks the tick or rate model it fills. The caller
 * owns both the reader and the model, and most tests pass the same model again, because what is
 * left over from the body before is half of what can go wrong. Prices are compared as text and
 * times as numbers. Later tests write one tick in two ways and demand equal results, so a shortcut
 * for the usual layout cannot drift away from the general reading. A refused body yields false and
 * leaves the reader usable.
 */
#include "market/core/socket/MarketMessageReader.h"

#include <gtest/gtest.h>

TEST(MarketMessageReader, ReadsTicksWhateverTheKeyOrderAndSpacing) {
    MarketMessageReader reader;
    OVRINLatestQuotationModelzqv tick;
    ASSERT_TRUE(reader.readTick(R"({"s":"EURUSD","t":1700000000123,"a":"1.08532","b":"1.08520"})", tick));
    EXPECT_EQ(tick.s, "EURUSD");
    EXPECT_EQ(tick.t, 1700000000123.0);
    EXPECT_EQ(tick.a, "1.08532");
    EXPECT_EQ(tick.b, "1.08520");

    // The keys come in reverse, with blanks and a line break between them, and the nested value
    // under an unknown key has to be skipped whole for the keys after it to be found.
    ASSERT_TRUE(reader.readTick(" { \"b\" : \"2035.10\" ,\n \"extra\":{\"x\":[1,2]}, \"a\":\"2035.40\", \"s\":\"XAUUSD\", "
                                "\"t\":\"1700000000500\" } ",
                                tick));
    EXPECT_EQ(tick.s, "XAUUSD");
    EXPECT_EQ(tick.a, "2035.40");
    EXPECT_EQ(tick.b, "2035.10");
    EXPECT_EQ(tick.t, 1700000000500.0) << "a time sent as text is read as a number";
}

TEST(MarketMessageReader, NumberPricesKeepTheirWrittenDigits) {
    MarketMessageReader reader;
    OVRINLatestQuotationModelzqv tick;
    ASSERT_TRUE(reader.readTick(R"({"s":"USDJPY","t":1,"a":151.430,"b":1.5e2})", tick));
    // Going through a double would turn 151.430 into 151.43 and lose the trailing zero, which is
    // part of how the price is shown.
    EXPECT_EQ(tick.a, "151.430") << "no trip through binary floating point";
    EXPECT_EQ(tick.b, "1.5e2");
}

TEST(MarketMessageReader, MissingKeysAndOddValuesLeaveNothingOfTheTickBefore) {
    MarketMessageReader reader;
    OVRINLatestQuotationModelzqv tick;
    ASSERT_TRUE(reader.readTick(R"({"s":"EURUSD","t":5,"a":"1.1","b":"1.0"})", tick));
    // The same model is passed again on purpose. This body has no time and no usable prices, so 5,
    // "1.1" and "1.0" must be cleared; otherwise GBPUSD would carry the prices of EURUSD.
    ASSERT_TRUE(reader.readTick(R"({"s":"GBPUSD","a":null,"b":true})", tick));
    EXPECT_EQ(tick.s, "GBPUSD");
    EXPECT_EQ(tick.t, 0);
    EXPECT_TRUE(tick.a.isNull());
    EXPECT_TRUE(tick.b.isNull());
    // The characters outside ASCII take several bytes each in UTF-8, so widening byte by byte
    // would give a longer, wrong code.
    ASSERT_TRUE(reader.readTick(R"({"s":"Ünïcode€"})", tick));
    EXPECT_EQ(tick.s, QStringLiteral("Ünïcode€"));
}

TEST(MarketMessageReader, RefusesBodiesThatAreNoObject) {
    MarketMessageReader reader;
    OVRINLatestQuotationModelzqv tick;
    OVRINLatestRateModelzqv rate;
    // In order: nothing at all, an array, a bare string, an object without its closing brace, a
    // key without its colon, and plain text. Tick and rate readings must refuse each of them.
    for (const char* body : {"", "[1,2]", "\"EURUSD\"", "{\"s\":\"EURUSD\"", "{\"s\" \"x\"}", "not json"}) {
        EXPECT_FALSE(reader.readTick(body, tick)) << body;
        EXPECT_FALSE(reader.readRate(body, rate)) << body;
    }
    ASSERT_TRUE(reader.readTick(R"({"s":"EURUSD"})", tick)) << "the reader works on after a refusal";
}

TEST(MarketMessageReader, ReadsRates) {
    MarketMessageReader reader;
    OVRINLatestRateModelzqv rate;
    ASSERT_TRUE(reader.readRate(R"({"c":"JPY","a":"0.00660415","b":"0.00660354"})", rate));
    EXPECT_EQ(rate.c, "JPY");
    EXPECT_EQ(rate.a, "0.00660415");
    EXPECT_EQ(rate.b, "0.00660354");
    // The rate model still holds the JPY prices here, so a null ask shows that rates are cleared
    // between bodies just as ticks are.
    ASSERT_TRUE(reader.readRate(R"({"c":"USD"})", rate));
    EXPECT_TRUE(rate.a.isNull());
}

TEST(MarketMessageReader, ReusesTheTextsItOwnsAndKeepsThoseAlreadyEqual) {
    MarketMessageReader reader;
    OVRINLatestQuotationModelzqv tick;
    ASSERT_TRUE(reader.readTick(R"({"s":"EURUSD","a":"1.08532","b":"1.08520"})", tick));
    // constData() reads the address without detaching, so comparing addresses later tells whether
    // the reader wrote into the same buffer or allocated another.
    const QChar* askStorage = tick.a.constData();
    // Copying a QString shares its buffer. If the reader rewrote the equal code, the tick would
    // have to detach from this copy and the two addresses would differ.
    const QString heldCode = tick.s; // a listener keeps the code
    ASSERT_TRUE(reader.readTick(R"({"s":"EURUSD","a":"1.08541","b":"1.08529"})", tick));
    EXPECT_EQ(tick.a, "1.08541");
    EXPECT_EQ(tick.a.constData(), askStorage) << "the ask's storage is written again, not replaced";
    EXPECT_EQ(tick.s.constData(), heldCode.constData()) << "an unchanged code stays shared";

    // From here the ask's buffer has two owners, so writing in place is no longer allowed: the
    // tick has to take a new buffer for 1.08550 while this copy stays at 1.08541.
    const QString heldAsk = tick.a; // a listener keeps the ask
    ASSERT_TRUE(reader.readTick(R"({"s":"EURUSD","a":"1.08550","b":"1.08529"})", tick));
    EXPECT_EQ(heldAsk, "1.08541") << "what a listener kept is never written over";
    EXPECT_EQ(tick.a, "1.08550");
}

// A tick written plainly and the same tick written with escapes, spaces, nested or odd
// values and more fields than a tick has read alike; a body that is not one object, or
// is cut short anywhere, is refused whichever way it is written.
TEST(MarketMessageReader, PlainAndElaborateBodiesOfOneTickReadAlike) {
    struct Case {
        const char* plain;
        const char* elaborate;
    };
    const Case cases[] = {
        {R"({"s":"EURUSD","t":1700000000123,"a":"1.08532","b":"1.08520"})",
         R"({"s":"EUR\u0055SD","t":1700000000123,"a":"1.08532","b":"1.08520","x":null})"},
        {R"({"s":"A/B","t":-0.5,"a":"1","b":"2"})", R"({"s":"A\/B","t":-5e-1,"a":"1","b":"2","n":{"deep":[true,false]}})"},
        {R"({"s":"XAUUSD","t":1.5e3,"a":2035.40,"b":"2035.10"})",
         "{\"s\":\"XAUUSD\",\"t\":\"1500\",\"a\":2035.40,\"b\":\"2035.10\",\"e\":\"\\n\"}"},
        {R"({"s":"GBPUSD","t":0,"a":"","b":""})", R"({"s":"GBPUSD","a":"","b":"","1":2,"2":3,"3":4,"4":5,"5":6,"6":7,"7":8})"},
        {R"({"s":"USDJPY","t":1e2,"a":"151","b":"150"})", R"({"s":"USDJPY","t":1E+2,"a":"151","b":"150","b2":"0"})"},
        {R"({"s":"A","t":999999999999999,"a":"1","b":"2"})", R"({"s":"\u0041","t":999999999999999,"a":"1","b":"2"})"},
        {R"({"s":"A","t":9007199254740993,"a":"1","b":"2"})", R"({"s":"\u0041","t":9007199254740993,"a":"1","b":"2"})"},
        {R"({"s":"A","t":-1700000000000,"a":"1","b":"2"})", R"({"s":"\u0041","t":-1700000000000,"a":"1","b":"2"})"},
        {R"({"s":"A","t":0,"a":"1","b":"2"})", R"({"s":"\u0041","t":0.0e5,"a":"1","b":"2"})"},
    };
    for (const Case& c : cases) {
        MarketMessageReader reader;
        OVRINLatestQuotationModelzqv plain;
        OVRINLatestQuotationModelzqv elaborate;
        ASSERT_TRUE(reader.readTick(c.plain, plain)) << c.plain;
        ASSERT_TRUE(reader.readTick(c.elaborate, elaborate)) << c.elaborate;
        // The comparisons come before the loop of cut bodies, because that loop hands the same
        // model to the reader again.
        EXPECT_EQ(plain.s, elaborate.s) << c.plain;
        EXPECT_EQ(plain.t, elaborate.t) << c.plain;
        EXPECT_EQ(plain.a, elaborate.a) << c.plain;
        EXPECT_EQ(plain.b, elaborate.b) << c.plain;
        const QByteArray whole(c.plain);
        // The cut runs from the empty body to the one that lacks just its closing brace; the whole
        // body is left out because it is valid.
        for (qsizetype cut = 0; cut < whole.size(); ++cut)
            EXPECT_FALSE(reader.readTick(whole.left(cut), plain)) << whole.left(cut).constData();
    }
}

// A tick written the way the streams write it and the same tick written any other way
// (spaces, another key order, a time with a fraction, a sign or leading zero, escapes,
// trailing bytes) read alike; bodies cut short anywhere are refused.
TEST(MarketMessageReader, TicksAsTheStreamsWriteThemReadAsAnyOtherWriting) {
    struct Case {
        const char* asWritten;
        const char* other;
    };
    // The left side keeps the order s, t, a, b without blanks and with whole, unsigned times. The
    // right side breaks one or more of these habits per row, the last merely by a line feed after
    // the brace.
    const Case cases[] = {
        {R"({"s":"EURUSD","t":1700000000123,"a":"1.08532","b":"1.08520"})",
         R"({ "s" : "EURUSD" , "t" : 1700000000123 , "a" : "1.08532" , "b" : "1.08520" })"},
        {R"({"s":"XAUUSD","t":0,"a":"2035.40","b":"2035.10"})", R"({"b":"2035.10","a":"2035.40","t":0,"s":"XAUUSD"})"},
        {R"({"s":"GBPUSD","t":999999999999999,"a":"","b":""})", R"({"s":"GBP\u0055SD","t":999999999999999.0,"a":"","b":""})"},
        {R"({"s":"USDJPY","t":12,"a":"151.430","b":"151.420"})", "{\"s\":\"USDJPY\",\"t\":12,\"a\":\"151.430\",\"b\":\"151.420\"}\n"},
    };
    for (const Case& c : cases) {
        MarketMessageReader reader;
        OVRINLatestQuotationModelzqv asWritten;
        OVRINLatestQuotationModelzqv other;
        ASSERT_TRUE(reader.readTick(c.asWritten, asWritten)) << c.asWritten;
        ASSERT_TRUE(reader.readTick(c.other, other)) << c.other;
        EXPECT_EQ(asWritten.s, other.s) << c.asWritten;
        EXPECT_EQ(asWritten.t, other.t) << c.asWritten;
        EXPECT_EQ(asWritten.a, other.a) << c.asWritten;
        EXPECT_EQ(asWritten.b, other.b) << c.asWritten;
        const QByteArray whole(c.asWritten);
        for (qsizetype cut = 0; cut < whole.size(); ++cut)
            EXPECT_FALSE(reader.readTick(whole.left(cut), asWritten)) << whole.left(cut).constData();
    }
    // Times the layout leaves to the general reading: still read.
    MarketMessageReader reader;
    OVRINLatestQuotationModelzqv tick;
    // A sign, a fraction and a sixteenth digit each take the time out of the usual layout. All
    // three values are exact in a double, so comparing with == is sound, and the bid shows that
    // reading went on past the time.
    for (const auto& [body, time] : {std::pair{R"({"s":"A","t":-5,"a":"1","b":"2"})", -5.0},
                                     std::pair{R"({"s":"A","t":1.5,"a":"1","b":"2"})", 1.5},
                                     std::pair{R"({"s":"A","t":1234567890123456,"a":"1","b":"2"})", 1234567890123456.0}}) {
        ASSERT_TRUE(reader.readTick(body, tick)) << body;
        EXPECT_EQ(tick.t, time) << body;
        EXPECT_EQ(tick.b, "2") << body;
    }
    // JSON allows no leading zero in a number. The test pins that the body is accepted and its
    // code read, not which time comes out.
    ASSERT_TRUE(reader.readTick(R"({"s":"B","t":0123,"a":"3","b":"4"})", tick));
    EXPECT_EQ(tick.s, "B") << "a time with a leading zero is left to the general reading";
}

// Codes and prices of any length read exactly: into a fresh tick, over texts of the same
// length the tick owns, and over texts of another length.
TEST(MarketMessageReader, TextsOfEveryLengthReadExactly) {
    // One reader and one tick serve all lengths, so each new length is read over texts one
    // character shorter. Lengths up to 33 pass 8, 16 and 32, where a copy or comparison done in
    // blocks would have its edges.
    MarketMessageReader reader;
    OVRINLatestQuotationModelzqv tick;
    for (int length = 1; length <= 33; ++length) {
        QString code, ask, bid;
        for (int i = 0; i < length; ++i) {
            // The steps 7, 3 and 5 make neighbouring characters differ, so a shifted or swapped
            // one shows. Length 4 gives the code ELSZ, the ask 4703, which becomes 47.3 with the
            // point, and the bid 1616.
            code.append(QChar(u'A' + (i * 7 + length) % 26));
            ask.append(QChar(u'0' + (i * 3 + length) % 10));
            bid.append(QChar(u'0' + (i * 5 + 1) % 10));
        }
        // From three characters on, the point has a digit on both sides and is not the last
        // character, so the second pass does not overwrite it.
        if (length > 2)
            ask[length / 2] = u'.';
        for (int again = 0; again < 2; ++again) {
            // The second time the texts differ only in their last character.
            if (again == 1) {
                // A comparison that stopped short of the end would take the new texts for the old
                // ones and keep them. At length 4 the ask goes from 47.3 to 47.7 and the bid from
                // 1616 to 1613.
                code[length - 1] = u'Z';
                ask[length - 1] = u'7';
                bid[length - 1] = u'3';
            }
            const QByteArray body = "{\"s\":\"" + code.toLatin1() + "\",\"t\":1700000000123,\"a\":\"" + ask.toLatin1() +
                                    "\",\"b\":\"" + bid.toLatin1() + "\"}";
            ASSERT_TRUE(reader.readTick(body, tick)) << body.constData();
            EXPECT_EQ(tick.s, code) << body.constData();
            EXPECT_EQ(tick.a, ask) << body.constData();
            EXPECT_EQ(tick.b, bid) << body.constData();
            EXPECT_EQ(tick.t, 1700000000123.0);
        }
    }
}
