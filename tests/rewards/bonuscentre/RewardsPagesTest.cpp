// The bonus centre with its alert, its history, the friends-help and community-group pages,
// the coupon centre, archive and detail, the message centre's cashback tab, the introducer
// strip and the Me page's bonus row, driven offscreen against the local back end, with renders.

#include "config/OVRINLocalizedzqv.h"
#include "services/router/OVRINRouterzqv.h"
#include "surfaces/bases/web/OVRINWebRegistration.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "foundation/network/OVRINNetworkConfig.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/ExternalApps.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressHUD.h"
#include "rewards/core/bonus/OVRINUserBonusModelzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Clock.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/UserDefaults.h"
#include "rewards/screens/bonuscentre/OVRINCouponsTipAlertViewzqv.h"
#include "rewards/screens/bonuscentre/OVRINGroupCellzqv.h"
#include "rewards/screens/bonuscentre/OVRINGroupViewControllerzqv.h"
#include "rewards/screens/bonuscentre/OVRINMessageBonusCashbackPagerViewControllerzqv.h"
#include "rewards/screens/bonuscentre/OVRINUserBonusAlertzqv.h"
#include "rewards/screens/route/OVRINRewardsRegistration.h"
#include "rewards/screens/bonuscentre/OVRINUserBonusCardViewzqv.h"
#include "rewards/screens/bonuscentre/OVRINUserBonusHistoryViewControllerzqv.h"
#include "rewards/screens/bonuscentre/OVRINUserBonusRulesViewControllerzqv.h"
#include "rewards/screens/bonuscentre/OVRINUserBonusViewControllerzqv.h"
#include "rewards/screens/bonuscentre/OVRINUserFriendsHelpViewControllerzqv.h"
#include "rewards/screens/bonuscentre/RewardsMetrics.h"
#include "rewards/screens/couponcentre/OVRINCouponsArchiveViewControllerzqv.h"
#include "rewards/screens/couponcentre/OVRINCouponsDetailViewController.h"
#include "rewards/screens/couponcentre/OVRINCouponsViewControllerzqv.h"
#include "rewards/core/bonus/OVRINCommonIntroducerManagerzqv.h"
#include "rewards/bases/introducer/OVRINCommonIntroducerViewzqv.h"
#include "rewards/bases/mebonus/OVRINUserBonusTableViewCellzqv.h"
#include "ui/pager/PagerViewListViewDelegate.h"
#include "rewards/core/coupons/OVRINCouponsNetServicezqv.h"
#include "rewards/core/invite/OVRINInviteNetServicezqv.h"
#include "rewards/core/invite/OVRINInviterDataModelzqv.h"
#include "tests/support/ScreenFixture.h"
#include "tests/trade/TradeTestSupport.h"
#include "ui/base/OVRINNavigationControllerzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"
#include "user/screens/route/OVRINUserRegistration.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>

namespace {

// Test bodies build their state on the back end through the sandbox helpers, then push a page onto
// the navigation stack or make a cell by itself, wait on a condition, and read the widgets.
// Answers arrive asynchronously, so a page's data is read after a waitFor, and settle() comes
// before a list is asked for its cells. The signed-in user, language, clock, stored defaults and
// simulated apps are shared objects that outlive one page, so a test that changes them has to put
// them back. The renders are written along the way and nothing here compares them.
class RewardsPages : public testing_support::ScreenFixture<tradetest::TradeSandboxSuite> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A fatal assertion inside the base SetUp returns from that function alone, so without
        // this check the registrations would go on over a half-built fixture. GoogleTest then
        // skips the test body but still runs TearDown, which copes with a home that was never
        // made.
        if (HasFatalFailure())
            return;
        ovrin_registerWebClasses();
        ovrin_registerUserClasses();
        ovrin_registerRewardsClasses();
        OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
        home = std::make_shared<platform::ViewController>();
        home->setTitle(QStringLiteral("Home"));
        // Home is the root of the stack, so the pages a test pushes lie above something, as they
        // do in the app.
        show<OVRINNavigationControllerzqv>(home);
    }
    void TearDown() override {
        // The simulated list of openable apps belongs to a shared object. It is cleared here and
        // not at the end of the test that sets it, so a failed ASSERT that leaves that test early
        // cannot hand its simulation to the next one.
        platform::ExternalApps::shared().clearSimulation();
        home.reset();
        ScreenFixture::TearDown();
    }
    static QString text(const platform::Label* label) { return label ? label->text() : QStringLiteral("<none>"); }
    // The user's coupon of the name in the list, as the coupon service hands it.
    static std::optional<OVRINCouponsModelzqv> couponNamed(const QString& name, bool archive) {
        // await turns the callback answer into a value. Page 1 with 20 entries is asked for, so a
        // coupon further down the list would not be found.
        const OVRINResponseResultzqv answer = await([archive](auto done) {
            OVRINCouponsNetServicezqv::ovrin_requestCouponsWithType(
                archive ? OVRINCouponsNetServicezqv::CouponList::Archive : OVRINCouponsNetServicezqv::CouponList::Available,
                1, 20, OVRINModelClass::of<OVRINCouponsModelzqv>(), done);
        });
        if (const auto* list = answer.responseDataAs<QList<OVRINCouponsModelzqv>>())
            for (const OVRINCouponsModelzqv& coupon : *list)
                if (coupon.name == name)
                    return coupon;
        // An answer without a coupon list and a list without the name both end here, so a caller
        // that gets nullopt cannot tell a failed request from a missing coupon.
        return std::nullopt;
    }

    platform::ViewController::Ptr home;
};

} // namespace

TEST_F(RewardsPages, TheBonusCentreShowsTasksFromRealEventsAndExchangesOnce) {
    const QString user = signInTrader();
    const QString live = openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(user);
    // The deposit takes the id of the live account, so the account is opened first; likewise the
    // bid is set before the position is opened at it.
    deposit(live, QStringLiteral("1000"));
    syncManager();
    setBid(QStringLiteral("EURUSD"), QStringLiteral("1.10000"));
    openPosition(QStringLiteral("EURUSD"), 0, QStringLiteral("0.1"));

    auto page = push(std::make_shared<OVRINUserBonusViewControllerzqv>());
    OVRINUserBonusViewzqv* header = page->header();
    ASSERT_TRUE(header);
    // The summary and the tasks are waited for separately, because the model can be there before
    // the task view holds its three tasks and shows. The HUD is part of the condition so that the
    // labels are read when the page is at rest.
    waitFor([&] { return page->model().has_value() && !hudShown(); }, "the summary and the rules");
    waitFor([&] { return header->taskView()->tasks().size() == 3 && header->taskView()->isVisible(); }, "the tasks");
    EXPECT_EQ(text(header->avaliable()->amountLabel()), "$ 35.00")
        << "the deposit and trade tasks paid 20 and 15; the identity's reward is the live account's cash bonus";
    EXPECT_EQ(text(header->redeem()->amountLabel()), "$ 0.00");
    EXPECT_TRUE(page->rulesModel().has_value()) << "seven rule texts from the front configuration";
    OVRINUserBonusCardViewzqv* card = header->cardView();
    EXPECT_EQ(text(card->amountL()), "10.00 USD");
    EXPECT_TRUE(card->timeL()->attributedText().string().contains(QStringLiteral("3")));
    EXPECT_TRUE(card->exchangeB()->isEnabled());
    // The loop counts finished tasks instead of checking them by position, so the order in which
    // the back end lists them does not matter.
    int finished = 0;
    for (const OVRINBonusTaskModelzqv& task : header->taskView()->tasks())
        finished += task.statusType() == OVRINBonusTaskModelzqv::StatusType::Finished ? 1 : 0;
    EXPECT_EQ(finished, 3) << "identity, deposit and 0.1 lots traded";
    EXPECT_EQ(text(header->mygotView()->lotsLabel()), "0.10");
    render(QStringLiteral("rewards-bonus-centre.png"));

    // Two taps in a row send one exchange, the button disabled from the first. The back end
    // books it but the answer is cut on the way back: before anything is told the app asks
    // the back end what became of the exchange, takes its first answer and fetches the
    // summary again; nothing is sent twice.
    sandbox().control("DELETE", "api/requests");
    // The 1500 ms delay keeps the exchange unanswered while the second tap is made, which is the
    // moment a double send could happen. With a count of 1 the fault is used up by the first
    // exchange request.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "body"}, {"delayMs", 1500}, {"path", "/activity/bonus/bonusExchange"}, {"count", 1}}));
    driver->tap(card->exchangeB());
    EXPECT_FALSE(card->exchangeB()->isEnabled()) << "disabled from the tap";
    driver->tap(card->exchangeB());
    waitFor([&] { return text(header->redeem()->amountLabel()) == "$ 10.00" && !hudShown(); }, "the exchange");
    EXPECT_TRUE(card->exchangeKey().keptKey().isEmpty()) << "the exchange was told: its key ended";
    // The request log was emptied just before the taps, so these are totals for the whole episode.
    // A second tap getting through, or a resend after the cut answer, would make the first number
    // 2; asking for the outcome more than once would raise the second.
    EXPECT_EQ(requestsTo(QStringLiteral("/activity/bonus/bonusExchange")).size(), 1);
    EXPECT_EQ(requestsTo(QStringLiteral("/front/request/outcome")).size(), 1);
    EXPECT_EQ(text(header->avaliable()->amountLabel()), "$ 25.00") << "10 of the 35 exchanged";
    EXPECT_EQ(text(card->amountL()), "0.00 USD");
    EXPECT_FALSE(card->exchangeB()->isEnabled());
    render(QStringLiteral("rewards-bonus-centre-exchanged.png"));

    // The history pager lists the records and the withdrawal.
    tap(finder().findByName(QStringLiteral("bonusHistoryButton")));
    auto* history = qobject_cast<OVRINUserBonusHistoryViewControllerzqv*>(nav->topViewController());
    ASSERT_TRUE(history);
    // value(0) gives an empty pointer when there is no such child, and the cast of an empty
    // pointer is empty too, so a pager without children fails at the assertion below and does not
    // crash.
    auto records = std::dynamic_pointer_cast<OVRINBonusHistroyListViewControllerzqv>(history->childArray.value(0));
    ASSERT_TRUE(records);
    // The view has to be loaded before the rows mean anything. The size of 2 agrees with the two
    // task payments, 20 and 15.
    waitFor([&] { return records->isViewLoaded() && records->dataSourceArray().size() == 2; }, "two bonus records");
    render(QStringLiteral("rewards-bonus-history.png"));
}

