// The live account's opening flow against the local back end: reached from the opening
// entry, its leverage and agreements steps under the progress bar, the account opened on
// the server with the chosen leverage, the success alert, and a refusal kept on screen.

#include "config/OVRINBundleExzqv.h"
#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressHUD.h"
#include "rewards/core/bonus/OVRINBonusInfoManagerzqv.h"
#include "tests/trade/TradeScreenSupport.h"
#include "trade/screens/opening/OVRINOpenAccountFlowLeverageViewzqv.h"
#include "trade/screens/opening/OVRINOpenAccountFlowProgressViewzqv.h"
#include "trade/screens/opening/OVRINOpenAccountFlowProtocolViewzqv.h"
#include "trade/screens/opening/OVRINOpenAccountFlowSuccessAlertzqv.h"
#include "trade/screens/opening/OVRINOpenAccountFlowViewControllerzqv.h"
#include "user/screens/contact/OVRINBindMobileOrEmailViewControllerzqv.h"
#include "ui/state/OVRINPageLoadViewzqv.h"

namespace {

using Flow = OVRINOpenAccountFlowViewControllerzqv;

class OpenAccountFlow : public tradetest::TradeScreenSuite {
protected:
    void SetUp() override {
        TradeScreenSuite::SetUp();
        OVRINBonusInfoManagerzqv::resetSharedManager();
        // The app's theme makes the navigation bar opaque: screens start below it.
        barWasTranslucent = platform::NavigationBar::defaultTranslucent();
        platform::NavigationBar::setDefaultTranslucent(false);
        home = show(std::make_shared<platform::ViewController>());
    }
    void TearDown() override {
        for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
            delete view;
        OVRINBonusInfoManagerzqv::resetSharedManager();
        TradeScreenSuite::TearDown();
        platform::NavigationBar::setDefaultTranslucent(barWasTranslucent);
    }
    Flow* flow() const { return qobject_cast<Flow*>(nav->topViewController()); }
    // Waits for the flow screen on top with its leverage options.
    Flow* waitForFlow() {
        EXPECT_TRUE(testing_support::spinUntil([this] { return flow() && flow()->leverageView(); }, 10000));
        settleScreens();
        return flow();
    }
    // "1:proportion" of each option, "*" after the chosen one; every cell in sight shows
    // its option so (the grid's first row is in sight, the others scroll into it).
    static QStringList optionCells(OVRINOpenAccountFlowLeverageViewzqv* step) {
        QStringList options;
        for (int i = 0; i < int(step->leverages().size()); ++i) {
            const OVRINLeverageModelPtr& option = step->leverages().at(i);
            const QString text = QStringLiteral("1:") + option->proportion;
            if (auto* cell = qobject_cast<OVRINOpenAccountFlowLeverageCellzqv*>(step->collectionView()->cellForItem({0, i}))) {
                EXPECT_EQ(cell->text(), text);
                EXPECT_EQ(cell->selectFlag(), option->current) << text.toStdString();
            }
            options.append(text + (option->current ? QStringLiteral("*") : QString()));
        }
        return options;
    }
    static QString filledSegments(OVRINOpenAccountFlowProgressViewzqv* bar) {
        QString filled;
        for (qint64 step = 1; step <= bar->steps(); ++step)
            filled += bar->segment(step)->filled() ? QLatin1Char('#') : QLatin1Char('-');
        return filled;
    }
    // The user's accounts as the back end lists them.
    static QList<OVRINTradeAccountModelPtr> serverAccounts() {
        const OVRINResponseResultzqv listed =
            await([](auto done) { OVRINTradeAccountNetServicezqv::ovrin_getMTAccountListWithClassModel(done); });
        const auto* accounts = listed.responseDataAs<QList<OVRINTradeAccountModelPtr>>();
        return accounts ? *accounts : QList<OVRINTradeAccountModelPtr>();
    }

    std::shared_ptr<platform::ViewController> home;
    bool barWasTranslucent = true;
};

} // namespace

