// The Me tab signed out and in, the settings, profile, nickname, language and about pages,
// the version check, the customer-service list and the account-manager page, driven on
// screen against the local back end and rendered.

#include "foundation/network/OVRINCommonNetService.h"
#include "services/menu/OVRINCommonMenuManagerzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/ExternalApps.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/CycleScrollView.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/PageControl.h"
#include "tests/support/PictureShapes.h"
#include "tests/user/UserScreenSupport.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/OVRINPageLoadViewzqv.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/screens/contact/OVRINCommonCodeControllerzqv.h"
#include "user/screens/input/VerificationCodeBoxes.h"
#include "user/core/agent/OVRINUserAgentNetServicezqv.h"
#include "user/screens/me/MeHooks.h"
#include "user/screens/me/OVRINMineUnloginViewControllerzqv.h"
#include "user/screens/me/OVRINMineUnloginViewzqv.h"
#include "user/screens/me/OVRINUserInfoViewzqv.h"
#include "user/screens/me/OVRINUserMeCellszqv.h"
#include "user/screens/me/OVRINUserViewControllerzqv.h"
#include "user/screens/customerservice/OVRINCustomeServiceListViewControllerzqv.h"
#include "user/screens/customerservice/OVRINUserAgentEvaluationViewControllerzqv.h"
#include "user/screens/customerservice/OVRINUserAgentViewControllerzqv.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"
#include "user/screens/settings/OVRINAboutUsViewControllerzqv.h"
#include "user/screens/settings/OVRINLanguageSettingViewControllerzqv.h"
#include "user/screens/settings/OVRINSettingRowCellzqv.h"
#include "user/screens/settings/OVRINSettingViewControllerzqv.h"
#include "user/screens/settings/OVRINUserInfoViewControllerzqv.h"
#include "user/screens/settings/OVRINVersionUpdateManagerzqv.h"
#include "user/screens/settings/OVRINWriteOffReviewSheetViewzqv.h"
#include "rewards/screens/referral/OVRINInviteRegistration.h"
#include "rewards/screens/route/OVRINRewardsRegistration.h"
#include "rewards/core/bonus/OVRINCommonIntroducerModelzqv.h"
#include "rewards/bases/introducer/OVRINCommonIntroducerViewzqv.h"

#include <QLabel>
#include <QPointer>
#include <algorithm>

namespace {

using SettingRow = OVRINSettingViewControllerzqv::Row;
using ProfileRow = OVRINUserInfoViewControllerzqv::Row;
using AboutRow = OVRINAboutUsViewControllerzqv::Row;

// Fixture for the tests below. Its helpers build on the base suite's window, stack, session and
// input driver: showRoot() puts a page on screen, tableOf() finds its list, tapRow() touches a row
// through that list, and button() and waitFor() drive and await what follows. The tests also work
// on objects shared by the whole process, such as the stored defaults, the simulated apps, the run
// info and the trade account manager, so a test that changes one of them has to reset it at its
// start or its end.
class MePages : public usertest::UserScreenSuite {
protected:
    // The base set-up comes first. The stored badge key is then removed, because a visit to the
    // profile page sets it and the settings dot would stay away in a later test. The simulated
    // device can open https and whatsapp but not tg, so a test that needs the group's app link has
    // to simulate that scheme itself.
    void SetUp() override {
        UserScreenSuite::SetUp();
        platform::UserDefaults::standard().remove(kSetEmailOrMobileBadgeKey);
        platform::ExternalApps::shared().simulate({QStringLiteral("https"), QStringLiteral("whatsapp")});
    }
    // The simulated schemes sit in a shared object, so they are cleared before the base suite
    // takes down the rest; otherwise a later suite would start with this one's device.
    void TearDown() override {
        platform::ExternalApps::shared().clearSimulation();
        UserScreenSuite::TearDown();
    }
    // Shows the page as the root of the window's stack.
    template <class Page>
    Page* showRoot(std::shared_ptr<Page> page) {
        // Replaces the whole stack, without animation. The caller usually keeps no shared_ptr of
        // its own, so the returned raw pointer is good as long as the stack holds the page:
        // calling showRoot() again ends the use of the former page's pointer.
        nav->setViewControllers({page}, false);
        settle();
        return page.get();
    }
    // Gives null for a null page and for a page without a list. The search goes down the whole
    // widget tree of the page's view, so the list need not be a direct child.
    platform::TableView* tableOf(platform::ViewController* page) const {
        return page ? page->view()->findChild<platform::TableView*>() : nullptr;
    }
    // The arguments are row first, then section, while the index path below is built section
    // first. The assertions leave this helper and not the calling test: after a missing row the
    // caller runs on with the failure recorded, so the first odd message in a log is the one to
    // read.
    void tapRow(platform::ViewController* page, int row, int section = 0) {
        platform::TableView* table = tableOf(page);
        ASSERT_TRUE(table);
        // A cell is found here for a row that is on screen. A row further down has to be scrolled
        // into view first, as the sign-out test does for the last row of the settings.
        platform::TableViewCell* cell = table->cellForRow({section, row});
        ASSERT_TRUE(cell) << "row " << row << " not shown";
        tap(cell);
    }
    // Looks the button up by its text in the current language, so it follows a language switch. It
    // gives null when no such button is found, which the tests use both ways: to assert that a
    // choice is offered and that it is not.
    QWidget* button(const QString& key) const {
        return finder().find(platform::WidgetFinder::Role::Button, NSLocalizedString(key));
    }
    // Returns false when the limit runs out instead of failing by itself. Callers wrap it in
    // ASSERT_TRUE where the next lines would read what has not arrived yet, and in EXPECT_TRUE
    // where the test can go on.
    bool waitFor(const std::function<bool()>& condition) { return testing_support::spinUntil(condition, 10000); }
    // The title of the row's cell.
    QString rowTitle(platform::ViewController* page, int row) const {
        platform::TableViewCell* cell = tableOf(page)->cellForRow({0, row});
        return cell && cell->textLabelIfMade() ? cell->textLabelIfMade()->text() : QString();
    }
};

TEST_F(MePages, TheSignedOutMeTabInvitesToSignInAndItsButtonsOpenTheirPages) {
    auto* me = showRoot(std::make_shared<OVRINMineUnloginViewControllerzqv>());
    // The header belongs to the page, and the page stays at the bottom of the stack for the whole
    // test, so the pointer is still good after the settings page has been pushed and popped.
    OVRINMineUnloginViewzqv* header = me->unloginView();
    ASSERT_TRUE(header);
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Mine_Unlogin_Become_Trader"))));
    // The count is asserted before the reads by position, since at(4) needs five items. The number
    // in a text key is not its place in the header: the second point shows Tips_3 and the fifth
    // shows Tips_2.
    ASSERT_EQ(header->items().size(), 5);
    EXPECT_EQ(header->items().at(1)->title(), NSLocalizedString(QStringLiteral("Trade_Unlogin_Tips_3")));
    EXPECT_EQ(header->items().at(4)->title(), NSLocalizedString(QStringLiteral("Trade_Unlogin_Tips_2")));
    // The card lies below the five points, which stand 58 points apart.
    EXPECT_EQ(header->items().at(1)->y() - header->items().at(0)->y(), 58);
    // In Qt, bottom() is y + height - 1. A last point at y 300 with height 20 ends at 319, so a
    // card that starts at 320, directly below it, passes, and one that starts at 310 fails.
    EXPECT_GE(header->container()->y(), header->items().last()->geometry().bottom());
    EXPECT_TRUE(me->needHelpButton()->isVisible());
    EXPECT_TRUE(nav->isNavigationBarHidden());
    render(QStringLiteral("me_signed_out.png"));

    tap(header->settingButton());
    // topPage() gives null when the page on top is of another class, so this one line checks both
    // that something opened and that it is the settings page.
    auto* settings = topPage<OVRINSettingViewControllerzqv>();
    ASSERT_TRUE(settings);
    // The whole list is compared, so a missing, extra or moved row fails. Signed out there are six
    // rows: Service is among them, while Profile, Password, Trade, Notify and Logout are absent.
    EXPECT_EQ(settings->rowKinds(), (QList<SettingRow>{SettingRow::Language, SettingRow::ScreenBright, SettingRow::Quotation,
                                                        SettingRow::Service, SettingRow::Version, SettingRow::About}));
    // Back to the Me tab, which stayed below the settings page; without this the next tap would
    // aim at a widget that is covered.
    nav->popViewController(false);
    settle();
    tap(me->needHelpButton());
    EXPECT_TRUE(topPage<OVRINCustomeServiceListViewControllerzqv>());
}

TEST_F(MePages, TheSignedInMeTabShowsTheUserTheSettingsDotAndTheToolList) {
    signInNewUser(AccountKind::Phone, newPhone());
    // The name is read from the session and must not be empty: the wait below compares it with the
    // label, and an empty name would match a label that has not been filled yet.
    const QString nickname = session().user()->nickname;
    ASSERT_FALSE(nickname.isEmpty());
    auto* me = showRoot(std::make_shared<OVRINUserViewControllerzqv>());
    ASSERT_TRUE(waitFor([&] { return me->userView()->nameLabel()->text() == nickname; }));
    // No live account: no deposit row; the tool list ends with Settings.
    ASSERT_FALSE(me->menus().isEmpty());
    // The last entry is checked by its menu key and not by its title, so this line does not depend
    // on the language. The tap further down relies on the same order.
    EXPECT_EQ(me->menus().last().menu, "SETTING");
    for (const auto& section : me->sections())
        EXPECT_FALSE(section.contains(OVRINUserViewControllerzqv::Row::Funding));
    // The phone is bound, the e-mail is not: the Settings entry carries the dot.
    EXPECT_TRUE(me->showSettingDot());
    // The manager arrives with the account state and shows its button with the new dot.
    me->ovrin_onMTAccountManagerCurrentAccountChanged();
    // The handler called above starts the load, and its answer comes later, hence the wait.
    // isHidden() asks for the button's own state, so the result does not depend on whether a
    // parent is on screen.
    ASSERT_TRUE(waitFor([&] { return !me->userView()->serviceButton()->isHidden(); }));
    EXPECT_FALSE(me->userView()->serviceDot()->isHidden());
    EXPECT_EQ(me->userView()->vipView()->titleLabel()->text(),
              NSLocalizedString(QStringLiteral("Vip_Deposit_Enjoy_For_Ovrin")) + QStringLiteral(">"));
    // The banners' pictures arrive from the back end, drawn for their subjects.
    EXPECT_TRUE(waitFor([&] {
        // The banner cell is looked up again on each pass, because the list may not have made it
        // when the wait begins. A picture counts once it has an image and is wider than 100, so a
        // small image view inside the carousel cannot end the wait too early.
        auto* banners = me->view()->findChild<OVRINUserInviteCellzqv*>();
        if (!banners)
            return false;
        for (platform::ImageView* picture : banners->bannerView()->findChildren<platform::ImageView*>())
            if (!picture->image().isNull() && picture->width() > 100)
                return true;
        return false;
    }));
    settle();
    render(QStringLiteral("me_signed_in.png"));

    // Settings entry: the last row of the tool list.
    platform::TableView* table = tableOf(me);
    // The tool list is the last section, and its rows are the menus. With four sections and six
    // menus the path below is {3, 5}: section 4 - 1, row 6 - 1.
    const int tools = int(me->sections().size()) - 1;
    platform::TableViewCell* last = table->cellForRow({tools, int(me->menus().size()) - 1});
    ASSERT_TRUE(last);
    // The cast gives null for a cell of another class, so it also proves that the last section
    // really holds tool rows before the title and the dot are read.
    auto* toolCell = qobject_cast<OVRINUserToolCellzqv*>(last);
    ASSERT_TRUE(toolCell);
    EXPECT_EQ(toolCell->titleLabel()->text(), NSLocalizedString(QStringLiteral("Setting_Title")));
    EXPECT_FALSE(toolCell->dot()->isHidden());
    tap(last);
    auto* settings = topPage<OVRINSettingViewControllerzqv>();
    ASSERT_TRUE(settings);
    // Ten rows against six when signed out: Profile, Password, Trade, Notify and Logout come in
    // and Service goes. Profile stands first, which is why row 0 is read and tapped below.
    EXPECT_EQ(settings->rowKinds(),
              (QList<SettingRow>{SettingRow::Profile, SettingRow::Password, SettingRow::Language, SettingRow::ScreenBright,
                                 SettingRow::Quotation, SettingRow::Trade, SettingRow::Notify, SettingRow::Version,
                                 SettingRow::About, SettingRow::Logout}));
    auto* profileCell = qobject_cast<OVRINSettingRowCellzqv*>(tableOf(settings)->cellForRow({0, 0}));
    ASSERT_TRUE(profileCell);
    EXPECT_TRUE(profileCell->dotShown());
    // The language row shows the current language by its own name, so this text holds as long as
    // the app runs in English. The language test sets English again at its end for this reason.
    EXPECT_TRUE(showsText(QStringLiteral("English")));
    render(QStringLiteral("settings_signed_in.png"));

    // Leaving the profile page by going back ends the reminders.
    tapRow(settings, 0);
    ASSERT_TRUE(topPage<OVRINUserInfoViewControllerzqv>());
    // The pop itself is what is being tested: the profile page is left without binding an e-mail,
    // and that alone has to end the reminder.
    nav->popViewController(false);
    settle();
    // Three places have to agree after the visit: the stored flag, the settings page now on top,
    // and the Me tab below it. Both pages are still on the stack, so this also shows that a page
    // made before the visit gives the new answer.
    EXPECT_TRUE(platform::UserDefaults::standard().boolean(kSetEmailOrMobileBadgeKey));
    EXPECT_FALSE(settings->showProfileBadge());
    EXPECT_FALSE(me->showSettingDot());
}

// The dot goes once the manager's page has been opened, and the second half shows that this memory
// belongs to the user: a new user of the same device, given the same manager, sees the dot again.
TEST_F(MePages, TheManagerButtonOpensTheManagerPageAndForgetsItsDot) {
    signInNewUser(AccountKind::Email, newEmail());
    auto* me = showRoot(std::make_shared<OVRINUserViewControllerzqv>());
    me->ovrin_onMTAccountManagerCurrentAccountChanged();
    ASSERT_TRUE(waitFor([&] { return !me->userView()->serviceButton()->isHidden(); }));
    tap(me->userView()->serviceButton());
    auto* agent = topPage<OVRINUserAgentViewControllerzqv>();
    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->agentNameLabel()->text(), "Emma Li");
    // "--" is the text shown while there is no time to show. The test asks that it was replaced
    // and leaves the value open.
    EXPECT_NE(agent->timeView()->contentLabel()->text(), "--");
    ASSERT_EQ(agent->channels().size(), 2);
    // The page puts the app's name in front of the number for its own display. The next line
    // checks that the Me tab's copy of the manager still holds the bare number; a label written
    // into shared data would turn up wherever that data is read next.
    EXPECT_EQ(agent->channels().first().info, "WhatsApp: +44 20 3000 0101");
    EXPECT_EQ(me->userAgentInfo()->u_contactInfo()->first().info, "+44 20 3000 0101") << "the shared manager keeps its text";
    render(QStringLiteral("account_manager.png"));
    tap(agent->chatButton());
    // last() needs an entry, so the list is asserted not to be empty before the link is read.
    ASSERT_FALSE(platform::ExternalApps::shared().openedURLs().isEmpty());
    // The set-up lets the device open both https and whatsapp, so this also shows that the app's
    // own link is preferred to the web address.
    EXPECT_EQ(platform::ExternalApps::shared().openedURLs().last().scheme(), "whatsapp");
    nav->popViewController(false);
    settle();
    EXPECT_TRUE(me->userView()->serviceDot()->isHidden());

