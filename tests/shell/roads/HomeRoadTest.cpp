// The road of a new user through Home, the calendar, the news and Me, in the running app as a
// user drives it: registration, the bonus centre from Home's function menu (its month sheet and
// history), the recent deals page, the customer service, a coming release of the calendar with
// a reminder set on its bell, the release published by the back end and seen after a pull on
// the list and on its detail page, a reminder set before a sign-out and a sign-in that fires at
// its time, the coupons (a double tap, a claim, the archive), the account manager's and the
// community groups' links with no app on the device, the statement, a new market analysis and
// a new article seen after a pull on their lists, the "All" chip of the analysis strip, the
// feedback form, the invite page before and after a live account (a double tap, its poster
// closed with Escape, the progress), the symbol page's first tip closed with Escape, and German
// chosen in the settings: every one of the five tabs speaks German, also after the app is
// started again. Then the account is deleted the way the back end decides for it.

#include "discover/screens/calendar/OVRINFinancialCalendarListCellzqv.h"
#include "discover/screens/news/OVRINHomeAnalyzeHeaderzqv.h"
#include "platform/core/ExternalApps.h"
#include "platform/core/Resources.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/overlay/NotificationBanner.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/TextView.h"
#include "tests/shell/roads/ChatRoadSteps.h"
#include "tests/shell/roads/RoadApp.h"
#include "tests/shell/roads/RoadLanguage.h"
#include "tests/shell/roads/RoadSteps.h"
#include "tests/shell/roads/RoadStory.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"

#include <QDateTime>
#include <functional>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using roads::RoadApp;
using roads::RoadSandbox;

namespace {

// ---- the languages ------------------------------------------------------------------------

using HomeRoadLanguage = roads::RoadLanguage;

// The function menus of Home and Me as the back end answers them in a language.
QStringList homeRoadMenuNames(const RoadSandbox& sandbox, const QString& language, const QString& type) {
    QStringList names;
    for (const QJsonValue& menu : sandbox.apiIn(language, QStringLiteral("/front/common/menu?type=") + type).toArray())
        names.append(menu.toObject().value(QStringLiteral("menuName")).toString());
    return names;
}

HomeRoadLanguage homeRoadGerman(const RoadSandbox& sandbox) {
    HomeRoadLanguage german(QStringLiteral("de"));
    for (const QString& type : {QStringLiteral("INDEX"), QStringLiteral("MINE"), QStringLiteral("MINE_SERVICE")}) {
        const QStringList english = homeRoadMenuNames(sandbox, QStringLiteral("en"), type);
        const QStringList other = homeRoadMenuNames(sandbox, QStringLiteral("de"), type);
        EXPECT_EQ(english.size(), other.size()) << type.toStdString();
        for (int i = 0; i < english.size() && i < other.size(); ++i)
            german.addServerText(english[i], other[i]);
    }
    return german;
}

// What each tab shows in German when it speaks it: Home its function menu and Me its
// service row as the back end answers them in German, the others their tab's title and,
// on Community, the calendar's page title.
QList<QStringList> homeRoadGermanMarks(const RoadSandbox& sandbox, const HomeRoadLanguage& german) {
    return {homeRoadMenuNames(sandbox, QStringLiteral("de"), QStringLiteral("INDEX")).mid(0, 4),
            {german.text(QStringLiteral("Tab_Markets"))},
            {german.text(QStringLiteral("Tab_Trade"))},
            {german.text(QStringLiteral("Calendar_Financial_Calendar")).left(6)},
            homeRoadMenuNames(sandbox, QStringLiteral("de"), QStringLiteral("MINE_SERVICE"))};
}

// ---- steps --------------------------------------------------------------------------------

// Every tab, from Home to Me, and what each shows that is still English, once the tab has
// had its time to load (a few seconds, as a reader gives it). Home and Me are dragged up
// once, so that what lies below their first screen is read too; each tab must also show
// the texts the caller expects of it.
void everyTabSpeaks(RoadApp& app, const HomeRoadLanguage& language, const QList<QStringList>& expected, const QString& shot) {
    QStringList problems;
    const auto check = [&](const QString& where) {
        QStringList left;
        RoadApp::waitFor([&] { return (left = language.englishAmong(app.visibleTexts())).isEmpty(); }, 6000);
        if (!left.isEmpty())
            problems.append(QStringLiteral("%1: %2").arg(where, left.join(QStringLiteral(" | "))));
        app.screenshot(QStringLiteral("%1-%2.png").arg(shot, where));
    };
    for (int tab = 0; tab < 5; ++tab) {
        app.tapTab(tab);
        for (const QString& text : expected.value(tab))
            if (!app.waitForText(text, true, 8000))
                problems.append(QStringLiteral("tab %1 never shows %2").arg(tab).arg(text));
        check(QStringLiteral("tab%1").arg(tab));
        // The first visit of Markets lays its guide over the window; its cross closes it.
        const QString guide = language.text(QStringLiteral("Market_List_Change"));
        if (tab == 1 && app.showsText(guide)) {
            QWidget* cross = app.pictureButtonBeside(guide);
            ASSERT_TRUE(cross);
            app.tap(cross);
            ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(guide); }));
        }
        if (tab == 0 || tab == 4) {
            const QRect window = app.window()->rect();
            QWidget* page = app.finger().widgetAt(QPointF(window.center().x(), window.height() * 0.6));
            ASSERT_TRUE(page);
            app.drag(page, 0, -450);
            check(QStringLiteral("tab%1-below").arg(tab));
            page = app.finger().widgetAt(QPointF(window.center().x(), window.height() * 0.4));
            app.drag(page, 0, 450);
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << "English on the tabs after the switch:\n"
                                    << problems.join(QStringLiteral("\n")).toStdString();
}


// Escape: the phone's back key.
void homeRoadEscape(RoadApp& app) {
    QTest::keyClick(app.window(), Qt::Key_Escape);
    RoadApp::settle();
}

