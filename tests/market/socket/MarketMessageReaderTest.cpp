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
    EXPECT_EQ(tick.a, "151.430") << "no trip through binary floating point";
    EXPECT_EQ(tick.b, "1.5e2");
}

TEST(MarketMessageReader, MissingKeysAndOddValuesLeaveNothingOfTheTickBefore) {
    MarketMessageReader reader;
    OVRINLatestQuotationModelzqv tick;
    ASSERT_TRUE(reader.readTick(R"({"s":"EURUSD","t":5,"a":"1.1","b":"1.0"})", tick));
    ASSERT_TRUE(reader.readTick(R"({"s":"GBPUSD","a":null,"b":true})", tick));
    EXPECT_EQ(tick.s, "GBPUSD");
    EXPECT_EQ(tick.t, 0);
    EXPECT_TRUE(tick.a.isNull());
    EXPECT_TRUE(tick.b.isNull());
    ASSERT_TRUE(reader.readTick(R"({"s":"Ünïcode€"})", tick));
    EXPECT_EQ(tick.s, QStringLiteral("Ünïcode€"));
}

TEST(MarketMessageReader, RefusesBodiesThatAreNoObject) {
    MarketMessageReader reader;
    OVRINLatestQuotationModelzqv tick;
    OVRINLatestRateModelzqv rate;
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
    ASSERT_TRUE(reader.readRate(R"({"c":"USD"})", rate));
    EXPECT_TRUE(rate.a.isNull());
}

TEST(MarketMessageReader, ReusesTheTextsItOwnsAndKeepsThoseAlreadyEqual) {
    MarketMessageReader reader;
    OVRINLatestQuotationModelzqv tick;
    ASSERT_TRUE(reader.readTick(R"({"s":"EURUSD","a":"1.08532","b":"1.08520"})", tick));
    const QChar* askStorage = tick.a.constData();
    const QString heldCode = tick.s; // a listener keeps the code
    ASSERT_TRUE(reader.readTick(R"({"s":"EURUSD","a":"1.08541","b":"1.08529"})", tick));
    EXPECT_EQ(tick.a, "1.08541");
    EXPECT_EQ(tick.a.constData(), askStorage) << "the ask's storage is written again, not replaced";
    EXPECT_EQ(tick.s.constData(), heldCode.constData()) << "an unchanged code stays shared";

    const QString heldAsk = tick.a; // a listener keeps the ask
    ASSERT_TRUE(reader.readTick(R"({"s":"EURUSD","a":"1.08550","b":"1.08529"})", tick));
    EXPECT_EQ(heldAsk, "1.08541") << "what a listener kept is never written over";
    EXPECT_EQ(tick.a, "1.08550");
}