    // Another user of the device with the same manager has not opened it yet.
    signInNewUser(AccountKind::Email, newEmail());
    // The new root replaces the first user's page, so from here on the test works with second and
    // no longer touches me or agent.
    auto* second = showRoot(std::make_shared<OVRINUserViewControllerzqv>());
    second->ovrin_onMTAccountManagerCurrentAccountChanged();
    ASSERT_TRUE(waitFor([&] { return !second->userView()->serviceButton()->isHidden(); }));
    // The same manager and the same device, but another user: the dot shows because the visit
    // above was remembered for the first user.
    EXPECT_FALSE(second->userView()->serviceDot()->isHidden());
}

// The manager's own row, the official group's row and "Chat with my manager" open their
// app's link, else their web address; with neither on the device each says which app is
// missing, and nothing is opened.
TEST_F(MePages, TheManagersRowsAndChatButtonOpenTheirLinksOrSayWhyNot) {
    signInNewUser(AccountKind::Email, newEmail());
    // The manager page is the root here and not opened from the Me tab, so it has to load the
    // manager by itself. The wait for two channels makes sure that rows 0 and 1 exist before they
    // are touched.
    auto* agent = showRoot(std::make_shared<OVRINUserAgentViewControllerzqv>());
    ASSERT_TRUE(waitFor([&] { return agent->channels().size() == 2; }));
    // The alert's text is a pattern with "%@" where the app's name goes. The expected texts are
    // built from the same key, so the test follows the wording and checks which name was put in:
    // WhatsApp for the manager, the localized group name for the group.
    const QString whatsApp = QString(NSLocalizedString(QStringLiteral("Service_App_Missing"))).replace("%@", "WhatsApp");
    const QString group = QString(NSLocalizedString(QStringLiteral("Service_App_Missing")))
                              .replace("%@", NSLocalizedString(QStringLiteral("Official_Group_Chat")));
    auto& apps = platform::ExternalApps::shared();
    // One entry for each control: how to touch it, the text expected when nothing can open it, and
    // its app and web links. The touch is a function and not a stored widget, so the row's cell is
    // looked up afresh each time it is used.
    const struct {
        const char* what;
        std::function<void()> touch;
        QString told;
        const char* app;
        const char* web;
    } controls[] = {
        {"the manager's row", [&] { tapRow(agent, 0); }, whatsApp, "whatsapp://send?phone=442030000101", "https://wa.me/442030000101"},
        {"the group's row", [&] { tapRow(agent, 1); }, group, "tg://resolve?domain=ovrin", "https://t.me/ovrin"},
        {"the chat button", [&] { tap(agent->chatButton()); }, whatsApp, "whatsapp://send?phone=442030000101",
         "https://wa.me/442030000101"},
    };
    // Each control goes through three devices: one with no app at all, one with a browser, and one
    // that has the apps as well. The alert has to be closed after the first, because the other two
    // expect its text to be absent.
    for (const auto& c : controls) {
        SCOPED_TRACE(c.what);
        // simulate() also starts a new record of opened links. The checks below count on it: the
        // list is empty after the first step and holds exactly one link after each of the other
        // two, not one and then two.
        apps.simulate({});
        c.touch();
        ASSERT_TRUE(waitFor([&] { return showsText(c.told); })) << shownTexts().join(" | ").toStdString();
        EXPECT_TRUE(apps.openedURLs().isEmpty());
        if (c.told == group)
            render(QStringLiteral("account_manager_app_missing.png"));
        tap(button(QStringLiteral("Btn_IKnow")));
        // Waits until the alert has really gone, as the next touch has to reach the page beneath
        // it.
        ASSERT_TRUE(waitFor([&] { return !showsText(c.told); }));

        apps.simulate({QStringLiteral("https")});
        c.touch();
        // The size is asserted before last() is read, and a size of one also shows that a single
        // touch opened one link and did not try the app and the web address both.
        ASSERT_EQ(apps.openedURLs().size(), 1);
        EXPECT_EQ(apps.openedURLs().last(), QUrl(QLatin1String(c.web)));
        apps.simulate({QStringLiteral("https"), QStringLiteral("whatsapp"), QStringLiteral("tg")});
        c.touch();
        ASSERT_EQ(apps.openedURLs().size(), 1);
        // With the browser and the app both present the app's link wins, so the web address is a
        // fallback and not an addition.
        EXPECT_EQ(apps.openedURLs().last(), QUrl(QLatin1String(c.app)));
        EXPECT_FALSE(showsText(c.told));
    }
}