// How many pages the stack of the page on top holds.
qsizetype homeRoadStackDepth(RoadApp& app) {
    platform::ViewController* top = app.pageOnTop();
    platform::NavigationController* stack = top ? top->navigationController() : nullptr;
    return stack ? stack->viewControllers().size() : 0;
}

// Me's tool list, dragged up into view.
void homeRoadMeTools(RoadApp& app) {
    app.tapTab(4);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Instruments")));
    app.drag(app.shown(QStringLiteral("Instruments")), 0, -400);
}

// ---- the calendar -------------------------------------------------------------------------

// The row of the release on the calendar's list, once a finger reaches its figure; the
// list is dragged up until it does.
OVRINFinancialCalendarListCellzqv* homeRoadRowOf(RoadApp& app, const QString& releaseId) {
    OVRINFinancialCalendarListCellzqv* found = nullptr;
    const auto look = [&] {
        found = nullptr;
        for (auto* cell : app.window()->findChildren<OVRINFinancialCalendarListCellzqv*>())
            if (cell->model() && cell->model()->id == releaseId && app.reachable(cell->actualView()->titleLabel()))
                found = cell;
        return found != nullptr;
    };
    for (int drags = 0; drags < 12 && !RoadApp::waitFor(look, 1500); ++drags) {
        QWidget* anyRow = nullptr;
        for (auto* cell : app.window()->findChildren<OVRINFinancialCalendarListCellzqv*>())
            if (app.reachable(cell))
                anyRow = cell;
        if (!anyRow)
            continue;
        app.drag(anyRow, 0, drags < 6 ? -250 : 250);
    }
    return found;
}

// Pulls on a list, from the row under the finger: the first ones bring the list back to its
// top (on the calendar, the first unfolds the month), the next pulls it to refresh.
void homeRoadPullDown(RoadApp& app, QWidget* onList, int pulls = 4) {
    for (int i = 0; i < pulls && onList; ++i)
        app.drag(onList, 0, 320);
}


// Community's page of the title: its title in the strip is tapped, the strip dragged to the
// left first while the title lies beyond the window's edge.
void homeRoadCommunityPage(RoadApp& app, const QString& title, const std::function<bool()>& pageShows) {
    app.tapTab(3);
    const QStringList strip{QStringLiteral("Copy trading"), QStringLiteral("Live"), QStringLiteral("Financial calendar"),
                            QStringLiteral("Market analysis"), QStringLiteral("News")};
    for (int tries = 0; tries < 6; ++tries) {
        if (pageShows())
            return;
        QWidget* label = nullptr;
        RoadApp::waitFor([&] { return (label = app.shown(title)) != nullptr; }, 3000);
        const QRect window = app.window()->rect();
        const QPoint centre = label ? label->mapTo(label->window(), label->rect().center()) : QPoint(window.right() + 1, 0);
        if (window.contains(centre)) {
            app.tap(label);
            RoadApp::waitFor(pageShows, 4000);
            continue;
        }
        // The title lies beyond an edge: the strip is dragged to bring it in.
        QWidget* any = nullptr;
        for (const QString& other : strip)
            if (QWidget* shown = app.shown(other); shown && other != title && !any &&
                window.contains(shown->mapTo(shown->window(), shown->rect().center())))
                any = shown;
        ASSERT_TRUE(any) << "the Community tab shows no page titles";
        app.drag(any, centre.x() < window.left() ? 200 : -200, 0);
    }
    ASSERT_TRUE(pageShows()) << "the Community tab never shows its page " << title.toStdString();
}

// A coming release of today on the back end: an hour ahead, or as late today as there is
// room for (its reminder choices must lie ahead).
QJsonObject homeRoadComingRelease(const RoadSandbox& sandbox) {
    const QDateTime now = QDateTime::currentDateTime();
    QDateTime at = now.addSecs(3600);
    const QDateTime lastOfToday(now.date(), QTime(23, 59));
    if (at > lastOfToday)
        at = lastOfToday;
    const QJsonObject release =
        sandbox.control("POST", QStringLiteral("calendar/event"),
                        {{QStringLiteral("indicator"), QStringLiteral("US_NFP")},
                         {QStringLiteral("eventTime"), QString::number(at.toMSecsSinceEpoch())},
                         {QStringLiteral("forecast"), QStringLiteral("175")},
                         {QStringLiteral("previous"), QStringLiteral("150")}})
            .toObject();
    EXPECT_FALSE(release.value(QStringLiteral("id")).toString().isEmpty()) << "the back end took no release";
    return release;
}

QJsonArray homeRoadRemindersOf(const RoadSandbox& sandbox, const QString& userId) {
    return sandbox.control("GET", QStringLiteral("calendar/reminders?userId=") + userId).toArray();
}

