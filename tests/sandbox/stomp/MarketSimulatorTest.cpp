/*
 * Tests price generation in two ways: directly on simulators that no client listens to, and
 * through a running server whose messages a STOMP peer collects. The direct tests fix number
 * formatting, repeatability by seed and the inversion of rates. The streaming tests subscribe
 * first, then move the market and compare what arrived with what the simulator reports. That order
 * matters, because the market stays still until a test steps or starts it, and a tick published
 * before the subscription would be missed.
 */
#include "StompPeer.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/desks/user/ApiSessions.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/transport/stomp/StompBroker.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace sandbox;
using platform::StompFrame;
using sandbox_test::StompPeer;
using testing_support::spinUntil;

// The last digits of the whole number become the decimals, padded with zeros where the number is
// too short: 7 with 5 digits gives 0.00007. With 0 digits there is no decimal point, and a minus
// sign stays in front, so -1505 with 2 digits gives -15.05.
TEST(MarketPrices, PointsBecomeDecimalTextWithTheSymbolsDigits) {
    struct Case {
        qint64 points;
        int digits;
        const char* text;
    };
    const QList<Case> cases{{108520, 5, "1.08520"}, {65830, 5, "0.65830"}, {7, 5, "0.00007"}, {0, 2, "0.00"},
                            {386500, 1, "38650.0"}, {42, 0, "42"},       {-1505, 2, "-15.05"}};
    for (const Case& c : cases)
        EXPECT_EQ(pointsToText(c.points, c.digits), QLatin1String(c.text)) << c.points << "/" << c.digits;
}

// Simulators a and b share seed 7 and must agree on each symbol after 50 steps, while c has seed
// 8.
TEST(MarketPrices, TheSameSeedWalksTheSameWay) {
    StompBroker broker(QStringLiteral("/x"));
    MarketSimulator a(&broker, 7), b(&broker, 7), c(&broker, 8);
    for (int i = 0; i < 50; ++i) {
        a.step();
        b.step();
        c.step();
    }
    // Gathered over all symbols, since a single symbol could reach the same bid under both seeds
    // by chance.
    bool differs = false;
    for (const MarketSymbol& symbol : marketSymbols()) {
        const auto qa = a.quote(symbol.code), qb = b.quote(symbol.code), qc = c.quote(symbol.code);
        ASSERT_TRUE(qa && qb && qc);
        EXPECT_EQ(qa->bid, qb->bid) << symbol.code.toStdString();
        // The spread is counted in points and stays constant while prices move, so comparing bids
        // alone is enough to compare two quotes.
        EXPECT_EQ(qa->ask - qa->bid, symbol.spread);
        EXPECT_GT(qa->bid, 0);
        differs = differs || qa->bid != qc->bid;
    }
    EXPECT_TRUE(differs);
    EXPECT_FALSE(a.quote(QStringLiteral("NOPE")));
}

TEST(MarketPrices, RatesComeFromTheirSymbolsInverseWhereNeeded) {
    StompBroker broker(QStringLiteral("/x"));
    MarketSimulator market(&broker, 1); // not moved yet: the starting prices
    QHash<QString, MarketSimulator::Rate> rates;
    for (const MarketSimulator::Rate& rate : market.rates())
        rates.insert(rate.currency, rate);
    EXPECT_EQ(rates.value("USD").ask, "1");
    EXPECT_EQ(rates.value("EUR").bid, "1.08520");
    EXPECT_EQ(rates.value("EUR").ask, "1.08532");
    // 1 / 151.420 = 0.006604147..., 1 / 151.434 = 0.006603536...
    EXPECT_EQ(rates.value("JPY").ask, "0.00660415");
    // Inverting swaps the sides. The symbol's higher price, 151.434, gives the lower rate and so
    // becomes the bid, rounded to eight decimals: 0.006603536 turns into 0.00660354.
    EXPECT_EQ(rates.value("JPY").bid, "0.00660354");
}

