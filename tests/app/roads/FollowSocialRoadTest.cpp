// Screens that follow the server, in the running app against the real back end: for each
// case of one table, the screen that shows the object is open, the object is changed on the
// back end's side (the market, the user's other device, the back office), and the screen
// shows the new state within a second, with no tap. A relaunch then opens the screens of the
// cases whose state must last and finds it there.
//
// Cases:
//   price alert (once)    | the market reaches its price    | the symbol's alert list | switch off
//   price alert (once)    | the market reaches its price    | all alerts              | "Off"
//   fired-alert message   | an alert of another device fires | Messages' price alerts  | its card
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
//   genius's fans         | the user watches / stops watching him | his profile | Fans count +1 / back
// and, on the microphone, the sheet is put away by a tap above it: the room's controls are in reach.

#include "app/services/router/OVRINRouterzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAllTableViewCellzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningTableViewCellzqv.h"
#include "messages/screens/lists/OVRINMessageQuotationViewControllerzqv.h"
#include "genius/screens/cells/OVRINHomeGeniusFollowTableViewCellzqv.h"
#include "genius/screens/geniusprofile/OVRINGeniusInfoHeaderViewzqv.h"
#include "genius/screens/geniusprofile/OVRINGeniusInfoViewControllerzqv.h"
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
#include "tests/app/roads/RoadApp.h"
#include "tests/app/roads/RoadSteps.h"
#include "tests/app/roads/RoadStory.h"
#include "ui/list/OVRINSwitchzqv.h"

#include <QElapsedTimer>
#include <QFile>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using roads::RoadApp;
using roads::RoadSandbox;

namespace follow_social {

// The time a screen has to show a change the server made.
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
};