TEST_F(OpenAccountFlow, ALiveAccountOpensThroughTheFlowScreenWithTheChosenLeverage) {
    signInTrader();
    bool bonusKnown = false;
    OVRINBonusInfoManagerzqv::sharedManager().ovrin_getBonusWithCompletion([&] { bonusKnown = true; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return bonusKnown; }, 10000));
    ASSERT_TRUE(OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel());
    sandbox().control("DELETE", "api/requests");

    // Every screen's "open live account" comes here.
    manager().ovrin_doOpenLiveAccount();
    Flow* page = waitForFlow();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), NSLocalizedString(QStringLiteral("AccountList_OpenLiveTitle")));
    // The options of a new account: no account of the user is named.
    const QList<QJsonObject> asked = requestsTo("/trade/account/leverageList");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_FALSE(asked.first().contains("accountId"));

    // Step 1 of 2: the server's options, its default flagged.
    EXPECT_EQ(page->step(), Flow::Step::Leverage);
    EXPECT_EQ(page->progressView()->stepLabel()->text(), "1/2");
    EXPECT_EQ(filledSegments(page->progressView()), "#-");
    OVRINOpenAccountFlowLeverageViewzqv* leverage = page->leverageView();
    EXPECT_TRUE(platform::WidgetFinder::isShown(leverage));
    // The bar over the step, both below the navigation bar.
    const QWidget* bar = nav->navigationBar();
    EXPECT_GE(page->progressView()->mapTo(window.get(), QPoint()).y(), bar->mapTo(window.get(), QPoint()).y() + bar->height());
    EXPECT_GE(leverage->mapTo(window.get(), QPoint()).y(),
              page->progressView()->mapTo(window.get(), QPoint()).y() + page->progressView()->height());
    EXPECT_TRUE(showsText("1/2"));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Leverage"))));
    EXPECT_EQ(optionCells(leverage), (QStringList{"1:10", "1:20", "1:50", "1:100*"}));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Open_Account_Flow_Leverage_Desc"))));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Leverage_Select_Tip"))));
    tap(leverage->collectionView()->cellForItem({0, 2}));
    EXPECT_EQ(optionCells(leverage), (QStringList{"1:10", "1:20", "1:50*", "1:100"}));
    render("opening-flow-leverage.png");

    // Step 2 of 2: the agreements; Cancel goes back with the choice kept.
    tap(leverage->nextButton());
    EXPECT_EQ(page->step(), Flow::Step::Agreements);
    ASSERT_TRUE(page->agreementsView());
    EXPECT_TRUE(platform::WidgetFinder::isShown(page->agreementsView()));
    EXPECT_FALSE(platform::WidgetFinder::isShown(leverage));
    EXPECT_TRUE(testing_support::spinUntil([page] { return filledSegments(page->progressView()) == "##"; }));
    EXPECT_EQ(page->progressView()->stepLabel()->text(), "2/2");
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Open_Agreement_Title"))));
    EXPECT_TRUE(page->agreementsView()->protocolLabel()->text().startsWith(
        NSLocalizedString(QStringLiteral("Open_Agreement_ClentAgreement"))));
    render("opening-flow-agreements.png");
    // A sideways drag over the documents moves nothing: the page is as wide as the screen.
    platform::TableView* documents = page->agreementsView()->table();
    const QPoint linksAt = page->agreementsView()->protocolLabel()->mapTo(window.get(), QPoint());
    driver->swipe(documents, QPointF(-250, 0));
    settleScreens();
    EXPECT_EQ(documents->contentOffset().x(), 0);
    EXPECT_LE(documents->contentSize().width(), documents->width());
    EXPECT_EQ(page->agreementsView()->protocolLabel()->mapTo(window.get(), QPoint()).x(), linksAt.x());
    tap(page->agreementsView()->cancelButton());
    EXPECT_EQ(page->step(), Flow::Step::Leverage);
    EXPECT_EQ(page->progressView()->stepLabel()->text(), "1/2");
    EXPECT_TRUE(platform::WidgetFinder::isShown(leverage));
    EXPECT_EQ(optionCells(leverage), (QStringList{"1:10", "1:20", "1:50*", "1:100"}));
    EXPECT_TRUE(requestsTo("/trade/account/open").isEmpty());
    // Back on step 2 of 2 goes to step 1 of 2 as Cancel does, the choice kept; the flow stays.
    tap(leverage->nextButton());
    ASSERT_EQ(page->step(), Flow::Step::Agreements);
    nav->backButtonTapped();
    settleScreens();
    EXPECT_EQ(flow(), page) << "Back on the agreements does not leave the flow";
    EXPECT_EQ(page->step(), Flow::Step::Leverage);
    EXPECT_EQ(page->progressView()->stepLabel()->text(), "1/2");
    EXPECT_EQ(optionCells(leverage), (QStringList{"1:10", "1:20", "1:50*", "1:100"}));

    // Accept opens the live account with that leverage.
    tap(leverage->nextButton());
    tap(page->agreementsView()->acceptButton());
    OVRINOpenAccountFlowSuccessAlertzqv* alert = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        alert = tradetest::shownSheet<OVRINOpenAccountFlowSuccessAlertzqv>();
        return alert != nullptr;
    }, 10000));
    const QList<QJsonObject> opened = requestsTo("/trade/account/open");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QJsonObject({{"accountType", "LIVE"}, {"leverage", "50"}}));
    const QList<OVRINTradeAccountModelPtr> accounts = serverAccounts();
    ASSERT_EQ(accounts.size(), 1);
    EXPECT_EQ(accounts.first()->accountType, "LIVE");
    EXPECT_EQ(accounts.first()->leverage, 50);
    // The manager learns of it, so no screen offers the opening again.
    ASSERT_TRUE(testing_support::spinUntil([] { return manager().liveAccount() != nullptr; }, 10000));
    EXPECT_EQ(manager().liveAccount()->leverage, 50);
    // The alert names the welcome bonus of an opened account.
    const QString bonus = OVRINOpenAccountFlowSuccessAlertzqv::bonusText(
        OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel()->openAccountCashBonus);
    EXPECT_EQ(bonus, "$20 " + NSLocalizedString(QStringLiteral("Ranking_Bonus")));
    EXPECT_TRUE(alert->subtitleLabel()->text().contains(bonus));
    // The bonus named is on the account: its credit, booked once in its fund flow.
    const QString liveId = accounts.first()->accountId;
    QJsonObject capital;
    for (const QJsonValue& entry : sandbox().control("GET", "trade/accounts?userId=" + session().user()->userId).toArray())
        if (entry.toObject().value("accountId").toString() == liveId)
            capital = entry.toObject().value("capital").toObject();
    EXPECT_EQ(capital.value("creadit").toString().toDouble(),
              OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel()->openAccountCashBonus.toDouble());
    EXPECT_EQ(alert->titleLabel()->text(), NSLocalizedString(QStringLiteral("Open_Account_Flow_Success")));
    testing_support::spinFor(50);
    render("opening-flow-opened.png");

    // Closed: the flow is left and the identity check comes next (no e-mail yet: bind it).
    tap(alert->closeButton());
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        return qobject_cast<OVRINBindMobileOrEmailViewControllerzqv*>(nav->topViewController()) != nullptr;
    }, 10000));
    EXPECT_EQ(tradetest::shownSheet<OVRINOpenAccountFlowSuccessAlertzqv>(), nullptr);
    for (const platform::ViewController::Ptr& shown : nav->viewControllers())
        EXPECT_FALSE(qobject_cast<Flow*>(shown.get()));

    // With the live account held, the opening entry leads nowhere.
    nav->popToRootViewController(false);
    settleScreens();
    manager().ovrin_doOpenLiveAccount();
    settle();
    EXPECT_EQ(nav->topViewController(), home.get());
}

