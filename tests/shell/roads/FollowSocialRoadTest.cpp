// Screens that follow the server, in the running app against the real back end, through
// the follow tables' runner (FollowSteps.h): for each case of one table, the screen that shows the object is open, the object is changed on the
// back end's side (the market, the user's other device, the back office), and the screen
// shows the new state within a second, with no tap. A relaunch then opens the screens of the
// cases whose state must last and finds it there.
//
// Cases:
//   price alert (once)    | the market reaches its price    | the symbol's alert list | switch off
//   price alert (once)    | the market reaches its price    | all alerts              | "Off"
//   price alert           | added on the user's other device | all alerts         | its row, on
//   price alert           | its price changed on the other device | the symbol's alert list | the new price
//   price alert           | switched off on the other device | all alerts              | "Off"
//   price alert           | deleted on the other device     | the symbol's alert list | its row gone
//   fired-alert message   | an alert of another device fires | Messages' price alerts  | its card
//   fired-alert message   | an alert of another device fires | Messages page's price alerts row | its summary
//   coupon                | claimed on another device, the app back in front | Available | gone
//   coupon                | claimed on another device, the app back in front | Archive   | listed
//   coupon                | claimed on another device, the app back in front | its page  | "Claimed on" day
//   friend's identity reward | the back office approves the friend, the app back in front | invite progress | Claim
//   friend's identity reward | the user claims it | invite progress | "Received", Total Cashback 5.00
//   referral cash         | the reward claimed on the progress page | invite page | Total cash 5.00
//   preview record        | the teacher goes on air, the app back in front | live page: Upcoming | gone
//   viewer's microphone   | the teacher mutes, unmutes, mutes (CLOSE_MIC, OPEN_MIC, CLOSE_MIC) | co-host sheet |
//                           "The host muted your microphone" and no moving sound / "You are on the mic"
//   co-host turn          | the teacher ends it (END) | co-host sheet | "The host ended your co-host turn"
//   published order       | the genius closes it, the app back in front | copy-trading feed | not open to copy
//   published order       | the genius closes it, the user's copy refused | copy-trading feed | not open to copy
//   genius's fans         | the user watches / stops watching him | his profile | Fans count +1 / back
//   ranking of the week   | the genius closes a deal, the app back in front | Community podium (week) |
//                           the genius first with his new figure
//   ranking of the week   | the genius closes another, the app back in front | Genius ranking: Week | the same
//   ranking of the week   | back from the ranking | Community podium (week) | the ranking's first place and figure
// and, on the microphone, the sheet is put away by a tap above it: the room's controls are in reach.

#include "services/router/OVRINRouterzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAllTableViewCellzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningTableViewCellzqv.h"
#include "messages/screens/lists/OVRINMessageQuotationViewControllerzqv.h"
#include "messages/screens/page/OVRINMessageCategoryTitleViewzqv.h"
#include "messages/screens/page/OVRINMessagePagerViewControllerzqv.h"
#include "genius/screens/cells/OVRINHomeGeniusFollowTableViewCellzqv.h"
#include "genius/screens/copy/OVRINGeniusFollowViewzqv.h"
#include "genius/screens/geniusprofile/OVRINGeniusInfoHeaderViewzqv.h"
#include "genius/screens/geniusprofile/OVRINGeniusInfoViewControllerzqv.h"
#include "genius/screens/ranking/OVRINCommunityRankHeaderViewzqv.h"
#include "genius/screens/ranking/OVRINCommunityRankViewzqv.h"
#include "genius/screens/ranking/OVRINGeniusRankHeaderInfoViewzqv.h"
#include "genius/screens/ranking/OVRINGeniusRankHeaderViewzqv.h"
#include "genius/screens/ranking/OVRINRankPagerViewControllerzqv.h"
#include "live/screens/list/OVRINLivingListCellzqv.h"
#include "live/screens/room/OVRINLiveViewController.h"
#include "live/screens/room/OVRINZegoGuestsSheet.h"
#include "live/screens/room/OVRINZegoLiveToolBarView.h"
#include "platform/rtc/RtcMediaOptions.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "rewards/screens/couponcentre/OVRINCouponsDetailViewController.h"
#include "rewards/screens/referral/OVRINInviteProgressViewControllerzqv.h"
#include "rewards/screens/referral/OVRINInviteViewControllerzqv.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "platform/core/AppState.h"
#include "platform/sdk/PushMessagingService.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/ViewController.h"
#include "tests/shell/roads/FollowSteps.h"
#include "tests/shell/roads/OtherDevice.h"
#include "tests/shell/roads/RoadApp.h"
#include "tests/shell/roads/RoadSteps.h"
#include "tests/shell/roads/RoadStory.h"
#include "ui/list/OVRINSwitchzqv.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

using roads::RoadApp;
using roads::RoadSandbox;

