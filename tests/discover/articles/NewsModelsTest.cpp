// The analysis, news and hot-trade records as the lists read them, and the first-screen
// caches that keep them between launches.

#include "services/cache/OVRINCacheManager.h"
#include "discover/core/articles/OVRINCacheManager+Discover.h"
#include "discover/core/articles/OVRINMarketAnalyzeModelzqv.h"
#include "discover/core/articles/OVRINNewsModelzqv.h"
#include "home/core/service/OVRINHotTradeSymbolModel.h"
#include "platform/core/ModelJson.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Parses JSON literals into the analysis, news and hot-trade models, then checks the values
// derived from them and their trip through the first-screen caches. Both tests build their models
// with modelFrom, so a fixture reads like a server answer. The cache test works on the shared
// cache manager and expects it to hold no analysis at its start, so an earlier test in the same
// process that stores one would break it.
template <class Model>
std::shared_ptr<Model> modelFrom(const char* json) {
    // Text that does not parse yields an empty object, and so a model with its defaults rather
    // than an error: a typo in a literal shows up as a failed value check further on.
    return std::make_shared<Model>(platform::modelFromJson<Model>(QJsonDocument::fromJson(json).object()));
}

} // namespace

TEST(NewsModels, OnlyTheExactServerWordsCountAsBullishOrSubscribed) {
    struct Case {
        const char* json;
        bool bullish;
        bool subscribed;
    };
    // The lower-case row proves the match is case-sensitive, and the empty object that missing
    // fields count as false.
    const Case cases[] = {{R"({"predictDirection": "UP", "subscribeStatus": "ENABLE"})", true, true},
                          {R"({"predictDirection": "up", "subscribeStatus": "enable"})", false, false},
                          {R"({"predictDirection": "DOWN", "subscribeStatus": "DISABLE"})", false, false},
                          {R"({})", false, false}};
    for (const Case& c : cases) {
        const auto model = modelFrom<OVRINMarketAnalyzeModelzqv>(c.json);
        EXPECT_EQ(model->u_bullish(), c.bullish) << c.json;
        EXPECT_EQ(model->u_subscribeStatus(), c.subscribed) << c.json;
    }
    EXPECT_FALSE(modelFrom<OVRINNewsModelzqv>(R"({"thumbnail": ""})")->u_hasPicture());
    EXPECT_TRUE(modelFrom<OVRINNewsModelzqv>(R"({"thumbnail": "http://x/a.png"})")->u_hasPicture());
    const auto hot = modelFrom<OVRINHotTradeSymbolModel>(R"({"symbolCode": "XAUUSD", "bid": "2331.40", "hotLevel": 3,
                                                             "buy": "62", "sell": "38", "yc": "2300"})");
    EXPECT_EQ(hot->symbolCode, "XAUUSD");
    EXPECT_EQ(hot->hotLevel, 3);
    EXPECT_EQ(hot->buy, "62");
    // Only the presence of a text is checked, so its format may change without touching this test.
    EXPECT_FALSE(hot->u_amplitude().isEmpty());
}

TEST(NewsModels, TheCachesKeepEveryFieldAndTheCategoriesAreOneEntryForBothStrips) {
    OVRINCacheManager& caches = OVRINCacheManager::sharedManager();
    EXPECT_TRUE(discoverAnalysis(caches).isEmpty()) << "nothing stored yet";
    const auto analysis = modelFrom<OVRINMarketAnalyzeModelzqv>(R"({"id": 7, "name": "EURUSD", "catalog": "FOREX",
        "content": "Above 1.08", "createTime": "1710331200000", "extraContent": "x", "extraImages": "y",
        "baseAnalysis": "TECHNICAL", "predictDirection": "UP", "jumpURL": "ovrin://qvx/quotation/detail?symbolCode=EURUSD",
        "pageviews": 12, "support": 3, "supportFlag": true, "subscribeStatus": "ENABLE"})");
    setDiscoverAnalysis(caches, {analysis});
    const auto back = discoverAnalysis(caches);
    ASSERT_EQ(back.size(), 1);
    // Comparing the written form of both models covers the fields the writer puts out in one step,
    // without a list of them here.
    EXPECT_EQ(platform::writeModel(*back.first()), platform::writeModel(*analysis));

    const auto article = modelFrom<OVRINNewsModelzqv>(R"({"id": 4, "title": "Gold", "time": 1710331200000,
        "thumbnail": "http://x/a.png", "bannerImg": "http://x/b.png", "support": 2, "pageviews": 9, "source": "Desk"})");
    setDiscoverNews(caches, {article});
    ASSERT_EQ(discoverNews(caches).size(), 1);
    EXPECT_EQ(discoverNews(caches).first()->bannerImg, "http://x/b.png");
    // Storing an empty list replaces the earlier one; the article must not survive it.
    setDiscoverNews(caches, {});
    EXPECT_TRUE(discoverNews(caches).isEmpty());

    OVRINCategoryModelzqv forex;
    forex.categoryCode = "FOREX";
    forex.categoryName = "Forex";
    setDiscoverCategories(caches, {forex});
    ASSERT_EQ(discoverCategories(caches).size(), 1);
    EXPECT_EQ(discoverCategories(caches).first().categoryName, "Forex");

    const auto hot = modelFrom<OVRINHotTradeSymbolModel>(R"({"symbolCode": "XAUUSD", "hotLevel": 2, "buy": "55"})");
    // Signals are kept per category: the list goes in under METAL, and FOREX, never stored, must
    // give a null result below rather than METAL's list.
    marketTradingSignals(caches)->setCache(QList<OVRINHotTradeSymbolModelPtr>{hot}, "METAL");
    const auto kept = marketTradingSignals(caches)->cacheForKey("METAL");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->first()->hotLevel, 2);
    EXPECT_EQ(kept->first()->buy, "55");
    EXPECT_FALSE(marketTradingSignals(caches)->cacheForKey("FOREX"));
}