TEST_F(OpenAccountFlow, ARefusedOpeningShowsTheServersMessageAndStaysOnTheAgreements) {
    signInTrader();
    // The server has a live account the manager has not heard of yet.
    openAccountOnServer(QStringLiteral("LIVE"));
    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/account/open/live"), nullptr));
    Flow* page = waitForFlow();
    ASSERT_TRUE(page);
    tap(page->leverageView()->nextButton());
    tap(page->agreementsView()->acceptButton());
    ASSERT_TRUE(testing_support::spinUntil([this] {
        return showsText(QStringLiteral("You already have a live account"));
    }, 10000));
    EXPECT_EQ(tradetest::shownSheet<OVRINOpenAccountFlowSuccessAlertzqv>(), nullptr);
    EXPECT_EQ(flow(), page);
    EXPECT_EQ(page->step(), Flow::Step::Agreements);
    render("opening-flow-refused.png");
}

TEST_F(OpenAccountFlow, AFailedOptionListOffersToAskAgain) {
    signInTrader();
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", "/trade/account/leverageList"}, {"count", 1}}));
    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/account/open/live"), nullptr));
    OVRINPageLoadViewzqv* overlay = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        overlay = flow() ? flow()->view()->findChild<OVRINPageLoadViewzqv*>() : nullptr;
        return overlay && platform::WidgetFinder::isShown(overlay) && overlay->retryButton() &&
               platform::WidgetFinder::isShown(overlay->retryButton());
    }, 10000));
    EXPECT_EQ(flow()->leverageView(), nullptr);
    render("opening-flow-failed.png");
    tap(overlay->retryButton());
    Flow* page = waitForFlow();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->leverages().size(), 4);
}