TEST_F(MePages, AnEvaluationOfTheManagerIsSentAndHidesTheEvaluateButton) {
    signInNewUser(AccountKind::Phone, newPhone());
    auto agentPage = std::make_shared<OVRINUserAgentViewControllerzqv>();
    auto* agent = showRoot(agentPage);
    // The manager's data is null until it has loaded, so the wait tests it first. Later lines read
    // existEvaluation and agentId through the same pointer.
    ASSERT_TRUE(waitFor([&] { return agent->userAgentInfo() && !agent->evaluationButton()->isHidden(); }));
    tap(agent->evaluationButton());
    auto* evaluation = topPage<OVRINUserAgentEvaluationViewControllerzqv>();
    ASSERT_TRUE(evaluation);
    // A page without a loading overlay and a page whose overlay is hidden both count as loaded.
    // Tapping earlier could hit the overlay in place of the form.
    ASSERT_TRUE(waitFor([&] {
        OVRINPageLoadViewzqv* overlay = ovrin_attachedPageLoadView(evaluation->view());
        return !overlay || !overlay->isVisible();
    }));
    // Both ratings start at the full score. The attitude is changed below and the other one is
    // left alone, so the server's answer can show that an untouched rating is sent as 5.0.
    EXPECT_EQ(evaluation->ratingView()->attitudeScoreText(), "5.0");
    // Pictures may be left out: the form says so, and sends without them below.
    if (OVRINLocalizedzqv::sharedInstance().currentLanguage() == QLatin1String("en"))
        EXPECT_TRUE(showsText(QStringLiteral("Pictures(optional)")));
    // First try with an empty comment: the hint appears and the form stays on top.
    tap(evaluation->submitButton());
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("User_Agent_Evaluation_Placeholder"))));
    EXPECT_EQ(topPage<OVRINUserAgentEvaluationViewControllerzqv>(), evaluation) << "nothing sent without a comment";
    // The hint has to leave the screen before the form is used again, so that it is neither in the
    // way of the taps nor in the picture.
    ASSERT_TRUE(waitFor([&] { return !showsText(NSLocalizedString(QStringLiteral("User_Agent_Evaluation_Placeholder"))); }));
    // A tap in the middle of the attitude row: two and a half stars.
    platform::StarRatingView* stars = evaluation->ratingView()->attitudeStars();
    // The centre of a row of five stars is the middle of the third one, the border between its two
    // halves. One unit to the left lies inside the left half, which gives 2 + 0.5 = 2.5 without
    // depending on how the border itself is rounded.
    const QPointF centre = driver->centerOf(stars);
    driver->tap(QPointF(centre.x() - 1, centre.y()));
    settle();
    EXPECT_EQ(evaluation->ratingView()->attitudeScoreText(), "2.5");
    driver->type(evaluation->textView(), QStringLiteral("Quick and clear answers"));
    settle();
    EXPECT_EQ(evaluation->textView()->text(), "Quick and clear answers");
    render(QStringLiteral("evaluation.png"));
    tap(evaluation->submitButton());
    // Compared by pointer, so it has to be the manager page that was there before, not a new one
    // pushed over the form.
    ASSERT_TRUE(waitFor([&] { return topPage<OVRINUserAgentViewControllerzqv>() == agent; }));
    // The flag comes with the manager's data, so the button is checked only after that data says
    // the evaluation exists.
    ASSERT_TRUE(waitFor([&] { return agent->userAgentInfo()->existEvaluation; }));
    EXPECT_TRUE(agent->evaluationButton()->isHidden());
    // Reads the evaluation back from the server, since the hidden button alone would not show what
    // was stored. The manager's id comes from the page the form was opened from.
    const OVRINResponseResultzqv kept = await([&](auto done) {
        OVRINUserAgentNetServicezqv::ovrin_getAgentEvaluationWithModelClass(
            OVRINModelClass::of<OVRINUserAgentEvaluationModelzqv>(), agent->userAgentInfo()->agentId, done);
    });
    const auto* model = kept.responseDataAs<OVRINUserAgentEvaluationModelzqv>();
    ASSERT_TRUE(model);
    // The first score is the one set by the tap, the second is the default that was never touched,
    // so the two cannot have been swapped or merged on the way.
    EXPECT_EQ(model->attitudeRating, "2.5");
    EXPECT_EQ(model->responseTimelyRating, "5.0");
    EXPECT_EQ(model->content, "Quick and clear answers");
}

// Follows one editor through its rules. Forbidden characters are refused when the check button is
// tapped, the length is held while typing, and an accepted name goes to the session, to the
// profile page and to the server.
TEST_F(MePages, TheNicknameIsCheckedHereAndSavedOnTheServer) {
    signInNewUser(AccountKind::Phone, newPhone());
    auto* profile = open<OVRINUserInfoViewControllerzqv>(QStringLiteral("ovrin://qvx/userinfo/home"));
    ASSERT_TRUE(profile);
    // The order matters beyond this line: the nickname is the second entry, and row 1 is tapped
    // below to open the editor.
    EXPECT_EQ(profile->rowKinds(), (QList<ProfileRow>{ProfileRow::Avatar, ProfileRow::Nickname, ProfileRow::Mobile,
                                                      ProfileRow::Email, ProfileRow::Region, ProfileRow::UserId}));
    // The account was made with a phone number, so the e-mail is what is left to bind and it
    // carries the badge.
    EXPECT_TRUE(profile->showEmailBadge());
    EXPECT_FALSE(profile->showMobileBadge());
    render(QStringLiteral("profile.png"));
    tapRow(profile, 1);
    auto* editor = topPage<OVRINEditUserNameViewControllerzqv>();
    ASSERT_TRUE(editor);
    // The button is off until there is something to save; typing a name turns it on, even one that
    // will be refused when tapped.
    EXPECT_FALSE(editor->checkButton()->isEnabled());
    type(editor->nameTextField(), QStringLiteral("gold_trader"));
    EXPECT_TRUE(editor->checkButton()->isEnabled());
    tap(editor->checkButton());
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("UserName_Edit_Special_Characters_Tip"))));
    // The underscore is refused without leaving the editor, so the user can correct the name in
    // place.
    EXPECT_EQ(topPage<OVRINEditUserNameViewControllerzqv>(), editor);
    // A refusal reads in full below the field, not squeezed inside it, and goes with the text
    // it was about.
    type(editor->nameTextField(), QString::fromUtf8("Ann😀"));
    // Makes sure that the field took the emoji and did not drop it while typing; otherwise the
    // refusal below would be about the plain name "Ann". It also shows that type() replaces the
    // former text and does not add to it.
    ASSERT_EQ(editor->nameTextField()->text(), QString::fromUtf8("Ann😀"));
    tap(editor->checkButton());
    settle();
    platform::Label* warning = editor->warningLabel();
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->text(), NSLocalizedString(QStringLiteral("UserName_Edit_Special_Characters_Tip")));
    EXPECT_TRUE(platform::WidgetFinder::isShown(warning));
    const QWidget* box = editor->nameTextField();
    // The label and the field may have different parents, so both edges are mapped to the window
    // before they are compared: the top of the warning against the lower edge of the field.
    EXPECT_GE(warning->mapTo(window.get(), QPoint(0, 0)).y(), box->mapTo(window.get(), QPoint(0, box->height())).y());
    // heightForWidth() is the height the wrapped text needs at the label's width. A label lower
    // than that would cut off its last line.
    EXPECT_GE(warning->height(), warning->heightForWidth(warning->width()));
    EXPECT_FALSE(warning->isTruncated());
    render(QStringLiteral("profile_nickname_refused.png"));
    // Typed straight into the inner field, so the letter is added to the refused name. The emoji
    // is still there, yet the warning goes, which means that a change of the text clears it and
    // that the name is not judged again until the next tap.
    driver->type(editor->nameTextField()->field(), QStringLiteral("a"));
    settle();
    EXPECT_TRUE(warning->text().isEmpty()) << "the text changed: the refusal goes";
    // Thirty letters go in and 24 stay, so the last six are dropped. Unlike the character rule,
    // this one speaks up while typing, with no tap on the check button.
    type(editor->nameTextField(), QString(30, QLatin1Char('a')));
    EXPECT_EQ(editor->nameTextField()->text().size(), 24) << "the 25th character cannot be typed";
    EXPECT_EQ(warning->text(), NSLocalizedString(QStringLiteral("UserName_Edit_Length_Limit"))) << "the field says why";
    // A space is allowed, and the name is eleven characters long, so it passes both rules.
    type(editor->nameTextField(), QStringLiteral("Gold Trader"));
    tap(editor->checkButton());
    ASSERT_TRUE(waitFor([&] { return topPage<OVRINUserInfoViewControllerzqv>() == profile; }));
    // The session is up to date as soon as the profile page is back; the page's own row may follow
    // a little later, hence the wait on the next line.
    EXPECT_EQ(session().user()->nickname, "Gold Trader");
    EXPECT_TRUE(waitFor([&] { return showsText(QStringLiteral("Gold Trader")); }));
    // The check button was tapped three times, and one entry is logged: neither of the two
    // refusals left one.
    EXPECT_EQ(logged(QStringLiteral("edit_user_name")).size(), 1);
    // The server keeps it.
    bool refreshed = false;
    // Loads the user again, so the name read afterwards comes from the server and not from what
    // the editor left in the session. The callback writes to a local variable, and the wait keeps
    // the test here until it has run.
    OVRINUserManagerzqv::ovrin_updateUserInfoOnCompletionBlock([&](const auto&, bool) { refreshed = true; });
    ASSERT_TRUE(waitFor([&] { return refreshed; }));
    EXPECT_EQ(session().user()->nickname, "Gold Trader");
}

// The page holds a choice of its own next to the saved language. Save is enabled while the two
// differ, and a tap on it stores the choice for the user and then switches the app, which the
// notification announces.
TEST_F(MePages, AChosenLanguageIsSavedForTheUserBeforeTheAppSwitches) {
    signInNewUser(AccountKind::Email, newEmail());
    // A counter and not a flag, so that the wait below asks for exactly one announcement.
    int switched = 0;
    QObject owner;
    platform::NotificationCenter::defaultCenter().addObserver(
        &owner, kAppLanguageChangedNotification, [&switched](const platform::Notification&) { ++switched; });
    auto* page = open<OVRINLanguageSettingViewControllerzqv>(QStringLiteral("ovrin://qvx/app/language"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->languages().size(), 13);
    EXPECT_EQ(page->title(), "Language");
    EXPECT_EQ(page->selectLanguage(), "en");
    // Nothing to save yet: the chosen language is the one in use.
    EXPECT_FALSE(page->saveButton()->isEnabled());
    tapRow(page, 6);   // Deutsch
    EXPECT_EQ(page->selectLanguage(), "de");
    EXPECT_TRUE(page->saveButton()->isEnabled());
    tapRow(page, 0);
    EXPECT_FALSE(page->saveButton()->isEnabled()) << "the saved language again";
    tapRow(page, 6);
    // The row has to be chosen again first, because the step before went back to English and
    // turned the button off.
    tap(page->saveButton());
    ASSERT_TRUE(waitFor([&] { return switched == 1; }));
    // Read after the announcement: the language and the texts looked up through it have to be
    // German by then, as a page that redraws itself on the notification would need.
    EXPECT_EQ(OVRINLocalizedzqv::sharedInstance().currentLanguage(), "de");
    EXPECT_EQ(NSLocalizedString(QStringLiteral("Setting_Language")), "Sprache");
    EXPECT_EQ(logged(QStringLiteral("switch_language")).size(), 1);
    // The language is held by a shared instance, and other tests here compare English texts such
    // as "English" or "My coupons", so it is put back.
    OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("en"));
}

