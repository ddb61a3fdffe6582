// One genius's weekly return, as a new user meets it in the running app: a genius of the
// back end's desk closes a trade this week, and the Community tab's podium, the genius's card
// in the copy-trading feed, the genius ranking, the profile's week and the share card all show
// one figure, the one the back end works out from the deal: what it booked over the balance
// the week started from, in percent to two decimals. When the genius closes another trade,
// the podium (back on the Community tab) and the ranking show the new figure. A new user's
// genius records list no period from before the account was opened.

#include "platform/ui/view/Button.h"
#include "genius/screens/geniusprofile/OVRINGeniusInfoNavigationView.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "tests/shell/roads/RoadApp.h"
#include "tests/shell/roads/RoadSteps.h"
#include "tests/shell/roads/RoadStory.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using roads::RoadApp;
using roads::RoadSandbox;

namespace {

struct FiguresRoadGenius {
    QString userId;
    QString nickname;
};

FiguresRoadGenius figuresRoadFirstGenius(const RoadSandbox& sandbox) {
    for (const QJsonValue& entry : sandbox.control("GET", QStringLiteral("genius/masters")).toArray()) {
        const QJsonObject genius = entry.toObject();
        if (genius.value(QStringLiteral("seeded")).toBool() && genius.value(QStringLiteral("master")).toBool())
            return {genius.value(QStringLiteral("userId")).toVariant().toString(),
                    genius.value(QStringLiteral("nickname")).toString()};
    }
    return {};
}

// A money text of at most two decimals ("-12.5", "100244.50") in cents.
qint64 figuresRoadCents(const QString& text) {
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString digits = negative ? text.mid(1) : text;
    const QStringList parts = digits.split(QLatin1Char('.'));
    const qint64 whole = parts.value(0).toLongLong();
    const qint64 fraction = parts.value(1).leftJustified(2, QLatin1Char('0')).left(2).toLongLong();
    return (negative ? -1 : 1) * (whole * 100 + fraction);
}

// booked over start in percent, rounded half away from zero to two decimals, written as
// the shortest decimal ("0.24", "0.2", "1", "-0.05").
QString figuresRoadPercent(qint64 bookedCents, qint64 startCents) {
    const qint64 scaled = bookedCents * 10000; // hundredths of a percent, times start
    const qint64 magnitude = (std::abs(scaled) * 2 + startCents) / (2 * startCents);
    const qint64 hundredths = scaled < 0 ? -magnitude : magnitude;
    QString text = QString::number(std::abs(hundredths) / 100);
    const qint64 rest = std::abs(hundredths) % 100;
    if (rest != 0) {
        text += QLatin1Char('.') + QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
        if (text.endsWith(QLatin1Char('0')))
            text.chop(1);
    }
    return (hundredths < 0 ? QStringLiteral("-") : QString()) + text;
}

// The genius's live balance now, in cents.
qint64 figuresRoadLiveBalance(const RoadSandbox& sandbox, const QString& userId) {
    qint64 cents = 0;
    for (const QJsonValue& account : sandbox.control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray())
        if (account.toObject().value(QStringLiteral("accountType")).toString() == QLatin1String("LIVE"))
            cents += figuresRoadCents(
                account.toObject().value(QStringLiteral("capital")).toObject().value(QStringLiteral("balance")).toString());
    return cents;
}

// The genius opens a published order at the held price, the price moves and he closes it:
// what the deal booked, in cents.
qint64 figuresRoadTrade(const RoadSandbox& sandbox, const QString& userId, const QString& lots, const QString& closeBid) {
    roads::holdEurUsdAt(sandbox, QStringLiteral("1.08500"));
    const QString followOrderId = sandbox
                                      .control("POST", QStringLiteral("genius/publish"),
                                               {{QStringLiteral("userId"), userId},
                                                {QStringLiteral("symbol"), QStringLiteral("EURUSD")},
                                                {QStringLiteral("direction"), QStringLiteral("BUY")},
                                                {QStringLiteral("volume"), lots}})
                                      .toObject()
                                      .value(QStringLiteral("followOrderId"))
                                      .toVariant()
                                      .toString();
    EXPECT_FALSE(followOrderId.isEmpty());
    roads::holdEurUsdAt(sandbox, closeBid);
    const QJsonObject deal =
        sandbox.control("POST", QStringLiteral("genius/close"), {{QStringLiteral("followOrderId"), followOrderId}}).toObject();
    EXPECT_FALSE(deal.value(QStringLiteral("booked")).toString().isEmpty());
    return figuresRoadCents(deal.value(QStringLiteral("booked")).toString());
}

// The genius's weekly return as the genius ranking of the back end answers it.
QString figuresRoadRankedPercent(const RoadSandbox& sandbox, const QString& userId) {
    for (const QJsonValue& entry :
         sandbox.api(QStringLiteral("/follow/master/masterRankingList?rankingRequest=WEEK")).toObject().value(QStringLiteral("rankingList")).toArray())
        if (entry.toObject().value(QStringLiteral("userId")).toVariant().toString() == userId)
            return entry.toObject().value(QStringLiteral("profitPercent")).toString();
    return QString();
}

QString figuresRoadTexts(const RoadApp& app) { return app.visibleTexts().join(QStringLiteral(" | ")); }

} // namespace