// One row of the table: what is changed, by whom, where it is watched and what must show.
struct FollowCase {
    QString object;
    QString cause;
    QString screen;
    // Opens the screen and waits until it shows the object as it was.
    std::function<void(Context&)> open;
    // The change, on the back end's side.
    std::function<void(Context&)> change;
    // The new state is on the screen.
    std::function<bool(Context&)> shows;
    // The state lasts: a relaunch opens the screen and finds it.
    bool lasts = true;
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

// ---- the table --------------------------------------------------------------------------

QList<FollowCase> followCases() {
    return {
        {QStringLiteral("price alert (once)"), QStringLiteral("the market reaches its price"),
         QStringLiteral("the symbol's alert list"),
         [](Context& c) {
             addAlert(c.sandbox, c.userId, QStringLiteral("1.10100"));
             openLink(c.app, QStringLiteral("ovrin://qvx/market/alarm/list?symbolCode=EURUSD"));
             ASSERT_TRUE(RoadApp::waitFor([&] { return alertSwitchOn(c.app, QStringLiteral("1.10100")) == true; }))
                 << "the alert does not show switched on";
         },
         [](Context& c) { roads::holdEurUsdAt(c.sandbox, QStringLiteral("1.10200")); },
         [](Context& c) { return alertSwitchOn(c.app, QStringLiteral("1.10100")) == false; }},
        {QStringLiteral("price alert (once)"), QStringLiteral("the market reaches its price"), QStringLiteral("all alerts"),
         [](Context& c) {
             addAlert(c.sandbox, c.userId, QStringLiteral("1.10300"));
             openLink(c.app, QStringLiteral("ovrin://qvx/market/alarm/all"));
             ASSERT_TRUE(RoadApp::waitFor([&] { return alertMarkedOff(c.app, QStringLiteral("1.10300")) == false; }))
                 << "the alert does not show switched on";
         },
         [](Context& c) { roads::holdEurUsdAt(c.sandbox, QStringLiteral("1.10400")); },
         [](Context& c) { return alertMarkedOff(c.app, QStringLiteral("1.10300")) == true; }},
        {QStringLiteral("fired-alert message"), QStringLiteral("an alert of the user's other device fires"),
         QStringLiteral("Messages' price alerts"),
         [](Context& c) {
             addAlert(c.sandbox, c.userId, QStringLiteral("1.10500"));
             pushPage(c.app, std::make_shared<OVRINMessageQuotationViewControllerzqv>());
             // The cards of the earlier firings.
             ASSERT_TRUE(c.app.waitForText(QStringLiteral("Trigger price: 1.10300"), true));
         },
         [](Context& c) { roads::holdEurUsdAt(c.sandbox, QStringLiteral("1.10600")); },
         [](Context& c) { return c.app.showsText(QStringLiteral("Trigger price: 1.10500"), true); }},
        {QStringLiteral("coupon"), QStringLiteral("claimed on the user's other device, the app back in front"),
         QStringLiteral("coupon centre: Available"),
         [](Context& c) {
             giveACoupon(c, QStringLiteral("Follow coupon A"));
             openTheCouponCentre(c, QStringLiteral("Available"));
             ASSERT_TRUE(c.app.waitForText(QStringLiteral("Follow coupon A")));
         },
         [](Context& c) { claimElsewhere(c, QStringLiteral("Follow coupon A")); },
         [](Context& c) {
             return c.app.showsText(QStringLiteral("Available")) && !c.app.showsText(QStringLiteral("Follow coupon A"));
         }},
        {QStringLiteral("coupon"), QStringLiteral("claimed on the user's other device, the app back in front"),
         QStringLiteral("coupon centre: Archive"),
         [](Context& c) {
             giveACoupon(c, QStringLiteral("Follow coupon B"));
             openTheCouponCentre(c, QStringLiteral("Archive"));
             // The coupon claimed in the case before.
             ASSERT_TRUE(c.app.waitForText(QStringLiteral("Follow coupon A")));
         },
         [](Context& c) { claimElsewhere(c, QStringLiteral("Follow coupon B")); },
         [](Context& c) { return c.app.showsText(QStringLiteral("Follow coupon B")); }},
        {QStringLiteral("coupon"), QStringLiteral("claimed on the user's other device, the app back in front"),
         QStringLiteral("the coupon's page"),
         [](Context& c) {
             giveACoupon(c, QStringLiteral("Follow coupon C"));
             openTheCouponCentre(c, QStringLiteral("Available"));
             ASSERT_TRUE(c.app.tap(QStringLiteral("Follow coupon C")));
             ASSERT_TRUE(RoadApp::waitFor([&] { return couponPage(c.app) && c.app.showsText(QStringLiteral("Claimed on")); }));
         },
         [](Context& c) { claimElsewhere(c, QStringLiteral("Follow coupon C")); },
         [](Context& c) { return showsClaimDay(c.app); }, false},
        {QStringLiteral("friend's identity reward"),
         QStringLiteral("the back office approves the friend's identity, the app back in front"),
         QStringLiteral("invite progress"),
         [](Context& c) {
             openTheLiveAccount(c);
             if (::testing::Test::HasFatalFailure())
                 return;
             const QJsonValue made =
                 c.sandbox.control("POST", QStringLiteral("invite/friend"), {{"inviterId", c.userId}, {"nickname", "Nora"}});
             const QString friendId = made.toObject().value(QStringLiteral("userId")).toString();
             ASSERT_FALSE(friendId.isEmpty()) << "no friend";
             roads::writeNote(QStringLiteral("friendId"), friendId);
             openTheInviteProgress(c);
             ASSERT_TRUE(RoadApp::waitFor([&] { return friendsPacket(c.app) == QStringLiteral("INIT"); }))
                 << "the friend's step is " << friendsPacket(c.app).toStdString();
         },
         [](Context& c) {
             ASSERT_FALSE(c.sandbox
                              .control("POST", QStringLiteral("trade/identity"),
                                       {{"userId", roads::readNote(QStringLiteral("friendId"))},
                                        {"status", "APPROVED"},
                                        {"name", "Nora Finch"}})
                              .isUndefined());
             returnToTheFront();
         },
         [](Context& c) {
             return friendsPacket(c.app) == QStringLiteral("CAN_RECEIVE") && c.app.shown(QStringLiteral("Claim"));
         },
         false},
        {QStringLiteral("friend's identity reward"), QStringLiteral("the user claims it"), QStringLiteral("invite progress"),
         [](Context& c) { ASSERT_TRUE(c.app.waitForText(QStringLiteral("Claim"))); },
         [](Context& c) { ASSERT_TRUE(c.app.tap(QStringLiteral("Claim"))); },
         [](Context& c) {
             return friendsPacket(c.app) == QStringLiteral("RECEIVED") && c.app.showsText(QStringLiteral("Received"))
                    && labelText(c.app, QStringLiteral("progressCashBack")).contains(QStringLiteral("5.00"));
         }},
        {QStringLiteral("referral cash"), QStringLiteral("the reward claimed on the progress page"),
         QStringLiteral("invite page"),
         // The invite page under the progress page, loaded before the reward was paid.
         [](Context&) {},
         [](Context& c) { ASSERT_TRUE(c.app.tapTheBackArrow()); },
         [](Context& c) {
             return qobject_cast<OVRINInviteViewControllerzqv*>(c.app.pageOnTop())
                    && labelText(c.app, QStringLiteral("inviteTotalCash")).contains(QStringLiteral("5.00"));
         }},
        {QStringLiteral("preview record"), QStringLiteral("the teacher goes on air, the app back in front"),
         QStringLiteral("live page: Upcoming"),
         [](Context& c) {
             const qint64 id = newPreview(c.sandbox, QStringLiteral("Follow preview goes live"));
             roads::writeNote(QStringLiteral("previewId"), QString::number(id));
             backToTheTab(c.app);
             c.app.tapTab(3);
             ASSERT_TRUE(c.app.tap(QStringLiteral("Live")));
             ASSERT_TRUE(c.app.tap(QStringLiteral("Upcoming")));
             ASSERT_TRUE(RoadApp::waitFor([&] { return listRowShows(c.app, QStringLiteral("Follow preview goes live")); }));
         },
         [](Context& c) {
             ASSERT_FALSE(c.sandbox
                              .control("POST", QStringLiteral("live/start"), {{"recordId", roads::readNote(QStringLiteral("previewId"))}})
                              .isUndefined());
             returnToTheFront();
         },
         [](Context& c) {
             return c.app.showsText(QStringLiteral("Upcoming")) && !listRowShows(c.app, QStringLiteral("Follow preview goes live"));
         }},
        {QStringLiteral("published order"), QStringLiteral("the genius closes it, the app back in front"),
         QStringLiteral("copy-trading feed"),
         [](Context& c) {
             // The desk's geniuses trade only when told to.
             ASSERT_FALSE(c.sandbox.control("POST", QStringLiteral("genius/activity"), {{"intervalMs", 0}}).isUndefined());
             const QJsonObject published = c.sandbox
                                               .control("POST", QStringLiteral("genius/publish"),
                                                        {{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.05"}})
                                               .toObject();
             c.followOrderId = published.value(QStringLiteral("followOrderId")).toString();
             c.geniusId = published.value(QStringLiteral("userId")).toString();
             ASSERT_FALSE(c.followOrderId.isEmpty()) << "nothing published";
             roads::writeNote(QStringLiteral("followOrderId"), c.followOrderId);
             roads::writeNote(QStringLiteral("geniusId"), c.geniusId);
             openLink(c.app, QStringLiteral("ovrin://qvx/app/master/follow"));
             ASSERT_TRUE(RoadApp::waitFor([&] { return feedOffersToCopy(c.app, c.followOrderId); }))
                 << "the feed does not offer the new order";
         },
         [](Context& c) {
             ASSERT_FALSE(
                 c.sandbox.control("POST", QStringLiteral("genius/close"), {{"followOrderId", c.followOrderId}}).isUndefined());
             returnToTheFront();
         },
         [](Context& c) { return !feedOffersToCopy(c.app, roads::readNote(QStringLiteral("followOrderId"))); }},
        {QStringLiteral("genius's fans"), QStringLiteral("the user watches the genius"), QStringLiteral("genius profile"),
         [](Context& c) {
             openLink(c.app, QStringLiteral("ovrin://qvx/app/master/info?geniusId=%1").arg(c.geniusId));
             ASSERT_TRUE(RoadApp::waitFor([&] { return (c.fans = fansShown(c.app)) >= 0; })) << "no profile";
         },
         [](Context& c) { tapWatch(c); }, [](Context& c) { return fansShown(c.app) == c.fans + 1; }, false},
        {QStringLiteral("genius's fans"), QStringLiteral("the user stops watching the genius"),
         QStringLiteral("genius profile"), [](Context&) {}, [](Context& c) { tapWatch(c); },
         [](Context& c) { return fansShown(c.app) == c.fans; }, false},
        {QStringLiteral("viewer's microphone"), QStringLiteral("the teacher mutes it (CLOSE_MIC)"),
         QStringLiteral("co-host sheet"), [](Context& c) { goOnTheMic(c); },
         [](Context& c) { teacherDecides(c, "CLOSE_MIC"); }, [](Context& c) { return sheetSaysMuted(c.app); }, false},
        {QStringLiteral("viewer's microphone"), QStringLiteral("the teacher unmutes it (OPEN_MIC)"),
         QStringLiteral("co-host sheet"), [](Context&) {}, [](Context& c) { teacherDecides(c, "OPEN_MIC"); },
         [](Context& c) { return sheetSaysOnTheMic(c.app) && mutedOnTheServer(c) == QStringLiteral("0"); }, false},
        {QStringLiteral("viewer's microphone"), QStringLiteral("the teacher mutes it again (CLOSE_MIC)"),
         QStringLiteral("co-host sheet"), [](Context&) {}, [](Context& c) { teacherDecides(c, "CLOSE_MIC"); },
         [](Context& c) { return sheetSaysMuted(c.app) && mutedOnTheServer(c) == QStringLiteral("1"); }, false},
        {QStringLiteral("co-host turn"), QStringLiteral("the teacher ends it (END)"), QStringLiteral("co-host sheet"),
         [](Context&) {}, [](Context& c) { teacherDecides(c, "END"); },
         [](Context& c) {
             return shownSheet(c.app) && c.app.showsText(QStringLiteral("Join the host on the mic"))
                    && c.app.showsText(QStringLiteral("The host ended your co-host turn"));
         },
         false},
    };
}

// The table's line of a case, with how long the screen took, in follow-social.txt beside the
// pictures (OVRIN_RENDER_DIR) for the reader of a run.
void noteTheRow(const QString& line) {
    const QString dir = qEnvironmentVariable("OVRIN_RENDER_DIR");
    if (dir.isEmpty())
        return;
    QFile file(dir + QStringLiteral("/follow-social.txt"));
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write((line + u'\n').toUtf8());
}

// Opens each case's screen, makes the change and waits a second for the screen to show it.
void followEveryCase(Context& c, const QList<FollowCase>& cases) {
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const FollowCase& row = cases.at(i);
        SCOPED_TRACE((row.object + QStringLiteral(" | ") + row.cause + QStringLiteral(" | ") + row.screen).toStdString());
        row.open(c);
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_FALSE(row.shows(c)) << "the new state shows before the change";
        row.change(c);
        if (::testing::Test::HasFatalFailure())
            return;
        // From the end of the change to the new state on screen.
        QElapsedTimer clock;
        clock.start();
        const bool shown = RoadApp::waitFor([&] { return row.shows(c); }, kFollowMs);
        EXPECT_TRUE(shown) << "not shown within " << kFollowMs << " ms; the screen shows: "
                           << c.app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
        noteTheRow(QStringLiteral("%1 | %2 | %3 | %4 after %5 ms")
                       .arg(row.object, row.cause, row.screen, shown ? QStringLiteral("seen") : QStringLiteral("NOT seen"))
                       .arg(clock.elapsed()));
        c.app.screenshot(QStringLiteral("follow-social-%1.png").arg(i));
    }
}

// After a relaunch: each lasting case's screen shows the new state when it opens.
void findEveryCaseAgain(Context& c, const QList<FollowCase>& cases) {
    for (const FollowCase& row : cases) {
        if (!row.lasts)
            continue;
        SCOPED_TRACE((row.object + QStringLiteral(" | ") + row.screen + QStringLiteral(" after a relaunch")).toStdString());
        if (row.screen == QStringLiteral("the symbol's alert list"))
            openLink(c.app, QStringLiteral("ovrin://qvx/market/alarm/list?symbolCode=EURUSD"));
        else if (row.screen == QStringLiteral("all alerts"))
            openLink(c.app, QStringLiteral("ovrin://qvx/market/alarm/all"));
        else if (row.screen == QStringLiteral("Messages' price alerts"))
            pushPage(c.app, std::make_shared<OVRINMessageQuotationViewControllerzqv>());
        else if (row.screen == QStringLiteral("coupon centre: Available"))
            openTheCouponCentre(c, QStringLiteral("Available"));
        else if (row.screen == QStringLiteral("coupon centre: Archive"))
            openTheCouponCentre(c, QStringLiteral("Archive"));
        else if (row.screen == QStringLiteral("invite progress"))
            openTheInviteProgress(c);
        else if (row.screen == QStringLiteral("invite page"))
            openLink(c.app, QStringLiteral("ovrin://qvx/app/invite"));
        else if (row.screen == QStringLiteral("copy-trading feed"))
            openLink(c.app, QStringLiteral("ovrin://qvx/app/master/follow"));
        else if (row.screen == QStringLiteral("live page: Upcoming")) {
            backToTheTab(c.app);
            c.app.tapTab(3);
            ASSERT_TRUE(c.app.tap(QStringLiteral("Live")));
            ASSERT_TRUE(c.app.tap(QStringLiteral("Upcoming")));
        }
        EXPECT_TRUE(RoadApp::waitFor([&] { return row.shows(c); })) << "the screen shows: "
                                                                   << c.app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    }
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
    Context c{app, sandbox, userId};
    followEveryCase(c, followCases());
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
    Context c{app, sandbox, roads::readNote(QStringLiteral("userId"))};
    findEveryCaseAgain(c, followCases());
}

TEST(FollowSocialRoad, EachScreenShowsTheServersChangeWithinASecondAndAfterARelaunch) {
    roads::RoadStory story;
    ASSERT_TRUE(story.start());
    story.run(QStringLiteral("FollowSocialRoad_changes"));
    story.run(QStringLiteral("FollowSocialRoad_relaunch"));
}