namespace follow_social {

// The time a screen has to show a change the server made: a second, no margin.
constexpr int kFollowMs = 1000;

struct Context {
    RoadApp& app;
    const RoadSandbox& sandbox;
    QString userId;
    // The live room of the microphone cases and the viewer's application in it.
    qint64 roomId = 0;
    qint64 micId = 0;
    QPointer<OVRINLiveViewController> room;
    // The genius of the community cases, his published order and his fans when first seen.
    QString geniusId;
    QString followOrderId;
    int fans = -1;
    // A relaunch opens each lasting case's screen from the tab bar.
    bool relaunched = false;
};

// ---- steps ----------------------------------------------------------------------------

void backToTheTab(RoadApp& app) {
    if (platform::ViewController* top = app.pageOnTop())
        if (platform::NavigationController* nav = top->navigationController())
            nav->popToRootViewController(false);
    RoadApp::settle();
}

void openLink(RoadApp& app, const QString& link) {
    backToTheTab(app);
    ASSERT_TRUE(OVRINRouterzqv::openURLString(link)) << link.toStdString();
}

void pushPage(RoadApp& app, const platform::ViewController::Ptr& page) {
    backToTheTab(app);
    platform::ViewController* top = app.pageOnTop();
    ASSERT_TRUE(top && top->navigationController());
    top->navigationController()->pushViewController(page, false);
}

// An alert of the user's other device on EURUSD's bid: once, at or above the price.
void addAlert(const RoadSandbox& sandbox, const QString& userId, const QString& price) {
    const QJsonValue made = sandbox.control("POST", QStringLiteral("alarm/add"),
                                            {{"userId", userId}, {"symbolCode", "EURUSD"}, {"price", price}});
    ASSERT_TRUE(made.isObject()) << "the alert at " << price.toStdString() << " was not added";
}

// An alert the user's other device adds (see addAlert), its id noted under the name.
void addAlertElsewhere(const QString& name, const QString& price) {
    const QString id = roads::onTheOtherDevice({{"do", "addAlert"}, {"price", price}}).value(QStringLiteral("alertId")).toString();
    ASSERT_FALSE(id.isEmpty()) << "the other device added no alert at " << price.toStdString();
    roads::writeNote(name, id);
}

// The cell of the given type that shows the text; null when none does.
template <typename Cell>
Cell* cellShowing(RoadApp& app, const QString& text) {
    for (QWidget* widget = app.shown(text); widget; widget = widget->parentWidget())
        if (auto* cell = qobject_cast<Cell*>(widget))
            return cell;
    return nullptr;
}

// The symbol's alert list: the row of the alert and its switch; nullopt without the row.
std::optional<bool> alertSwitchOn(RoadApp& app, const QString& price) {
    auto* row = cellShowing<OVRINQuotationWarningTableViewCellzqv>(app, QStringLiteral("Bid rises to ") + price);
    if (!row || !row->switchView())
        return std::nullopt;
    return row->switchView()->isOn();
}

// All alerts: the alert's row and whether it says "Off"; nullopt without the row.
std::optional<bool> alertMarkedOff(RoadApp& app, const QString& price) {
    auto* row = cellShowing<OVRINQuotationWarningAllTableViewCellzqv>(app, QStringLiteral("Bid rises to ") + price);
    if (!row)
        return std::nullopt;
    QWidget* off = row->findChild<QWidget*>(QStringLiteral("closeL"));
    return off && off->isVisible();
}

// The app goes behind another and comes back to the front.
void returnToTheFront() {
    platform::AppState& state = platform::AppState::shared();
    state.enterBackground();
    RoadApp::settle();
    state.becomeActive();
}

// A coupon the back office gives the user; its id is noted under its name for the relaunch.
QString giveACoupon(Context& c, const QString& name) {
    const QJsonValue given = c.sandbox.control("POST", QStringLiteral("bonus/coupon"), {{"userId", c.userId}, {"name", name}});
    const QString id = given.toObject().value(QStringLiteral("id")).toString();
    EXPECT_FALSE(id.isEmpty()) << "no coupon " << name.toStdString();
    roads::writeNote(name, id);
    return id;
}

// The user's other device claims the coupon; then the app comes back to the front.
void claimElsewhere(Context& c, const QString& name) {
    const QJsonValue claimed =
        c.sandbox.control("POST", QStringLiteral("bonus/claim"), {{"userId", c.userId}, {"id", roads::readNote(name)}});
    ASSERT_FALSE(claimed.isUndefined()) << name.toStdString() << " was not claimed";
    returnToTheFront();
}

void openTheCouponCentre(Context& c, const QString& tab) {
    openLink(c.app, QStringLiteral("ovrin://qvx/account/redpackage"));
    if (tab != QStringLiteral("Available"))
        ASSERT_TRUE(c.app.tap(tab));
}

OVRINCouponsDetailViewController* couponPage(RoadApp& app) {
    return qobject_cast<OVRINCouponsDetailViewController*>(app.pageOnTop());
}

// The coupon's page shows the day it was claimed.
bool showsClaimDay(RoadApp& app) {
    OVRINCouponsDetailViewController* page = couponPage(app);
    if (!page)
        return false;
    const auto [title, value] = page->rowTexts(1);
    return title == QStringLiteral("Claimed on") && value != QStringLiteral("--") && app.showsText(value);
}

// The user's live account, its identity approved: referral rewards are paid into it.
void openTheLiveAccount(Context& c) {
    backToTheTab(c.app);
    roads::openALiveAccount(c.app);
    if (::testing::Test::HasFatalFailure())
        return;
    roads::approveTheIdentity(c.sandbox, c.userId);
    ASSERT_TRUE(RoadApp::waitFor([] { return OVRINTradeAccountManagerzqv::shardManager().liveAccount() != nullptr; }));
}

OVRINInviteProgressViewControllerzqv* progressPage(RoadApp& app) {
    return qobject_cast<OVRINInviteProgressViewControllerzqv*>(app.pageOnTop());
}

// Invite friends, then its "Invite progress" row.
void openTheInviteProgress(Context& c) {
    openLink(c.app, QStringLiteral("ovrin://qvx/app/invite"));
    QWidget* row = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] {
        platform::ViewController* top = c.app.pageOnTop();
        row = top && top->viewIfLoaded() ? top->viewIfLoaded()->findChild<QWidget*>(QStringLiteral("inviteProgressRow")) : nullptr;
        return row != nullptr;
    }));
    // The row is down the page.
    c.app.scrollToMiddle(row);
    ASSERT_TRUE(c.app.tap(QStringLiteral("Invite progress")));
    ASSERT_TRUE(RoadApp::waitFor([&] { return progressPage(c.app) && progressPage(c.app)->isLoaded(); }));
}

// The friend's identity step on the progress page, as the server last told the page.
QString friendsPacket(RoadApp& app) {
    OVRINInviteProgressViewControllerzqv* page = progressPage(app);
    if (!page)
        return QString();
    const QList<OVRINInviteeListModelzqv> invitees = page->invitees();
    return invitees.size() == 1 ? invitees.first().kycRedPackageStatus : QString();
}

// The text of the label of the name on the page on top; empty when none is in sight.
QString labelText(RoadApp& app, const QString& name) {
    platform::ViewController* top = app.pageOnTop();
    if (!top || !top->viewIfLoaded())
        return QString();
    const auto* label = top->viewIfLoaded()->findChild<platform::Label*>(name);
    return label && label->isVisible() ? label->text() : QString();
}

// ---- live rooms ---------------------------------------------------------------------------

const QString kTeacher = QStringLiteral("Ada Moreau");

// The viewer's microphone hears a tone; the room plays to no sound card.
void useGeneratedMedia() {
    platform::rtc::RtcMediaOptions options;
    options.input = platform::rtc::RtcAudioInput::GeneratedTone;
    options.output = platform::rtc::RtcAudioOutput::None;
    platform::rtc::RtcMediaOptions::setCurrent(options);
}

// A record of the teacher's, not yet on air, with a title no other record has.
qint64 newPreview(const RoadSandbox& sandbox, const QString& title) {
    const qint64 id = 9000 + QRandomGenerator::global()->bounded(900) * 10 + 7;
    const QJsonObject made = sandbox
                                 .control("POST", QStringLiteral("live/record"),
                                          {{"id", id}, {"status", "NOTICE"}, {"teacherId", 70001}, {"liveTeacher", kTeacher},
                                           {"title", title}, {"liveTime", double(QDateTime::currentMSecsSinceEpoch() + 3600000)}})
                                 .toObject();
    EXPECT_EQ(made.value(QStringLiteral("id")).toInteger(), id);
    return id;
}

// A row of the live page's lists shows the title.
bool listRowShows(RoadApp& app, const QString& title) {
    for (OVRINLivingListCellzqv* cell : app.window()->findChildren<OVRINLivingListCellzqv*>())
        if (cell->isVisible() && cell->titleLabel() && cell->titleLabel()->text() == title)
            return true;
    return false;
}

OVRINLiveViewController* roomOnTop(RoadApp& app) { return qobject_cast<OVRINLiveViewController*>(app.pageOnTop()); }

OVRINZegoGuestsSheet* shownSheet(RoadApp& app) {
    for (OVRINZegoGuestsSheet* sheet : app.window()->findChildren<OVRINZegoGuestsSheet*>())
        if (sheet->isVisible())
            return sheet;
    return nullptr;
}

// The teacher's decision on the viewer's application.
void teacherDecides(Context& c, const char* action) {
    ASSERT_FALSE(
        c.sandbox.control("POST", QStringLiteral("live/mic"), {{"micRecordId", c.micId}, {"action", action}}).isUndefined())
        << action;
}