// Community, its calendar: a coming release with its bell, a reminder added on its sheet and
// held by the back end; then the back end publishes the figure: after a pull on the list
// the row shows it, and its detail page shows it too.
void calendarReminderAndRelease(RoadApp& app, const RoadSandbox& sandbox, const QString& userId) {
    const QJsonObject release = homeRoadComingRelease(sandbox);
    const QString id = release.value(QStringLiteral("id")).toString();
    ASSERT_FALSE(id.isEmpty());
    homeRoadCommunityPage(app, QStringLiteral("Financial calendar"),
                          [&] { return app.showsText(QStringLiteral("Filter")); });
    if (::testing::Test::HasFatalFailure())
        return;
    OVRINFinancialCalendarListCellzqv* row = homeRoadRowOf(app, id);
    ASSERT_TRUE(row) << "the calendar does not list the coming release; it shows: "
                     << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(row->bellImageName(), QStringLiteral("ovrin_image_calendar_alert"));
    app.screenshot(QStringLiteral("road-home-calendar.png"));

    // The bell: the reminder sheet, at release, added.
    app.tap(row->actualView()->titleLabel());
    ASSERT_TRUE(app.waitForText(QStringLiteral("Choose when to be reminded")));
    app.screenshot(QStringLiteral("road-home-reminder-sheet.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Add reminder")));
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("Choose when to be reminded")); }));
    ASSERT_TRUE(RoadApp::waitFor([&] {
        for (const QJsonValue& reminder : homeRoadRemindersOf(sandbox, userId))
            if (reminder.toObject().value(QStringLiteral("id")).toVariant().toString() == id &&
                reminder.toObject().value(QStringLiteral("remindStatus")).toString() == QLatin1String("ENABLE"))
                return true;
        return false;
    })) << "the back end holds no reminder: "
        << QJsonDocument(homeRoadRemindersOf(sandbox, userId)).toJson(QJsonDocument::Compact).toStdString();
    row = homeRoadRowOf(app, id);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->bellImageName(), QStringLiteral("ovrin_image_calendar_alerted"));

    // The back end publishes the figure now; a pull on the list shows it on the row.
    const QJsonObject fired = sandbox.control("POST", QStringLiteral("calendar/fire"),
                                              {{QStringLiteral("id"), id}, {QStringLiteral("actual"), QStringLiteral("212")}})
                                  .toObject();
    const QString figure = fired.value(QStringLiteral("actualOriginal")).toString();
    ASSERT_FALSE(figure.isEmpty()) << QJsonDocument(fired).toJson(QJsonDocument::Compact).toStdString();
    // Published before its time, the release spends its reminder rather than moving it to a
    // time already past.
    for (const QJsonValue& reminder : homeRoadRemindersOf(sandbox, userId)) {
        if (reminder.toObject().value(QStringLiteral("id")).toVariant().toString() == id) {
            EXPECT_NE(reminder.toObject().value(QStringLiteral("remindStatus")).toString(), QStringLiteral("ENABLE"))
                << QJsonDocument(reminder.toObject()).toJson(QJsonDocument::Compact).toStdString();
        }
    }
    homeRoadPullDown(app, row);
    ASSERT_TRUE(RoadApp::waitFor([&] {
        row = homeRoadRowOf(app, id);
        return row && row->actualView()->titleLabel()->text() == figure;
    })) << "the row does not show the published " << figure.toStdString();
    EXPECT_TRUE(row->bellImageName().isEmpty());
    app.screenshot(QStringLiteral("road-home-calendar-published.png"));

    // The figure opens the release's page: its actual, forecast and previous figures.
    app.tap(row->actualView()->titleLabel());
    ASSERT_TRUE(app.waitForText(QStringLiteral("Economic data")));
    EXPECT_TRUE(app.waitForText(figure));
    app.screenshot(QStringLiteral("road-home-calendar-detail.png"));
    app.goBack();
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("Economic data")); }));
}

// A reminder set on a release half a minute ahead, the user signed out and in again: the
// banner comes at the release's time, and the back end still lists the reminder on, as the
// row's bell shows it.
void calendarReminderAfterASignOutAndIn(RoadApp& app, const RoadSandbox& sandbox, const QString& userId) {
    const QDateTime at = QDateTime::currentDateTime().addSecs(40);
    const QJsonObject release =
        sandbox.control("POST", QStringLiteral("calendar/event"),
                        {{QStringLiteral("indicator"), QStringLiteral("US_NFP")},
                         {QStringLiteral("eventTime"), QString::number(at.toMSecsSinceEpoch())},
                         {QStringLiteral("forecast"), QStringLiteral("175")}})
            .toObject();
    const QString id = release.value(QStringLiteral("id")).toString();
    ASSERT_FALSE(id.isEmpty());
    homeRoadCommunityPage(app, QStringLiteral("Financial calendar"), [&] { return app.showsText(QStringLiteral("Filter")); });
    if (::testing::Test::HasFatalFailure())
        return;
    OVRINFinancialCalendarListCellzqv* row = homeRoadRowOf(app, id);
    if (!row) {
        homeRoadPullDown(app, app.shown(QStringLiteral("Filter")), 1);
        row = homeRoadRowOf(app, id);
    }
    ASSERT_TRUE(row) << "the calendar does not list the release half a minute ahead";
    app.tap(row->actualView()->titleLabel());
    ASSERT_TRUE(app.tap(QStringLiteral("Add reminder")));
    const auto remindStatus = [&] {
        for (const QJsonValue& reminder : homeRoadRemindersOf(sandbox, userId))
            if (reminder.toObject().value(QStringLiteral("id")).toVariant().toString() == id)
                return reminder.toObject().value(QStringLiteral("remindStatus")).toString();
        return QString();
    };
    ASSERT_TRUE(RoadApp::waitFor([&] { return remindStatus() == QLatin1String("ENABLE"); }));
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("Choose when to be reminded")); }));
    roads::signOut(app);
    if (::testing::Test::HasFatalFailure())
        return;
    roads::signIn(app, roads::readNote(QStringLiteral("email")));
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_TRUE(RoadApp::waitFor(
        [&] {
            platform::NotificationBanner* banner = platform::NotificationBanner::current();
            return banner && banner->title().contains(QStringLiteral("Non-Farm Payrolls"));
        },
        90000))
        << "no banner at the release's time after the sign-in";
    app.screenshot(QStringLiteral("road-home-reminder-after-sign-in.png"));
    EXPECT_EQ(remindStatus(), QStringLiteral("ENABLE")) << "the back end lists the reminder as the bell shows it";
}

// ---- news ---------------------------------------------------------------------------------