ROAD_LAUNCH(GeniusFiguresRoad_oneWeeklyReturnEverywhere) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    ASSERT_FALSE(sandbox.control("POST", QStringLiteral("genius/activity"), {{QStringLiteral("intervalMs"), 0}}).isUndefined());
    roads::holdEurUsdAt(sandbox, QStringLiteral("1.08500"));
    roads::registerANewUser(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;

    // The genius's one close of the week, and what the week's return is by the deal.
    const FiguresRoadGenius genius = figuresRoadFirstGenius(sandbox);
    ASSERT_FALSE(genius.userId.isEmpty());
    const qint64 booked = figuresRoadTrade(sandbox, genius.userId, QStringLiteral("0.5"), QStringLiteral("1.09000"));
    ASSERT_GT(booked, 0);
    const QString percent = figuresRoadPercent(booked, figuresRoadLiveBalance(sandbox, genius.userId) - booked);
    ASSERT_NE(percent, QStringLiteral("0"));
    EXPECT_EQ(figuresRoadRankedPercent(sandbox, genius.userId), percent);
    const QString shown = percent + QLatin1Char('%');
    // An order the genius holds open, published last: his card comes first in the feed by time
    // (the seeded geniuses' orders are all of the back end's start, in no set order). An open
    // order takes no part in the week's return.
    ASSERT_FALSE(sandbox
                     .control("POST", QStringLiteral("genius/publish"),
                              {{QStringLiteral("userId"), genius.userId},
                               {QStringLiteral("symbol"), QStringLiteral("EURUSD")},
                               {QStringLiteral("direction"), QStringLiteral("BUY")},
                               {QStringLiteral("volume"), QStringLiteral("0.01")}})
                     .toObject()
                     .value(QStringLiteral("followOrderId"))
                     .toVariant()
                     .toString()
                     .isEmpty());
    EXPECT_EQ(figuresRoadRankedPercent(sandbox, genius.userId), percent);

    // The Community tab's podium: the genius first, with the figure.
    app.tapTab(3);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Recommended")));
    ASSERT_TRUE(app.waitForText(genius.nickname));
    EXPECT_TRUE(app.waitForText(shown)) << figuresRoadTexts(app).toStdString();
    app.screenshot(QStringLiteral("road-figures-podium.png"));

    // The genius's card in the feed (his open orders are in it).
    // (Should another genius publish in between, the feed is read down to it.)
    ASSERT_TRUE(app.tap(QStringLiteral("Time")));
    const QString card = QStringLiteral("Weekly return ") + shown;
    const auto dragFeed = [&](double dy) {
        app.drag(app.finger().widgetAt(QPointF(app.window()->width() / 2.0, app.window()->height() * 0.5)), 0, dy);
    };
    bool inFeed = app.waitForText(card, true, 3000);
    int drags = 0;
    for (; drags < 8 && !inFeed; ++drags) {
        dragFeed(-300);
        inFeed = app.waitForText(card, true, 1000);
    }
    EXPECT_TRUE(inFeed) << figuresRoadTexts(app).toStdString();
    app.screenshot(QStringLiteral("road-figures-feed.png"));
    for (; drags > 0; --drags)
        dragFeed(300);

    // The genius ranking of the week.
    ASSERT_TRUE(app.tap(QStringLiteral("All rankings")));
    ASSERT_TRUE(app.waitForText(genius.nickname));
    EXPECT_TRUE(app.waitForText(shown)) << figuresRoadTexts(app).toStdString();
    app.screenshot(QStringLiteral("road-figures-ranking.png"));

    // The genius closes a loss: the week's return falls, and back on the Community tab the
    // podium shows the new figure, as the ranking does.
    const qint64 loss = figuresRoadTrade(sandbox, genius.userId, QStringLiteral("0.2"), QStringLiteral("1.08300"));
    ASSERT_LT(loss, 0);
    const QString after = figuresRoadPercent(booked + loss, figuresRoadLiveBalance(sandbox, genius.userId) - booked - loss);
    ASSERT_NE(after, percent);
    EXPECT_EQ(figuresRoadRankedPercent(sandbox, genius.userId), after);
    const QString shownAfter = after + QLatin1Char('%');
    app.goBack();
    EXPECT_TRUE(app.waitForText(shownAfter)) << figuresRoadTexts(app).toStdString();
    EXPECT_FALSE(app.showsText(shown));
    app.screenshot(QStringLiteral("road-figures-podium-after.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("All rankings")));
    ASSERT_TRUE(app.waitForText(genius.nickname));
    EXPECT_TRUE(app.waitForText(shownAfter)) << figuresRoadTexts(app).toStdString();

    // The genius's profile, its week: the same figure.
    ASSERT_TRUE(app.tap(genius.nickname));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Genius for "), true));
    // The trading data's period (the first of the period buttons) opens the choice.
    ASSERT_TRUE(app.waitForText(QStringLiteral("30Days")));
    platform::Button* period = nullptr;
    for (platform::Button* button : app.window()->findChildren<platform::Button*>(QStringLiteral("periodButton")))
        if (app.reachable(button) && (!period || button->mapToGlobal(QPoint()).y() < period->mapToGlobal(QPoint()).y()))
            period = button;
    ASSERT_TRUE(period);
    app.tap(period);
    ASSERT_TRUE(app.tap(QStringLiteral("7Days")));
    // The week's figures in, the loading over.
    ASSERT_TRUE(RoadApp::waitFor([&] {
        return app.showsText(QStringLiteral("7Days")) && !app.showsText(QStringLiteral("30Days"))
               && !app.showsText(QStringLiteral("Loading..."));
    })) << figuresRoadTexts(app).toStdString();
    EXPECT_TRUE(app.waitForText(shownAfter)) << figuresRoadTexts(app).toStdString();
    EXPECT_TRUE(app.showsText(QStringLiteral("2 trades"))) << figuresRoadTexts(app).toStdString();
    app.screenshot(QStringLiteral("road-figures-profile.png"));

    // Its share card: the week's figure, signed.
    OVRINGeniusInfoNavigationView* bar = nullptr;
    for (OVRINGeniusInfoNavigationView* view : app.window()->findChildren<OVRINGeniusInfoNavigationView*>())
        if (view->shareButton() && app.reachable(view->shareButton()))
            bar = view;
    ASSERT_TRUE(bar);
    app.tap(bar->shareButton());
    const QString signedAfter = after.startsWith(QLatin1Char('-')) ? shownAfter : QLatin1Char('+') + shownAfter;
    EXPECT_TRUE(RoadApp::waitFor([&] { return figuresRoadTexts(app).contains(signedAfter); }))
        << figuresRoadTexts(app).toStdString();
    app.screenshot(QStringLiteral("road-figures-share.png"));
}

TEST(GeniusFiguresRoad, OneGeniussWeeklyReturnIsTheSameOnThePodiumFeedRankingProfileAndShareCard) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("GeniusFiguresRoad_oneWeeklyReturnEverywhere"), 180000));
}

// A new user's genius records: no week or month before the account was opened, so neither
// tab lists a final place or what a past period still lacked.
ROAD_LAUNCH(GeniusFiguresRoad_aNewUsersRecords) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    roads::registerANewUser(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    app.tapTab(3);
    ASSERT_TRUE(app.tap(QStringLiteral("Genius records")));
    for (const QString& tab : {QStringLiteral("Weekly"), QStringLiteral("Monthly")}) {
        ASSERT_TRUE(app.tap(tab));
        EXPECT_TRUE(app.waitForText(QStringLiteral("No data yet"))) << tab.toStdString();
        EXPECT_FALSE(app.showsText(QStringLiteral("Final rank"), true)) << figuresRoadTexts(app).toStdString();
        EXPECT_FALSE(app.showsText(QStringLiteral("more to go"), true)) << figuresRoadTexts(app).toStdString();
    }
    app.screenshot(QStringLiteral("road-figures-new-records.png"));
}

TEST(GeniusFiguresRoad, ANewUsersRecordsListNoPeriodBeforeTheAccount) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("GeniusFiguresRoad_aNewUsersRecords")));
}