// The open sheet says the viewer is on the microphone and heard, or muted by the host.
bool sheetSaysOnTheMic(RoadApp& app) {
    OVRINZegoGuestsSheet* sheet = shownSheet(app);
    return sheet && app.showsText(QStringLiteral("You are on the mic")) && sheet->centerImageView()->isAnimating();
}
bool sheetSaysMuted(RoadApp& app) {
    OVRINZegoGuestsSheet* sheet = shownSheet(app);
    return sheet && sheet->titleLabel()->text() == QStringLiteral("The host muted your microphone")
           && !app.showsText(QStringLiteral("You are on the mic")) && !sheet->centerImageView()->isAnimating();
}

// What the room's server holds of the viewer's published sound: guestAudioMuted of its stream.
QString mutedOnTheServer(Context& c) {
    const QJsonObject room = c.sandbox.control("GET", QStringLiteral("live/room?roomId=%1").arg(c.roomId)).toObject();
    for (const QJsonValue& stream : room.value(QStringLiteral("streams")).toArray()) {
        const QString extra = stream.toObject().value(QStringLiteral("extraInfo")).toString();
        const QJsonObject info = QJsonDocument::fromJson(extra.toUtf8()).object();
        if (info.contains(QStringLiteral("guestAudioMuted")))
            return info.value(QStringLiteral("guestAudioMuted")).toString();
    }
    return QString();
}

// A room on air, entered; the co-host sheet from its guests button, Request, the teacher's
// acceptance: the viewer on the microphone with the sheet open.
void goOnTheMic(Context& c) {
    if (c.roomId == 0) {
        c.roomId = newPreview(c.sandbox, QStringLiteral("Follow room on air"));
        ASSERT_FALSE(c.sandbox.control("POST", QStringLiteral("live/start"), {{"recordId", c.roomId}}).isUndefined());
        openLink(c.app, QStringLiteral("ovrin://qvx/app/live/broadcast?recordId=%1").arg(c.roomId));
        ASSERT_TRUE(RoadApp::waitFor([&] { return (c.room = roomOnTop(c.app)) != nullptr; }));
        ASSERT_TRUE(c.app.waitForText(kTeacher));
    }
    OVRINLiveViewController* room = c.room;
    ASSERT_TRUE(room);
    if (!shownSheet(c.app)) {
        QWidget* guests = room->toolBarView()->guestsButton();
        ASSERT_TRUE(RoadApp::waitFor([&] { return c.app.reachable(guests); }));
        c.app.tap(guests);
    }
    // The host's word on the last turn takes the touches while it shows.
    ASSERT_TRUE(RoadApp::waitFor([&] { return !c.app.showsText(QStringLiteral("The host ended your co-host turn")); }));
    ASSERT_TRUE(c.app.tap(QStringLiteral("Request")));
    ASSERT_TRUE(c.app.waitForText(QStringLiteral("Waiting for the host")));
    c.micId = 0;
    ASSERT_TRUE(RoadApp::waitFor([&] {
        for (const QJsonValue& value : c.sandbox.control("GET", QStringLiteral("live/mic?roomId=%1").arg(c.roomId)).toArray()) {
            const QJsonObject mic = value.toObject();
            if (mic.value(QStringLiteral("userId")).toVariant().toString() == c.userId
                && mic.value(QStringLiteral("micRecordId")).toInteger() > c.micId)
                c.micId = mic.value(QStringLiteral("micRecordId")).toInteger();
        }
        return c.micId > 0;
    })) << "the back end holds no application";
    teacherDecides(c, "ACCEPT");
    ASSERT_TRUE(RoadApp::waitFor([&] { return sheetSaysOnTheMic(c.app); })) << "not on the mic";
}

// ---- copy trading ---------------------------------------------------------------------------

// The feed's row of the order: null when the feed does not list it.
OVRINHomeGeniusFollowTableViewCellzqv* feedRow(RoadApp& app, const QString& followOrderId) {
    for (OVRINHomeGeniusFollowTableViewCellzqv* cell : app.window()->findChildren<OVRINHomeGeniusFollowTableViewCellzqv*>())
        if (cell->isVisible() && cell->model() && cell->model()->followOrderId == followOrderId)
            return cell;
    return nullptr;
}

// The row offers the order to copy: listed, open, its Copy enabled.
bool feedOffersToCopy(RoadApp& app, const QString& followOrderId) {
    OVRINHomeGeniusFollowTableViewCellzqv* row = feedRow(app, followOrderId);
    if (!row || row->model()->alreadyCloseAll)
        return false;
    const platform::Button* copy = row->copyButton();
    return copy && copy->isVisible() && copy->isEnabled();
}

// The copy sheet on screen; null when none shows.
OVRINGeniusFollowViewzqv* shownCopySheet(RoadApp& app) {
    for (OVRINGeniusFollowViewzqv* sheet : app.window()->findChildren<OVRINGeniusFollowViewzqv*>())
        if (sheet->isVisible())
            return sheet;
    return nullptr;
}

// The copy-trading feed, newest first: the order just published is at its top, wherever
// its genius's week ranks him (the feed's first order follows the weekly returns, which
// move with the market).
void openTheNewestInTheFeed(RoadApp& app) {
    openLink(app, QStringLiteral("ovrin://qvx/app/master/follow"));
    ASSERT_TRUE(app.tap(QStringLiteral("Time")));
}

// The row's Copy, the one-time explanation if it shows, and the sheet's buy button.
void copyFromTheFeed(RoadApp& app, const QString& followOrderId) {
    OVRINHomeGeniusFollowTableViewCellzqv* row = feedRow(app, followOrderId);
    ASSERT_TRUE(row && row->copyButton()) << "the feed does not list the order";
    app.tap(row->copyButton());
    ASSERT_TRUE(RoadApp::waitFor([&] {
        return shownCopySheet(app) != nullptr || app.showsText(QStringLiteral("Copying a genius's order"));
    })) << "no copy sheet";
    if (app.showsText(QStringLiteral("Copying a genius's order")))
        ASSERT_TRUE(app.tap(QStringLiteral("Got it")));
    OVRINGeniusFollowViewzqv* sheet = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] {
        sheet = shownCopySheet(app);
        return sheet && sheet->actionB()->isEnabled() && app.reachable(sheet->actionB());
    })) << "the copy sheet's button is out of reach";
    app.tap(sheet->actionB());
}

OVRINGeniusInfoViewControllerzqv* profilePage(RoadApp& app) {
    return qobject_cast<OVRINGeniusInfoViewControllerzqv*>(app.pageOnTop());
}

// The Fans count the genius's profile shows; -1 without the profile.
int fansShown(RoadApp& app) {
    OVRINGeniusInfoViewControllerzqv* page = profilePage(app);
    if (!page || !page->headerView())
        return -1;
    bool number = false;
    const int fans = page->headerView()->fansCountL()->text().toInt(&number);
    return number ? fans : -1;
}

void tapWatch(Context& c) {
    OVRINGeniusInfoViewControllerzqv* page = profilePage(c.app);
    ASSERT_TRUE(page);
    QWidget* watch = page->headerView()->watchB();
    ASSERT_TRUE(RoadApp::waitFor([&] { return c.app.reachable(watch); }));
    c.app.tap(watch);
}

// ---- rankings by period ------------------------------------------------------------------

// How far a genius's figure may move between the back end's answer and the screen: his
// other open positions move with the market (hundredths of a percent).
constexpr qint64 kFigureSlack = 200;