// A copy of a genius's order earns the cashback the copy sheet quotes for its lots (5 USD
// up to one lot): the bonus centre shows it as available and its history lists it.
TEST_F(RewardsPages, TheBonusCentreShowsTheCashbackOfACopy) {
    signInTrader();
    openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    setBid(QStringLiteral("EURUSD"), QStringLiteral("1.10000"));
    // A reply without the field turns into an empty string through the JSON conversions, which the
    // assertion below catches before an order is opened that follows nothing.
    const QString followed =
        sandbox().control("POST", "genius/publish", {{"symbol", "EURUSD"}}).toObject().value("followOrderId").toString();
    ASSERT_FALSE(followed.isEmpty());
    // The published order's id is what ties the new order to the genius. The 0.5 lots fall in the
    // tier up to one lot, so the full 5.00 is expected, not half of it: the cashback goes by tier
    // and not in proportion to the lots.
    const OVRINResponseResultzqv copied = await([&](auto done) {
        OVRINTradeNetServicezqv::openOrderWithSymbolCode(QStringLiteral("EURUSD"), order_side::fromNumber(0),
                                                         QStringLiteral("0.5"), QString(), QString(), QString(), followed,
                                                         QString(), OVRINModelClass{}, done);
    });
    ASSERT_EQ(copied.responseCode, 200) << copied.responseMessage.toStdString();

    auto page = push(std::make_shared<OVRINUserBonusViewControllerzqv>());
    OVRINUserBonusViewzqv* header = page->header();
    ASSERT_TRUE(header);
    waitFor([&] { return page->model().has_value() && !hudShown(); }, "the summary");
    EXPECT_EQ(text(header->avaliable()->amountLabel()), "$ 5.00");
    render(QStringLiteral("rewards-bonus-centre-copy-cashback.png"));

    tap(finder().findByName(QStringLiteral("bonusHistoryButton")));
    auto* history = qobject_cast<OVRINUserBonusHistoryViewControllerzqv*>(nav->topViewController());
    ASSERT_TRUE(history);
    auto records = std::dynamic_pointer_cast<OVRINBonusHistroyListViewControllerzqv>(history->childArray.value(0));
    ASSERT_TRUE(records);
    waitFor([&] { return records->isViewLoaded() && records->dataSourceArray().size() == 1 && !hudShown(); },
            "the copy's cashback record");
    // The data array fills before the table has laid out its rows; settling first lets cellForRow
    // find a cell for the new record.
    settle();
    auto* row = qobject_cast<OVRINBonusHistoryTableViewCellzqv*>(records->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(row);
    EXPECT_EQ(text(row->sourceL()), "Copy order cashback");
    EXPECT_EQ(text(row->amountL()), "5.00 USD");
    // The colour is compared with the theme's field and not with a fixed value, because which
    // colour stands for a rise is a choice of the user.
    EXPECT_EQ(row->amountL()->textColor(), OVRINThemeManagerzqv::sharedManager().increasePriceColor);
    // The rows are two lines of their own (where the bonus came from and its amount, its
    // expiry and what is left of it): no column titles of another table stand over them.
    EXPECT_FALSE(showsText(NSLocalizedString(QStringLiteral("Bonus_Time_Gained"))));
    // The text check above would miss a header that is shown with other titles, so the header
    // widgets are looked up by object name as well. The loop also passes when there is none at
    // all, which is equally right.
    for (QWidget* header : records->view()->findChildren<QWidget*>(QStringLiteral("bonusColumnHeader")))
        EXPECT_FALSE(platform::WidgetFinder::isShown(header));
    render(QStringLiteral("rewards-bonus-history-copy-cashback.png"));
}

TEST_F(RewardsPages, ACouponIsClaimedFromItsDetailAndThenArchived) {
    signInTrader();
    const std::optional<OVRINCouponsModelzqv> welcome = couponNamed(QStringLiteral("Welcome cashback"), false);
    ASSERT_TRUE(welcome);
    auto page = std::make_shared<OVRINCouponsDetailViewController>();
    // The page gets its model before it is pushed, so the header is already filled when push
    // returns and its labels can be read without waiting.
    page->setModel(*welcome);
    push(page);
    OVRINCouponsDetailHeader* header = page->header();
    // This pointer serves the first reading only. The page builds another header when it has read
    // the coupon again, so later checks ask page->header() afresh and do not keep this one.
    ASSERT_TRUE(header);
    EXPECT_EQ(text(header->amountLabel()), "10 USD");
    EXPECT_EQ(text(header->nameLabel()), "Welcome cashback");
    // The first countdown text is kept as the value to differ from: a changed text shows that the
    // time is running without the test having to know the seconds.
    const QString expiry = text(header->descLabel());
    EXPECT_TRUE(expiry.contains(NSLocalizedString(QStringLiteral("Days")).toLower())) << expiry.toStdString();
    // The page reads the coupon again as it appears and shows it in a new header.
    waitFor([&] { return page->header() && text(page->header()->descLabel()) != expiry; }, "the countdown to tick");
    // The fourth row is the one that says who the coupon is for. Row 1 holds the claim time, shown
    // as "--" until there is one, and row 3 the kind of user.
    EXPECT_EQ(page->numberOfRows(*page->tableView(), 0), 4) << "a new-user coupon says for whom";
    EXPECT_EQ(page->rowTexts(1).second, "--") << "not claimed yet";
    EXPECT_EQ(page->rowTexts(3).second, NSLocalizedString(QStringLiteral("Vouchers_New_User")));
    QStringList shownFacts;
    // The titles are collected from the labels on screen and not from the data source, so a row
    // that exists but is never drawn would be noticed.
    for (QWidget* fact : finder().findAll(platform::WidgetFinder::Role::Label))
        if (fact->objectName() == QLatin1String("factTitle"))
            shownFacts << platform::WidgetFinder::textOf(fact);
    QStringList expectedFacts{NSLocalizedString(QStringLiteral("Type")), NSLocalizedString(QStringLiteral("Receive_Time")),
                              NSLocalizedString(QStringLiteral("Expires_Time")),
                              NSLocalizedString(QStringLiteral("Applicable_User"))};
    // Both lists are sorted because the order in which the finder walks the widgets is not under
    // test. A title shown twice still fails, as the lists would differ in length.
    shownFacts.sort();
    expectedFacts.sort();
    EXPECT_EQ(shownFacts, expectedFacts) << "the four facts show on screen";
    // The button is remembered so that its replacement can be recognised: after the claim the
    // footer is built anew, and a footer whose button is another object means the page has been
    // filled again. After the tap this pointer is compared but no longer used.
    platform::Button* action = page->footer()->button();
    EXPECT_EQ(action->currentTitle(), NSLocalizedString(QStringLiteral("Coupons_Status_Receive")));
    EXPECT_TRUE(action->isEnabled());
    EXPECT_EQ(text(page->footer()->contentLabel()).count(QLatin1Char('\n')), 1) << "the backslash-n became a line break";
    render(QStringLiteral("rewards-coupon-detail.png"));

    tap(action);
    // All the conditions are needed together: the footer can be absent while it is rebuilt, the
    // new button shows that the page was redrawn, and the Received status shows that the redraw
    // came from the coupon as it stands after the claim.
    waitFor([&] {
        return page->footer() && page->footer()->button() != action && !hudShown()
               && page->model()->statusType() == OVRINCouponsModelzqv::StatusType::Received;
    }, "the claim and the re-read");
    EXPECT_FALSE(page->footer()->button()->isEnabled());
    EXPECT_EQ(page->footer()->button()->currentTitle(), NSLocalizedString(QStringLiteral("Coupons_Status_Received")));
    EXPECT_NE(page->rowTexts(1).second, "--") << "the re-read coupon carries its claim time";
    render(QStringLiteral("rewards-coupon-detail-claimed.png"));

    // The archive lists it with the new-user row, and a tap opens its detail.
    auto archive = push(std::make_shared<OVRINCouponsArchiveViewControllerzqv>());
    // The user has claimed a single coupon so far, so the archive holds exactly that one and row 0
    // must be it.
    waitFor([&] { return archive->dataSourceArray().size() == 1; }, "the archived coupon");
    settle();
    auto* row = qobject_cast<OVRINCouponsTableViewCellzqv*>(archive->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(row);
    // The row is fetched as the general coupon cell, whose labels are read below, and then cast to
    // the new-user cell, which alone has the strip. A coupon given the plain cell would fail at
    // this assertion.
    auto* newUserRow = qobject_cast<OVRINCouponsForNewUserTableViewCellzqv*>(row);
    ASSERT_TRUE(newUserRow);
    // The strip left of the ticket shows, in its look for a coupon no longer usable.
    ASSERT_TRUE(newUserRow->userImageView());
    EXPECT_TRUE(platform::WidgetFinder::isShown(newUserRow->userImageView()));
    EXPECT_EQ(newUserRow->userImageView()->image(), platform::Images::named(QStringLiteral("coupons_new_user_bg_disabled")))
        << "the strip's picture for a coupon no longer usable";
    EXPECT_EQ(text(row->nameLabel()), "Welcome cashback");
    EXPECT_EQ(archive->heightForRow(*archive->tableView(), platform::IndexPath(0, 0)), 137);
    EXPECT_FALSE(row->nameLabel()->isTruncated()) << "a name that fits shows whole";
    // Claimed, the coupon no longer runs out: the row says when it was claimed, and does
    // not count down.
    EXPECT_TRUE(text(row->timeL()).startsWith(NSLocalizedString(QStringLiteral("Receive_Time")) + u' '))
        << text(row->timeL()).toStdString();
    // Two states pass: no timer at all, or a timer that is paused. A timer that exists and runs
    // makes the expression true and fails the check.
    EXPECT_FALSE(row->timer() && !row->timer()->isPaused()) << "no countdown runs";
    render(QStringLiteral("rewards-coupon-archive.png"));
    tap(row);
    auto* opened = qobject_cast<OVRINCouponsDetailViewController*>(nav->topViewController());
    ASSERT_TRUE(opened);
    ASSERT_TRUE(opened->header());
    EXPECT_TRUE(text(opened->header()->descLabel()).startsWith(NSLocalizedString(QStringLiteral("Receive_Time")) + u' '));
    EXPECT_EQ(opened->model()->name, "Welcome cashback");
}

// The expiry text is worked out from a coupon and a given instant, so this test needs neither the
// clock nor a page. The branches are, in turn: over a day left, under a day left, expired, no
// instant but a description, and no coupon.
TEST_F(RewardsPages, ExpiryTextsCountDownToTheSecond) {
    OVRINCouponsModelzqv coupon;
    const qint64 now = 1700000000000;
    const QString days = NSLocalizedString(QStringLiteral("Days")).toLower();
    // The localized sentence carries a %@ for the time. QString::replace changes the string it is
    // called on, hence the copy made from format before each replacement.
    const QString format = NSLocalizedString(QStringLiteral("Expires_At"));
    // The sum is 90,061,000 ms: one day (86,400,000), one hour, one minute and one second, which
    // reads as "1 days, 01:01:01" with the app's word for days. A different slip in each unit
    // would show in its own place.
    coupon.expireTime = double(now + 86400000LL + 3600000 + 60000 + 1000);
    EXPECT_EQ(OVRINCouponsDetailHeader::expiryText(&coupon, now),
              QString(format).replace(QStringLiteral("%@"), QStringLiteral("1 %1, 01:01:01").arg(days)));
    // Here 3,723,000 ms are left, which is 01:02:03. With less than a day to go the day part is
    // left out altogether and does not read as 0.
    coupon.expireTime = double(now + 3600000 + 2 * 60000 + 3000);
    EXPECT_EQ(OVRINCouponsDetailHeader::expiryText(&coupon, now), QString(format).replace(QStringLiteral("%@"), "01:02:03"));
    // The boundary counts as expired: with nothing left the text is the timeout word and not
    // 00:00:00.
    coupon.expireTime = double(now);
    EXPECT_EQ(OVRINCouponsDetailHeader::expiryText(&coupon, now), NSLocalizedString(QStringLiteral("Coupons_Status_Timeout")));
    // Zero means that there is no expiry instant. It must not be taken for a moment long past,
    // which would read as timed out; the description is shown instead.
    coupon.expireTime = 0;
    coupon.expireDesc = QStringLiteral("Never expires");
    EXPECT_EQ(OVRINCouponsDetailHeader::expiryText(&coupon, now), "Never expires");
    EXPECT_TRUE(OVRINCouponsDetailHeader::expiryText(nullptr, now).isEmpty());
}

// The lots are chosen so that the ranking and the order of joining disagree: the first friend
// trades 0.1 and the second 0.3. A list left in the order of joining would put 0.10 on top, so
// 0.30 in the first row proves the sort.
TEST_F(RewardsPages, FriendsHelpRanksTheFriendsAndShowsTheRules) {
    // Two friends join with the user's code and trade on their live accounts.
    signInTrader();
    // The inviter's token is taken now because switching to a friend replaces the shared user
    // manager; the token is the way back to this user at the end.
    const QString inviter = session().token();
    const OVRINResponseResultzqv data = await([](auto done) {
        OVRINInviteNetServicezqv::ovrin_getInviterDataWithModelClass(OVRINModelClass::of<OVRINInviterDataModelzqv>(), done);
    });
    const auto* summary = data.responseDataAs<OVRINInviterDataModelzqv>();
    ASSERT_TRUE(summary);
    const QString code = summary->inviteCode;
    // A fresh session for each user, read again for its token.
    const auto useToken = [](const QString& token) {
        // The order matters: the old manager goes first so that nothing of the former user stays,
        // then the new one is given the token, and then it reads the user that the token belongs
        // to.
        OVRINUserManagerzqv::replaceSharedManager();
        session().onUpdateToken(token);
        bool read = false;
        OVRINUserManagerzqv::ovrin_updateUserInfoOnCompletionBlock([&read](const OVRINUserManagerzqv::UserPtr&, bool) { read = true; });
        // EXPECT is used because this lambda returns a value, and GoogleTest's ASSERT macros work
        // only in functions returning void. If the read fails the caller gets an empty id.
        EXPECT_TRUE(testing_support::spinUntil([&] { return read && session().user(); }, 10000));
        return session().user() ? session().user()->userId : QString();
    };
    for (const char* lots : {"0.1", "0.3"}) {
        // Registering yields a token, and useToken makes that friend the current user, so the
        // binding, the account, the deposit and the position that follow are all the friend's and
        // not the inviter's.
        const QString friendId = useToken(registerAccount(AccountKind::Phone, newPhone()));
        const OVRINResponseResultzqv bound =
            await([&](auto done) { OVRINInviteNetServicezqv::ovrin_postToBindInviterWithInviteCode(code, done); });
        ASSERT_EQ(bound.responseCode, 200) << bound.responseMessage.toStdString();
        const QString live = openAccountOnServer(QStringLiteral("LIVE"));
        approveIdentity(friendId);
        deposit(live, QStringLiteral("1000"));
        syncManager();
        setBid(QStringLiteral("EURUSD"), QStringLiteral("1.10000"));
        openPosition(QStringLiteral("EURUSD"), 0, QString::fromLatin1(lots));
    }
    // The last friend is still the current user here. Without this switch the page would ask for
    // that friend's own ranking.
    useToken(inviter);
    syncManager();

    auto page = push(std::make_shared<OVRINUserFriendsHelpViewControllerzqv>());
    waitFor([&] { return page->dataSourceArray().size() == 2 && page->friendsRulesModel().has_value(); }, "the ranking");
    EXPECT_EQ(text(page->header()->countLabel()), "2");
    settle();
    auto* first = qobject_cast<OVRINBonusFriendsHelpTableViewCellzqv*>(page->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->rankImageV()->isHidden());
    EXPECT_TRUE(first->lotsL()->attributedText().string().startsWith(NSLocalizedString(QStringLiteral("Bonus_Friends_Lots_Traded"))));
    // The label begins with the localized caption and ends with the lots at two decimals, so the
    // 0.3 that was traded is looked for as 0.30.
    EXPECT_TRUE(first->lotsL()->attributedText().string().endsWith(QStringLiteral("0.30"))) << "the most lots first";
    render(QStringLiteral("rewards-friends-help.png"));
    page->ovrin_titleAction();
    settle();
    OVRINCouponsTipAlertViewzqv* tip = nullptr;
    // The tip is looked up again at each poll because it may not exist yet; being found is not
    // enough, it must also be shown.
    waitFor([&] {
        tip = window->findChild<OVRINCouponsTipAlertViewzqv*>();
        return tip && platform::WidgetFinder::isShown(tip);
    }, "the rules tip");
    ASSERT_TRUE(tip);
    EXPECT_EQ(text(tip->titleLabel()), QStringLiteral("- %1 -").arg(NSLocalizedString(QStringLiteral("Bonus_Friends_Help_Rules"))));
    // Two blank lines between paragraphs mean three paragraphs of rules.
    EXPECT_EQ(tip->contentLabel()->attributedText().string().count(QStringLiteral("\n\n")), 2);
}

// Row 0 of the table and groups().first() are the same group throughout. The test taps its button
// twice, first with no app able to open the link and then with https allowed, and expects one join
// in all.
TEST_F(RewardsPages, AGroupIsJoinedOnlyAfterItOpened) {
    signInTrader();
    auto page = push(std::make_shared<OVRINGroupViewControllerzqv>());
    waitFor([&] { return page->groups().size() == 2; }, "the groups");
    settle();
    // One way back: the header's own chevron, with the navigation bar hidden.
    EXPECT_TRUE(page->navigationController()->isNavigationBarHidden());
    EXPECT_TRUE(platform::WidgetFinder::isShown(page->header()->findChild<QWidget*>(QStringLiteral("groupBack"))));
    auto* row = qobject_cast<OVRINGroupCellzqv*>(page->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->joinButton()->isSelected());

    // Nothing can open the group: the user is told which app is missing, and no join is
    // reported.
    platform::ExternalApps::shared().simulate({});
    // The log is emptied once for both halves of the test: it must still be empty after the failed
    // attempt and hold exactly one join after the successful one.
    sandbox().control("DELETE", "api/requests");
    tap(row->joinButton());
    const QString told = QString(NSLocalizedString(QStringLiteral("Service_App_Missing")))
                             .replace(QStringLiteral("%@"), page->groups().first()->name);
    waitFor([&] { return showsText(told); }, "the word that the group's app is missing");
    render(QStringLiteral("rewards-group-app-missing.png"));
    tap(finder().find(platform::WidgetFinder::Role::Button, NSLocalizedString(QStringLiteral("Btn_IKnow"))));
    waitFor([&] { return !showsText(told); }, "the alert closed");
    // Past the cell's join delay, which is the subject: the time is waited for itself.
    testing_support::spinFor(int(OVRINGroupCellzqv::kJoinDelay.count()) + 300);
    // Looking for a join before the delay has run out would prove nothing, since even a wrongly
    // started one would not have been sent yet.
    EXPECT_TRUE(requestsTo(QStringLiteral("/association/join")).isEmpty());
    EXPECT_TRUE(platform::ExternalApps::shared().openedURLs().isEmpty());

    // The web link opens, then the join is reported and the row turns joined.
    platform::ExternalApps::shared().simulate({QStringLiteral("https")});
    tap(row->joinButton());
    // No link was opened in the first half, so entry 0 belongs to this tap. It is read at once:
    // the link opens with the tap, while the join is reported later.
    EXPECT_EQ(platform::ExternalApps::shared().openedURLs().value(0).scheme(), "https");
    waitFor([&] { return page->groups().first()->u_status(); }, "the join");
    settle();
    // The cell is fetched again because the list may have been filled anew after the join, and the
    // earlier pointer need not be the cell now on screen.
    row = qobject_cast<OVRINGroupCellzqv*>(page->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->joinButton()->isSelected());
    EXPECT_EQ(requestsTo(QStringLiteral("/association/join")).size(), 1);
    render(QStringLiteral("rewards-groups.png"));
}

TEST_F(RewardsPages, TheRulesBarTurnsWhiteAsTheTextsScrollUnderIt) {
    OVRINBonusRuleModelzqv rules(QStringList{"one", "two", "three", "four", "five", "six", "seven"});
    auto page = std::make_shared<OVRINUserBonusRulesViewControllerzqv>();
    // The rules are handed over before the push, so the page has its texts from the start and the
    // labels can be counted without waiting for the back end.
    page->rulesModel = rules;
    push(page);
    EXPECT_EQ(page->ruleView()->ruleLabels().size(), 7);
    // The labels are numbered from one while the list counts from zero, so index 2 carries "3.
    // three".
    EXPECT_EQ(text(page->ruleView()->ruleLabels().value(2)), "3. three");
    OVRINUserBonusNavigationViewzqv* bar = page->navigationView();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(nav->isNavigationBarHidden()) << "the page's own bar stands in for the system one";
    EXPECT_TRUE(platform::WidgetFinder::isShown(bar->titleLabel()));
    const double h = bar->height();
    EXPECT_EQ(h, ZQHDeviceInfo::safeAreaTopAdapter(64));
    render(QStringLiteral("rewards-bonus-rules.png"));
    // One row gives a scroll offset, whether the title is black there, and the background's
    // opacity out of 255.
    struct Case {
        double offset;
        bool dark;
        int alpha; // of 255
    };
    // Below half the bar's height the controls stay white; from half on they are black.
    for (const Case c : {Case{-20, false, 0}, Case{0, false, 0}, Case{h / 2 - 1, false, int(255 * (h / 2 - 1) / h)},
                         Case{h / 2, true, 128}, Case{200, true, 255}}) {
        // The opacity is the offset's share of the bar's height, held between 0 and 255. With a
        // height of 64, offset 31 gives 255 * 31 / 64, about 123, with a white title; offset 32
        // gives about 128 with a black one. Offset -20 stays at 0, and 200, beyond the height,
        // stays at 255. The tolerance of 1 absorbs rounding.
        bar->handle(c.offset);
        EXPECT_EQ(bar->titleLabel()->textColor() == QColor(Qt::black), c.dark) << c.offset;
        EXPECT_NEAR(bar->backgroundColor().alpha(), c.alpha, 1) << c.offset;
    }
    // Offset 0 is where the table above expects a title that is not black, so a black one here can
    // come only from the style.
    bar->setBlackStyle(true);
    bar->handle(0);
    EXPECT_EQ(bar->titleLabel()->textColor(), QColor(Qt::black)) << "the black style stays black at rest";
}

TEST_F(RewardsPages, ABonusRecordShowsItsSignExpiryAndWhatIsLeft) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The cell stands alone with no page or parent to own it, so the test deletes it at the end.
    auto* cell = OVRINBaseTableViewCellzqv::make<OVRINBonusHistoryTableViewCellzqv>();
    OVRINUserBonusRecordModelzqv record;
    record.type = QStringLiteral("Deduction");
    record.money = QStringLiteral("-2.5");
    record.surplus = QStringLiteral("12.5");
    // The instant is built from a local date and time and the cell is expected to show the same
    // local time, so the check holds in any time zone.
    record.expireTime = QString::number(QDateTime(QDate(2023, 11, 3), QTime(9, 5)).toMSecsSinceEpoch());
    cell->setModel(record);
    EXPECT_EQ(cell->amountL()->textColor(), theme.decreasePriceColor);
    EXPECT_EQ(text(cell->descL()), QStringLiteral("%1: $12.5").arg(NSLocalizedString(QStringLiteral("Coupons_Available"))));
    EXPECT_TRUE(text(cell->expireL()).endsWith(QStringLiteral("09:05:00, 3rd Nov 2023"))) << text(cell->expireL()).toStdString();
    // The type still says Deduction while the amount is now zero, and the colour turns to the
    // rising one. So the sign of the money decides the colour, not the type, and zero counts with
    // the gains.
    record.money = QStringLiteral("0");
    cell->setModel(record);
    EXPECT_EQ(cell->amountL()->textColor(), theme.increasePriceColor);
    // An expired record goes its own way: grey takes precedence over the colour of the sign, and
    // what is left is written as "12.50 USD" instead of "$12.5".
    record.status = QStringLiteral("TIMEOUT");
    cell->setModel(record);
    EXPECT_EQ(cell->amountL()->textColor(), QColor(QRgb(0x91A4BD)));
    EXPECT_TRUE(text(cell->descL()).contains(QStringLiteral("12.50 USD")));
    delete cell;
}

TEST_F(RewardsPages, TheCouponCentreListsClaimsAndExplainsCoupons) {
    const QString user = signInTrader();
    // Both coupons are made before the page is pushed so that its first request already finds
    // them. With the welcome and first-deposit coupons that the new user has anyway, the list
    // comes to four.
    sandbox().control("POST", "trade/coupon", {{"userId", user}, {"rewardMoney", "5"}, {"name", "Trading coupon"}});
    const QString longName = QStringLiteral("Cashback for your first three copied trades of the month");
    sandbox().control("POST", "bonus/coupon", {{"userId", user}, {"rewardMoney", "7.50"}, {"name", longName}});
    auto page = push(std::make_shared<OVRINCouponsViewControllerzqv>());
    auto available = std::dynamic_pointer_cast<OVRINCouponsAvailableViewControllerzqv>(page->childArray.value(0));
    ASSERT_TRUE(available);
    ASSERT_TRUE(std::dynamic_pointer_cast<OVRINCouponsArchiveViewControllerzqv>(page->childArray.value(1)));
    EXPECT_EQ(page->titleArray, QStringList({NSLocalizedString(QStringLiteral("Coupons_Available")),
                                             NSLocalizedString(QStringLiteral("Coupons_Archive"))}));
    waitFor([&] { return available->isViewLoaded() && available->dataSourceArray().size() == 4 && !hudShown(); },
            "the welcome, deposit, trading and cashback coupons");
    settle();
    // Rows are found by coupon name because the order of the list is not what is being tested. The
    // result is null when no coupon has the name, or when its row has no cell of the expected
    // type, so callers assert it.
    const auto rowNamed = [&](const QString& name) -> OVRINCouponsTableViewCellzqv* {
        for (int i = 0; i < available->dataSourceArray().size(); ++i)
            if (available->couponAt(i).name == name)
                return qobject_cast<OVRINCouponsTableViewCellzqv*>(available->tableView()->cellForRow(platform::IndexPath(0, i)));
        return nullptr;
    };
    render(QStringLiteral("rewards-coupon-centre.png"));
    OVRINCouponsTableViewCellzqv* welcome = rowNamed(QStringLiteral("Welcome cashback"));
    ASSERT_TRUE(welcome);
    // A name that fits shows whole (its font smaller if need be); one that does not ends in
    // an ellipsis.
    EXPECT_FALSE(welcome->nameLabel()->isTruncated());
    // This name is longer than the row can hold even at the smaller font, unlike the welcome
    // coupon's; together the two rows cover both sides of the fitting rule.
    OVRINCouponsTableViewCellzqv* longOne = rowNamed(longName);
    ASSERT_TRUE(longOne);
    EXPECT_TRUE(longOne->nameLabel()->isTruncated());
    EXPECT_EQ(longOne->nameLabel()->lineBreakMode(), platform::LineBreakMode::TruncateTail);
    EXPECT_TRUE(qobject_cast<OVRINCouponsForNewUserTableViewCellzqv*>(welcome)) << "a coupon for new users";
    EXPECT_EQ(welcome->valueL()->attributedText().string(), "10 USD");
    EXPECT_EQ(text(welcome->bonusTypeL()), NSLocalizedString(QStringLiteral("Bonus_CashBack")));
    EXPECT_EQ(welcome->actionB()->currentTitle(), NSLocalizedString(QStringLiteral("Coupons_Status_Receive")));
    EXPECT_TRUE(welcome->actionB()->isEnabled());
    OVRINCouponsTableViewCellzqv* deposit = rowNamed(QStringLiteral("First deposit bonus"));
    ASSERT_TRUE(deposit);
    EXPECT_EQ(deposit->actionB()->currentTitle(), NSLocalizedString(QStringLiteral("Deposit_H5_Undone")));
    EXPECT_FALSE(deposit->actionB()->isEnabled()) << "waits for the first deposit";
    OVRINCouponsTableViewCellzqv* trading = rowNamed(QStringLiteral("Trading coupon"));
    ASSERT_TRUE(trading);
    EXPECT_FALSE(qobject_cast<OVRINCouponsForNewUserTableViewCellzqv*>(trading));
    EXPECT_EQ(trading->actionB()->currentTitle(), NSLocalizedString(QStringLiteral("Vouchers_Use")));
    // section() yields the part of the sentence before its %@; from "Until %@" it would take
    // "Until ". That is enough to tell the date form from the countdown without working out the
    // date.
    EXPECT_TRUE(text(trading->timeL()).startsWith(NSLocalizedString(QStringLiteral("Expires_On")).section(QStringLiteral("%@"), 0, 0)))
        << "a week away reads as a date: " << text(trading->timeL()).toStdString();
    EXPECT_EQ(available->heightForRow(*available->tableView(), platform::IndexPath(0, 0)), 137);
    EXPECT_TRUE(platform::WidgetFinder::isShown(page->categoryView())) << "the tabs show below the navigation bar";

    // "Use" hands the coupon to the pager's block.
    std::optional<OVRINCouponsModelzqv> used;
    // The test puts its own block here, so the tap on "Use" is recorded and leads nowhere else.
    // The block runs within the tap, which is why the next check does not wait.
    available->toFinishBlock = [&used](const OVRINCouponsModelzqv& coupon) { used = coupon; };
    tap(trading->actionB());
    ASSERT_TRUE(used);
    EXPECT_EQ(used->name, "Trading coupon");

    // The title explains the two kinds of bonus once the configuration has arrived.
    waitFor([&] { return !page->tradingBonus.isNull() && !page->usdBonus.isNull(); }, "the bonus kinds");
    // The body of the explanation is made of the two texts waited for above, so the tap comes
    // after both have arrived and the checks below can compare against them.
    tap(page->titleView());
    OVRINCouponsTipAlertViewzqv* tip = nullptr;
    waitFor([&] {
        tip = window->findChild<OVRINCouponsTipAlertViewzqv*>();
        return tip && platform::WidgetFinder::isShown(tip);
    }, "the explanation");
    ASSERT_TRUE(tip);
    EXPECT_EQ(text(tip->titleLabel()), QStringLiteral("- %1 -").arg(NSLocalizedString(QStringLiteral("Bonus_Coupons_Details"))));
    const QString body = tip->contentLabel()->attributedText().string();
    // The first part is checked by its start and the second by its end, which leaves the wording
    // of the second heading open.
    EXPECT_TRUE(body.startsWith(NSLocalizedString(QStringLiteral("Ranking_Bonus")) + QStringLiteral(":\n") + page->tradingBonus));
    EXPECT_TRUE(body.endsWith(page->usdBonus));
    render(QStringLiteral("rewards-coupon-centre-tip.png"));
    tap(finder().findByName(QStringLiteral("tipClose")));
    waitFor([&] { return !window->findChild<OVRINCouponsTipAlertViewzqv*>(); }, "the explanation to close");

    // Claiming pays once and moves the coupon to the archive.
    sandbox().control("DELETE", "api/requests");
    tap(welcome->actionB());
    waitFor([&] { return available->dataSourceArray().size() == 3 && !hudShown(); }, "the claim and the reload");
    EXPECT_EQ(requestsTo(QStringLiteral("/redpackage/get")).size(), 1);
    // The archive is asked through the coupon service and not read from the page, so this shows
    // that the back end moved the coupon and not merely that the row vanished.
    EXPECT_TRUE(couponNamed(QStringLiteral("Welcome cashback"), true).has_value());
    render(QStringLiteral("rewards-coupon-centre-claimed.png"));

    // A finger on the middle of a coupon (its ticket) opens that coupon's detail over the centre.
    settle();
    // The claim reloaded the list, so the cell is looked up again; the pointers taken before the
    // claim may no longer belong to the coupons they were found for.
    OVRINCouponsTableViewCellzqv* waiting = rowNamed(QStringLiteral("First deposit bonus"));
    ASSERT_TRUE(waiting);
    tap(waiting);
    OVRINCouponsDetailViewController* detail = nullptr;
    waitFor([&] {
        detail = qobject_cast<OVRINCouponsDetailViewController*>(page->navigationController()->topViewController());
        return detail != nullptr;
    }, "the coupon's detail");
    ASSERT_TRUE(detail->model());
    EXPECT_EQ(detail->model()->name, "First deposit bonus");
}

// The cell is driven without a page: the two blocks count their calls, and one row object is
// reused for all the statuses, so a title, colour or enabled state left over from the previous
// coupon would show up as a failure.
TEST_F(RewardsPages, ACouponRowFollowsItsStatusAndCountsDown) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* row = OVRINBaseTableViewCellzqv::make<OVRINCouponsTableViewCellzqv>();
    int uses = 0;
    int claims = 0;
    // The cell reports a tap through two separate blocks, one for using a coupon and one for
    // claiming it. Counting them apart shows that a status calls the right one and not just some
    // block.
    row->initBlock = [&uses] { ++uses; };
    row->receiveBlock = [&claims] { ++claims; };
    struct Case {
        const char* status;
        const char* title;
        bool enabled;
        int uses;
        int claims;
    };
    // INIT and TO_USE lead to the use block, CAN_RECEIVE and LOSS_PROTECTION_CAN_RECEIVE to the
    // claim block. The other statuses disable the button, and ELSE stands for a status the cell
    // does not know, which gets no title.
    for (const Case c : {Case{"INIT", "Coupons_Status_Init", true, 1, 0}, Case{"CAN_RECEIVE", "Coupons_Status_Receive", true, 0, 1},
                         Case{"RECEIVED", "Coupons_Status_Received", false, 0, 0},
                         Case{"TIMEOUT", "Coupons_Status_Timeout", false, 0, 0},
                         Case{"INCOMPLETE", "Deposit_H5_Undone", false, 0, 0},
                         Case{"LOSS_PROTECTION_CAN_RECEIVE", "Coupons_Status_Receive", true, 0, 1},
                         Case{"TO_USE", "Vouchers_Use", true, 1, 0}, Case{"USED", "Used", false, 0, 0},
                         Case{"ELSE", "", false, 0, 0}}) {
        OVRINCouponsModelzqv coupon;
        coupon.status = QString::fromLatin1(c.status);
        coupon.rewardMoney = QStringLiteral("1000");
        // The counters go back to zero for each status, so the expected numbers are those of one
        // tap and not a running total.
        uses = claims = 0;
        row->setModel(coupon);
        EXPECT_EQ(row->actionB()->currentTitle(), c.title[0] ? NSLocalizedString(QString::fromLatin1(c.title)) : QString())
            << c.status;
        EXPECT_EQ(row->actionB()->isEnabled(), c.enabled) << c.status;
        EXPECT_EQ(row->valueL()->attributedText().attributesAt(0).foregroundColor,
                  c.enabled ? theme.blueColor : theme.lightTitleColor)
            << c.status;
        // The action is called directly, past the button. For a disabled status this shows that
        // the handler itself does nothing, and does not merely rely on the button refusing the
        // tap.
        row->ovrin_actionTapped();
        EXPECT_EQ(uses, c.uses) << c.status;
        EXPECT_EQ(claims, c.claims) << c.status;
    }
    EXPECT_EQ(row->valueL()->attributedText().string(), "1,000 USD");

    // A usable coupon without a "use" block does nothing, even with a claim block.
    OVRINCouponsModelzqv usable;
    usable.status = QStringLiteral("INIT");
    row->initBlock = {};
    claims = 0;
    row->setModel(usable);
    row->ovrin_actionTapped();
    EXPECT_EQ(claims, 0);
    EXPECT_EQ(row->valueL()->attributedText().string(), "--") << "no amount";
    EXPECT_FALSE(row->timer()) << "no expiry instant, no countdown";
    EXPECT_TRUE(text(row->timeL()).isEmpty());

    const qint64 now = 1700000000000;
    const QString at = NSLocalizedString(QStringLiteral("Expires_At"));
    OVRINCouponsModelzqv timed;
    // The difference is 93,784,000 ms: one day, then 2 hours, 3 minutes and 4 seconds, hence "1
    // days, 02:03:04" with the app's word for days.
    timed.expireTime = double(now + 86400000LL + 2 * 3600000 + 3 * 60000 + 4000);
    EXPECT_EQ(OVRINCouponsTableViewCellzqv::expiryText(&timed, now),
              QString(at).replace(QStringLiteral("%@"),
                                  QStringLiteral("1 %1, 02:03:04").arg(NSLocalizedString(QStringLiteral("Days")).toLower())));
    // One millisecond short of two days is still a countdown. The leftover 999 ms are dropped and
    // not rounded up, so it reads 23:59:59 after the one day.
    timed.expireTime = double(now + 2 * 86400000LL - 1);
    EXPECT_TRUE(OVRINCouponsTableViewCellzqv::expiryText(&timed, now).contains(QStringLiteral("23:59:59")));
    timed.expireTime = double(now + 2 * 86400000LL);
    // The instant is 16 November 2023, 22:13:20 in UTC, and in zones further east already the
    // 17th. Both days take "th", so the expected text holds in either case. The month is written
    // in English whatever the locale.
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(now + 2 * 86400000LL);
    EXPECT_EQ(OVRINCouponsTableViewCellzqv::expiryText(&timed, now),
              NSLocalizedString(QStringLiteral("Expires_On")).replace(QStringLiteral("%@"), date.toString(QStringLiteral("d")) +
                                                                                                QStringLiteral("th ") +
                                                                                                QLocale(QLocale::English).toString(date, QStringLiteral("MMM"))))
        << "two days on reads as a date";
    timed.expireTime = double(now);
    EXPECT_EQ(OVRINCouponsTableViewCellzqv::expiryText(&timed, now), NSLocalizedString(QStringLiteral("Coupons_Status_Timeout")));

    // A coupon with an expiry instant ticks every second.
    timed.expireTime = double(platform::Clock::nowMs() + 3600000);
    row->setModel(timed);
    ASSERT_TRUE(row->timer());
    EXPECT_FALSE(row->timer()->isPaused());
    const QString first = text(row->timeL());
    waitFor([&] { return text(row->timeL()) != first; }, "the countdown to tick");
    delete row;
}

