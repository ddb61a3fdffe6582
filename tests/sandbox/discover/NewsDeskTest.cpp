/*
 * Exercises the news desk directly on a database, without a server or HTTP, and then the ranking
 * of hot symbols on a simulated market. The NewsStore fixture builds the desk on a database and a
 * switch store that the tests can also change, and gives it a clock they move by hand. Tests
 * change something through the desk, by liking, publishing or reading, and read it back through
 * its lists and single articles as different users. The last test needs no fixture: it steps a
 * simulator and ranks its symbols through the market views.
 */
#include "sandbox/desks/discover/NewsDesk.h"
#include "sandbox/desks/discover/TradeIntelligence.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/desks/market/MarketViews.h"
#include "sandbox/desks/market/SymbolSwitchStore.h"
#include "sandbox/transport/stomp/StompBroker.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

using namespace sandbox;

namespace {

class NewsStore : public ::testing::Test {
protected:
    void SetUp() override {
        db = SandboxDatabase::open(testing_support::testDataDir() + QStringLiteral("/news.sqlite3"));
        ASSERT_TRUE(db);
        switches = std::make_unique<SymbolSwitchStore>(*db);
        desk = std::make_unique<NewsDesk>(*db, *switches, [this] { return now; });
    }
    // Walks the pages until news() reports that no more follow, so it relies on `more` being
    // written on each call. The small page size makes the list cross page borders: 20 articles
    // take three pages, of 7, 7 and 6.
    QJsonArray allNews(const QString& user, const QString& category = {}) {
        QJsonArray all;
        bool more = true;
        for (int page = 1; more; ++page)
            for (const QJsonValue& v : desk->news(user, category, page, 7, &more))
                all.append(v);
        return all;
    }
    // Searches the first 100 analyses only and returns an empty object when the id isn't among
    // them. Its flag then reads as false and its count as 0, so a lost row fails the checks for
    // true and 1.
    QJsonObject analysisOf(const QString& user, qint64 id) {
        bool more = false;
        for (const QJsonValue& v : desk->analyses(user, {}, {}, 1, 100, &more))
            if (v.toObject().value("id").toInteger() == id)
                return v.toObject();
        return {};
    }

    // The desk's clock reads this member through a lambda each time it is called, so adding to it
    // moves the desk's time without waiting.
    qint64 now = 1710331200000;
    // The order of these members matters: they are destroyed in reverse, so the desk goes before
    // the switch store and the database it was built on.
    std::unique_ptr<SandboxDatabase> db;
    std::unique_ptr<SymbolSwitchStore> switches;
    std::unique_ptr<NewsDesk> desk;
};

} // namespace

TEST_F(NewsStore, NewsComeNewestFirstByCategoryAndPicturesOnlyWhereThereAreSome) {
    const QJsonArray all = allNews("u1");
    ASSERT_GE(all.size(), 20);
    QSet<qint64> ids;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QJsonObject article = all.at(i).toObject();
        ids.insert(article.value("id").toInteger());
        if (i > 0) {
            // Equal times are allowed between neighbours; only an older article ahead of a newer
            // one fails.
            EXPECT_GE(all.at(i - 1).toObject().value("time").toDouble(), article.value("time").toDouble());
        }
        EXPECT_TRUE(article.value("jumpURL").toString().startsWith("/news/article/"));
        // The rule runs one way: a wide picture requires a small one, while a small one may stand
        // alone.
        if (!article.value("bannerImg").toString().isEmpty()) {
            EXPECT_FALSE(article.value("thumbnail").toString().isEmpty());
        }
    }
    EXPECT_EQ(ids.size(), all.size()) << "no article twice across pages";
    // The categories must divide the whole list: an article missing from its category or listed
    // under two would shift the sum.
    int inCategories = 0;
    for (const QJsonValue& category : NewsDesk::categories())
        inCategories += int(allNews("u1", category.toObject().value("code").toString()).size());
    EXPECT_EQ(inCategories, all.size());
}

TEST_F(NewsStore, ALikeCountsOncePerUserAndCanBeTakenBack) {
    const QJsonObject article = allNews("u1").first().toObject();
    const qint64 id = article.value("id").toInteger();
    const qint64 base = article.value("support").toInteger();
    ASSERT_TRUE(desk->like("u1", NewsDesk::Kind::News, id, true));
    // Returns true although nothing changes. Three likes from two users therefore give base + 2,
    // and taking one back leaves base + 1.
    ASSERT_TRUE(desk->like("u1", NewsDesk::Kind::News, id, true)) << "liking again changes nothing";
    ASSERT_TRUE(desk->like("u2", NewsDesk::Kind::News, id, true));
    QJsonObject seen = desk->article("u1", id).value();
    EXPECT_EQ(seen.value("support").toInteger(), base + 2);
    EXPECT_TRUE(seen.value("supportFlag").toBool());
    EXPECT_FALSE(desk->article("u3", id)->value("supportFlag").toBool());
    ASSERT_TRUE(desk->like("u1", NewsDesk::Kind::News, id, false));
    EXPECT_EQ(desk->article("u1", id)->value("support").toInteger(), base + 1);
    EXPECT_FALSE(desk->like("u1", NewsDesk::Kind::News, 999999, true));
    EXPECT_FALSE(desk->like("u1", NewsDesk::Kind::Analysis, 999999, true));
}