TEST_F(MePages, SigningOutFromSettingsEndsTheSessionOnTheServer) {
    // The token is kept so that the ended session can be tried again once the app has forgotten
    // it.
    const QString token = signInNewUser(AccountKind::Phone, newPhone());
    auto* settings = open<OVRINSettingViewControllerzqv>(QStringLiteral("ovrin://qvx/app/setting"));
    ASSERT_TRUE(settings);
    // Logout is the last of the signed-in rows. It can lie below the visible part of the list, so
    // it is scrolled into view before the tap.
    const int logout = int(settings->rows().size()) - 1;
    tableOf(settings)->scrollToRow({0, logout}, platform::TableView::ScrollPosition::Bottom, false);
    settle();
    tapRow(settings, logout);
    ASSERT_TRUE(button(QStringLiteral("Setting_Logout_Alert_Btn_Cancel")));
    // The first round takes the way out: after Cancel the session has to be untouched. The second
    // round confirms.
    tap(button(QStringLiteral("Setting_Logout_Alert_Btn_Cancel")));
    EXPECT_TRUE(session().isLogin());
    tapRow(settings, logout);
    tap(button(QStringLiteral("Setting_Logout_Alert_Btn_Confirm")));
    // Two waits, because the session ends and the settings page leaves the top as separate steps;
    // the test needs both before it goes on.
    ASSERT_TRUE(waitFor([&] { return !session().isLogin(); }));
    ASSERT_TRUE(waitFor([&] { return topPage<OVRINSettingViewControllerzqv>() == nullptr; }));
    // Puts the old token back, so that the next request is made with it. A 401 then means that the
    // server ended the session; without this the refusal could come merely from the app having no
    // token.
    session().onUpdateToken(token);
    const OVRINResponseResultzqv tag =
        await([](auto done) { OVRINUserNetServicezqv::ovrin_getUserTagWithModelClass({}, done); });
    EXPECT_EQ(tag.responseCode, 401);
}

// "Rate us" opens the store's review page in the store app, else on its web site, else
// tells the user the store cannot be opened on this device.
TEST_F(MePages, RateUsOpensTheStoreOrSaysItCannot) {
    auto* about = open<OVRINAboutUsViewControllerzqv>(QStringLiteral("ovrin://qvx/app/aboutus"));
    ASSERT_TRUE(about);
    // The same text pattern as for the contact apps, with the store's name put in for "%@".
    const QString told = QString(NSLocalizedString(QStringLiteral("Service_App_Missing"))).replace(QStringLiteral("%@"), QStringLiteral("App Store"));
    // Each case gives the schemes the device can open and the scheme expected to be used. An empty
    // scheme stands for the device on which nothing opens and the user is told.
    const struct {
        QStringList schemes;
        QString opened;
    } cases[] = {{{QStringLiteral("itms-apps"), QStringLiteral("https")}, QStringLiteral("itms-apps")},
                 {{QStringLiteral("https")}, QStringLiteral("https")},
                 {{}, QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.schemes.join(u',').toStdString());
        platform::ExternalApps::shared().simulate(c.schemes);
        // Taken after simulate(), so the checks below are about what this one tap adds, whatever
        // the record held before it.
        const qsizetype before = platform::ExternalApps::shared().openedURLs().size();
        // Row 0 is Rating, the first entry of the page both signed in and signed out.
        tapRow(about, 0);
        settle();
        if (c.opened.isEmpty()) {
            ASSERT_TRUE(waitFor([&] { return showsText(told); }));
            EXPECT_EQ(platform::ExternalApps::shared().openedURLs().size(), before);
            tap(button(QStringLiteral("Btn_IKnow")));
            settle();
        } else {
            ASSERT_EQ(platform::ExternalApps::shared().openedURLs().size(), before + 1);
            EXPECT_EQ(platform::ExternalApps::shared().openedURLs().last().scheme(), c.opened);
            // The store app's link and the web address both have to lead to the review form and
            // not just to the app's entry in the store.
            EXPECT_TRUE(platform::ExternalApps::shared().openedURLs().last().toString().contains(QStringLiteral("write-review")));
            EXPECT_FALSE(showsText(told));
        }
    }
}

// The page is opened twice, signed out and signed in. The rows it lists depend on the session at
// that time, so the first page is popped before the sign-in and a new one is opened after it.
TEST_F(MePages, TheAboutPageListsItsRowsForTheSignInStateWithoutTheDeveloperButton) {
    auto* signedOut = open<OVRINAboutUsViewControllerzqv>(QStringLiteral("ovrin://qvx/app/aboutus"));
    ASSERT_TRUE(signedOut);
    EXPECT_EQ(signedOut->rowKinds(),
              (QList<AboutRow>{AboutRow::Rating, AboutRow::Agreement, AboutRow::Statement, AboutRow::AboutUs}));
    EXPECT_FALSE(finder().find(platform::WidgetFinder::Role::Button, QStringLiteral("Test"))) << "not a developer build";
    // The expected text is put together from the running build's own numbers, so a new version
    // does not break the test.
    EXPECT_TRUE(showsText(QStringLiteral("Version:%1 Build:%2").arg(ZQHDeviceInfo::appVersion(), ZQHDeviceInfo::appBuildVersion())));
    render(QStringLiteral("about.png"));
    nav->popViewController(false);
    settle();

    signInNewUser(AccountKind::Phone, newPhone());
    auto* signedIn = open<OVRINAboutUsViewControllerzqv>(QStringLiteral("ovrin://qvx/app/aboutus"));
    ASSERT_TRUE(signedIn);
    // The deletion row is added behind the other four, so its index is 4. The deletion tests tap
    // that index, and a new row above it would have to be followed there.
    ASSERT_EQ(signedIn->rowKinds().size(), 5);
    EXPECT_EQ(signedIn->rowKinds().last(), AboutRow::WriteOff);
    platform::TableViewCell* writeOff = tableOf(signedIn)->cellForRow({0, 4});
    ASSERT_TRUE(writeOff);
    // The row has no arrow and its text is in the theme's red, which sets it apart as an action
    // that cannot be taken back.
    EXPECT_EQ(writeOff->accessoryType(), platform::TableViewCell::AccessoryType::None);
    EXPECT_EQ(writeOff->textLabelIfMade()->palette().color(QPalette::WindowText),
              OVRINThemeManagerzqv::sharedManager().redColor);
}

TEST_F(MePages, TheVersionRowAnnouncesAnUpdateAndOpensOnlyASecureAddress) {
    // Fixes the version that the server's answers are compared with, so the outcome does not
    // depend on the build under test. The setting is static, so it outlives the page and is undone
    // in the last line of the test.
    OVRINVersionUpdateManagerzqv::setInstalledVersion(QStringLiteral("1.0.0"));
    auto* settings = open<OVRINSettingViewControllerzqv>(QStringLiteral("ovrin://qvx/app/setting"));
    ASSERT_TRUE(settings);
    // Looked up by kind, because the row moves with the sign-in state: it has index 4 in the
    // signed-out list and 7 in the signed-in one. The index stays good for the three taps below,
    // as nobody signs in here.
    const int version = int(settings->rowKinds().indexOf(SettingRow::Version));
    // No newer version: the text only.
    sandbox().control("POST", "api/version", {{"currentVersion", "1.0"}, {"minVersion", "1.0.0"}});
    // "1.0" against the installed "1.0.0": the shorter form has to count as the same version, so
    // no update may be offered.
    tapRow(settings, version);
    ASSERT_TRUE(waitFor([&] { return showsText(NSLocalizedString(QStringLiteral("Setting_Version_Already_Latest"))); }));
    EXPECT_FALSE(finder().findByName(QStringLiteral("versionAlert")));
    // The message has to go before the next answer is prepared, so that what shows afterwards
    // belongs to the second tap.
    ASSERT_TRUE(waitFor([&] { return !showsText(NSLocalizedString(QStringLiteral("Setting_Version_Already_Latest"))); }));

    sandbox().control("POST", "api/version",
                      {{"currentVersion", "1.10.0"}, {"minVersion", "1.0.0"}, {"url", "http://example.com/app"}});
    // Installed 1.0.0, newest 1.10.0, lowest 1.0.0: there is something newer, but the installed
    // version still reaches the lowest one, so the update can be put off and the Later button is
    // offered.
    tapRow(settings, version);
    ASSERT_TRUE(waitFor([&] { return finder().findByName(QStringLiteral("versionAlert")) != nullptr; }));
    EXPECT_TRUE(showsText(QStringLiteral("Version V1.10.0")));
    ASSERT_TRUE(button(QStringLiteral("First_Deposit_Later")));
    render(QStringLiteral("version_alert.png"));
    // The count from before the tap. It is used twice: the http address must leave it unchanged,
    // and the https address further down must raise it by one.
    const qsizetype opened = platform::ExternalApps::shared().openedURLs().size();
    tap(button(QStringLiteral("Version_UpdateImmediately")));
    EXPECT_EQ(platform::ExternalApps::shared().openedURLs().size(), opened) << "an http address is not opened";
    // The alert is still open after the refused address, so the user can leave it by the Later
    // button.
    tap(button(QStringLiteral("First_Deposit_Later")));
    ASSERT_TRUE(waitFor([&] { return finder().findByName(QStringLiteral("versionAlert")) == nullptr; }));

    // Below the lowest version: no way out but the update, which opens the https page.
    sandbox().control("POST", "api/version",
                      {{"currentVersion", "2.3.0"}, {"minVersion", "2.1.0"}, {"url", "https://example.com/app"}});
    // Now 1.0.0 lies below the lowest version, 2.1.0, and the update is no longer a choice.
    tapRow(settings, version);
    ASSERT_TRUE(waitFor([&] { return showsText(QStringLiteral("Version V2.3.0")); }));
    EXPECT_FALSE(button(QStringLiteral("First_Deposit_Later")));
    tap(button(QStringLiteral("Version_UpdateImmediately")));
    // Still counted from the value taken before the http address was tried, since that tap opened
    // nothing. The assertion also guards the read of the last link.
    ASSERT_EQ(platform::ExternalApps::shared().openedURLs().size(), opened + 1);
    EXPECT_EQ(platform::ExternalApps::shared().openedURLs().last(), QUrl(QStringLiteral("https://example.com/app")));
    EXPECT_TRUE(finder().findByName(QStringLiteral("versionAlert"))) << "a forced update stays";
    OVRINVersionUpdateManagerzqv::setInstalledVersion(QString());
}

TEST_F(MePages, TheCustomerServiceListGroupsTheChannelsAndShowsEachOnce) {
    // The channels are kept in a shared list, so it is emptied first: what the page shows then has
    // to come from the back end and not from an earlier test.
    OVRINRunInfozqv::sharedManager().serviceListArray.clear();
    auto* list = open<OVRINCustomeServiceListViewControllerzqv>(QStringLiteral("ovrin://qvx/app/service"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitFor([&] { return !list->serviceListArray().isEmpty(); })) << list->dataSourceArray().size();
    QList<QStringList> types;
    // Reduces the sections to the names of their channel types, so the grouping, the order and the
    // absence of repeats can be checked in one comparison.
    for (const auto& section : list->serviceListArray()) {
        QStringList names;
        for (const OVRINServiceModelzqv& channel : section)
            names.append(channel.contactType);
        types.append(names);
    }
    EXPECT_EQ(types, (QList<QStringList>{{"OFFICIAL_GROUP"}, {"LIVE_CHAT", "EMAIL"}, {"FACEBOOK_MESSENGER", "WHATSAPP"}}));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Service_Type_UDESK"))));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Service_Info_OnlineConversation"))));
    EXPECT_TRUE(showsText(QStringLiteral("+$10")));
    // Each row its own icon, which draws its channel: no two rows draw the same thing.
    QList<OVRINServiceListTableViewCellzqv*> rows;
    // The icons arrive one by one, so the rows are collected afresh on each pass, and a row
    // without its picture does not count. Five is the sum of the three sections, 1 + 2 + 2; only
    // visible cells are looked at, so the whole list has to fit on the screen.
    ASSERT_TRUE(waitFor([&] {
        rows.clear();
        for (platform::TableViewCell* cell : list->tableView()->visibleCells())
            if (auto* row = qobject_cast<OVRINServiceListTableViewCellzqv*>(cell); row && !row->iconImageView()->image().isNull())
                rows.append(row);
        return rows.size() == 5;
    })) << rows.size();
    // Compares each pair once, ten comparisons for five rows. The shapes are compared and not the
    // files, so two icons that differ only in name would still be caught.
    for (int i = 0; i < rows.size(); ++i)
        for (int j = i + 1; j < rows.size(); ++j)
            EXPECT_NE(testing_support::lightShapeOf(rows[i]->iconImageView()->image()),
                      testing_support::lightShapeOf(rows[j]->iconImageView()->image()))
                << rows[i]->serviceModel().contactType.toStdString() << " and " << rows[j]->serviceModel().contactType.toStdString();
    render(QStringLiteral("customer_service.png"));
}