// Community, Market analysis: an analysis published meanwhile shows after a pull on the
// list; a category chip and then "All" leave "All" chosen.
void analysisAfterAPull(RoadApp& app, const RoadSandbox& sandbox) {
    homeRoadCommunityPage(app, QStringLiteral("Market analysis"), [&] {
        return app.showsText(QStringLiteral("Bullish")) || app.showsText(QStringLiteral("Bearish"));
    });
    if (::testing::Test::HasFatalFailure())
        return;
    RoadApp::waitFor([&] { return app.showsText(QStringLiteral("Bullish")) || app.showsText(QStringLiteral("Bearish")); });
    app.screenshot(QStringLiteral("road-home-analysis-first.png"));
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.showsText(QStringLiteral("Bullish")) || app.showsText(QStringLiteral("Bearish")); }));
    QWidget* list = app.shown(QStringLiteral("Bullish"));
    if (!list)
        list = app.shown(QStringLiteral("Bearish"));
    const QString content = QStringLiteral("Gold holds its ground above the weekly low, road %1.")
                                .arg(QRandomGenerator::global()->bounded(100000, 999999));
    ASSERT_FALSE(sandbox.control("POST", QStringLiteral("news/analysis"),
                                 {{QStringLiteral("symbolCode"), QStringLiteral("XAUUSD")},
                                  {QStringLiteral("direction"), QStringLiteral("UP")},
                                  {QStringLiteral("content"), content}})
                     .isUndefined());
    EXPECT_FALSE(app.showsText(content, true));
    homeRoadPullDown(app, list, 2);
    ASSERT_TRUE(app.waitForText(content, true)) << "a pull on the list does not bring the new analysis";
    app.screenshot(QStringLiteral("road-home-analysis.png"));
}

// The chip of the analysis strip that shows the text, as the finger reaches it.
OVRINHomeAnalyzeFilterCellzqv* homeRoadChip(RoadApp& app, const QString& text) {
    for (QWidget* up = app.shown(text); up; up = up->parentWidget())
        if (auto* chip = qobject_cast<OVRINHomeAnalyzeFilterCellzqv*>(up))
            return chip;
    return nullptr;
}

// The strip's "Forex", then "All": "All" is the one chosen, and the list is every category's.
void analysisAllChip(RoadApp& app) {
    OVRINHomeAnalyzeFilterCellzqv* forex = homeRoadChip(app, QStringLiteral("Forex"));
    ASSERT_TRUE(forex);
    app.tap(forex);
    ASSERT_TRUE(RoadApp::waitFor([&] { return (forex = homeRoadChip(app, QStringLiteral("Forex"))) && forex->selectFlag(); }));
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("XAUUSD")); }))
        << "the Forex list still shows gold";
    OVRINHomeAnalyzeFilterCellzqv* all = homeRoadChip(app, QStringLiteral("All"));
    ASSERT_TRUE(all);
    app.tap(all);
    ASSERT_TRUE(RoadApp::waitFor([&] { return (all = homeRoadChip(app, QStringLiteral("All"))) && all->selectFlag(); }))
        << "\"All\" is not the chosen chip";
    forex = homeRoadChip(app, QStringLiteral("Forex"));
    EXPECT_TRUE(forex && !forex->selectFlag());
    EXPECT_TRUE(app.waitForText(QStringLiteral("XAUUSD")));
    app.screenshot(QStringLiteral("road-home-analysis-all.png"));
}

// Community, News: an article published meanwhile shows after a pull on the list.
void newsAfterAPull(RoadApp& app, const RoadSandbox& sandbox) {
    const auto list = [&] { return roads::reachableNamed(app, QStringLiteral("newsList")); };
    homeRoadCommunityPage(app, QStringLiteral("News"), [&] { return list() != nullptr; });
    if (::testing::Test::HasFatalFailure())
        return;
    const QString title = QStringLiteral("Central banks keep rates on hold, road %1")
                              .arg(QRandomGenerator::global()->bounded(100000, 999999));
    ASSERT_FALSE(sandbox.control("POST", QStringLiteral("news/article"),
                                 {{QStringLiteral("category"), QStringLiteral("ECONOMY")},
                                  {QStringLiteral("title"), title},
                                  {QStringLiteral("body"), QStringLiteral("Policy makers left their rates unchanged.")}})
                     .isUndefined());
    EXPECT_FALSE(app.showsText(title, true));
    homeRoadPullDown(app, list(), 2);
    ASSERT_TRUE(app.waitForText(title, true)) << "a pull on the list does not bring the new article";
    app.screenshot(QStringLiteral("road-home-news.png"));
}
// ---- Home and Me --------------------------------------------------------------------------

// Home's function menu: "Bonus centre", its page, back on Home.
void theBonusCentre(RoadApp& app) {
    app.tapTab(0);
    ASSERT_TRUE(app.tap(QStringLiteral("Bonus centre")));
    // The page of the bonus a new user can earn: nothing yet, and the three tasks with
    // what each pays (the identity check the 30 its form promises).
    ASSERT_TRUE(app.waitForText(QStringLiteral("Bonus you can exchange now")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Recommended tasks")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Verify your identity")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("+$30")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("0.00 USD")));
    app.screenshot(QStringLiteral("road-home-bonus-centre.png"));
    // The month card's sheet: nothing exchanged yet, and the lots apart from their word.
    ASSERT_TRUE(app.tap(QStringLiteral("Bonus earned")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Your bonus has been exchanged into 0.00 USD of equity so far")));
    EXPECT_TRUE(app.showsText(QStringLiteral("0.00 lots")));
    app.screenshot(QStringLiteral("road-home-bonus-sheet.png"));
    homeRoadEscape(app);
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("0.00 lots")); }));
    // The history: the bonus records without another table's column titles.
    QWidget* history = roads::reachableNamed(app, QStringLiteral("bonusHistoryButton"));
    ASSERT_TRUE(history);
    app.tap(history);
    ASSERT_TRUE(app.waitForText(QStringLiteral("History")));
    RoadApp::waitFor([] { return false; }, 800);
    EXPECT_FALSE(app.showsText(QStringLiteral("Time gained")));
    app.screenshot(QStringLiteral("road-home-bonus-history.png"));
    app.goBack();
    app.goBack();
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINHomeViewControllerzqv"); }));
}

// Home's profit ticker: the recent deals page, its title and back arrow over its header.
void profitPlaza(RoadApp& app) {
    app.tapTab(0);
    QWidget* ticker = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] {
        for (const QString& text : app.visibleTexts())
            if (text.contains(QStringLiteral(" lots")) && (ticker = app.shown(text)))
                return true;
        return false;
    })) << "Home shows no profit ticker";
    app.tap(ticker);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Profit plaza")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Recent deals")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Open price: "), true)) << "the deals under the header";
    QWidget* back = roads::reachableNamed(app, QStringLiteral("dealsBack"));
    ASSERT_TRUE(back) << "the deals page shows no back arrow";
    app.screenshot(QStringLiteral("road-home-profit-plaza.png"));
    app.tap(back);
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINHomeViewControllerzqv"); }));
}