// Every leverage the back end offers is in sight on the step, the chosen one among them,
// and the account opens with the one shown chosen.
TEST_F(OpenAccountFlow, EveryOfferedLeverageIsInSightAndTheAccountOpensWithTheOneShownChosen) {
    signInTrader();
    sandbox().control("DELETE", "api/requests");
    manager().ovrin_doOpenLiveAccount();
    Flow* page = waitForFlow();
    ASSERT_TRUE(page);
    OVRINOpenAccountFlowLeverageViewzqv* leverage = page->leverageView();
    platform::CollectionView* grid = leverage->collectionView();
    ASSERT_EQ(leverage->leverages().size(), 4);
    QString shownChosen;
    for (int i = 0; i < 4; ++i) {
        auto* cell = qobject_cast<OVRINOpenAccountFlowLeverageCellzqv*>(grid->cellForItem({0, i}));
        ASSERT_TRUE(cell) << i;
        const QRect inGrid(cell->mapTo(grid, QPoint()), cell->size());
        EXPECT_TRUE(grid->rect().contains(inGrid)) << cell->text().toStdString() << " is out of sight";
        EXPECT_TRUE(platform::WidgetFinder::isShown(cell)) << cell->text().toStdString();
        const QRect inWindow(cell->mapTo(window.get(), QPoint()), cell->size());
        EXPECT_TRUE(window->rect().contains(inWindow)) << cell->text().toStdString();
        if (cell->selectFlag()) {
            EXPECT_TRUE(shownChosen.isEmpty()) << "one option shown chosen";
            shownChosen = cell->text();
        }
    }
    EXPECT_EQ(shownChosen, "1:100") << "the server's default";
    // The Next button stays below the whole grid.
    EXPECT_GE(leverage->nextButton()->mapTo(leverage, QPoint()).y(),
              grid->mapTo(leverage, QPoint()).y() + grid->height());
    render("opening-flow-leverage-all-options.png");

    tap(leverage->nextButton());
    tap(page->agreementsView()->acceptButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return !requestsTo("/trade/account/open").isEmpty(); }, 10000));
    EXPECT_EQ(requestsTo("/trade/account/open").first(), QJsonObject({{"accountType", "LIVE"}, {"leverage", "100"}}));
    ASSERT_TRUE(testing_support::spinUntil([] { return manager().liveAccount() != nullptr; }, 10000));
    EXPECT_EQ(manager().liveAccount()->leverage, 100);
}