// Official group, Messenger and WhatsApp open their app, else their web address; with
// neither on the device the user is told the app is missing, and nothing is opened.
TEST_F(MePages, AContactChannelWithoutItsAppOnTheDeviceSaysSo) {
    // Emptied for the same reason as in the test before: the channels must be loaded for this
    // page.
    OVRINRunInfozqv::sharedManager().serviceListArray.clear();
    auto* list = open<OVRINCustomeServiceListViewControllerzqv>(QStringLiteral("ovrin://qvx/app/service"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitFor([&] { return !list->serviceListArray().isEmpty(); }));
    const struct {
        const char* type;
        QString name;
    } channels[] = {{"OFFICIAL_GROUP", NSLocalizedString(QStringLiteral("Official_Group_Chat"))},
                    {"FACEBOOK_MESSENGER", QStringLiteral("Messenger")},
                    {"WHATSAPP", QStringLiteral("WhatsApp")}};
    for (const auto& c : channels) {
        SCOPED_TRACE(c.type);
        // The position is searched by channel type and not written down, so the test does not
        // depend on the order of the sections. -1 stays when the type is missing, and the
        // assertion after the search stops the test before that path is used.
        platform::IndexPath at(-1, -1);
        for (int section = 0; section < list->serviceListArray().size(); ++section)
            for (int row = 0; row < list->serviceListArray()[section].size(); ++row)
                if (list->serviceListArray()[section][row].contactType == QLatin1String(c.type))
                    at = platform::IndexPath(section, row);
        ASSERT_GE(at.section, 0);
        const QString told = QString(NSLocalizedString(QStringLiteral("Service_App_Missing"))).replace(QStringLiteral("%@"), c.name);

        platform::ExternalApps::shared().simulate({});
        // Counted after simulate(), so the comparison is about this selection alone.
        const qsizetype opened = platform::ExternalApps::shared().openedURLs().size();
        // Selects the row through the list's own callback and not by a touch, so the row need not
        // be scrolled into view.
        list->didSelectRow(*list->tableView(), at);
        ASSERT_TRUE(waitFor([&] { return showsText(told); })) << told.toStdString();
        EXPECT_EQ(platform::ExternalApps::shared().openedURLs().size(), opened);
        tap(button(QStringLiteral("Btn_IKnow")));
        // The alert has to be gone before the second selection, which expects that its text is not
        // shown.
        ASSERT_TRUE(waitFor([&] { return !showsText(told); }));

        // A browser on the device takes the web address.
        platform::ExternalApps::shared().simulate({QStringLiteral("https")});
        list->didSelectRow(*list->tableView(), at);
        settle();
        ASSERT_FALSE(platform::ExternalApps::shared().openedURLs().isEmpty());
        // The device now has a browser but none of the apps, so the web address is taken, and the
        // alert has to stay away.
        EXPECT_EQ(platform::ExternalApps::shared().openedURLs().last().scheme(), "https");
        EXPECT_FALSE(showsText(told));
    }
}

// Goes the whole way through the screens: the deletion row, the confirmation, the code page and
// the last question. It then asks the server whether the session and the phone number are really
// released.
TEST_F(MePages, AUserWithoutATradingAccountDeletesTheAccountWithTheCodeAndIsSignedOut) {
    const QString phone = newPhone();
    // Kept for the request after the deletion, when the app itself no longer has the token.
    const QString token = signInNewUser(AccountKind::Phone, phone);
    // The code of the registration must not hold the next one back.
    sandbox().control("DELETE", "user/code", {{"dest", phone}});
    auto* about = open<OVRINAboutUsViewControllerzqv>(QStringLiteral("ovrin://qvx/app/aboutus"));
    ASSERT_TRUE(about);
    // The deletion row, the fifth and last one of a signed-in user.
    tapRow(about, 4);
    ASSERT_TRUE(waitFor([&] { return button(QStringLiteral("Setting_Write_Off_Continue")) != nullptr; }));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Setting_Write_Off_Confirm_Title"))));
    tap(button(QStringLiteral("Setting_Write_Off_Continue")));
    ASSERT_TRUE(waitFor([&] { return topPage<OVRINCommonCodeControllerzqv>() != nullptr; }));
    auto* codePage = topPage<OVRINCommonCodeControllerzqv>();
    // The page draws the code in boxes, but one text field behind them takes the typing. The code
    // is the last one issued for this phone, and it was requested when Continue was tapped.
    driver->type(codePage->codeBoxes()->field(), lastCode(phone));
    settle();
    tap(codePage->submitButton());
    ASSERT_TRUE(waitFor([&] { return button(QStringLiteral("Btn_Confirm")) != nullptr; }));
    // A right code is not enough to delete anything; the session has to last until the question
    // that follows is confirmed.
    EXPECT_TRUE(session().isLogin()) << "nothing is sent before the final confirmation";
    tap(button(QStringLiteral("Btn_Confirm")));
    ASSERT_TRUE(waitFor([&] { return !session().isLogin(); }));
    // The account is closed: its session ended and its phone is free.
    session().onUpdateToken(token);
    // Asked with the old token set again on the line before, so the 401 tells of the server's
    // side: the session was closed there and not just forgotten by the app.
    const OVRINResponseResultzqv tag =
        await([](auto done) { OVRINUserNetServicezqv::ovrin_getUserTagWithModelClass({}, done); });
    EXPECT_EQ(tag.responseCode, 401);
    // Searching the back end by the phone number must find no user, which an answer without an id
    // shows; the number can then be used for a new account.
    EXPECT_FALSE(sandbox().control("GET", QStringLiteral("user/find?type=PHONE&dest=") + phone).toObject().contains(QStringLiteral("id")));
}

// Without a trading account, Continue on the confirmation goes on to the code page as the
// alert fades out, a code on its way (or the server's word why none was sent); and once the
// account is deleted the user is told so, not only signed out.
TEST_F(MePages, ADeletionWithoutMoneyGoesOnToTheCodeAndSaysTheAccountWasDeleted) {
    const QString phone = newPhone();
    signInNewUser(AccountKind::Phone, phone);
    // The code sent for the registration is removed, as it would otherwise hold back the one
    // needed for the deletion.
    sandbox().control("DELETE", "user/code", {{"dest", phone}});
    auto* about = open<OVRINAboutUsViewControllerzqv>(QStringLiteral("ovrin://qvx/app/aboutus"));
    ASSERT_TRUE(about);
    tapRow(about, 4);
    ASSERT_TRUE(waitFor([&] { return button(QStringLiteral("Setting_Write_Off_Continue")) != nullptr; }));
    // Animations run for this one tap, so that the code page is pushed while the alert is still
    // fading out. The wait below also asks for the end of the transition, because the test pops
    // the page next.
    platform::Animations::setEnabled(true);
    driver->tap(button(QStringLiteral("Setting_Write_Off_Continue")));
    ASSERT_TRUE(waitFor([&] { return topPage<OVRINCommonCodeControllerzqv>() != nullptr && !nav->isTransitioning(); }))
        << "the code page after Continue; shown: " << shownTexts().join(" | ").toStdString();
    // Off again, so the steps that follow find each page in place without waiting for a slide.
    platform::Animations::setEnabled(false);
    // Back, and Continue again within the minute: the page of the code on its way comes
    // again, its resend still waiting (the server would refuse another code as too soon).
    nav->popViewController(false);
    settle();
    ASSERT_EQ(topPage<OVRINAboutUsViewControllerzqv>(), about);
    // Kept to be compared after the second Continue: when the last code is still this one, no new
    // code was issued.
    const QString code = lastCode(phone);
    // (The word that the code was sent holds the page's touches while it shows.)
    ASSERT_TRUE(waitFor([&] { return !hudShown(); }));
    tapRow(about, 4);
    ASSERT_TRUE(waitFor([&] { return button(QStringLiteral("Setting_Write_Off_Continue")) != nullptr; }))
        << "after a tap on the row again: " << shownTexts().join(" | ").toStdString();
    tap(button(QStringLiteral("Setting_Write_Off_Continue")));
    ASSERT_TRUE(waitFor([&] { return topPage<OVRINCommonCodeControllerzqv>() != nullptr; }))
        << "Continue again shows: " << shownTexts().join(" | ").toStdString();
    auto* codePage = topPage<OVRINCommonCodeControllerzqv>();
    // The page was made anew, yet its resend button is off: the waiting time belongs to the code
    // already sent and does not start or end with the page.
    EXPECT_FALSE(codePage->resendButton()->isEnabled());
    EXPECT_EQ(lastCode(phone), code) << "no second code";
    render(QStringLiteral("me_deletion_code_again.png"));
    // The first code is still the valid one, so it is accepted on the page that was opened again.
    driver->type(codePage->codeBoxes()->field(), code);
    settle();
    tap(codePage->submitButton());
    ASSERT_TRUE(waitFor([&] { return button(QStringLiteral("Btn_Confirm")) != nullptr; }));
    tap(button(QStringLiteral("Btn_Confirm")));
    ASSERT_TRUE(waitFor([&] { return !session().isLogin(); }));
    // The notice is waited for by its text. Its button has the same label as the question
    // confirmed just before, so the text is what tells the two apart before the next tap.
    ASSERT_TRUE(waitFor([&] { return showsText(NSLocalizedString(QStringLiteral("Login_Account_Closed_Desc"))); }))
        << "signed out without a word: " << shownTexts().join(" | ").toStdString();
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Login_Account_Closed_Title"))));
    render(QStringLiteral("me_deleted_told.png"));
    tap(button(QStringLiteral("Btn_Confirm")));
    EXPECT_TRUE(waitFor([&] { return !showsText(NSLocalizedString(QStringLiteral("Login_Account_Closed_Desc"))); }));
}

// The request is filed straight through the network calls, so the test can start with a deletion
// already waiting for review. The page is then asked for a deletion again and has to show the
// sheet in place of the usual steps.
TEST_F(MePages, ADeletionUnderReviewShowsTheReviewSheetWhichOnlyCloses) {
    const QString phone = newPhone();
    signInNewUser(AccountKind::Phone, phone);
    sandbox().control("DELETE", "user/code", {{"dest", phone}});
    // Asks for the code first; the request below is filled with the code that this call produced,
    // so the order cannot be changed.
    ASSERT_EQ(await([](auto done) { OVRINUserNetServicezqv::sendCode(done); }).responseCode, 200);
    OVRINUserNetServicezqv::Destruction request;
    request.serverType = QStringLiteral("LIVE");
    request.verificationCode = lastCode(phone);
    // Says which contact the code went to. It has to match the phone number the code was read for.
    request.type = QStringLiteral("PHONE");
    request.name = QStringLiteral("Mia Lopez");
    request.documentType = QStringLiteral("PASSPORT");
    request.idNo = QStringLiteral("X1234567");
    // A small picture made here, so the test needs no file. QImage does not clear the memory it
    // allocates, so fill() gives the picture defined pixels.
    QImage selfie(40, 40, QImage::Format_RGB32);
    selfie.fill(Qt::darkCyan);
    const OVRINResponseResultzqv uploaded = await([&](auto done) {
        OVRINCommonNetService::doUploadImage(selfie, QStringLiteral("USER_IDENTITY"), 0.9, {}, {}, done);
    });
    ASSERT_EQ(uploaded.responseCode, 200) << uploaded.responseMessage.toStdString();
    // The upload answers with a list, one entry for each picture sent. One was sent, and its entry
    // is what the request has to name.
    request.img = uploaded.responseJson().toArray().first().toString();
    const OVRINResponseResultzqv filed =
        await([&](auto done) { OVRINUserNetServicezqv::ovrin_destructionWithServerType(request, done); });
    ASSERT_EQ(filed.responseCode, 200) << filed.responseMessage.toStdString();

    auto* about = open<OVRINAboutUsViewControllerzqv>(QStringLiteral("ovrin://qvx/app/aboutus"));
    ASSERT_TRUE(about);
    // Called directly, without the row and the confirmation, because what matters here is how the
    // page answers a request that the server already holds.
    about->ovrin_writeoff_request();
    OVRINWriteOffReviewSheetViewzqv* sheet = nullptr;
    // The sheet is looked for in the whole window, as it covers the page and need not be a child
    // of the page's view. It has to be visible as well as found.
    ASSERT_TRUE(waitFor([&] {
        sheet = window->findChild<OVRINWriteOffReviewSheetViewzqv*>();
        return sheet && sheet->isVisible();
    }));
    settle();
    const QString title = NSLocalizedString(QStringLiteral("Setting_Write_Off")) + u'\n'
                          + NSLocalizedString(QStringLiteral("Recharge_History_StatusReview"));
    EXPECT_EQ(sheet->titleLabel()->text(), title);
    const QString tips = sheet->contentLabel()->text();
    // The tips are one text with line breaks between them, so two breaks make three tips. The
    // fourth tip of the confirmation must not be among them.
    EXPECT_EQ(tips.count(u'\n'), 2) << "three tips";
    EXPECT_TRUE(tips.startsWith(NSLocalizedString(QStringLiteral("Setting_Write_Off_Confirm_Tip1"))));
    EXPECT_FALSE(tips.contains(NSLocalizedString(QStringLiteral("Setting_Write_Off_Confirm_Tip4"))));
    // The sheet is as wide as the window's shorter side, so it does not stretch across a window in
    // landscape.
    EXPECT_EQ(sheet->width(), int(std::min(window->width(), window->height())));
    EXPECT_EQ(sheet->titleLabel()->x(), 20);
    // A title that starts at 20 and is 40 high has its bottom at 59 by Qt's count, so the text may
    // start at 74 at the earliest. A longer title pushes the text down and does not run into it.
    EXPECT_GE(sheet->contentLabel()->y(), sheet->titleLabel()->geometry().bottom() + 15);
    EXPECT_GE(sheet->confirmButton()->y(), sheet->contentLabel()->geometry().bottom() + 20);
    EXPECT_EQ(sheet->confirmButton()->height(), 42);
    EXPECT_FALSE(button(QStringLiteral("Btn_Cancel"))) << "a sheet, not the two-button alert";
    render(QStringLiteral("me_deletion_under_review_sheet.png"));

    // The sheet may be deleted when it closes. The guarded pointer turns null in that case, and
    // the wait accepts either a deleted or a hidden sheet.
    QPointer<OVRINWriteOffReviewSheetViewzqv> shown(sheet);
    tap(sheet->confirmButton());
    EXPECT_TRUE(waitFor([&] { return !shown || !shown->isVisible(); }));
    EXPECT_TRUE(session().isLogin()) << "the user stays signed in";
    EXPECT_EQ(topPage<OVRINAboutUsViewControllerzqv>(), about);
}

// While the next-step strip shows, the list ends above it: its last row can be scrolled
// clear of the strip.
TEST_F(MePages, TheNextStepStripLeavesTheLastRowsFree) {
    signInNewUser(AccountKind::Phone, newPhone());
    // Clears the stored time at which the strip was last closed; a value left there could keep the
    // strip away in this test.
    platform::UserDefaults::standard().set(OVRINCommonIntroducerViewzqv::closeTimeKey(), QVariant());
    auto* me = showRoot(std::make_shared<OVRINUserViewControllerzqv>());
    auto* strip = qobject_cast<OVRINCommonIntroducerViewzqv*>(me->introducerStrip());
    ASSERT_TRUE(strip);
    platform::TableView* table = tableOf(me);
    ASSERT_TRUE(table);
    // Giving the strip a model brings it up, and taking the model away further down hides it. The
    // list has to follow both changes with its bottom inset.
    strip->setModel(OVRINCommonIntroducerModelzqv::ovrin_activityModel());
    settle();
    ASSERT_FALSE(strip->isHidden());
    EXPECT_GE(table->contentInset().bottom(), OVRINCommonIntroducerViewzqv::kHeight);
    // The inset with the strip on screen, kept so that the last check can compare the difference
    // and need not know what else the inset is made of.
    const double withStrip = table->contentInset().bottom();
    // Scrolled to its end, the list's last pixel lies above the strip.
    table->setContentOffset(QPointF(0, std::max(0.0, table->contentSize().height() + table->contentInset().bottom()
                                                        - table->height())));
    settle();
    // Where the list's last pixel lies inside the table. With a content of 900, an inset of 100
    // and a table 700 high, the offset is 900 + 100 - 700 = 300 and the end lies at 900 - 300 =
    // 600, which is 100 above the table's lower edge: room for the strip.
    const double listEnd = table->contentSize().height() - table->contentOffset().y();
    // The strip's place is given in the page's view, so the end of the list is mapped to the same
    // view before the two are compared.
    EXPECT_LE(table->mapTo(me->view(), QPoint(0, int(listEnd))).y(), strip->geometry().top());
    strip->setModel(std::nullopt);
    settle();
    // What goes with the strip is its height and one side inset. The rest of the bottom inset has
    // to stay, so the list is not simply set back to zero.
    EXPECT_DOUBLE_EQ(table->contentInset().bottom(),
                     withStrip - OVRINCommonIntroducerViewzqv::kHeight - OVRINCommonIntroducerViewzqv::kSideInset)
        << "no room kept for a hidden strip";
}

// The service grid's titles are shown whole: a two-line name gets the room of both lines.
TEST_F(MePages, TheServiceGridShowsItsTitlesWhole) {
    // The names differ in length and language, so that one-line and two-line titles are both
    // tried. One of them has an accented letter, which is why they are read as UTF-8 below.
    for (const char* name : {"Customer service", "Help centre", "Feedback", "Atención al cliente", "Khidmat pelanggan"}) {
        OVRINCommonMenuModelzqv model;
        model.menuName = QString::fromUtf8(name);
        OVRINUserMenuGridViewzqv item(model);
        item.resize(item.size());
        // Two checks for the same rule: the text is not shortened, and the height it needs at the
        // label's width fits the height the label was given. The second one would show a second
        // line that is cut off at the bottom.
        EXPECT_FALSE(item.titleLabel()->isTruncated()) << name;
        EXPECT_LE(item.titleLabel()->heightForWidth(item.titleLabel()->width()), item.titleLabel()->height()) << name;
    }
}

// Takes the link from the menu that the back end sends and not from a constant, so it tests that
// the link and the registered page belong together.
TEST_F(MePages, TheCommunityGroupsRowOpensTheGroupsPage) {
    signInNewUser(AccountKind::Phone, newPhone());
    bool answered = false;
    OVRINCommonMenuManagerzqv::sharedManager().ovrin_requestMineMenus([&answered] { answered = true; });
    // Waits for the callback, which fills in the flag by reference; the menus are read after it.
    ASSERT_TRUE(waitFor([&] { return answered; }));
    QString link;
    for (const OVRINCommonMenuModelzqv& menu : OVRINCommonMenuManagerzqv::sharedManager().menus())
        if (menu.menu == QLatin1String("GROUP"))
            link = menu.link;
    // The link stays empty when there is no entry with the key GROUP, and the test stops here
    // instead of opening nothing.
    ASSERT_FALSE(link.isEmpty());
    // The rewards pages have to be registered before the link is opened, so that the router knows
    // which page it leads to.
    ovrin_registerRewardsClasses();
    ASSERT_TRUE(OVRINRouterzqv::openURLString(link, nav->topViewController())) << link.toStdString();
    // The page is recognised by its class name, so the test does not need the class itself. One
    // side is a QByteArray, which makes this a comparison of the text and not of two pointers.
    EXPECT_TRUE(waitFor([&] { return nav->topViewController()->metaObject()->className() == QByteArray("OVRINGroupViewControllerzqv"); }));
}

// Two quick taps on "My coupons" or on "Invite friends" open one page: the second lands
// while the first page slides in, as a finger's double tap does.
TEST_F(MePages, ADoubleTapOnAToolRowOpensOnePage) {
    signInNewUser(AccountKind::Phone, newPhone());
    // The two rows lead to pages from different registrations, so both are made before the Me tab
    // is shown.
    ovrin_registerRewardsClasses();
    ovrin_registerInviteClasses();
    auto* me = showRoot(std::make_shared<OVRINUserViewControllerzqv>());
    ASSERT_TRUE(waitFor([&] { return !me->menus().isEmpty(); }));
    settle();
    for (const QString& name : {QStringLiteral("My coupons"), QStringLiteral("Invite friends")}) {
        SCOPED_TRACE(name.toStdString());
        // Set back to null in each round, because the search loops run on for as long as no row
        // has been found.
        OVRINUserToolCellzqv* row = nullptr;
        platform::TableView* table = tableOf(me);
        // A cell is made when its row comes on screen, so each row is scrolled to the middle
        // before its title is read. Both loops stop at the first match, which leaves the found row
        // in view for the taps.
        for (int section = 0; section < table->numberOfSections() && !row; ++section)
            for (int item = 0; item < table->numberOfRows(section) && !row; ++item) {
                table->scrollToRow({section, item}, platform::TableView::ScrollPosition::Middle, false);
                settle();
                auto* cell = qobject_cast<OVRINUserToolCellzqv*>(table->cellForRow({section, item}));
                if (cell && cell->titleLabel()->text() == name)
                    row = cell;
            }
        ASSERT_TRUE(row) << "no row " << name.toStdString();
        // With animations off the first page would be in place at once and the second tap would
        // land on it. With them on, both taps reach the row while the first page is still sliding
        // in.
        platform::Animations::setEnabled(true);
        driver->tap(row);
        driver->tap(row);
        EXPECT_TRUE(waitFor([&] { return nav->viewControllers().size() > 1 && !nav->isTransitioning(); }));
        // Keeps the event loop running a little longer, so that a second page pushed late has the
        // time to appear and be counted.
        testing_support::spinFor(400);
        platform::Animations::setEnabled(false);
        settle();
        // The Me tab and one page above it. A second tap that went through would make three.
        EXPECT_EQ(nav->viewControllers().size(), 2) << "pages on the stack: " << topPageClass().toStdString();
        // Back to the Me tab, so the next name is searched on the same page; the list's cells are
        // looked up anew in that round.
        nav->popToRootViewController(false);
        settle();
    }
}

// Needs no window and no sign-in: the sorting is a static function from a list of channels to
// sections, so it is tested outside the fixture with channels made by hand.
TEST(MeServiceList, TheSectionsFollowTheThreeOrders) {
    // Builds a channel as the sorting expects it. The type is derived from the contact type by the
    // model's own function, so a change of that mapping reaches this test too.
    auto channel = [](const char* type, const char* info, const char* appLink = "") {
        OVRINServiceModelzqv c;
        c.contactType = QLatin1String(type);
        c.u_type = OVRINServiceModelzqv::typeForContactType(c.contactType);
        c.info = QLatin1String(info);
        c.appLink = QLatin1String(appLink);
        return c;
    };
    const QList<OVRINServiceModelzqv> channels{
        channel("PHONE", "84-912345"), channel("PHONE", "1"), channel("AGENT", "123", "whatsapp://x"),
        channel("OFFICIAL_GROUP", "g1"), channel("OFFICIAL_GROUP", "g2", "tg://x"), channel("UDESK", "u"),
        channel("SKYPE", "s"), channel("LINE", "l")};
    // Eight channels go in and four come out: AGENT in the first section, one PHONE in the second,
    // LINE and SKYPE in the third. The second PHONE, both groups and UDESK do not appear.
    const auto sections = OVRINCustomeServiceListViewControllerzqv::ovrin_reOrderDatasource(channels, false);
    ASSERT_EQ(sections.size(), 3);
    ASSERT_EQ(sections[0].size(), 1) << "a group without an app link is skipped, even with a later one";
    EXPECT_EQ(sections[0][0].info, "WhatsApp: 123");
    ASSERT_EQ(sections[1].size(), 1);
    // The number comes with its country code but without a plus sign, which is put in front for
    // display: "84-912345" becomes "+84-912345".
    EXPECT_EQ(sections[1][0].info, "+84-912345");
    ASSERT_EQ(sections[2].size(), 2);
    // SKYPE came before LINE in the input, so the order of the section comes from the sorting and
    // not from the server's list.
    EXPECT_EQ(sections[2][0].contactType, "LINE");
    EXPECT_EQ(sections[2][1].contactType, "SKYPE");
    // The prefix was added to a copy: the input list still holds the bare text and can be sorted
    // again without gaining a second prefix.
    EXPECT_EQ(channels[2].info, "123") << "the shared channels keep their text";
    const auto hidden = OVRINCustomeServiceListViewControllerzqv::ovrin_reOrderDatasource({channel("OFFICIAL_GROUP", "g", "tg://x"),
                                                                                          channel("EMAIL", "e")},
                                                                                         true);
    // The flag passed as true leaves out the official group, even though this one has an app link.
    // A section without channels is dropped, so the e-mail's section is the first one and not an
    // empty list.
    ASSERT_EQ(hidden.size(), 1);
    EXPECT_EQ(hidden[0][0].contactType, "EMAIL");
}

} // namespace