// The first symbol page's tip ("Got it") closes with Escape; the symbol page stays.
void theSymbolPagesTipClosesWithEscape(RoadApp& app) {
    app.tapTab(1);
    // The Markets tab's own first-visit guide, when it shows, first.
    if (RoadApp::waitFor([&] { return app.showsText(QStringLiteral("New quote list styles")); }, 3000))
        roads::closeTheMarketsGuide(app);
    ASSERT_TRUE(app.tap(QStringLiteral("EURUSD")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Got it")));
    app.screenshot(QStringLiteral("road-home-symbol-tip.png"));
    homeRoadEscape(app);
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("Got it")); })) << "Escape left the tip open";
    EXPECT_EQ(app.pageOnTopName(), QStringLiteral("OVRINQuotationDetailPagerControllerzqv")) << "the symbol page stays";
    app.goBack();
}

// Me's "My coupons", tapped twice quickly: one page. The welcome cashback claimed, the archive
// says when it was claimed and counts nothing down; the names show whole.
void couponsOnceAndTheArchive(RoadApp& app) {
    homeRoadMeTools(app);
    if (::testing::Test::HasFatalFailure())
        return;
    QWidget* row = app.shown(QStringLiteral("My coupons"));
    ASSERT_TRUE(row);
    const qsizetype depth = homeRoadStackDepth(app);
    // (At the row's place: the list may lay its rows out again between the taps.)
    const QPointF at = app.finger().centerOf(row);
    app.finger().tap(at);
    app.finger().tap(at);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Welcome cashback")));
    RoadApp::waitFor([] { return false; }, 600);
    EXPECT_EQ(homeRoadStackDepth(app), depth + 1) << "a double tap opened more than one page";
    ASSERT_TRUE(app.tap(QStringLiteral("Claim")));
    ASSERT_TRUE(app.tap(QStringLiteral("Archive")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Claimed on"), true)) << "the claimed coupon's line";
    EXPECT_FALSE(app.showsText(QStringLiteral("Expires in"), true)) << "a claimed coupon counts nothing down";
    EXPECT_TRUE(app.showsText(QStringLiteral("Welcome cashback")));
    app.screenshot(QStringLiteral("road-home-coupon-archive.png"));
    app.goBack();
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINUserViewControllerzqv"); }));
}

// The account manager's page, with no app on the device for its links: its WhatsApp row and
// its chat button say the app is missing. Then the community groups' "+ Join" does too.
void contactsSayWhyTheyCannotOpen(RoadApp& app) {
    platform::ExternalApps::shared().simulate({});
    const QString missing = QStringLiteral(" cannot be opened: its app is not installed on this device.");
    app.tapTab(4);
    QWidget* manager = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] { return (manager = roads::reachableNamed(app, QStringLiteral("agentButton"))) != nullptr; }));
    app.tap(manager);
    ASSERT_TRUE(app.tap(QStringLiteral("WhatsApp: "), true));
    ASSERT_TRUE(app.waitForText(QStringLiteral("WhatsApp") + missing));
    app.screenshot(QStringLiteral("road-home-manager-app-missing.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Got it")));
    ASSERT_TRUE(app.tap(QStringLiteral("Chat with my manager")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("WhatsApp") + missing));
    ASSERT_TRUE(app.tap(QStringLiteral("Got it")));
    app.goBack();
    homeRoadMeTools(app);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(app.tap(QStringLiteral("Community groups")));
    ASSERT_TRUE(app.tap(QStringLiteral("+ Join")));
    ASSERT_TRUE(app.waitForText(missing, true)) << "a Join that cannot open its group says nothing";
    app.screenshot(QStringLiteral("road-home-group-app-missing.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Got it")));
    platform::ExternalApps::shared().clearSimulation();
    app.goBack();
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINUserViewControllerzqv"); }));
}

// Home's "Customer service": each channel with its own icon.
void customerService(RoadApp& app) {
    app.tapTab(0);
    ASSERT_TRUE(app.tap(QStringLiteral("Customer service")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("WhatsApp")));
    RoadApp::waitFor([] { return false; }, 800);
    app.screenshot(QStringLiteral("road-home-customer-service.png"));
    app.goBack();
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINHomeViewControllerzqv"); }));
}

// Me, Settings, About, "Statement": the statement's own title, not the engine's.
void theStatement(RoadApp& app) {
    homeRoadMeTools(app);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(app.tap(QStringLiteral("Settings")));
    ASSERT_TRUE(app.tap(QStringLiteral("About Ovrin")));
    ASSERT_TRUE(app.tap(QStringLiteral("Statement")));
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINWebViewControllerzqv"); }));
    RoadApp::waitFor([] { return false; }, 1500);
    EXPECT_TRUE(app.showsText(QStringLiteral("Statement")));
    EXPECT_EQ(app.pageOnTop()->title(), QStringLiteral("Statement")) << "the statement's title, not the engine's";
    app.screenshot(QStringLiteral("road-home-statement.png"));
    for (int i = 0; i < 3; ++i)
        app.goBack();
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINUserViewControllerzqv"); }));
}

