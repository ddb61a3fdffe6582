// The views of the account-opening flow: the step progress bar, the success alert and the
// leverage step, driven offscreen.

#include "config/OVRINBundleExzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/trade/TradeScreenSupport.h"
#include "trade/opening/OVRINOpenAccountFlowLeverageViewzqv.h"
#include "trade/opening/OVRINOpenAccountFlowProgressViewzqv.h"
#include "trade/opening/OVRINOpenAccountFlowSuccessAlertzqv.h"

namespace {

using FlowViews = tradetest::TradeScreenSuite;

QString filledSegments(const OVRINOpenAccountFlowProgressViewzqv& bar) {
    QString marks;
    for (qint64 step = 1; step <= bar.steps(); ++step)
        marks += bar.segment(step)->filled() ? QLatin1Char('#') : QLatin1Char('-');
    return marks;
}

} // namespace

TEST_F(FlowViews, TheProgressBarMovesOneStepAtATimeWithinItsSteps) {
    OVRINOpenAccountFlowProgressViewzqv bar(4, 1);
    EXPECT_EQ(bar.stepLabel()->text(), "1/4");
    EXPECT_EQ(filledSegments(bar), "#---");
    EXPECT_EQ(bar.height(), 27);
    for (int i = 0; i < 4; ++i)
        bar.next();
    EXPECT_EQ(bar.stepLabel()->text(), "4/4");
    EXPECT_EQ(filledSegments(bar), "####");
    bar.previous();
    EXPECT_EQ(bar.stepLabel()->text(), "3/4");
    EXPECT_EQ(filledSegments(bar), "###-");
    bar.previous();
    bar.previous();
    bar.previous();
    EXPECT_EQ(bar.stepLabel()->text(), "1/4");
    EXPECT_EQ(filledSegments(bar), "#---");

    OVRINOpenAccountFlowProgressViewzqv fromNothing(3, 0);
    EXPECT_EQ(fromNothing.stepLabel()->text(), "0/3");
    EXPECT_EQ(filledSegments(fromNothing), "---");
    fromNothing.next();
    EXPECT_EQ(filledSegments(fromNothing), "#--");

    OVRINOpenAccountFlowProgressViewzqv single(1, 1);
    EXPECT_EQ(single.segment(1)->width(), int(qj_shorterSide()) - 40);
    EXPECT_EQ(single.segment(1)->topProgressView()->width(), single.segment(1)->width());
}

TEST_F(FlowViews, TheSuccessAlertNamesTheBonusAndLeadsToTheMarkets) {
    EXPECT_EQ(OVRINOpenAccountFlowSuccessAlertzqv::bonusText(QStringLiteral("20.00")),
              QStringLiteral("$20 ") + NSLocalizedString(QStringLiteral("Ranking_Bonus")));
    EXPECT_EQ(OVRINOpenAccountFlowSuccessAlertzqv::bonusText(QString()),
              QStringLiteral("$0 ") + NSLocalizedString(QStringLiteral("Ranking_Bonus")));

    auto home = show(std::make_shared<platform::ViewController>());
    nav->pushViewController(std::make_shared<platform::ViewController>(), false);
    settleScreens();
    auto* alert = new OVRINOpenAccountFlowSuccessAlertzqv(QStringLiteral("50.50"));
    bool presenterActionRan = false;
    alert->setOnDismissBlock([&] { presenterActionRan = true; });
    alert->showAlertViewStyleOnParentController(nullptr);
    settleScreens();
    EXPECT_EQ(alert->width(), 315);
    EXPECT_LE(alert->receiveAndTradeButton()->width(), 275);
    EXPECT_TRUE(alert->subtitleLabel()->text().contains(QStringLiteral("$50.5 ")));
    render("opening-flow-success-alert.png");

    tap(alert->receiveAndTradeButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->viewControllers().size() == 1; }, 3000));
    EXPECT_EQ(nav->topViewController(), home.get());
    EXPECT_FALSE(presenterActionRan);
}

TEST_F(FlowViews, TheLeverageStepFlagsTheTappedOptionAndHandsOverOnNext) {
    QList<OVRINLeverageModelPtr> options;
    for (const char* proportion : {"10", "20", "50", "100"}) {
        auto option = std::make_shared<OVRINLeverageModelzqv>();
        option->proportion = QLatin1String(proportion);
        options.append(option);
    }
    auto page = show(std::make_shared<platform::ViewController>());
    auto* step = new OVRINOpenAccountFlowLeverageViewzqv(options, QStringLiteral("Pick how far a deposit may go."));
    int nexts = 0;
    step->ovrin_nextAction();  // no block yet: nothing
    step->block = [&] { ++nexts; };
    step->setParent(page->view());
    step->setGeometry(0, 100, window->width(), 500);
    step->show();
    settleScreens();
    // Nothing flagged: no option stands out.
    for (platform::CollectionViewCell* cell : step->collectionView()->visibleCells())
        EXPECT_FALSE(qobject_cast<OVRINOpenAccountFlowLeverageCellzqv*>(cell)->selectFlag());
    EXPECT_TRUE(showsText(QStringLiteral("1:20")));
    tap(step->collectionView()->cellForItem({0, 1}));
    EXPECT_TRUE(options.at(1)->current);
    EXPECT_EQ(std::count_if(options.begin(), options.end(), [](const auto& o) { return o->current; }), 1);
    auto* chosen = qobject_cast<OVRINOpenAccountFlowLeverageCellzqv*>(step->collectionView()->cellForItem({0, 1}));
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->selectFlag());
    render("opening-flow-leverage-step.png");
    tap(step->nextButton());
    EXPECT_EQ(nexts, 1);
}