TEST_F(MePages, TheBannerRowShowsTheMeBannersInAPageFlowAndOpensTheTappedLink) {
    signInNewUser(AccountKind::Phone, newPhone());
    QStringList opened;
    // A handler of the test's own takes the link of the first banner and writes it down, so the
    // tap further down can be checked without opening a page.
    OVRINRouterzqv::ovrin_registerURLPattern(QStringLiteral("ovrin://qvx/app/copy"),
                                             [&opened](const URLPatternRouter::Parameters&) { opened.append("copy"); });
    auto* me = showRoot(std::make_shared<OVRINUserViewControllerzqv>());
    int bannerSection = -1;
    // The section of the banner row is found while waiting, because the sections can change as the
    // page loads. Both the row and its two banners have to be there before the test goes on.
    ASSERT_TRUE(waitFor([&] {
        for (int section = 0; section < me->sections().size(); ++section)
            if (me->sections().at(section).contains(OVRINUserViewControllerzqv::Row::Banner))
                bannerSection = section;
        return bannerSection >= 0 && me->banners().size() == 2;
    }));
    // The row has to be on screen for its cell to exist; the cast below would otherwise get no
    // cell.
    tableOf(me)->scrollToRow({bannerSection, 0}, platform::TableView::ScrollPosition::Middle, false);
    settle();
    auto* row = qobject_cast<OVRINUserInviteCellzqv*>(tableOf(me)->cellForRow({bannerSection, 0}));
    ASSERT_TRUE(row);
    platform::CycleScrollView* carousel = row->bannerView();
    // The expected size is worked out from the screen's shorter side and the cell's own height
    // rule, so the test holds for another screen size as well.
    const int width = int(qj_shorterSide());
    const int height = int(OVRINUserInviteCellzqv::bannerHeight());
    EXPECT_EQ(carousel->size(), QSize(width, height));
    EXPECT_EQ(carousel->autoScrollTimeInterval(), std::chrono::milliseconds(5000));
    // The pages beside the current one are 18 points narrower at each side, full height.
    EXPECT_EQ(carousel->pageFrame(0), QRect(0, 0, width, height));
    // At a width of 390 the left page runs from -372 and is 354 wide, so it ends at -18, and the
    // right page starts at 408. That leaves a gap of 18 on both sides of the current page, which
    // fills 0 to 390.
    EXPECT_EQ(carousel->pageFrame(-1), QRect(-width + 18, 0, width - 36, height));
    EXPECT_EQ(carousel->pageFrame(1), QRect(width + 18, 0, width - 36, height));
    // Both neighbours have to exist before their geometry is read. With two banners the same one
    // stands on either side, since the carousel goes round.
    ASSERT_TRUE(carousel->sideCell(-1) && carousel->sideCell(1));
    auto* centre = qobject_cast<platform::ImageView*>(carousel->currentCell());
    ASSERT_TRUE(centre);
    // The frames above are what the carousel computes; here and on the next line the cells are
    // checked to have been put there.
    EXPECT_EQ(centre->geometry(), carousel->pageFrame(0));
    EXPECT_EQ(carousel->sideCell(1)->geometry(), carousel->pageFrame(1));
    EXPECT_EQ(row->pageControl()->numberOfPages(), 2);
    EXPECT_FALSE(row->pageControl()->isHidden());
    ASSERT_TRUE(waitFor([&] { return !centre->image().isNull(); }));
    render(QStringLiteral("me_banner_row.png"));

    // The page control follows the carousel; a tap opens the current banner's link.
    row->showBanner(1);
    settle();
    // The carousel was moved through the row, and the row's index and the page control have to
    // name the same banner afterwards.
    EXPECT_EQ(row->currentIndex(), 1);
    EXPECT_EQ(row->pageControl()->currentPage(), 1);
    row->showBanner(0);
    settle();
    // The tap lands on the page in the middle. The row was turned back to the first banner before
    // it, the one whose link is recorded.
    tap(carousel);
    EXPECT_EQ(opened, QStringList{"copy"});
    // A new list starts again at the first banner; one banner hides the dots and the neighbours.
    row->showBanner(1);
    settle();
    // Given while the second banner was showing: the index has to go back to 0, as index 1 would
    // lie beyond a list of one.
    row->setBanners({me->banners().at(1)});
    EXPECT_EQ(row->currentIndex(), 0);
    EXPECT_EQ(row->pageControl()->numberOfPages(), 1);
    // The page control is told to hide itself for a single page, so the row need not hide it.
    EXPECT_TRUE(row->pageControl()->hidesForSinglePage());
    EXPECT_FALSE(carousel->sideCell(1));
}