// Me's "Feedback": the form, a text typed, Submit; the back end holds it as the user's.
void feedback(RoadApp& app, const RoadSandbox& sandbox, const QString& userId) {
    app.tapTab(4);
    ASSERT_TRUE(app.tap(QStringLiteral("Feedback")));
    platform::TextView* text = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] {
        for (auto* candidate : app.window()->findChildren<platform::TextView*>())
            if (app.reachable(candidate))
                text = candidate;
        return text != nullptr;
    })) << "the feedback form shows no text box on " << app.pageOnTopName().toStdString();
    const QString said = QStringLiteral("The calendar reminder came on time, road %1.").arg(QRandomGenerator::global()->bounded(1000, 9999));
    app.tap(text);
    app.type(said);
    app.screenshot(QStringLiteral("road-home-feedback.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Submit")));
    ASSERT_TRUE(RoadApp::waitFor([&] {
        for (const QJsonValue& kept : sandbox.control("GET", QStringLiteral("pay/feedback?userId=") + userId).toArray())
            if (kept.toObject().value(QStringLiteral("content")).toString() == said)
                return true;
        return false;
    })) << "the back end holds no such feedback: "
        << QJsonDocument(sandbox.control("GET", QStringLiteral("pay/feedback?userId=") + userId).toArray()).toJson().toStdString();
    RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINUserViewControllerzqv"); }, 5000);
    if (app.pageOnTopName() != QLatin1String("OVRINUserViewControllerzqv"))
        app.goBack();
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINUserViewControllerzqv"); }));
}