TEST_F(NewsStore, AnalysesFollowTheUsersSubscriptionsAndNewOnesComeFirst) {
    // Set through the same switch store the desk was given, and for u1 only, so u2 still sees
    // DISABLE for the same symbol.
    ASSERT_TRUE(switches->set("u1", NewsDesk::kAnalysisSwitch, "EURUSD", true));
    bool more = false;
    const QJsonArray euro = desk->analyses("u1", {}, "EURUSD", 1, 20, &more);
    ASSERT_FALSE(euro.isEmpty());
    for (const QJsonValue& v : euro) {
        EXPECT_EQ(v.toObject().value("name").toString(), "EURUSD");
        EXPECT_EQ(v.toObject().value("subscribeStatus").toString(), "ENABLE");
    }
    EXPECT_EQ(desk->analyses("u2", {}, "EURUSD", 1, 20, &more).first().toObject().value("subscribeStatus").toString(), "DISABLE");
    for (const QJsonValue& v : desk->analyses("u1", "METAL", {}, 1, 20, &more))
        EXPECT_EQ(v.toObject().value("catalog").toString(), "METAL");

    // Time moves on before publishing so that the new analysis can't tie with one stamped at the
    // old time, which would leave open which of them leads.
    now += 60000;
    const auto id = desk->publishAnalysis("XAUUSD", "DOWN", "Gold loses momentum below resistance.");
    ASSERT_TRUE(id);
    // A page of one row returns just the newest, and `more` must then be true because older
    // analyses remain.
    const QJsonObject newest = desk->analyses("u1", {}, {}, 1, 1, &more).first().toObject();
    EXPECT_EQ(newest.value("id").toInteger(), *id);
    EXPECT_EQ(newest.value("predictDirection").toString(), "DOWN");
    EXPECT_TRUE(more);
    // An unknown symbol or direction is refused with an empty result instead of an id.
    EXPECT_FALSE(desk->publishAnalysis("NOPE", "UP", "x"));
    EXPECT_FALSE(desk->publishAnalysis("XAUUSD", "SIDEWAYS", "x"));

    ASSERT_TRUE(desk->like("u1", NewsDesk::Kind::Analysis, *id, true));
    EXPECT_TRUE(analysisOf("u1", *id).value("supportFlag").toBool());
    // A newly published analysis starts without likes, so the count can be checked as exactly 1,
    // here as seen by a user who did not like it.
    EXPECT_EQ(analysisOf("u2", *id).value("support").toInteger(), 1);
}

TEST_F(NewsStore, ThePublishedArticleLeadsTheListAndItsReadingsCount) {
    now += 3600000;
    const auto id = desk->publishNews("FOREX", "Euro <b>jumps</b>", "Desk", "Body", true);
    ASSERT_TRUE(id);
    const QJsonObject first = allNews("u1", "FOREX").first().toObject();
    EXPECT_EQ(first.value("id").toInteger(), *id);
    // The picture's name is built from the new id: article 31 would have
    // /news/pictures/article-31.png.
    EXPECT_EQ(first.value("thumbnail").toString(), QStringLiteral("/news/pictures/article-%1.png").arg(*id));
    const qint64 views = first.value("pageviews").toInteger();
    // Only read() counts a reading. Listing the article and fetching it with article() must add
    // none, or the rise would exceed one.
    ASSERT_TRUE(desk->read(*id));
    EXPECT_EQ(desk->article("u1", *id)->value("pageviews").toInteger(), views + 1);
    EXPECT_FALSE(desk->read(999999));
    EXPECT_FALSE(desk->publishNews("SPORTS", "x", "", "", false));
}

TEST(TradeIntelligenceList, HottestFirstWithLevelsAndASentimentThatAddsUpToAHundred) {
    // Each object is built on the one before it, from broker to market to views to ranking, so
    // this order of declaration also keeps each alive as long as its user.
    StompBroker broker(QStringLiteral("/x"));
    MarketSimulator market(&broker, 5);
    for (int i = 0; i < 30; ++i)
        market.step();
    MarketViews views(market);
    TradeIntelligence intelligence(views);
    const QJsonArray forex = intelligence.hotSymbols("FOREX", QString(), true);
    // Stops the test here when there are fewer than four rows, since levels.at(3) below needs the
    // fourth.
    ASSERT_GE(forex.size(), 4);
    QList<int> levels;
    for (const QJsonValue& v : forex) {
        const QJsonObject row = v.toObject();
        levels.append(row.value("hotLevel").toInt());
        EXPECT_FALSE(row.value("bid").toString().isEmpty());
        // Both shares arrive as text and are whole percentages, for example "63" and "37".
        EXPECT_EQ(row.value("buy").toString().toInt() + row.value("sell").toString().toInt(), 100);
    }
    // The top three share level 3 and the fourth drops to 2. The parentheses keep the macro from
    // splitting the braced list at its commas.
    EXPECT_EQ(levels.mid(0, 3), (QList<int>{3, 3, 3}));
    EXPECT_EQ(levels.at(3), 2);
    // Without the sentiment the key is absent altogether, not present with an empty value.
    EXPECT_FALSE(intelligence.hotSymbols({}, {}, false).first().toObject().contains("buy")) << "no sentiment asked";
    EXPECT_TRUE(intelligence.hotSymbols("NOPE", {}, true).isEmpty());
}