TEST_F(MePages, TheAccountCardOfAPageThatHasGoneChangesNoList) {
    // A sign-out replaces the Me tab's page while its account card (and the page's view, deleted
    // later) still hears the account manager: a height change of the card then reaches no page.
    signInNewUser(AccountKind::Phone, newPhone());
    // The hook is shared by the whole process. It is kept here and put back at the end, since the
    // replacement below works on this test's local variables.
    const auto madeCard = MeHooks::shared().makeAccountCard;
    std::function<void()> heightChanged;
    QPointer<platform::View> card;
    // Stands in for the real account card: it keeps the page's callback, so the test can report a
    // height change whenever it likes, and returns a plain view. The view is watched through a
    // guarded pointer, because the page takes it over.
    MeHooks::shared().makeAccountCard = [&](platform::NavigationController*, std::function<void()> changed) {
        heightChanged = std::move(changed);
        card = new platform::View;
        return card.data();
    };
    auto me = std::make_shared<OVRINUserViewControllerzqv>();
    showRoot(me);
    QPointer<platform::TableView> table = tableOf(me.get());
    // All three are needed for the rest: the page has a list, it asked the hook for a card, and it
    // handed over its callback.
    ASSERT_TRUE(table && card && heightChanged);
    EXPECT_EQ(table->tableHeaderView(), card.data());
    // While the page lives, a height change puts the card back as the list's header.
    table->setTableHeaderView(nullptr);
    // The header was taken away on the line before, so finding the card there again proves that
    // the callback did the work.
    heightChanged();
    EXPECT_EQ(table->tableHeaderView(), card.data());

    table->setTableHeaderView(nullptr);
    // A weak pointer does not keep the page alive, so it can show below that the page has really
    // gone.
    const std::weak_ptr<OVRINUserViewControllerzqv> page = me;
    nav->setViewControllers({std::make_shared<platform::ViewController>()}, false);
    // The stack let go of the page on the line before and this is the last reference, so the page
    // is destroyed here.
    me.reset();
    // The callback is still held by the test at this point. If it owned the page, the page could
    // not have expired.
    ASSERT_TRUE(page.expired());
    ASSERT_TRUE(table) << "the page's view goes later than the page";
    // No settle() stands between the end of the page and this call, because the view waits for the
    // event loop to be deleted and the list has to be there still. The callback has to notice that
    // its page is gone and leave the header empty.
    heightChanged();
    EXPECT_EQ(table->tableHeaderView(), nullptr);
    // Put back before the locals that the replacement refers to go out of scope.
    MeHooks::shared().makeAccountCard = madeCard;
    settle();
}