namespace {

class MarketStream : public ::testing::Test {
protected:
    void SetUp() override {
        SandboxOptions options;
        options.port = 0;
        // The market does not run by itself here, so a test that steps it once can count on an
        // exact number of messages.
        options.market = false;
        options.heartBeat = {0, 0};
        options.quoteGroups = {QStringLiteral("G1")};
        m_server = std::make_unique<SandboxServer>(options);
        ASSERT_TRUE(m_server->start());
        ASSERT_TRUE(m_peer.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/webSocket/market").arg(m_server->port()))));
        // Signed in as user 42, who may hear its own trade results.
        ASSERT_TRUE(m_peer.connect("0,0", m_server->sessions().issue(QStringLiteral("42"))));
    }
    void subscribe(const QByteArray& id, const QByteArray& destination) {
        m_peer.send(StompFrame("SUBSCRIBE", {{"id", id}, {"destination", destination}, {"receipt", id}}));
        // The receipt shows that the broker has handled the subscription, so a step taken after
        // this call is heard.
        ASSERT_TRUE(m_peer.waitFor("RECEIPT"));
    }

    std::unique_ptr<SandboxServer> m_server;
    StompPeer m_peer;
};

} // namespace

TEST_F(MarketStream, EveryStepPublishesOneTickPerSymbolAndEveryRate) {
    subscribe("ticks", "/topic/latest_quotation/*");
    subscribe("rates", "/topic/exchange_rate/*");
    m_server->market().step();
    // One step sends a tick for each symbol and a rate for each source, and the two wildcard
    // subscriptions together hear them all.
    const qsizetype expected = marketSymbols().size() + rateSources().size();
    ASSERT_TRUE(spinUntil([&] { return m_peer.messages().size() == expected; }));

    QSet<QString> symbols;
    for (const StompFrame& message : m_peer.messages()) {
        const QJsonObject body = QJsonDocument::fromJson(message.body).object();
        if (message.header("subscription") == "rates") {
            EXPECT_EQ(message.header("destination"), "/topic/exchange_rate/" + body.value("c").toString().toLatin1());
            continue;
        }
        // The quote is read after the message came, and the two agree only because the market has
        // not moved since that one step.
        const std::optional<MarketSimulator::Quote> quote = m_server->market().quote(body.value("s").toString());
        ASSERT_TRUE(quote);
        const MarketSymbol& symbol = *quote->symbol;
        symbols.insert(symbol.code);
        EXPECT_EQ(message.header("destination"),
                  QStringLiteral("/topic/latest_quotation/%1.%2").arg(symbol.category, symbol.code).toLatin1());
        EXPECT_EQ(message.header("content-type"), "application/json;charset=UTF-8");
        // Prices are text with exactly the symbol's digits.
        const QRegularExpression price(symbol.digits ? QStringLiteral("^\\d+\\.\\d{%1}$").arg(symbol.digits)
                                                     : QStringLiteral("^\\d+$"));
        EXPECT_TRUE(price.match(body.value("a").toString()).hasMatch()) << message.body.toStdString();
        EXPECT_TRUE(price.match(body.value("b").toString()).hasMatch()) << message.body.toStdString();
        EXPECT_EQ(body.value("a").toString(), quote->askText());
        EXPECT_EQ(body.value("b").toString(), quote->bidText());
        EXPECT_GT(body.value("t").toDouble(), 1.6e12);
    }
    EXPECT_EQ(symbols.size(), marketSymbols().size());
}

TEST_F(MarketStream, GroupTopicsCarryTheSameTicksAndTheTimerKeepsStepping) {
    subscribe("g", "/topic/latest_quotation_G1/FOREX.*");
    subscribe("user", "/topic/login_42");
    m_server->market().start(20);
    ASSERT_TRUE(spinUntil([&] { return m_server->market().steps() >= 3; }));
    m_server->market().stop();
    // The user's topic is subscribed as well but nothing has been published to it yet, so whatever
    // came so far must belong to the group's topic.
    for (const StompFrame& message : m_peer.messages())
        EXPECT_TRUE(message.header("destination").startsWith("/topic/latest_quotation_G1/FOREX."));
    EXPECT_GE(m_peer.messages().size(), 3);

    // A tick sent before the stop may still be on its way; the user's message is told apart
    // by its subscription.
    m_peer.clear();
    // The result counts the subscriptions reached, here the one that user 42 holds.
    EXPECT_EQ(m_server->market().publishToUser(QStringLiteral("42"), R"({"type":"TP"})"), 1);
    auto userMessages = [&] {
        QList<StompFrame> found;
        for (const StompFrame& message : m_peer.messages())
            if (message.header("subscription") == "user")
                found.append(message);
        return found;
    };
    ASSERT_TRUE(spinUntil([&] { return !userMessages().isEmpty(); }));
    ASSERT_EQ(userMessages().size(), 1);
    EXPECT_EQ(userMessages().first().body, R"({"type":"TP"})");
}
