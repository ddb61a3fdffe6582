// The bonus centre, its history, the friends-help and community-group pages and the coupon
// archive and detail, driven offscreen against the local back end, with renders.

#include "app/router/OVRINRouterzqv.h"
#include "app/web/OVRINWebRegistration.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/ExternalApps.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressHUD.h"
#include "rewards/bonus/OVRINUserBonusModelzqv.h"
#include "rewards/bonuspages/OVRINGroupCellzqv.h"
#include "rewards/bonuspages/OVRINRewardsRegistration.h"
#include "rewards/bonuspages/OVRINUserBonusCardViewzqv.h"
#include "rewards/bonuspages/OVRINUserBonusHistoryViewControllerzqv.h"
#include "rewards/bonuspages/OVRINUserBonusRulesViewControllerzqv.h"
#include "rewards/bonuspages/OVRINUserBonusViewControllerzqv.h"
#include "rewards/bonuspages/OVRINUserFriendsHelpViewControllerzqv.h"
#include "rewards/couponpages/OVRINCouponsArchiveViewControllerzqv.h"
#include "rewards/couponpages/OVRINCouponsDetailViewController.h"
#include "rewards/coupons/OVRINCouponsNetServicezqv.h"
#include "tests/trade/TradeTestSupport.h"
#include "ui/base/OVRINNavigationControllerzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"
#include "user/login/OVRINUserRegistration.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>

namespace {

class RewardsPages : public tradetest::TradeSandboxSuite {
protected:
    void SetUp() override {
        TradeSandboxSuite::SetUp();
        ovrin_registerWebClasses();
        ovrin_registerUserClasses();
        ovrin_registerRewardsClasses();
        OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
        window = std::make_unique<platform::Window>();
        home = std::make_shared<platform::ViewController>();
        home->setTitle(QStringLiteral("Home"));
        nav = std::make_shared<OVRINNavigationControllerzqv>(home);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        driver = std::make_unique<platform::ScreenDriver>(window.get());
        settleScreens();
    }
    void TearDown() override {
        platform::ExternalApps::shared().clearSimulation();
        driver.reset();
        window.reset();
        nav.reset();
        home.reset();
        settleScreens();
        TradeSandboxSuite::TearDown();
    }
    static void settleScreens() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
    template <class Page>
    std::shared_ptr<Page> push(std::shared_ptr<Page> page) {
        nav->pushViewController(page, false);
        settleScreens();
        return page;
    }
    void waitFor(const std::function<bool()>& condition, const char* what) {
        EXPECT_TRUE(testing_support::spinUntil(
            [&] {
                settleScreens();
                return condition();
            },
            10000))
            << "waited for " << what;
    }
    void tap(QWidget* widget) {
        ASSERT_TRUE(widget);
        driver->tap(widget);
        settleScreens();
    }
    platform::WidgetFinder finder() const { return platform::WidgetFinder(window.get()); }
    bool loadingShown() const {
        for (platform::ProgressHUD* hud : window->findChildren<platform::ProgressHUD*>())
            if (platform::WidgetFinder::isShown(hud))
                return true;
        return false;
    }
    void render(const QString& name) {
        settleScreens();
        EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath(name)));
    }
    static QString text(const platform::Label* label) { return label ? label->text() : QStringLiteral("<none>"); }
    // The user's coupon of the name in the list, as the coupon service hands it.
    static std::optional<OVRINCouponsModelzqv> couponNamed(const QString& name, bool archive) {
        const OVRINResponseResultzqv answer = await([archive](auto done) {
            OVRINCouponsNetServicezqv::ovrin_requestCouponsWithType(
                archive ? OVRINCouponsNetServicezqv::CouponList::Archive : OVRINCouponsNetServicezqv::CouponList::Available,
                1, 20, OVRINModelClass::of<OVRINCouponsModelzqv>(), done);
        });
        if (const auto* list = answer.responseDataAs<QList<OVRINCouponsModelzqv>>())
            for (const OVRINCouponsModelzqv& coupon : *list)
                if (coupon.name == name)
                    return coupon;
        return std::nullopt;
    }

    std::unique_ptr<platform::Window> window;
    platform::ViewController::Ptr home;
    std::shared_ptr<platform::NavigationController> nav;
    std::unique_ptr<platform::ScreenDriver> driver;
};

} // namespace