// The live account's deletion weighs the money left by what the withdrawal page offers:
// balance 30 with a cash bonus of 10 (booked as credit, the risk amount) leaves 30 to
// withdraw, more than the small amount, so the user is sent to withdraw it; with 20 left,
// the small-amount alert lets the user go on to the confirmation.
TEST_F(MePages, ALiveAccountsDeletionTellsOfTheMoneyTheWithdrawalWouldOffer) {
    signInNewUser(AccountKind::Phone, newPhone());
    const QString userId = session().user()->userId;
    // The manager is shared and may still hold the accounts of an earlier user, so it is thrown
    // away before the reference to the new one is taken.
    OVRINTradeAccountManagerzqv::resetSharedManager();
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    const OVRINResponseResultzqv made = await([&](auto done) {
        OVRINTradeAccountNetServicezqv::ovrin_openMTAccountWithLiveStatus(QStringLiteral("LIVE"), QString(),
                                                                         OVRINModelClass{}, done);
    });
    ASSERT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
    // The new account's id, which the following steps use to set its money on the server.
    const QString liveId = made.responseJson().toObject().value(QStringLiteral("accountId")).toString();
    sandbox().control("POST", "trade/identity", {{"userId", userId}, {"status", "APPROVED"}});
    // The credit is set to zero first, so the bonus booked two lines below is all the credit there
    // is: a balance of 30 and a credit of 10.
    sandbox().control("POST", "trade/account", {{"accountId", liveId}, {"credit", "0"}});
    sandbox().control("POST", "trade/funds", {{"accountId", liveId}, {"amount", "30"}, {"type", "DEPOSIT"}});
    sandbox().control("POST", "withdraw/cashBonus", {{"accountId", liveId}, {"amount", "10"}, {"desc", "Welcome"}});
    bool synced = false;
    manager.ovrin_syncOpenInfoAndAccountList([&] { synced = true; });
    // Waits for the callback and for the state it should lead to; the deletion decides by this
    // state which questions to ask.
    ASSERT_TRUE(waitFor([&] { return synced && manager.status() == OVRINTradeAccountStatus::LiveOnly; }));

    auto* about = open<OVRINAboutUsViewControllerzqv>(QStringLiteral("ovrin://qvx/app/aboutus"));
    ASSERT_TRUE(about);
    // Starts the check directly and not by a tap on the row, as the row itself is covered by other
    // tests.
    about->writeOff();
    ASSERT_TRUE(waitFor([&] { return showsText(NSLocalizedString(QStringLiteral("Setting_Write_Off_Balance_Tip"))); }))
        << shownTexts().join(QLatin1Char('|')).toStdString();
    // The two alerts exclude each other: with 30 left the user is sent to the withdrawal and is
    // not offered to leave the money.
    EXPECT_FALSE(showsText(NSLocalizedString(QStringLiteral("Setting_Write_Off_Tip"))));
    ASSERT_TRUE(button(QStringLiteral("Capital_Withdrawal")));
    render(QStringLiteral("me_delete_money_left.png"));
    tap(button(QStringLiteral("Btn_Cancel")));
    ASSERT_TRUE(waitFor([&] { return !showsText(NSLocalizedString(QStringLiteral("Setting_Write_Off_Balance_Tip"))); }));

    // 10 of it withdrawn: 20 left, a small amount the user may leave.
    sandbox().control("POST", "trade/funds", {{"accountId", liveId}, {"amount", "-10"}, {"type", "WITHDRAW"}});
    // The manager is not synced again by the test after the server's balance fell to 20, so the
    // check has to ask for the amount itself. An amount remembered from the first run would bring
    // up the first alert again.
    about->writeOff();
    ASSERT_TRUE(waitFor([&] { return showsText(NSLocalizedString(QStringLiteral("Setting_Write_Off_Tip"))); }))
        << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(showsText(NSLocalizedString(QStringLiteral("Setting_Write_Off_Balance_Tip"))));
    render(QStringLiteral("me_delete_small_amount.png"));
    tap(button(QStringLiteral("Btn_Continue")));
    ASSERT_TRUE(waitFor([&] { return showsText(NSLocalizedString(QStringLiteral("Setting_Write_Off_Confirm_Title"))); }));
    // After the small amount is accepted, the way joins that of a user without an account: the
    // same confirmation, with nothing deleted yet.
    EXPECT_TRUE(button(QStringLiteral("Setting_Write_Off_Continue")));
    EXPECT_TRUE(session().isLogin());
    // Thrown away so that the next test does not start with this user's account.
    OVRINTradeAccountManagerzqv::resetSharedManager();
}

// The deletion of a user with a live account: with the demo account current it asks to
// switch, and switches; on the live account a failed risk check, and a failed read of the
// positions, stop the check and say so (the former list is not taken for the server's), and an open position asks
// to close it first.
TEST_F(MePages, ALiveAccountsDeletionSwitchesThenStopsOnAFailedPositionsReadAndOnAPosition) {
    signInNewUser(AccountKind::Phone, newPhone());
    const QString userId = session().user()->userId;
    OVRINTradeAccountManagerzqv::resetSharedManager();
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    // Opens an account of the given type and returns its id. It uses EXPECT and not ASSERT,
    // because a fatal assertion returns without a value and cannot stand in a function that has to
    // give one back.
    const auto openOnServer = [](const char* type) {
        const OVRINResponseResultzqv made = await([&](auto done) {
            OVRINTradeAccountNetServicezqv::ovrin_openMTAccountWithLiveStatus(QString::fromLatin1(type), QString(),
                                                                             OVRINModelClass{}, done);
        });
        EXPECT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
        return made.responseJson().toObject().value(QStringLiteral("accountId")).toString();
    };
    // A demo and a live account are both opened, so there is something to switch between. The
    // demo's id is not needed; the money goes to the live one.
    openOnServer("DEMO");
    const QString liveId = openOnServer("LIVE");
    sandbox().control("POST", "trade/identity", {{"userId", userId}, {"status", "APPROVED"}});
    sandbox().control("POST", "trade/funds", {{"accountId", liveId}, {"amount", "1000"}, {"type", "DEPOSIT"}});
    bool synced = false;
    manager.ovrin_syncOpenInfoAndAccountList([&] { synced = true; });
    ASSERT_TRUE(waitFor([&] { return synced && manager.accountList().size() == 2; }));
    // Makes the demo account the current one and waits until the manager says so, since the
    // question to switch depends on it.
    manager.selectDemo();
    ASSERT_TRUE(waitFor([&] { return manager.status() == OVRINTradeAccountStatus::DemoCurrent; }));

    auto* about = open<OVRINAboutUsViewControllerzqv>(QStringLiteral("ovrin://qvx/app/aboutus"));
    ASSERT_TRUE(about);
    about->writeOff();
    ASSERT_TRUE(waitFor([&] { return showsText(NSLocalizedString(QStringLiteral("Setting_Write_Off_Switch_To_Live"))); }));
    tap(button(QStringLiteral("Setting_Switch")));
    // A tap on Switch changes the account but does not carry on with the deletion; the test starts
    // the check again for each step that follows.
    ASSERT_TRUE(waitFor([&] { return manager.status() == OVRINTradeAccountStatus::LiveCurrent; }));

    // The balance's risk check fails: the tap is told so, and no step of the deletion follows.
    const QString refusal = QStringLiteral("The risk check is not available now");
    // The HTTP exchange succeeds and the refusal stands in the body, as code 500 with a message. A
    // count of 1 uses the fault up on one request, so the later checks get the real answer.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "body"},
                                        {"path", "/pay/withdraw/risk"},
                                        {"contentType", "application/json"},
                                        {"body", QStringLiteral(R"({"code":500,"msg":"%1","data":null})").arg(refusal)},
                                        {"count", 1}}));
    about->writeOff();
    ASSERT_TRUE(waitFor([&] { return showsText(refusal); }));
    // A failed check must not pass for a result: the account holds 1000, but the balance question
    // may not appear on the strength of an answer that never came.
    EXPECT_FALSE(showsText(NSLocalizedString(QStringLiteral("Setting_Write_Off_Balance_Tip"))));

    // The symbol is opened for trading and given a price, so that the order below can be carried
    // out at whatever hour the test runs.
    sandbox().control("POST", "market/symbol", {{"code", "EURUSD"}, {"open", true}});
    sandbox().control("POST", "market/price", {{"code", "EURUSD"}, {"bid", "1.10000"}});
    const OVRINResponseResultzqv opened = await([&](auto done) {
        OVRINTradeNetServicezqv::openOrderWithSymbolCode(QStringLiteral("EURUSD"), order_side::fromNumber(0), QStringLiteral("0.01"),
                                                         QString(), QString(), QString(), QString(), QString(),
                                                         OVRINModelClass{}, done);
    });
    // The rest of the test is about this open position, so it stops here when the order was not
    // accepted.
    ASSERT_EQ(opened.responseCode, 200) << opened.responseMessage.toStdString();

    // The positions cannot be read: the check stops and says why; nothing is asked to be closed.
    const QString positions = QStringLiteral("/trade/query/holdPositionRealtime/list");
    // This time the exchange itself fails, with HTTP status 500 and for one request. The message
    // is therefore the general one for network errors and not a text from the server.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", positions}, {"count", 1}}));
    about->writeOff();
    ASSERT_TRUE(waitFor([&] { return showsText(NSLocalizedString(QStringLiteral("Load_Tip_NetError"))); }));
    EXPECT_FALSE(showsText(NSLocalizedString(QStringLiteral("Setting_Write_Off_Position_Tip"))));
    // The failure is kept by the manager, which lets the check tell a list that could not be read
    // from one that is empty.
    EXPECT_TRUE(manager.positionListFailed());

    // Read again: the open position is found and the user is asked to close it first.
    about->writeOff();
    // The fault was used up by the read before, so this one reaches the server and finds the order
    // opened above.
    ASSERT_TRUE(waitFor([&] { return showsText(NSLocalizedString(QStringLiteral("Setting_Write_Off_Position_Tip"))); }));
    EXPECT_TRUE(button(QStringLiteral("Position_Close")));
    render(QStringLiteral("me_delete_live_position.png"));
    EXPECT_TRUE(session().isLogin());
    // Leaves no accounts, positions or failed state behind for the tests that run later.
    OVRINTradeAccountManagerzqv::resetSharedManager();
}