// Me's "Invite friends" before a live account: the page asks for one; its button opens the
// account (leverage, agreements); once the identity is approved the invite page is the
// sharing one, and its share button shows the posters with the real new-user bonus.
void inviteBeforeAndAfterALiveAccount(RoadApp& app, const RoadSandbox& sandbox, const QString& userId) {
    homeRoadMeTools(app);
    if (::testing::Test::HasFatalFailure())
        return;
    // Tapped twice quickly: one page.
    QWidget* inviteRow = app.shown(QStringLiteral("Invite friends"));
    ASSERT_TRUE(inviteRow);
    const qsizetype depth = homeRoadStackDepth(app);
    const QPointF at = app.finger().centerOf(inviteRow);
    app.finger().tap(at);
    app.finger().tap(at);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Open a live account first")));
    RoadApp::waitFor([] { return false; }, 600);
    EXPECT_EQ(homeRoadStackDepth(app), depth + 1) << "a double tap opened more than one page";
    app.screenshot(QStringLiteral("road-home-invite-restricted.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Open a live account first")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Choose your leverage")));
    ASSERT_TRUE(app.tap(QStringLiteral("Next")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Trading agreements")));
    ASSERT_TRUE(app.tap(QStringLiteral("Accept")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Your account is open!")));
    app.screenshot(QStringLiteral("road-home-live-opened.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Claim and trade")));
    roads::closeTheMarketsGuide(app);
    if (::testing::Test::HasFatalFailure())
        return;
    roads::approveTheIdentity(sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    // The invite page again: the sharing one, with the link and the code.
    app.tapTab(4);
    ASSERT_TRUE(app.tap(QStringLiteral("Invite friends")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Share and earn")));
    EXPECT_FALSE(app.showsText(QStringLiteral("Open a live account first")));
    app.screenshot(QStringLiteral("road-home-invite.png"));
    // The page has the user's link once the back end has answered.
    ASSERT_TRUE(RoadApp::waitFor([&] {
        for (const QString& text : app.visibleTexts())
            if (text.contains(QStringLiteral("/invite/info?code=")))
                return true;
        return false;
    })) << "the invite page shows no link";
    ASSERT_TRUE(app.tap(QStringLiteral("Share and earn")));
    // The posters: the first of three, with the new-user bonus the back end holds.
    ASSERT_TRUE(app.waitForText(QStringLiteral("Poster 1/3")));
    const QString bonus = sandbox.apiAs(userId, QStringLiteral("/activity/welcome/bonusInfo"))
                              .toObject()
                              .value(QStringLiteral("totalWelcomeBonus"))
                              .toVariant()
                              .toString();
    ASSERT_FALSE(bonus.isEmpty());
    const QString posterBonus = QString::number(bonus.toDouble(), 'f', 2) + QStringLiteral(" USD New user bonus");
    EXPECT_TRUE(RoadApp::waitFor([&] { return app.visibleTexts().contains(posterBonus); }))
        << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(roads::reachableNamed(app, QStringLiteral("posterBand"))) << "the band under the index and Save";
    app.screenshot(QStringLiteral("road-home-poster.png"));
    // Escape, the phone's back, is the share panel's Cancel.
    homeRoadEscape(app);
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("Poster 1/3")); }));
    EXPECT_TRUE(app.showsText(QStringLiteral("Share and earn")));
    // The invite progress, further down the page: no friend yet, and the count says so.
    for (int drags = 0; drags < 4 && !app.shown(QStringLiteral("Invite progress")); ++drags)
        app.drag(app.shown(QStringLiteral("How it works")) ? app.shown(QStringLiteral("How it works")) : app.shown(QStringLiteral("Rules")), 0, -300);
    ASSERT_TRUE(app.tap(QStringLiteral("Invite progress")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Friends invited")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("0")));
    app.screenshot(QStringLiteral("road-home-invite-progress.png"));
    app.goBack();
    app.goBack();
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINUserViewControllerzqv"); }));
}

// ---- the account's deletion ---------------------------------------------------------------

// Me, Settings, About, "Delete account": for the live account the back end's checks, the
// confirmation, and the identity form.
void deleteTheAccount(RoadApp& app, const RoadSandbox& sandbox, const HomeRoadLanguage& german, const QString& userId) {
    app.tapTab(4);
    QWidget* page = app.finger().widgetAt(QPointF(app.window()->width() / 2.0, app.window()->height() * 0.6));
    app.drag(page, 0, -450);
    ASSERT_TRUE(app.tap(german.text(QStringLiteral("Setting_Title"))));
    ASSERT_TRUE(app.tap(german.text(QStringLiteral("Setting_About_Ovrin"))));
    ASSERT_TRUE(app.tap(german.text(QStringLiteral("Setting_Write_Off"))));
    // Nothing open, no money beyond the small bonus: the confirmation, and its "Continue".
    ASSERT_TRUE(app.waitForText(german.text(QStringLiteral("Setting_Write_Off_Confirm_Title"))));
    app.screenshot(QStringLiteral("road-home-delete-confirm.png"));
    ASSERT_TRUE(app.tap(german.text(QStringLiteral("Setting_Write_Off_Continue"))));
    // The identity form of the request, in German like every page.
    ASSERT_TRUE(app.waitForText(german.text(QStringLiteral("Setting_Write_Off_Selfie_Tip"))));
    // What it shows, its empty fields' hints too.
    QStringList shown = app.visibleTexts();
    for (auto* field : app.window()->findChildren<platform::TextField*>())
        if (app.reachable(field) && field->text().isEmpty())
            shown.append(field->placeholder().simplified());
    const QStringList englishLeft = german.englishAmong(shown);
    EXPECT_TRUE(englishLeft.isEmpty()) << "English on the deletion form: " << englishLeft.join(QStringLiteral(" | ")).toStdString();
    app.screenshot(QStringLiteral("road-home-delete-form.png"));
    ASSERT_TRUE(app.typeInto(german.text(QStringLiteral("Open_Real_Name_PlaceHolder")), QStringLiteral("Ada Road")));
    ASSERT_TRUE(app.typeInto(german.text(QStringLiteral("WithDraw_Auth_Other_BirthDay")), QString()));
    // The wheel turned back by a few steps (the latest day it offers is today).
    QWidget* wheel = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] { return (wheel = roads::reachableNamed(app, QStringLiteral("birthdayPicker"))) != nullptr; }));
    app.drag(wheel, 0, 120);
    ASSERT_TRUE(app.tap(german.text(QStringLiteral("Btn_Confirm"))));
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(german.text(QStringLiteral("Btn_Confirm"))); }));
    ASSERT_TRUE(app.typeInto(german.text(QStringLiteral("Open_Real_Certificate_PlaceHolder")), QString()));
    ASSERT_TRUE(app.tap(QStringLiteral("Passport")));
    ASSERT_TRUE(app.typeInto(german.text(QStringLiteral("Open_Real_DocumentId")), QStringLiteral("HR") + userId));
    // The selfie: from the album, its one picture.
    ASSERT_TRUE(app.tap(german.text(QStringLiteral("Setting_Write_Off_Selfie_Tip"))));
    QWidget* photo = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] { return (photo = roads::reachableNamed(app, QStringLiteral("photoCell"))) != nullptr; }))
        << "the album shows no picture: " << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    app.tap(photo);
    if (RoadApp::waitFor([&] { return app.showsText(QStringLiteral("Done (1)")); }, 3000)) {
        ASSERT_TRUE(app.tap(QStringLiteral("Done (1)")));
    }
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINWriteOffInfoViewControllerzqv"); }));
    // The code sent to the user's address, typed in.
    const QString email = roads::readNote(QStringLiteral("email"));
    // The registration's code went out less than the back end's minute between codes ago:
    // the road lets that minute pass.
    sandbox.control("DELETE", QStringLiteral("user/code"), {{QStringLiteral("dest"), email}});
    ASSERT_TRUE(app.tap(german.text(QStringLiteral("Btn_Send"))));
    QString code;
    ASSERT_TRUE(RoadApp::waitFor([&] { return !(code = sandbox.lastCode(email)).isEmpty(); })) << "no code was sent";
    ASSERT_TRUE(app.typeInto(german.text(QStringLiteral("Email_Edit_VerifyCodePlaceHolder")), code));
    app.screenshot(QStringLiteral("road-home-delete-filled.png"));
    ASSERT_TRUE(app.tap(german.text(QStringLiteral("Btn_Submit"))));
    ASSERT_TRUE(app.waitForText(german.text(QStringLiteral("Setting_Write_Off_Final_Tip"))));
    ASSERT_TRUE(app.tap(german.text(QStringLiteral("Btn_Confirm"))));
    // The back end holds the request, under review; the user is still signed in.
    ASSERT_TRUE(RoadApp::waitFor([&] {
        return sandbox.control("GET", QStringLiteral("user/deletion?userId=") + userId).toObject().value(QStringLiteral("status")).toString() ==
               QLatin1String("SUBMIT");
    })) << QJsonDocument(sandbox.control("GET", QStringLiteral("user/deletion?userId=") + userId).toObject()).toJson().toStdString();
    // The sheet that says the request is reviewed; closed, the settings are left for Me.
    app.screenshot(QStringLiteral("road-home-delete-submitted.png"));
    ASSERT_TRUE(app.tap(german.text(QStringLiteral("Btn_Confirm"))));
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINUserViewControllerzqv"); }))
        << app.pageOnTopName().toStdString();

    // Asked again while the request is reviewed: the sheet that says so, which only closes.
    page = app.finger().widgetAt(QPointF(app.window()->width() / 2.0, app.window()->height() * 0.6));
    app.drag(page, 0, -450);
    ASSERT_TRUE(app.tap(german.text(QStringLiteral("Setting_Title"))));
    ASSERT_TRUE(app.tap(german.text(QStringLiteral("Setting_About_Ovrin"))));
    ASSERT_TRUE(app.tap(german.text(QStringLiteral("Setting_Write_Off"))));
    const QString inReview = german.text(QStringLiteral("Setting_Write_Off")) + QStringLiteral(" ") +
                             german.text(QStringLiteral("Recharge_History_StatusReview"));
    // (Its title is two lines: the words as a reader reads them.)
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.visibleTexts().contains(inReview); }))
        << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    app.screenshot(QStringLiteral("road-home-delete-in-review.png"));
    ASSERT_TRUE(app.tap(german.text(QStringLiteral("Btn_Confirm"))));
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.visibleTexts().contains(inReview); }));
    EXPECT_EQ(app.pageOnTopName(), QStringLiteral("OVRINAboutUsViewControllerzqv"));

    // The reviewer approves: the account is closed and its sessions end; the app is told so
    // at once and signs out, and the address no longer signs in.
    ASSERT_FALSE(sandbox
                     .control("POST", QStringLiteral("user/deletion"),
                              {{QStringLiteral("userId"), userId}, {QStringLiteral("result"), QStringLiteral("APPROVED")}})
                     .isUndefined());
    const QJsonObject decided = sandbox.control("GET", QStringLiteral("user/deletion?userId=") + userId).toObject();
    ASSERT_EQ(decided.value(QStringLiteral("status")).toString(), QStringLiteral("APPROVED"))
        << QJsonDocument(decided).toJson().toStdString();
    ASSERT_TRUE(app.waitForText(german.text(QStringLiteral("Login_Account_Closed_Desc"))))
        << "signed out without a word: " << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(app.showsText(german.text(QStringLiteral("Login_Account_Closed_Title"))));
    app.screenshot(QStringLiteral("road-home-deleted-told.png"));
    ASSERT_TRUE(app.tap(german.text(QStringLiteral("Btn_Confirm"))));
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(german.text(QStringLiteral("Login_Account_Closed_Desc"))); }));
    app.goBack();
    app.goBack();
    app.tapTab(2);
    ASSERT_TRUE(app.waitForText(german.text(QStringLiteral("Login_Now"))));
    app.screenshot(QStringLiteral("road-home-deleted.png"));
    ASSERT_TRUE(app.tap(german.text(QStringLiteral("Login_Now"))));
    ASSERT_TRUE(app.waitForText(german.text(QStringLiteral("Login_Title"))));
    ASSERT_TRUE(app.tap(german.text(QStringLiteral("Login_Tab_Email"))));
    ASSERT_TRUE(app.typeInto(german.text(QStringLiteral("Login_Email_Placeholder")), roads::readNote(QStringLiteral("email"))));
    ASSERT_TRUE(app.typeInto(german.text(QStringLiteral("Login_Password_Placeholder")), roads::kTradingPassword));
    const QStringList before = app.visibleTexts();
    ASSERT_TRUE(app.tap(german.text(QStringLiteral("Login_Btn"))));
    // Refused, and told so.
    QString told;
    EXPECT_TRUE(RoadApp::waitFor([&] {
        for (const QString& text : app.visibleTexts())
            if (!before.contains(text) && text != german.text(QStringLiteral("Load_Loading")))
                told = text;
        return !told.isEmpty();
    })) << "a refused sign-in says nothing";
    app.screenshot(QStringLiteral("road-home-deleted-sign-in.png"));
    EXPECT_EQ(app.pageOnTopName(), QStringLiteral("OVRINLoginViewControllerzqv"));
    EXPECT_TRUE(roads::userIdOf(sandbox, roads::readNote(QStringLiteral("email"))).isEmpty())
        << "the back end still has an account with the address";
}

} // namespace