TEST_F(RewardsPages, TheBonusCentreShowsTasksFromRealEventsAndExchangesOnce) {
    const QString user = signInTrader();
    const QString live = openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(user);
    deposit(live, QStringLiteral("1000"));
    syncManager();
    setBid(QStringLiteral("EURUSD"), QStringLiteral("1.10000"));
    openPosition(QStringLiteral("EURUSD"), 0, QStringLiteral("0.1"));

    auto page = push(std::make_shared<OVRINUserBonusViewControllerzqv>());
    OVRINUserBonusViewzqv* header = page->header();
    ASSERT_TRUE(header);
    waitFor([&] { return page->model().has_value() && !loadingShown(); }, "the summary and the rules");
    waitFor([&] { return header->taskView()->tasks().size() == 3 && header->taskView()->isVisible(); }, "the tasks");
    EXPECT_EQ(text(header->avaliable()->amountLabel()), "$ 45.00") << "the identity, deposit and trade tasks paid 10, 20 and 15";
    EXPECT_EQ(text(header->redeem()->amountLabel()), "$ 0.00");
    EXPECT_TRUE(page->rulesModel().has_value()) << "seven rule texts from the front configuration";
    OVRINUserBonusCardViewzqv* card = header->cardView();
    EXPECT_EQ(text(card->amountL()), "10.00 USD");
    EXPECT_TRUE(card->timeL()->attributedText().string().contains(QStringLiteral("3")));
    EXPECT_TRUE(card->exchangeB()->isEnabled());
    int finished = 0;
    for (const OVRINBonusTaskModelzqv& task : header->taskView()->tasks())
        finished += task.statusType() == OVRINBonusTaskModelzqv::StatusType::Finished ? 1 : 0;
    EXPECT_EQ(finished, 3) << "identity, deposit and 0.1 lots traded";
    EXPECT_EQ(text(header->mygotView()->lotsLabel()), "0.10");
    render(QStringLiteral("rewards-bonus-centre.png"));

    // Two taps in a row send one exchange; the summary is fetched again afterwards.
    sandbox().control("DELETE", "api/requests");
    driver->tap(card->exchangeB());
    driver->tap(card->exchangeB());
    waitFor([&] { return text(header->redeem()->amountLabel()) == "$ 10.00" && !loadingShown(); }, "the exchange");
    EXPECT_EQ(requestsTo(QStringLiteral("/activity/bonus/bonusExchange")).size(), 1);
    EXPECT_EQ(text(header->avaliable()->amountLabel()), "$ 35.00") << "10 of the 45 exchanged";
    EXPECT_EQ(text(card->amountL()), "0.00 USD");
    EXPECT_FALSE(card->exchangeB()->isEnabled());
    render(QStringLiteral("rewards-bonus-centre-exchanged.png"));

    // The history pager lists the records and the withdrawal.
    tap(finder().findByName(QStringLiteral("bonusHistoryButton")));
    auto* history = qobject_cast<OVRINUserBonusHistoryViewControllerzqv*>(nav->topViewController());
    ASSERT_TRUE(history);
    auto records = std::dynamic_pointer_cast<OVRINBonusHistroyListViewControllerzqv>(history->childArray.value(0));
    ASSERT_TRUE(records);
    waitFor([&] { return records->isViewLoaded() && records->dataSourceArray().size() == 3; }, "three bonus records");
    render(QStringLiteral("rewards-bonus-history.png"));
}