TEST_F(RewardsPages, TheMonthCardOpensTheBonusAlert) {
    signInTrader();
    // A deposit of 100 earns the same 20 as the 1000 in the bonus centre's test, so the reward
    // does not depend on the amount. Nothing is traded, which makes the lots 0.00.
    deposit(openAccountOnServer(QStringLiteral("LIVE")), QStringLiteral("100"));
    auto page = push(std::make_shared<OVRINUserBonusViewControllerzqv>());
    OVRINUserBonusViewzqv* header = page->header();
    ASSERT_TRUE(header);
    OVRINUserBonusTypeCardViewzqv* card = header->mygotView();
    // This second card never receives any rules, so it shows the refusal without racing the page,
    // whose own card gets its rules at a moment the test does not control.
    OVRINUserBonusTypeCardViewzqv lone;
    lone.setModel(OVRINUserBonusModelzqv{});
    EXPECT_FALSE(lone.ovrin_detailAction()) << "inert without the rules";
    // The card does nothing without the rules, so a tap made before they arrive would open no
    // alert and the next wait would run out.
    waitFor([&] { return page->model().has_value() && page->rulesModel().has_value() && !hudShown(); },
            "the summary and the rules");
    EXPECT_EQ(text(card->bonusLabel()), "20.00 USD") << "the deposit task paid 20";
    EXPECT_EQ(text(card->lotsLabel()), "0.00");
    tap(card->detailButton());
    OVRINUserBonusAlertzqv* alert = nullptr;
    waitFor([&] {
        alert = window->findChild<OVRINUserBonusAlertzqv*>();
        return alert && platform::WidgetFinder::isShown(alert);
    }, "the bonus alert");
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->width(), int(qj_shorterSide())) << "as wide as the screen";
    EXPECT_EQ(text(alert->amountLabel()), "20.00 USD");
    EXPECT_EQ(text(alert->lotsLabel()), QStringLiteral("0.00 ") + NSLocalizedString(QStringLiteral("Transcation_Message_Lots")));
    // Of the rule texts the alert uses two: the third as the heading and the fourth as the body.
    EXPECT_EQ(text(alert->ruleTitleLabel()), page->rulesModel()->content3);
    EXPECT_EQ(text(alert->ruleLabel()), page->rulesModel()->content4);
    // Nothing exchanged yet: the line says so, not what a lot unlocks.
    EXPECT_EQ(text(alert->exchangedLabel()),
              NSLocalizedString(QStringLiteral("Bonus_Current_Equity_Exchanged")).replace(QStringLiteral("%@"), QStringLiteral("0.00")));
    render(QStringLiteral("rewards-bonus-alert.png"));

    // The row's text opens it as its chevron does.
    alert->doDismissAlertAndSheetView();
    // Either outcome counts as closed: the alert is gone or it is merely hidden. The earlier
    // pointer is not touched any more, since the object may have been deleted; the window is asked
    // again instead.
    waitFor([&] { return !window->findChild<OVRINUserBonusAlertzqv*>() || !platform::WidgetFinder::isShown(window->findChild<OVRINUserBonusAlertzqv*>()); },
            "the alert closed");
    settle();
    tap(card->lotsLabel());
    waitFor([&] {
        auto* again = window->findChild<OVRINUserBonusAlertzqv*>();
        return again && platform::WidgetFinder::isShown(again);
    }, "the bonus alert from the row");
}

