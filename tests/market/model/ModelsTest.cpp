#include "market/core/model/OVRINCategoryModelzqv.h"
#include "market/core/model/OVRINCategorySymbolModelzqv.h"
#include "market/core/model/OVRINMarketHooks.h"
#include "market/core/model/OVRINSymbolDetailNewModelzqv.h"
#include "market/core/model/OVRINSymbolPriceRiseFallModelzqv.h"
#include "platform/core/ModelJson.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

template <class Model>
Model fromJson(const char* json) {
    return platform::modelFromJson<Model>(QJsonDocument::fromJson(json).object());
}

} // namespace

TEST(MarketModels, CategoryItemsReadBothKeyForms) {
    const auto shortKeys = fromJson<OVRINCategoryModelzqv>(R"({"code":"FX","name":"Forex"})");
    EXPECT_EQ(shortKeys.categoryCode, "FX");
    EXPECT_EQ(shortKeys.categoryName, "Forex");
    const auto longKeys = fromJson<OVRINCategoryModelzqv>(R"({"categoryCode":"GOLD","categoryName":"Metals"})");
    EXPECT_EQ(longKeys.categoryCode, "GOLD");
    EXPECT_EQ(longKeys.categoryName, "Metals");
    const auto both = fromJson<OVRINCategoryModelzqv>(R"({"code":"A","categoryCode":"B"})");
    EXPECT_EQ(both.categoryCode, "A");
}

TEST(MarketModels, CategoriesHoldSharedSymbolObjects) {
    const auto category = fromJson<OVRINCategorySymbolModelzqv>(
        R"({"categoryCode":"SHARE","categoryName":"Stocks","symbolList":[{"symbolCode":"AAPL"},{"symbolCode":"TSLA"}]})");
    ASSERT_EQ(category.symbolList.size(), 2);
    const OVRINCategorySymbolModelzqv copy = category;
    copy.symbolList.first()->syncAsk("190", "189.5");
    EXPECT_EQ(category.symbolList.first()->bid, "189.5") << "every holder sees a tick applied to the symbol";
}

TEST(MarketModels, TradingTermsWorkOutTheirDerivedValues) {
    auto info = fromJson<OVRINTradeSymbolInfoModelzqv>(
        R"({"limitLevel":30,"tickSize":"0.00001","volumeSize":"0.01","volumeInterval":"0.01,0.1,1",
            "minVolume":"0.01","demoVolumeSize":"0.1","demoVolumeInterval":"0.5,1,5","leverage":100,"type":"FOREX"})");
    EXPECT_EQ(info.u_limitLevelPrice, "0.0003");
    EXPECT_EQ(info.leverage, 100);

    bool demo = false;
    OVRINMarketHooks::shared().demoAccountCurrent = [&] { return demo; };
    EXPECT_EQ(info.u_volumeSize(), "0.01");
    EXPECT_EQ(info.u_volumeInterval(), "0.01,0.1,1");
    EXPECT_EQ(info.u_minVolume(), "0.01");
    demo = true; // read anew on every access
    EXPECT_EQ(info.u_volumeSize(), "0.1");
    EXPECT_EQ(info.u_volumeInterval(), "0.5,1,5");
    EXPECT_EQ(info.u_minVolume(), "0.5");
    info.demoVolumeInterval.clear();
    EXPECT_EQ(info.u_minVolume(), "0.01") << "no demo quick picks: the live minimum";
    OVRINMarketHooks::shared().demoAccountCurrent = nullptr;
}

TEST(MarketModels, PriceRangesKeepTheirBoundsNormalisedAndPushed) {
    auto range = fromJson<OVRINSymbolPriceRiseFallModelzqv>(
        R"({"maxPrice":"1.23000","minPrice":"","currentPrice":"1.2","volatility":"0.0012"})");
    EXPECT_EQ(range.maxPrice, "1.23");
    EXPECT_EQ(range.minPrice, "0");
    EXPECT_EQ(range.currentPrice, "1.2");
    range.setMinPrice("1.10");
    range.setCurrentPrice("1.2500");
    EXPECT_EQ(range.currentPrice, "1.2500");
    EXPECT_EQ(range.maxPrice, "1.2500") << "a new high is taken as given";
    EXPECT_EQ(range.minPrice, "1.1");
    range.setCurrentPrice("1.05");
    EXPECT_EQ(range.minPrice, "1.05");
    EXPECT_EQ(range.maxPrice, "1.2500");
}

TEST(MarketModels, DayCountsInShortForm) {
    const QList<std::pair<const char*, const char*>> cases{
        {"", ""},           {"999", "999"},         {"1000", "1.00K"},   {"12345", "12.35K"},
        {"999999", "1000.00K"}, {"1000000", "1.00M"}, {"2500000000", "2.50B"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(OVRINSymbolDetailModelzqv::ovrin_handle(value), text) << value;
    const auto day = fromJson<OVRINSymbolDetailModelzqv>(R"({"volume":"1234567","amount":"89"})");
    EXPECT_EQ(day.u_volume(), "1.23M");
    EXPECT_EQ(day.u_amount(), "89");
    EXPECT_TRUE(day.u_share());
    EXPECT_FALSE(fromJson<OVRINSymbolDetailModelzqv>(R"({"o":"1"})").u_share());
}

TEST(MarketModels, DetailBundleReadsItsParts) {
    const auto detail = fromJson<OVRINSymbolDetailNewModelzqv>(
        R"({"symbolCode":"EURUSD","priceDiff":"5","symbolPriceList":[{"description":"Euro"}],
            "priceRiseFallList":[{"minute":"5","volatility":"0.001"},{"minute":"60"},{"minute":"1440"}],
            "symbolTradeDetailsDTO":{"o":"1.08","c":"1.07"},"symbolTradeInfoDTO":{"limitLevel":2,"tickSize":"0.01"}})");
    EXPECT_EQ(detail.priceDiff, "5");
    EXPECT_EQ(detail.symbolPriceList.first().toObject().value("description").toString(), "Euro");
    const QList<OVRINSymbolPriceRiseFallModelzqv> ranges = detail.u_priceRiseFallList();
    ASSERT_EQ(ranges.size(), 3);
    EXPECT_EQ(ranges.at(0).volatility, "0.001");
    EXPECT_EQ(ranges.at(2).minute, "1440");
    ASSERT_TRUE(detail.symbolTradeDetailsDTO);
    EXPECT_EQ(detail.symbolTradeDetailsDTO->c, "1.07");
    EXPECT_EQ(detail.symbolTradeInfoDTO.u_limitLevelPrice, "0.02");
    EXPECT_FALSE(fromJson<OVRINSymbolDetailNewModelzqv>(R"({"symbolCode":"X"})").symbolTradeDetailsDTO);
}