TEST_F(RewardsPages, ACouponIsClaimedFromItsDetailAndThenArchived) {
    signInTrader();
    const std::optional<OVRINCouponsModelzqv> welcome = couponNamed(QStringLiteral("Welcome cashback"), false);
    ASSERT_TRUE(welcome);
    auto page = std::make_shared<OVRINCouponsDetailViewController>();
    page->setModel(*welcome);
    push(page);
    OVRINCouponsDetailHeader* header = page->header();
    ASSERT_TRUE(header);
    EXPECT_EQ(text(header->amountLabel()), "10 USD");
    EXPECT_EQ(text(header->nameLabel()), "Welcome cashback");
    const QString expiry = text(header->descLabel());
    EXPECT_TRUE(expiry.contains(NSLocalizedString(QStringLiteral("Days")).toLower())) << expiry.toStdString();
    waitFor([&] { return text(header->descLabel()) != expiry; }, "the countdown to tick");
    EXPECT_EQ(page->numberOfRows(*page->tableView(), 0), 4) << "a new-user coupon says for whom";
    EXPECT_EQ(page->rowTexts(1).second, "--") << "not claimed yet";
    EXPECT_EQ(page->rowTexts(3).second, NSLocalizedString(QStringLiteral("Vouchers_New_User")));
    QStringList shownFacts;
    for (QWidget* fact : finder().findAll(platform::WidgetFinder::Role::Label))
        if (fact->objectName() == QLatin1String("factTitle"))
            shownFacts << platform::WidgetFinder::textOf(fact);
    QStringList expectedFacts{NSLocalizedString(QStringLiteral("Type")), NSLocalizedString(QStringLiteral("Receive_Time")),
                              NSLocalizedString(QStringLiteral("Expires_Time")),
                              NSLocalizedString(QStringLiteral("Applicable_User"))};
    shownFacts.sort();
    expectedFacts.sort();
    EXPECT_EQ(shownFacts, expectedFacts) << "the four facts show on screen";
    platform::Button* action = page->footer()->button();
    EXPECT_EQ(action->currentTitle(), NSLocalizedString(QStringLiteral("Coupons_Status_Receive")));
    EXPECT_TRUE(action->isEnabled());
    EXPECT_EQ(text(page->footer()->contentLabel()).count(QLatin1Char('\n')), 1) << "the backslash-n became a line break";
    render(QStringLiteral("rewards-coupon-detail.png"));

    tap(action);
    waitFor([&] {
        return page->footer() && page->footer()->button() != action && !loadingShown()
               && page->model()->statusType() == OVRINCouponsModelzqv::StatusType::Received;
    }, "the claim and the re-read");
    EXPECT_FALSE(page->footer()->button()->isEnabled());
    EXPECT_EQ(page->footer()->button()->currentTitle(), NSLocalizedString(QStringLiteral("Coupons_Status_Received")));
    EXPECT_NE(page->rowTexts(1).second, "--") << "the re-read coupon carries its claim time";
    render(QStringLiteral("rewards-coupon-detail-claimed.png"));

    // The archive lists it with the new-user row, and a tap opens its detail.
    auto archive = push(std::make_shared<OVRINCouponsArchiveViewControllerzqv>());
    waitFor([&] { return archive->dataSourceArray().size() == 1; }, "the archived coupon");
    settleScreens();
    auto* row = qobject_cast<OVRINCouponsTableViewCellzqv*>(archive->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(row);
    EXPECT_TRUE(qobject_cast<OVRINCouponsForNewUserTableViewCellzqv*>(row));
    EXPECT_EQ(text(row->nameLabel()), "Welcome cashback");
    EXPECT_EQ(archive->heightForRow(*archive->tableView(), platform::IndexPath(0, 0)), 137);
    render(QStringLiteral("rewards-coupon-archive.png"));
    tap(row);
    auto* opened = qobject_cast<OVRINCouponsDetailViewController*>(nav->topViewController());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->model()->name, "Welcome cashback");
}