TEST_F(RewardsPages, TheMessageCentreCashbackTabListsRecordsAndExchanges) {
    signInTrader();
    deposit(openAccountOnServer(QStringLiteral("LIVE")), QStringLiteral("100"));
    // The controller is made from its class name, given as a string, and then tested for the
    // pager's interface. This instance serves only that check and is freed with the pointer; the
    // page that is pushed is another one.
    std::unique_ptr<platform::ViewController> made = platform::TypeRegistry::shared().create<platform::ViewController>(
        QStringLiteral("OVRINMessageBonusCashbackPagerViewControllerzqv"));
    ASSERT_TRUE(dynamic_cast<PagerViewListViewDelegate*>(made.get())) << "the message centre's pager can host it";
    auto page = push(std::make_shared<OVRINMessageBonusCashbackPagerViewControllerzqv>());
    EXPECT_EQ(page->titleArray, QStringList({NSLocalizedString(QStringLiteral("Trade_History")),
                                             NSLocalizedString(QStringLiteral("Capital_Withdrawal"))}));
    OVRINMessageBonusCashbackHistoryViewControllerzqv* history = page->history();
    // The deposit task is the only one met here, so there is a single record, with its 20.00 as
    // both the amount and what is left of it.
    waitFor([&] { return history->isViewLoaded() && history->dataSourceArray().size() == 1 && !hudShown(); },
            "the deposit task's record");
    settle();
    auto* row = qobject_cast<OVRINMessageBonusCashbackHistoryCellzqv*>(history->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(row);
    EXPECT_EQ(text(row->titleLabel()), "Make your first deposit");
    EXPECT_EQ(text(row->amountLabel()), "20.00 USD");
    EXPECT_EQ(row->amountLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().increasePriceColor);
    EXPECT_EQ(text(row->subtitleLabel()), QStringLiteral("%1: $20.00").arg(NSLocalizedString(QStringLiteral("Coupons_Available"))));
    EXPECT_TRUE(text(row->timeLabel()).startsWith(NSLocalizedString(QStringLiteral("Bonus_Expire_Date"))));
    render(QStringLiteral("rewards-message-cashback.png"));

    // The template argument chooses the class of the view and the kind chooses its column titles.
    // Without an argument, as further down, the plain header is made. Neither gets a parent, so
    // both are deleted by hand.
    auto* header = OVRINBonusHeaderViewzqv::viewWithType<OVRINMessageBonusHeaderViewzqv>(OVRINBonusHeaderViewzqv::Kind::Withdrawals);
    EXPECT_TRUE(qobject_cast<OVRINMessageBonusHeaderViewzqv*>(header)) << "the subclass asked for";
    EXPECT_EQ(header->height(), 55);
    EXPECT_EQ(text(header->titleLabels().value(2)), NSLocalizedString(QStringLiteral("Bonus_Status")));
    delete header;
    auto* records = OVRINBonusHeaderViewzqv::viewWithType(OVRINBonusHeaderViewzqv::Kind::Records);
    EXPECT_EQ(text(records->titleLabels().value(1)), NSLocalizedString(QStringLiteral("Bonus_Source")));
    EXPECT_GT(records->titleLabels().value(1)->width(), records->titleLabels().value(2)->width()) << "the source is the wide one";
    delete records;
}

TEST_F(RewardsPages, TheIntroducerStripHidesForADayAfterAClose) {
    // The time of the last close is stored and would outlast a test, so it is removed first; a
    // value less than a day old would hide the strip from the start. Nobody signs in here, so the
    // key is the one for signed-out use throughout.
    platform::UserDefaults::standard().set(OVRINCommonIntroducerViewzqv::closeTimeKey(), QVariant());
    auto host = push(std::make_shared<platform::ViewController>());
    OVRINCommonIntroducerViewzqv* strip = OVRINCommonIntroducerViewzqv::placeOn(host->view(), false, 15);
    const OVRINCommonIntroducerModelzqv registration = OVRINCommonIntroducerModelzqv::ovrin_loginModelWithVoucherAmount(
        QStringLiteral("100,000 USD"));
    strip->setModel(registration);
    settle();
    EXPECT_TRUE(platform::WidgetFinder::isShown(strip)) << "nothing closed yet";
    EXPECT_EQ(strip->height(), 66);
    EXPECT_EQ(strip->contentLabel()->attributedText().string(), registration.content);
    // The width is checked as a minimum, since a longer title may need a wider button.
    EXPECT_GE(strip->actionButtonWidth(), 76);
    render(QStringLiteral("rewards-introducer-strip.png"));

    auto* mine = new OVRINCommonIntroducerViewzqv;
    mine->setIsInMine(true);
    mine->setModel(registration);
    EXPECT_TRUE(mine->isHidden()) << "the Me page never shows the registration step";
    // The same strip shows the activity step on the Me page, so what hides it is the combination
    // of page and model and not the page alone.
    mine->setModel(OVRINCommonIntroducerModelzqv::ovrin_activityModel());
    EXPECT_FALSE(mine->isHidden());
    EXPECT_EQ(mine->contentLabel()->text(), NSLocalizedString(QStringLiteral("Ovrin_Introducer_Deposit_Activity_Content")));
    delete mine;

    bool posted = false;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(&observer, kIntroducerCloseNotification,
                                                              [&posted](const platform::Notification&) { posted = true; });
    tap(strip->closeButton());
    // Closing has two effects, the notification for whoever hosts the strip and the strip hiding
    // itself; both are waited for because their order is not fixed here.
    waitFor([&] { return posted && strip->isHidden(); }, "the close");
    EXPECT_TRUE(OVRINCommonIntroducerViewzqv::closeTimeKey().endsWith(QStringLiteral("_UNLOGIN")));
    EXPECT_GT(platform::UserDefaults::standard().number(OVRINCommonIntroducerViewzqv::closeTimeKey()), 0);
    // Whether the strip shows is decided when a model is set, so the same model is set again after
    // each change of time to have it decided anew.
    strip->setModel(registration);
    EXPECT_TRUE(strip->isHidden()) << "within the day";
    // The clock moves 86,401 seconds, one more than the 86,400 of a day, so the check lies just
    // past the limit and not on it.
    platform::Clock::advance(86401LL * 1000);
    strip->setModel(registration);
    EXPECT_FALSE(strip->isHidden()) << "the day is over";
    // A strip that comes back has to be fully opaque as well as not hidden, or it would take up
    // its place without being seen properly.
    EXPECT_EQ(strip->alpha(), 1);
    // The clock and the stored close time are shared with the other tests; a clock left a day
    // ahead would shift their countdowns and expiry texts.
    platform::Clock::reset();
    platform::UserDefaults::standard().set(OVRINCommonIntroducerViewzqv::closeTimeKey(), QVariant());
}

TEST_F(RewardsPages, TheMeBonusRowShowsTheAvailableBonusAndOpensTheCentre) {
    auto host = push(std::make_shared<platform::ViewController>());
    auto* row = OVRINBaseTableViewCellzqv::make<OVRINUserBonusTableViewCellzqv>();
    row->setParent(host->view());
    EXPECT_EQ(text(row->amountLabel()), "0.00 USD") << "zero until a summary arrives";
    // A summary without a bonus is a different state from no summary yet: the row goes from "0.00
    // USD" to "--", and it should not be shown in the list.
    OVRINUserBonusModelzqv bonus;
    row->setModel(bonus);
    EXPECT_EQ(text(row->amountLabel()), "--");
    EXPECT_FALSE(OVRINUserBonusTableViewCellzqv::shouldShow(bonus));
    bonus.bonus = QStringLiteral("1234.5");
    row->setModel(bonus);
    EXPECT_EQ(text(row->amountLabel()), "1,234.50 USD");
    EXPECT_TRUE(OVRINUserBonusTableViewCellzqv::shouldShow(bonus));
    // A balance, not a gain: neither the rise nor the fall colour, whichever the user chose.
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    EXPECT_NE(row->amountLabel()->textColor(), theme.increasePriceColor);
    EXPECT_NE(row->amountLabel()->textColor(), theme.decreasePriceColor);
    EXPECT_EQ(row->amountLabel()->textColor(), theme.titleColor);
    // The text is not empty this time, yet the row is still not to be shown: the amount counts by
    // its value, and "0.00" is nothing.
    bonus.bonus = QStringLiteral("0.00");
    EXPECT_FALSE(OVRINUserBonusTableViewCellzqv::shouldShow(bonus));
    std::optional<OVRINUserBonusTableViewCellzqv::Action> asked;
    row->setBlock([&asked](OVRINUserBonusTableViewCellzqv::Action action) { asked = action; });
    // No table lays this row out, so it gets its frame by hand, and without one there would be
    // nothing to tap. Qt also leaves a widget hidden after setParent, hence the show() that
    // follows.
    row->setGeometry(0, 100, int(qj_shorterSide()), int(OVRINUserBonusTableViewCellzqv::rowHeight()));
    row->show();
    settle();
    driver->tap(row->bonusContainer());
    settle();
    // Without a call the optional stays empty, so the assertion guards the dereference below and
    // tells a tap that was lost from one that asked for the wrong action.
    ASSERT_TRUE(asked);
    EXPECT_EQ(*asked, OVRINUserBonusTableViewCellzqv::Action::OpenBonusCentre);
    delete row;

    // Before a model arrives the header shows "$0.00"; a model without a bonus gives "0.00 USD".
    // The count is passed through as text, so 12345 gets no thousands separator, unlike the
    // amounts.
    auto* friends = new OVRINBonusFirendsHelpHeaderzqv;
    EXPECT_EQ(text(friends->bonusLabel()), "$0.00");
    EXPECT_EQ(text(friends->countLabel()), "0");
    EXPECT_EQ(friends->height(), 166);
    OVRINBonusFriendsHelpDetailModelzqv totals;
    totals.friendCount = QStringLiteral("12345");
    friends->setModel(totals);
    EXPECT_EQ(text(friends->bonusLabel()), "0.00 USD");
    EXPECT_EQ(text(friends->countLabel()), "12345") << "shown as sent";
    delete friends;
}

// The Home strip's register button speaks the app's language (it read "Register" in every one).
TEST_F(RewardsPages, TheIntroducerRegisterButtonIsInEveryLanguage) {
    // The language is shared by the whole app, so the current one is remembered and set again at
    // the end for the tests that follow.
    OVRINLocalizedzqv& localized = OVRINLocalizedzqv::sharedInstance();
    const QString before = localized.currentLanguage();
    for (const QVariantMap& language : OVRINLocalizedzqv::languages()) {
        const QString code = language.value(QStringLiteral("code")).toString();
        SCOPED_TRACE(code.toStdString());
        localized.setLanguage(code);
        // The model is made after the language is set, and once per language, because its button
        // title is looked up while it is being made.
        const QString title =
            OVRINCommonIntroducerModelzqv::ovrin_loginModelWithVoucherAmount(QStringLiteral("100,000 USD")).buttonTitle;
        EXPECT_FALSE(title.isEmpty());
        // Two truths are compared: the title is "Register" exactly when the language is English.
        // Both an untranslated title elsewhere and a wrong one in English fail.
        EXPECT_EQ(title == QLatin1String("Register"), code == QLatin1String("en")) << title.toStdString();
    }
    // The loop shows only that the other titles differ from the English one; here one of them is
    // checked by its actual word.
    localized.setLanguage(QStringLiteral("es"));
    EXPECT_EQ(OVRINCommonIntroducerModelzqv::ovrin_loginModelWithVoucherAmount(QStringLiteral("100,000 USD")).buttonTitle,
              QStringLiteral("Registrarse"));
    localized.setLanguage(before);
}

// The bonus centre in every language: each task's name stays in the foot of its picture, the
// part the pictures leave blank (a German name ran up over its icon), and neither the name
// nor the badge is cut.
TEST_F(RewardsPages, TheTaskNamesStayInTheFootOfTheirPicturesInEveryLanguage) {
    signInTrader();
    // The device header as the app sends it, with the chosen language in its locale.
    OVRINNetworkHooks& hooks = OVRINNetworkHooks::shared();
    // The hook is shared by all requests, so the former one is kept and put back at the end.
    const auto deviceInfoBefore = hooks.deviceInfoConfig;
    hooks.deviceInfoConfig = [] { return OVRINGeneralConfigSettingzqv::ovrin_networkDeviceInfoConfig(); };
    OVRINLocalizedzqv& localized = OVRINLocalizedzqv::sharedInstance();
    const QString before = localized.currentLanguage();
    const QStringList english{QStringLiteral("Make your first deposit"), QStringLiteral("Verify your identity"),
                              QStringLiteral("Trade 0.1 lots on a live account")};
    for (const QVariantMap& language : OVRINLocalizedzqv::languages()) {
        const QString code = language.value(QStringLiteral("code")).toString();
        SCOPED_TRACE(code.toStdString());
        localized.setLanguage(code);
        // As the app does when the language changes: the device header is made again.
        OVRINNetworkConfig::resetGeneralDeviceInfoHeaderFiled();
        // A page is made for each language because the task names come with the back end's answer:
        // they are in the language of the request, and a page already open would keep the old
        // ones.
        auto page = push(std::make_shared<OVRINUserBonusViewControllerzqv>());
        OVRINUserBonusTaskViewzqv* tasks = page->header()->taskView();
        waitFor([&] {
            if (tasks->tasks().size() != 3 || !tasks->isVisible() || hudShown())
                return false;
            // A page passes once its names agree with the language: for English all three are in
            // the list above, for any other language none is. Until then the wait goes on, so
            // names still in the wrong language are never measured.
            for (const OVRINBonusTaskModelzqv& task : tasks->tasks())
                if (english.contains(task.name) != (code == QLatin1String("en")))
                    return false;
            return true;
        }, "the tasks in the language");
        QList<OVRINUserBonusTaskGridViewzqv*> cells;
        waitFor([&] {
            // The list is emptied at each poll, or cells found earlier would be counted again.
            // Cells that are hidden or have no model are spare places in the grid and do not
            // count.
            cells.clear();
            for (auto* cell : tasks->findChildren<OVRINUserBonusTaskGridViewzqv*>())
                if (platform::WidgetFinder::isShown(cell) && cell->model())
                    cells << cell;
            return cells.size() == 3;
        }, "three task cells");
        render(QStringLiteral("rewards-bonus-centre-%1.png").arg(code));
        for (OVRINUserBonusTaskGridViewzqv* cell : std::as_const(cells)) {
            const platform::Label* name = cell->titleL();
            SCOPED_TRACE(name->text().toStdString());
            // The name's frame is brought into the coordinates of the cell's content view, since
            // the limits below are measured from the top of the picture there.
            const QRectF frame(name->mapTo(cell->contentView(), QPoint(0, 0)), name->size());
            // The name has to lie in the lowest strip of the picture. With a picture 100 high and
            // a foot of 30 it could begin at 69.5 at the earliest and end at 100.5 at the latest;
            // the half pixel allows for rounding.
            EXPECT_GE(frame.top(), rewards_metrics::task::kImage - rewards_metrics::task::kNameFoot - 0.5)
                << "the name runs up over the picture";
            EXPECT_LE(frame.bottom(), rewards_metrics::task::kImage + 0.5);
            EXPECT_FALSE(name->isTruncated()) << "the name is cut";
            // The font may shrink to make a long name fit, but not below the smallest scale;
            // together with the check for truncation this means that the name fits at a readable
            // size.
            EXPECT_GE(name->currentFontScale(), rewards_metrics::task::kNameSmallestScale - 0.01);
            EXPECT_FALSE(cell->statusL()->isTruncated()) << cell->statusL()->text().toStdString();
        }
        // The page is taken off without animation, so the next language starts from the same stack
        // and no half-gone page remains beside the new one.
        nav->popViewController(false);
    }
    // The language and the hook are put back first and the header is reset last, so that the
    // header is made again from the restored values and not from those of the last language.
    localized.setLanguage(before);
    hooks.deviceInfoConfig = deviceInfoBefore;
    OVRINNetworkConfig::resetGeneralDeviceInfoHeaderFiled();
}