// A percent text ("10.23%", "-0.01") in hundredths of a percent; nullopt for anything
// else ("--").
std::optional<qint64> percentHundredths(QString text) {
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    static const QRegularExpression form(QStringLiteral("^-?\\d+(\\.\\d{1,2})?$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QStringList parts = text.mid(negative ? 1 : 0).split(QLatin1Char('.'));
    const qint64 value = parts.value(0).toLongLong() * 100 + parts.value(1).leftJustified(2, QLatin1Char('0')).toLongLong();
    return negative ? -value : value;
}

// The first place of a podium as it shows.
struct FirstPlace {
    QString nickname;
    std::optional<qint64> figure;
};

// The Community tab's podium of the week, in sight; null when none is.
OVRINCommunityRankHeaderViewzqv* weekPodium(RoadApp& app) {
    for (OVRINCommunityRankHeaderViewzqv* podium : app.window()->findChildren<OVRINCommunityRankHeaderViewzqv*>())
        if (!podium->isMonth() && podium->card(0) && app.reachable(podium->card(0)->nameLabel()))
            return podium;
    return nullptr;
}

std::optional<FirstPlace> podiumFirst(RoadApp& app) {
    OVRINCommunityRankHeaderViewzqv* podium = weekPodium(app);
    if (!podium || !podium->card(0)->model())
        return std::nullopt;
    return FirstPlace{podium->card(0)->nameLabel()->text(), percentHundredths(podium->card(0)->profitValueLabel()->text())};
}

// Genius ranking's first place of the week, in sight.
std::optional<FirstPlace> rankingFirst(RoadApp& app) {
    if (!qobject_cast<OVRINRankPagerViewControllerzqv*>(app.pageOnTop()))
        return std::nullopt;
    for (OVRINGeniusRankHeaderViewzqv* header : app.window()->findChildren<OVRINGeniusRankHeaderViewzqv*>()) {
        OVRINGeniusRankHeaderInfoViewzqv* gold = header->goldInfoView();
        if (header->weekButton()->isSelected() && gold && gold->model() && app.reachable(gold->nameLabel()))
            return FirstPlace{gold->nameLabel()->text(), percentHundredths(gold->rateLabel()->text())};
    }
    return std::nullopt;
}

// The genius of the community cases leads with the figure noted (within the slack).
bool leadsWith(const std::optional<FirstPlace>& first, const QString& note) {
    const std::optional<qint64> expected = percentHundredths(roads::readNote(note));
    return first && expected && first->figure && first->nickname == roads::readNote(QStringLiteral("geniusName"))
           && std::abs(*first->figure - *expected) <= kFigureSlack;
}

// The Community tab's copy-trading page, its podium of the week in sight.
void openTheCommunityPodium(RoadApp& app) {
    backToTheTab(app);
    app.tapTab(3);
    if (!RoadApp::waitFor([&] { return weekPodium(app) != nullptr; }, 2000))
        ASSERT_TRUE(app.tap(QStringLiteral("Copy trading")));
    ASSERT_TRUE(RoadApp::waitFor([&] { return podiumFirst(app).has_value(); })) << "no podium of the week";
}

// From the podium's "All rankings": Genius ranking, its week.
void openTheWeekRanking(RoadApp& app) {
    openTheCommunityPodium(app);
    if (::testing::Test::HasFatalFailure())
        return;
    app.tap(weekPodium(app)->allButton());
    ASSERT_TRUE(RoadApp::waitFor([&] { return rankingFirst(app).has_value(); })) << "no ranking of the week";
}

// The genius of the community cases buys half a lot of EURUSD at 1.10000 and sells it at
// the bid given (below the user's alert at 1.10950), then the app comes back to the front.
// He must then lead the week as the back end ranks it; his figure is noted under `note`.
void geniusClosesADeal(const RoadSandbox& sandbox, const QString& closeBid, const QString& note) {
    const QString geniusId = roads::readNote(QStringLiteral("geniusId"));
    roads::holdEurUsdAt(sandbox, QStringLiteral("1.10000"));
    const QString followOrderId = sandbox
                                      .control("POST", QStringLiteral("genius/publish"),
                                               {{"userId", geniusId}, {"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.5"}})
                                      .toObject()
                                      .value(QStringLiteral("followOrderId"))
                                      .toVariant()
                                      .toString();
    ASSERT_FALSE(followOrderId.isEmpty()) << "nothing published";
    roads::holdEurUsdAt(sandbox, closeBid);
    const QJsonObject deal =
        sandbox.control("POST", QStringLiteral("genius/close"), {{"followOrderId", followOrderId}}).toObject();
    ASSERT_FALSE(deal.value(QStringLiteral("booked")).toString().isEmpty()) << "the order was not closed";
    const QJsonArray ranked = sandbox.api(QStringLiteral("/follow/master/masterRankingList?rankingRequest=WEEK"))
                                  .toObject()
                                  .value(QStringLiteral("rankingList"))
                                  .toArray();
    ASSERT_FALSE(ranked.isEmpty()) << "no ranking of the week";
    const QJsonObject first = ranked.first().toObject();
    ASSERT_EQ(first.value(QStringLiteral("userId")).toVariant().toString(), geniusId) << "the genius does not lead the week";
    roads::writeNote(note, first.value(QStringLiteral("profitPercent")).toString());
    returnToTheFront();
}

// ---- the table --------------------------------------------------------------------------

// The first run's cases open their screens from where the case before left the app; after a
// relaunch every lasting case opens its screen from the tab bar.
QList<roads::FollowCase> followCases(Context& c) {
    using roads::FollowCase;
    QList<FollowCase> table;
    table.append(FollowCase{
        .object = QStringLiteral("price alert (once)"),
        .cause = QStringLiteral("the market reaches its price"),
        .screen = QStringLiteral("the symbol's alert list"),
        .shows = QStringLiteral("its switch off"),
        .setUp = [&c](RoadApp&, const RoadSandbox&) { addAlert(c.sandbox, c.userId, QStringLiteral("1.10100")); },
        .open = [](RoadApp& app, const RoadSandbox&) {
            openLink(app, QStringLiteral("ovrin://qvx/market/alarm/list?symbolCode=EURUSD"));
        },
        .before = [](RoadApp& app) { return alertSwitchOn(app, QStringLiteral("1.10100")) == true; },
        .change = [](const RoadSandbox& sandbox) { roads::holdEurUsdAt(sandbox, QStringLiteral("1.10200")); },
        .after = [](RoadApp& app) { return alertSwitchOn(app, QStringLiteral("1.10100")) == false; },
    });
    table.append(FollowCase{
        .object = QStringLiteral("price alert (once)"),
        .cause = QStringLiteral("the market reaches its price"),
        .screen = QStringLiteral("all alerts"),
        .shows = QStringLiteral("\"Off\""),
        .setUp = [&c](RoadApp&, const RoadSandbox&) { addAlert(c.sandbox, c.userId, QStringLiteral("1.10300")); },
        .open = [](RoadApp& app, const RoadSandbox&) { openLink(app, QStringLiteral("ovrin://qvx/market/alarm/all")); },
        .before = [](RoadApp& app) { return alertMarkedOff(app, QStringLiteral("1.10300")) == false; },
        .change = [](const RoadSandbox& sandbox) { roads::holdEurUsdAt(sandbox, QStringLiteral("1.10400")); },
        .after = [](RoadApp& app) { return alertMarkedOff(app, QStringLiteral("1.10300")) == true; },
    });
    table.append(FollowCase{
        .object = QStringLiteral("price alert"),
        .cause = QStringLiteral("added on the user's other device"),
        .screen = QStringLiteral("all alerts"),
        .shows = QStringLiteral("the new alert, switched on"),
        .open = [](RoadApp& app, const RoadSandbox&) { openLink(app, QStringLiteral("ovrin://qvx/market/alarm/all")); },
        // The list as the case before left it, without the alert to come (above every price
        // the table holds).
        .before = [](RoadApp& app) {
            return alertMarkedOff(app, QStringLiteral("1.10300")) == true && !alertMarkedOff(app, QStringLiteral("1.10950"));
        },
        .change = [](const RoadSandbox&) { roads::onTheOtherDevice({{"do", "addAlert"}, {"price", "1.10950"}}); },
        .after = [](RoadApp& app) { return alertMarkedOff(app, QStringLiteral("1.10950")) == false; },
    });
    table.append(FollowCase{
        .object = QStringLiteral("price alert"),
        .cause = QStringLiteral("its price changed on the user's other device"),
        .screen = QStringLiteral("the symbol's alert list"),
        .shows = QStringLiteral("the new price in its row"),
        .setUp = [](RoadApp&, const RoadSandbox&) { addAlertElsewhere(QStringLiteral("changedAlert"), QStringLiteral("1.10960")); },
        .open = [](RoadApp& app, const RoadSandbox&) {
            openLink(app, QStringLiteral("ovrin://qvx/market/alarm/list?symbolCode=EURUSD"));
        },
        .before = [](RoadApp& app) {
            return alertSwitchOn(app, QStringLiteral("1.10960")) == true && !alertSwitchOn(app, QStringLiteral("1.10970"));
        },
        .change = [](const RoadSandbox&) {
            roads::onTheOtherDevice(
                {{"do", "changeAlert"}, {"alertId", roads::readNote(QStringLiteral("changedAlert"))}, {"price", "1.10970"}});
        },
        .after = [](RoadApp& app) {
            return alertSwitchOn(app, QStringLiteral("1.10970")).has_value() && !alertSwitchOn(app, QStringLiteral("1.10960"));
        },
    });
    table.append(FollowCase{
        .object = QStringLiteral("price alert"),
        .cause = QStringLiteral("switched off on the user's other device"),
        .screen = QStringLiteral("all alerts"),
        .shows = QStringLiteral("\"Off\" in its row"),
        .open = [](RoadApp& app, const RoadSandbox&) { openLink(app, QStringLiteral("ovrin://qvx/market/alarm/all")); },
        .before = [](RoadApp& app) { return alertMarkedOff(app, QStringLiteral("1.10970")) == false; },
        .change = [](const RoadSandbox&) {
            roads::onTheOtherDevice(
                {{"do", "switchAlert"}, {"alertId", roads::readNote(QStringLiteral("changedAlert"))}, {"on", false}});
        },
        .after = [](RoadApp& app) { return alertMarkedOff(app, QStringLiteral("1.10970")) == true; },
    });
    table.append(FollowCase{
        .object = QStringLiteral("price alert"),
        .cause = QStringLiteral("deleted on the user's other device"),
        .screen = QStringLiteral("the symbol's alert list"),
        .shows = QStringLiteral("its row gone, the others kept"),
        .setUp = [](RoadApp&, const RoadSandbox&) { addAlertElsewhere(QStringLiteral("deletedAlert"), QStringLiteral("1.10980")); },
        .open = [](RoadApp& app, const RoadSandbox&) {
            openLink(app, QStringLiteral("ovrin://qvx/market/alarm/list?symbolCode=EURUSD"));
        },
        .before = [](RoadApp& app) { return alertSwitchOn(app, QStringLiteral("1.10980")) == true; },
        .change = [](const RoadSandbox&) {
            roads::onTheOtherDevice({{"do", "deleteAlert"}, {"alertId", roads::readNote(QStringLiteral("deletedAlert"))}});
        },
        .after = [](RoadApp& app) {
            return !alertSwitchOn(app, QStringLiteral("1.10980")) && alertSwitchOn(app, QStringLiteral("1.10970")) == false;
        },
    });
    table.append(FollowCase{
        .object = QStringLiteral("fired-alert message"),
        .cause = QStringLiteral("an alert of the user's other device fires"),
        .screen = QStringLiteral("Messages' price alerts"),
        .shows = QStringLiteral("its card"),
        .setUp = [&c](RoadApp&, const RoadSandbox&) { addAlert(c.sandbox, c.userId, QStringLiteral("1.10500")); },
        .open = [](RoadApp& app, const RoadSandbox&) {
            pushPage(app, std::make_shared<OVRINMessageQuotationViewControllerzqv>());
        },
        // The cards of the earlier firings.
        .before = [](RoadApp& app) { return app.showsText(QStringLiteral("Trigger price: 1.10300"), true); },
        .change = [](const RoadSandbox& sandbox) { roads::holdEurUsdAt(sandbox, QStringLiteral("1.10600")); },
        .after = [](RoadApp& app) { return app.showsText(QStringLiteral("Trigger price: 1.10500"), true); },
    });
    table.append(FollowCase{
        .object = QStringLiteral("fired-alert message"),
        .cause = QStringLiteral("an alert of the user's other device fires"),
        .screen = QStringLiteral("Messages page: price alerts row"),
        .shows = QStringLiteral("the new firing in the row's summary"),
        .setUp = [&c](RoadApp&, const RoadSandbox&) { addAlert(c.sandbox, c.userId, QStringLiteral("1.10700")); },
        .open = [](RoadApp& app, const RoadSandbox&) {
            pushPage(app, std::make_shared<OVRINMessagePagerViewControllerzqv>());
        },
        // The summary of the case before's firing.
        .before = [](RoadApp& app) { return app.showsText(QStringLiteral("Trigger price: 1.10500"), true); },
        .change = [](const RoadSandbox& sandbox) { roads::holdEurUsdAt(sandbox, QStringLiteral("1.10800")); },
        .after = [](RoadApp& app) {
            return app.showsText(QStringLiteral("Trigger price: 1.10700"), true)
                   && !app.showsText(QStringLiteral("Trigger price: 1.10500"), true);
        },
    });
    table.append(FollowCase{
        .object = QStringLiteral("coupon"),
        .cause = QStringLiteral("claimed on the user's other device, the app back in front"),
        .screen = QStringLiteral("coupon centre: Available"),
        .shows = QStringLiteral("the coupon gone"),
        .setUp = [&c](RoadApp&, const RoadSandbox&) { giveACoupon(c, QStringLiteral("Follow coupon A")); },
        .open = [&c](RoadApp&, const RoadSandbox&) { openTheCouponCentre(c, QStringLiteral("Available")); },
        .before = [](RoadApp& app) { return app.showsText(QStringLiteral("Follow coupon A")); },
        .change = [&c](const RoadSandbox&) { claimElsewhere(c, QStringLiteral("Follow coupon A")); },
        .after = [](RoadApp& app) {
            return app.showsText(QStringLiteral("Available")) && !app.showsText(QStringLiteral("Follow coupon A"));
        },
    });
    table.append(FollowCase{
        .object = QStringLiteral("coupon"),
        .cause = QStringLiteral("claimed on the user's other device, the app back in front"),
        .screen = QStringLiteral("coupon centre: Archive"),
        .shows = QStringLiteral("the coupon listed"),
        .setUp = [&c](RoadApp&, const RoadSandbox&) { giveACoupon(c, QStringLiteral("Follow coupon B")); },
        .open = [&c](RoadApp&, const RoadSandbox&) { openTheCouponCentre(c, QStringLiteral("Archive")); },
        // The coupon claimed in the case before.
        .before = [](RoadApp& app) {
            return app.showsText(QStringLiteral("Follow coupon A")) && !app.showsText(QStringLiteral("Follow coupon B"));
        },
        .change = [&c](const RoadSandbox&) { claimElsewhere(c, QStringLiteral("Follow coupon B")); },
        .after = [](RoadApp& app) { return app.showsText(QStringLiteral("Follow coupon B")); },
    });
    table.append(FollowCase{
        .object = QStringLiteral("coupon"),
        .cause = QStringLiteral("claimed on the user's other device, the app back in front"),
        .screen = QStringLiteral("the coupon's page"),
        .shows = QStringLiteral("\"Claimed on\" its day"),
        .setUp = [&c](RoadApp&, const RoadSandbox&) { giveACoupon(c, QStringLiteral("Follow coupon C")); },
        .open = [&c](RoadApp& app, const RoadSandbox&) {
            openTheCouponCentre(c, QStringLiteral("Available"));
            ASSERT_TRUE(app.tap(QStringLiteral("Follow coupon C")));
        },
        .before = [](RoadApp& app) { return couponPage(app) && app.showsText(QStringLiteral("Claimed on")); },
        .change = [&c](const RoadSandbox&) { claimElsewhere(c, QStringLiteral("Follow coupon C")); },
        .after = [](RoadApp& app) { return showsClaimDay(app); },
        .relaunch = false,
    });
    table.append(FollowCase{
        .object = QStringLiteral("friend's identity reward"),
        .cause = QStringLiteral("the back office approves the friend's identity, the app back in front"),
        .screen = QStringLiteral("invite progress"),
        .shows = QStringLiteral("Claim"),
        .setUp = [&c](RoadApp&, const RoadSandbox&) {
            openTheLiveAccount(c);
            if (::testing::Test::HasFatalFailure())
                return;
            const QJsonValue made =
                c.sandbox.control("POST", QStringLiteral("invite/friend"), {{"inviterId", c.userId}, {"nickname", "Nora"}});
            const QString friendId = made.toObject().value(QStringLiteral("userId")).toString();
            ASSERT_FALSE(friendId.isEmpty()) << "no friend";
            roads::writeNote(QStringLiteral("friendId"), friendId);
        },
        .open = [&c](RoadApp&, const RoadSandbox&) { openTheInviteProgress(c); },
        .before = [](RoadApp& app) { return friendsPacket(app) == QStringLiteral("INIT"); },
        .change = [](const RoadSandbox& sandbox) {
            ASSERT_FALSE(sandbox
                             .control("POST", QStringLiteral("trade/identity"),
                                      {{"userId", roads::readNote(QStringLiteral("friendId"))},
                                       {"status", "APPROVED"},
                                       {"name", "Nora Finch"}})
                             .isUndefined());
            returnToTheFront();
        },
        .after = [](RoadApp& app) {
            return friendsPacket(app) == QStringLiteral("CAN_RECEIVE") && app.shown(QStringLiteral("Claim"));
        },
        .relaunch = false,
    });
    table.append(FollowCase{
        .object = QStringLiteral("friend's identity reward"),
        .cause = QStringLiteral("the user claims it"),
        .screen = QStringLiteral("invite progress"),
        .shows = QStringLiteral("\"Received\", Total Cashback 5.00"),
        // The progress page of the case before.
        .open = [&c](RoadApp&, const RoadSandbox&) {
            if (c.relaunched)
                openTheInviteProgress(c);
        },
        .before = [](RoadApp& app) {
            return app.shown(QStringLiteral("Claim")) && friendsPacket(app) == QStringLiteral("CAN_RECEIVE");
        },
        .change = [&c](const RoadSandbox&) { ASSERT_TRUE(c.app.tap(QStringLiteral("Claim"))); },
        .after = [](RoadApp& app) {
            return friendsPacket(app) == QStringLiteral("RECEIVED") && app.showsText(QStringLiteral("Received"))
                   && labelText(app, QStringLiteral("progressCashBack")).contains(QStringLiteral("5.00"));
        },
    });
    table.append(FollowCase{
        .object = QStringLiteral("referral cash"),
        .cause = QStringLiteral("the reward claimed on the progress page"),
        .screen = QStringLiteral("invite page"),
        .shows = QStringLiteral("Total cash 5.00"),
        // The invite page under the progress page, loaded before the reward was paid.
        .open = [&c](RoadApp& app, const RoadSandbox&) {
            if (c.relaunched)
                openLink(app, QStringLiteral("ovrin://qvx/app/invite"));
        },
        .before = [](RoadApp& app) { return progressPage(app) != nullptr; },
        .change = [&c](const RoadSandbox&) { ASSERT_TRUE(c.app.tapTheBackArrow()); },
        .after = [](RoadApp& app) {
            return qobject_cast<OVRINInviteViewControllerzqv*>(app.pageOnTop())
                   && labelText(app, QStringLiteral("inviteTotalCash")).contains(QStringLiteral("5.00"));
        },
    });
    table.append(FollowCase{
        .object = QStringLiteral("preview record"),
        .cause = QStringLiteral("the teacher goes on air, the app back in front"),
        .screen = QStringLiteral("live page: Upcoming"),
        .shows = QStringLiteral("the record gone"),
        .setUp = [](RoadApp&, const RoadSandbox& sandbox) {
            const qint64 id = newPreview(sandbox, QStringLiteral("Follow preview goes live"));
            roads::writeNote(QStringLiteral("previewId"), QString::number(id));
        },
        .open = [](RoadApp& app, const RoadSandbox&) {
            backToTheTab(app);
            app.tapTab(3);
            ASSERT_TRUE(app.tap(QStringLiteral("Live")));
            ASSERT_TRUE(app.tap(QStringLiteral("Upcoming")));
        },
        .before = [](RoadApp& app) { return listRowShows(app, QStringLiteral("Follow preview goes live")); },
        .change = [](const RoadSandbox& sandbox) {
            ASSERT_FALSE(sandbox
                             .control("POST", QStringLiteral("live/start"), {{"recordId", roads::readNote(QStringLiteral("previewId"))}})
                             .isUndefined());
            returnToTheFront();
        },
        .after = [](RoadApp& app) {
            return app.showsText(QStringLiteral("Upcoming")) && !listRowShows(app, QStringLiteral("Follow preview goes live"));
        },
    });
    table.append(FollowCase{
        .object = QStringLiteral("published order"),
        .cause = QStringLiteral("the genius closes it, the app back in front"),
        .screen = QStringLiteral("copy-trading feed"),
        .shows = QStringLiteral("the order not open to copy"),
        .setUp = [&c](RoadApp&, const RoadSandbox& sandbox) {
            // The desk's geniuses trade only when told to.
            ASSERT_FALSE(sandbox.control("POST", QStringLiteral("genius/activity"), {{"intervalMs", 0}}).isUndefined());
            const QJsonObject published = sandbox
                                              .control("POST", QStringLiteral("genius/publish"),
                                                       {{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.05"}})
                                              .toObject();
            c.followOrderId = published.value(QStringLiteral("followOrderId")).toString();
            c.geniusId = published.value(QStringLiteral("userId")).toString();
            ASSERT_FALSE(c.followOrderId.isEmpty()) << "nothing published";
            roads::writeNote(QStringLiteral("followOrderId"), c.followOrderId);
            roads::writeNote(QStringLiteral("geniusId"), c.geniusId);
        },
        .open = [](RoadApp& app, const RoadSandbox&) { openTheNewestInTheFeed(app); },
        .before = [](RoadApp& app) { return feedOffersToCopy(app, roads::readNote(QStringLiteral("followOrderId"))); },
        .change = [](const RoadSandbox& sandbox) {
            ASSERT_FALSE(sandbox
                             .control("POST", QStringLiteral("genius/close"),
                                      {{"followOrderId", roads::readNote(QStringLiteral("followOrderId"))}})
                             .isUndefined());
            returnToTheFront();
        },
        .after = [](RoadApp& app) { return !feedOffersToCopy(app, roads::readNote(QStringLiteral("followOrderId"))); },
    });
    table.append(FollowCase{
        .object = QStringLiteral("published order"),
        .cause = QStringLiteral("the genius closes it, the user's copy of it refused"),
        .screen = QStringLiteral("copy-trading feed"),
        .shows = QStringLiteral("the order not open to copy"),
        .setUp = [](RoadApp&, const RoadSandbox& sandbox) {
            const QJsonObject published = sandbox
                                              .control("POST", QStringLiteral("genius/publish"),
                                                       {{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.06"}})
                                              .toObject();
            const QString id = published.value(QStringLiteral("followOrderId")).toString();
            ASSERT_FALSE(id.isEmpty()) << "nothing published";
            roads::writeNote(QStringLiteral("refusedOrderId"), id);
        },
        .open = [](RoadApp& app, const RoadSandbox&) { openTheNewestInTheFeed(app); },
        .before = [](RoadApp& app) { return feedOffersToCopy(app, roads::readNote(QStringLiteral("refusedOrderId"))); },
        // The genius closes the order while the user, who has not seen it close, copies it.
        .change = [&c](const RoadSandbox& sandbox) {
            const QString id = roads::readNote(QStringLiteral("refusedOrderId"));
            ASSERT_FALSE(sandbox.control("POST", QStringLiteral("genius/close"), {{"followOrderId", id}}).isUndefined());
            copyFromTheFeed(c.app, id);
            // Refused: the sheet stays with what was set, telling why, and the user closes it.
            ASSERT_TRUE(c.app.waitForText(QStringLiteral("The genius has closed this order; it can no longer be copied")));
            OVRINGeniusFollowViewzqv* sheet = shownCopySheet(c.app);
            ASSERT_TRUE(sheet) << "the refused copy's sheet closed";
            ASSERT_TRUE(RoadApp::waitFor([&] {
                return !c.app.showsText(QStringLiteral("The genius has closed this order; it can no longer be copied"));
            }));
            c.app.tap(sheet->closeB());
            ASSERT_TRUE(RoadApp::waitFor([&] { return shownCopySheet(c.app) == nullptr; }));
        },
        .after = [](RoadApp& app) { return !feedOffersToCopy(app, roads::readNote(QStringLiteral("refusedOrderId"))); },
    });
    table.append(FollowCase{
        .object = QStringLiteral("genius's fans"),
        .cause = QStringLiteral("the user watches the genius"),
        .screen = QStringLiteral("genius profile"),
        .shows = QStringLiteral("Fans count +1"),
        .open = [&c](RoadApp& app, const RoadSandbox&) {
            openLink(app, QStringLiteral("ovrin://qvx/app/master/info?geniusId=%1").arg(c.geniusId));
            ASSERT_TRUE(RoadApp::waitFor([&] { return (c.fans = fansShown(app)) >= 0; })) << "no profile";
        },
        .before = [&c](RoadApp& app) { return fansShown(app) == c.fans; },
        .change = [&c](const RoadSandbox&) { tapWatch(c); },
        .after = [&c](RoadApp& app) { return fansShown(app) == c.fans + 1; },
        .relaunch = false,
    });
    table.append(FollowCase{
        .object = QStringLiteral("genius's fans"),
        .cause = QStringLiteral("the user stops watching the genius"),
        .screen = QStringLiteral("genius profile"),
        .shows = QStringLiteral("Fans count back"),
        .open = [](RoadApp&, const RoadSandbox&) {},
        .before = [&c](RoadApp& app) { return fansShown(app) == c.fans + 1; },
        .change = [&c](const RoadSandbox&) { tapWatch(c); },
        .after = [&c](RoadApp& app) { return fansShown(app) == c.fans; },
        .relaunch = false,
    });
    table.append(FollowCase{
        .object = QStringLiteral("ranking of the week"),
        .cause = QStringLiteral("a genius closes a deal, the app back in front"),
        .screen = QStringLiteral("Community: podium (week)"),
        .shows = QStringLiteral("the genius first, with his new figure"),
        .setUp = [](RoadApp&, const RoadSandbox& sandbox) {
            const QString geniusId = roads::readNote(QStringLiteral("geniusId"));
            for (const QJsonValue& entry : sandbox.control("GET", QStringLiteral("genius/masters")).toArray())
                if (entry.toObject().value(QStringLiteral("userId")).toVariant().toString() == geniusId)
                    roads::writeNote(QStringLiteral("geniusName"), entry.toObject().value(QStringLiteral("nickname")).toString());
            ASSERT_FALSE(roads::readNote(QStringLiteral("geniusName")).isEmpty()) << "no genius";
        },
        .open = [](RoadApp& app, const RoadSandbox&) { openTheCommunityPodium(app); },
        // Some first place, and not yet the genius with the deal's figure (3 % or more).
        .before = [](RoadApp& app) {
            const std::optional<FirstPlace> first = podiumFirst(app);
            return first && first->figure
                   && !(first->nickname == roads::readNote(QStringLiteral("geniusName")) && *first->figure >= 300);
        },
        .change = [](const RoadSandbox& sandbox) {
            geniusClosesADeal(sandbox, QStringLiteral("1.10600"), QStringLiteral("weekFigureA"));
        },
        .after = [](RoadApp& app) { return leadsWith(podiumFirst(app), QStringLiteral("weekFigureA")); },
        .relaunch = false,
    });
    table.append(FollowCase{
        .object = QStringLiteral("ranking of the week"),
        .cause = QStringLiteral("the genius closes another deal, the app back in front"),
        .screen = QStringLiteral("Genius ranking: Week"),
        .shows = QStringLiteral("the genius first, with his new figure"),
        .open = [](RoadApp& app, const RoadSandbox&) { openTheWeekRanking(app); },
        .before = [](RoadApp& app) { return leadsWith(rankingFirst(app), QStringLiteral("weekFigureA")); },
        .change = [](const RoadSandbox& sandbox) {
            geniusClosesADeal(sandbox, QStringLiteral("1.10900"), QStringLiteral("weekFigureB"));
        },
        .after = [](RoadApp& app) { return leadsWith(rankingFirst(app), QStringLiteral("weekFigureB")); },
    });
    table.append(FollowCase{
        .object = QStringLiteral("ranking of the week"),
        .cause = QStringLiteral("the genius's deal made while the ranking was over it, back from the ranking"),
        .screen = QStringLiteral("Community: podium (week)"),
        .shows = QStringLiteral("the ranking's first place and figure"),
        // The ranking of the case before, over the podium.
        .open = [&c](RoadApp& app, const RoadSandbox&) {
            if (c.relaunched)
                openTheCommunityPodium(app);
        },
        .before = [](RoadApp& app) { return leadsWith(rankingFirst(app), QStringLiteral("weekFigureB")); },
        .change = [&c](const RoadSandbox&) {
            platform::ViewController* ranking = c.app.pageOnTop();
            QWidget* back = ranking && ranking->viewIfLoaded()
                                ? ranking->viewIfLoaded()->findChild<QWidget*>(QStringLiteral("rankBack"))
                                : nullptr;
            ASSERT_TRUE(c.app.reachable(back)) << "no way back from the ranking";
            c.app.tap(back);
        },
        .after = [](RoadApp& app) { return leadsWith(podiumFirst(app), QStringLiteral("weekFigureB")); },
    });
    table.append(FollowCase{
        .object = QStringLiteral("viewer's microphone"),
        .cause = QStringLiteral("the teacher mutes it (CLOSE_MIC)"),
        .screen = QStringLiteral("co-host sheet"),
        .shows = QStringLiteral("\"The host muted your microphone\", no moving sound"),
        .open = [&c](RoadApp&, const RoadSandbox&) { goOnTheMic(c); },
        .before = [](RoadApp& app) { return sheetSaysOnTheMic(app); },
        .change = [&c](const RoadSandbox&) { teacherDecides(c, "CLOSE_MIC"); },
        .after = [](RoadApp& app) { return sheetSaysMuted(app); },
        .relaunch = false,
    });
    table.append(FollowCase{
        .object = QStringLiteral("viewer's microphone"),
        .cause = QStringLiteral("the teacher unmutes it (OPEN_MIC)"),
        .screen = QStringLiteral("co-host sheet"),
        .shows = QStringLiteral("\"You are on the mic\", guestAudioMuted 0"),
        .open = [](RoadApp&, const RoadSandbox&) {},
        .before = [](RoadApp& app) { return sheetSaysMuted(app); },
        .change = [&c](const RoadSandbox&) { teacherDecides(c, "OPEN_MIC"); },
        .after = [&c](RoadApp& app) { return sheetSaysOnTheMic(app) && mutedOnTheServer(c) == QStringLiteral("0"); },
        .relaunch = false,
    });
    table.append(FollowCase{
        .object = QStringLiteral("viewer's microphone"),
        .cause = QStringLiteral("the teacher mutes it again (CLOSE_MIC)"),
        .screen = QStringLiteral("co-host sheet"),
        .shows = QStringLiteral("\"The host muted your microphone\", guestAudioMuted 1"),
        .open = [](RoadApp&, const RoadSandbox&) {},
        .before = [](RoadApp& app) { return sheetSaysOnTheMic(app); },
        .change = [&c](const RoadSandbox&) { teacherDecides(c, "CLOSE_MIC"); },
        .after = [&c](RoadApp& app) { return sheetSaysMuted(app) && mutedOnTheServer(c) == QStringLiteral("1"); },
        .relaunch = false,
    });
    table.append(FollowCase{
        .object = QStringLiteral("co-host turn"),
        .cause = QStringLiteral("the teacher ends it (END)"),
        .screen = QStringLiteral("co-host sheet"),
        .shows = QStringLiteral("\"The host ended your co-host turn\", the request button back"),
        .open = [](RoadApp&, const RoadSandbox&) {},
        .before = [](RoadApp& app) { return sheetSaysMuted(app); },
        .change = [&c](const RoadSandbox&) { teacherDecides(c, "END"); },
        .after = [](RoadApp& app) {
            return shownSheet(app) && app.showsText(QStringLiteral("Join the host on the mic"))
                   && app.showsText(QStringLiteral("The host ended your co-host turn"));
        },
        .relaunch = false,
    });
    return table;
}

// On the microphone again, a tap above the sheet puts it away: the room's chat field and
// its guests button are in reach, the viewer stays on the microphone, and the guests button
// brings the same sheet back.
void theSheetIsPutAwayOnTheMic(Context& c) {
    goOnTheMic(c);
    if (::testing::Test::HasFatalFailure())
        return;
    OVRINLiveViewController* room = c.room;
    ASSERT_TRUE(room);
    c.app.finger().tap(QPointF(c.app.window()->width() / 2.0, 150));
    EXPECT_TRUE(RoadApp::waitFor([&] { return shownSheet(c.app) == nullptr; })) << "the sheet stays over the room";
    EXPECT_TRUE(RoadApp::waitFor([&] { return c.app.reachable(room->toolBarView()->guestsButton()); }))
        << "the room's controls are out of reach";
    EXPECT_TRUE(c.app.shown(QStringLiteral("Say something..."))) << "the chat field is out of reach";
    c.app.screenshot(QStringLiteral("follow-social-sheet-put-away.png"));
    c.app.tap(room->toolBarView()->guestsButton());
    EXPECT_TRUE(RoadApp::waitFor([&] { return sheetSaysOnTheMic(c.app); })) << "the sheet does not come back on the mic";
}

} // namespace follow_social

ROAD_LAUNCH(FollowSocialRoad_changes) {
    using namespace follow_social;
    useGeneratedMedia();
    RoadApp app;
    ASSERT_TRUE(app.launch());
    const RoadSandbox sandbox;
    roads::holdEurUsdAt(sandbox, QStringLiteral("1.10000"));
    const QString userId = roads::registerANewUser(app, sandbox);
    ASSERT_FALSE(userId.isEmpty());
    // The user's pushes reach the app.
    ASSERT_TRUE(RoadApp::waitFor([] { return PushMessagingService::shared().isListening(); }));
    Context c{.app = app, .sandbox = sandbox, .userId = userId};
    roads::runFollowTable(app, sandbox, QStringLiteral("social"), followCases(c), kFollowMs);
    if (::testing::Test::HasFatalFailure())
        return;
    theSheetIsPutAwayOnTheMic(c);
}

ROAD_LAUNCH(FollowSocialRoad_relaunch) {
    using namespace follow_social;
    RoadApp app;
    ASSERT_TRUE(app.launch());
    roads::skipTheLaunchAdvertisementIfShown(app);
    const RoadSandbox sandbox;
    Context c{.app = app, .sandbox = sandbox, .userId = roads::readNote(QStringLiteral("userId"))};
    c.relaunched = true;
    roads::checkFollowTableAfterRelaunch(app, sandbox, QStringLiteral("social"), followCases(c));
}

TEST(FollowSocialRoad, EachScreenShowsTheServersChangeWithinASecondAndAfterARelaunch) {
    roads::RoadStory story;
    ASSERT_TRUE(story.start());
    story.run(QStringLiteral("FollowSocialRoad_changes"));
    story.run(QStringLiteral("FollowSocialRoad_relaunch"));
}