TEST_F(RewardsPages, ExpiryTextsCountDownToTheSecond) {
    OVRINCouponsModelzqv coupon;
    const qint64 now = 1700000000000;
    const QString days = NSLocalizedString(QStringLiteral("Days")).toLower();
    const QString format = NSLocalizedString(QStringLiteral("Expires_At"));
    coupon.expireTime = double(now + 86400000LL + 3600000 + 60000 + 1000);
    EXPECT_EQ(OVRINCouponsDetailHeader::expiryText(&coupon, now),
              QString(format).replace(QStringLiteral("%@"), QStringLiteral("1 %1, 01:01:01").arg(days)));
    coupon.expireTime = double(now + 3600000 + 2 * 60000 + 3000);
    EXPECT_EQ(OVRINCouponsDetailHeader::expiryText(&coupon, now), QString(format).replace(QStringLiteral("%@"), "01:02:03"));
    coupon.expireTime = double(now);
    EXPECT_EQ(OVRINCouponsDetailHeader::expiryText(&coupon, now), NSLocalizedString(QStringLiteral("Coupons_Status_Timeout")));
    coupon.expireTime = 0;
    coupon.expireDesc = QStringLiteral("Never expires");
    EXPECT_EQ(OVRINCouponsDetailHeader::expiryText(&coupon, now), "Never expires");
    EXPECT_TRUE(OVRINCouponsDetailHeader::expiryText(nullptr, now).isEmpty());
}

TEST_F(RewardsPages, FriendsHelpRanksTheFriendsAndShowsTheRules) {
    signInTrader();
    auto page = push(std::make_shared<OVRINUserFriendsHelpViewControllerzqv>());
    waitFor([&] { return page->dataSourceArray().size() == 20 && page->friendsRulesModel().has_value(); }, "the ranking");
    EXPECT_EQ(text(page->header()->countLabel()), "23");
    settleScreens();
    auto* first = qobject_cast<OVRINBonusFriendsHelpTableViewCellzqv*>(page->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->rankImageV()->isHidden());
    EXPECT_TRUE(first->lotsL()->attributedText().string().startsWith(NSLocalizedString(QStringLiteral("Bonus_Friends_Lots_Traded"))));
    render(QStringLiteral("rewards-friends-help.png"));
    page->ovrin_titleAction();
    settleScreens();
    OVRINCouponsTipAlertViewzqv* tip = nullptr;
    waitFor([&] {
        tip = window->findChild<OVRINCouponsTipAlertViewzqv*>();
        return tip && platform::WidgetFinder::isShown(tip);
    }, "the rules tip");
    ASSERT_TRUE(tip);
    EXPECT_EQ(text(tip->titleLabel()), QStringLiteral("- %1 -").arg(NSLocalizedString(QStringLiteral("Bonus_Friends_Help_Rules"))));
    EXPECT_EQ(tip->contentLabel()->attributedText().string().count(QStringLiteral("\n\n")), 2);
}

TEST_F(RewardsPages, AGroupIsJoinedOnlyAfterItOpened) {
    signInTrader();
    auto page = push(std::make_shared<OVRINGroupViewControllerzqv>());
    waitFor([&] { return page->groups().size() == 2; }, "the groups");
    settleScreens();
    auto* row = qobject_cast<OVRINGroupCellzqv*>(page->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->joinButton()->isSelected());

    // Nothing can open the group: no join is reported.
    platform::ExternalApps::shared().simulate({});
    sandbox().control("DELETE", "api/requests");
    tap(row->joinButton());
    testing_support::spinFor(int(OVRINGroupCellzqv::kJoinDelay.count()) + 300);
    EXPECT_TRUE(requestsTo(QStringLiteral("/association/join")).isEmpty());
    EXPECT_TRUE(platform::ExternalApps::shared().openedURLs().isEmpty());

    // The web link opens, then the join is reported and the row turns joined.
    platform::ExternalApps::shared().simulate({QStringLiteral("https")});
    tap(row->joinButton());
    EXPECT_EQ(platform::ExternalApps::shared().openedURLs().value(0).scheme(), "https");
    waitFor([&] { return page->groups().first()->u_status(); }, "the join");
    settleScreens();
    row = qobject_cast<OVRINGroupCellzqv*>(page->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->joinButton()->isSelected());
    EXPECT_EQ(requestsTo(QStringLiteral("/association/join")).size(), 1);
    render(QStringLiteral("rewards-groups.png"));
}