ROAD_LAUNCH(HomeRoad_firstLaunch) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    const QString userId = roads::registerANewUser(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    app.screenshot(QStringLiteral("road-home-registered.png"));
    analysisAfterAPull(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    analysisAllChip(app);
    if (::testing::Test::HasFatalFailure())
        return;
    theBonusCentre(app);
    if (::testing::Test::HasFatalFailure())
        return;
    profitPlaza(app);
    if (::testing::Test::HasFatalFailure())
        return;
    customerService(app);
    if (::testing::Test::HasFatalFailure())
        return;
    calendarReminderAndRelease(app, sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    calendarReminderAfterASignOutAndIn(app, sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    couponsOnceAndTheArchive(app);
    if (::testing::Test::HasFatalFailure())
        return;
    contactsSayWhyTheyCannotOpen(app);
    if (::testing::Test::HasFatalFailure())
        return;
    theStatement(app);
    if (::testing::Test::HasFatalFailure())
        return;
    newsAfterAPull(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;

    feedback(app, sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    inviteBeforeAndAfterALiveAccount(app, sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    theSymbolPagesTipClosesWithEscape(app);
    if (::testing::Test::HasFatalFailure())
        return;

    // German in the settings: Me, Settings, Language, Deutsch, Save.
    app.tapTab(4);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Instruments")));
    app.screenshot(QStringLiteral("road-home-me.png"));
    app.drag(app.shown(QStringLiteral("Instruments")), 0, -400);
    ASSERT_TRUE(app.tap(QStringLiteral("Settings")));
    ASSERT_TRUE(app.tap(QStringLiteral("Language")));
    ASSERT_TRUE(app.tap(QStringLiteral("Deutsch")));
    ASSERT_TRUE(app.tap(QStringLiteral("Save")));
    const HomeRoadLanguage german = homeRoadGerman(sandbox);
    ASSERT_TRUE(app.waitForText(german.text(QStringLiteral("Setting_Title"))));
    app.goBack();
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINUserViewControllerzqv"); }));
    everyTabSpeaks(app, german, homeRoadGermanMarks(sandbox, german), QStringLiteral("road-home-german"));
}

// The relaunch: German still, on every tab; then the account's deletion, which the back end
// decides: the live account's road, its identity form, under review, decided by the reviewer.
ROAD_LAUNCH(HomeRoad_relaunch) {
    // The selfie of the deletion request comes from the album.
    roads::putAPictureInThePicturesFolder();
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    // A later launch lays the advertisement the back end offered the first one over Home, for
    // three seconds: it is skipped before the back end is asked for its German texts, which
    // a slow build takes longer than that for.
    roads::skipTheLaunchAdvertisement(app, HomeRoadLanguage(QStringLiteral("de")).text(QStringLiteral("LaunchGuide_Skip")));
    if (::testing::Test::HasFatalFailure())
        return;
    const HomeRoadLanguage german = homeRoadGerman(sandbox);
    const QString userId = roads::readNote(QStringLiteral("userId"));
    everyTabSpeaks(app, german, homeRoadGermanMarks(sandbox, german), QStringLiteral("road-home-relaunched"));
    if (::testing::Test::HasFatalFailure())
        return;
    deleteTheAccount(app, sandbox, german, userId);
}

TEST(HomeRoad, HomeCalendarNewsMeLanguageBonusInvitePosterFeedbackDeletion) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("HomeRoad_firstLaunch")));
    ASSERT_TRUE(story.run(QStringLiteral("HomeRoad_relaunch")));
}