TEST_F(RewardsPages, TheRulesBarTurnsWhiteAsTheTextsScrollUnderIt) {
    OVRINBonusRuleModelzqv rules(QStringList{"one", "two", "three", "four", "five", "six", "seven"});
    auto page = std::make_shared<OVRINUserBonusRulesViewControllerzqv>();
    page->rulesModel = rules;
    push(page);
    EXPECT_EQ(page->ruleView()->ruleLabels().size(), 7);
    EXPECT_EQ(text(page->ruleView()->ruleLabels().value(2)), "3. three");
    OVRINUserBonusNavigationViewzqv* bar = page->navigationView();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(nav->isNavigationBarHidden()) << "the page's own bar stands in for the system one";
    EXPECT_TRUE(platform::WidgetFinder::isShown(bar->titleLabel()));
    const double h = bar->height();
    EXPECT_EQ(h, ZQHDeviceInfo::safeAreaTopAdapter(64));
    render(QStringLiteral("rewards-bonus-rules.png"));
    struct Case {
        double offset;
        bool dark;
        int alpha; // of 255
    };
    // Below half the bar's height the controls stay white; from half on they are black.
    for (const Case c : {Case{-20, false, 0}, Case{0, false, 0}, Case{h / 2 - 1, false, int(255 * (h / 2 - 1) / h)},
                         Case{h / 2, true, 128}, Case{200, true, 255}}) {
        bar->handle(c.offset);
        EXPECT_EQ(bar->titleLabel()->textColor() == QColor(Qt::black), c.dark) << c.offset;
        EXPECT_NEAR(bar->backgroundColor().alpha(), c.alpha, 1) << c.offset;
    }
    bar->setBlackStyle(true);
    bar->handle(0);
    EXPECT_EQ(bar->titleLabel()->textColor(), QColor(Qt::black)) << "the black style stays black at rest";
}

TEST_F(RewardsPages, ABonusRecordShowsItsSignExpiryAndWhatIsLeft) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* cell = OVRINBaseTableViewCellzqv::make<OVRINBonusHistoryTableViewCellzqv>();
    OVRINUserBonusRecordModelzqv record;
    record.type = QStringLiteral("Deduction");
    record.money = QStringLiteral("-2.5");
    record.surplus = QStringLiteral("12.5");
    record.expireTime = QString::number(QDateTime(QDate(2023, 11, 3), QTime(9, 5)).toMSecsSinceEpoch());
    cell->setModel(record);
    EXPECT_EQ(cell->amountL()->textColor(), theme.decreasePriceColor);
    EXPECT_EQ(text(cell->descL()), QStringLiteral("%1: $12.5").arg(NSLocalizedString(QStringLiteral("Coupons_Available"))));
    EXPECT_TRUE(text(cell->expireL()).endsWith(QStringLiteral("09:05:00, 3rd Nov 2023"))) << text(cell->expireL()).toStdString();
    record.money = QStringLiteral("0");
    cell->setModel(record);
    EXPECT_EQ(cell->amountL()->textColor(), theme.increasePriceColor);
    record.status = QStringLiteral("TIMEOUT");
    cell->setModel(record);
    EXPECT_EQ(cell->amountL()->textColor(), QColor(QRgb(0x91A4BD)));
    EXPECT_TRUE(text(cell->descL()).contains(QStringLiteral("12.50 USD")));
    delete cell;
}
