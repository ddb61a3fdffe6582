// The views of the account-opening flow: the step progress bar, the success alert and the
// leverage step, driven offscreen.

#include "config/OVRINBundleExzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/trade/TradeScreenSupport.h"
#include "trade/screens/opening/OVRINOpenAccountFlowLeverageViewzqv.h"
#include "trade/screens/opening/OVRINOpenAccountFlowProgressViewzqv.h"
#include "trade/screens/opening/OVRINOpenAccountFlowProtocolViewzqv.h"
#include "trade/screens/opening/OVRINOpenAccountFlowSuccessAlertzqv.h"
#include "trade/screens/opening/OVRINTradeOpenAgreementsViewzqv.h"
#include "trade/screens/opening/OpeningAgreements.h"
#include "config/OVRINRunInfozqv.h"
#include "platform/core/UserDefaults.h"

namespace {

using FlowViews = tradetest::TradeScreenSuite;

// Stands for the in-app web page: keeps the address it was opened with.
class AgreementBrowserStandIn : public platform::ViewController {
    Q_OBJECT
public:
    // Filled by the router from the route's parameters, through the field named in the macro
    // below.
    QString url;
    OVRIN_ROUTE_PARAMETERS(AgreementBrowserStandIn, OVRIN_FIELD(url))
};

// Draws the bar as text, one character for each step, so a failure shows at once which segments
// are wrong. Segments are numbered from 1: a bar of four steps standing at step 1 gives "#---".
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
    // Starting at step 1 of 4, three calls reach step 4 and the fourth must change nothing.
    for (int i = 0; i < 4; ++i)
        bar.next();
    EXPECT_EQ(bar.stepLabel()->text(), "4/4");
    EXPECT_EQ(filledSegments(bar), "####");
    bar.previous();
    EXPECT_EQ(bar.stepLabel()->text(), "3/4");
    EXPECT_EQ(filledSegments(bar), "###-");
    // From step 3 two calls reach step 1; the third must stay there and not fall to 0.
    bar.previous();
    bar.previous();
    bar.previous();
    EXPECT_EQ(bar.stepLabel()->text(), "1/4");
    EXPECT_EQ(filledSegments(bar), "#---");

    // A bar may start at 0, before its first step, with no segment filled. The first next() then
    // fills segment 1.
    OVRINOpenAccountFlowProgressViewzqv fromNothing(3, 0);
    EXPECT_EQ(fromNothing.stepLabel()->text(), "0/3");
    EXPECT_EQ(filledSegments(fromNothing), "---");
    fromNothing.next();
    EXPECT_EQ(filledSegments(fromNothing), "#--");

    OVRINOpenAccountFlowProgressViewzqv single(1, 1);
    // A single step takes the whole bar, which is the shorter screen side less 40: 335 on a screen
    // 375 wide. The filled part must then cover the segment completely.
    EXPECT_EQ(single.segment(1)->width(), int(qj_shorterSide()) - 40);
    EXPECT_EQ(single.segment(1)->topProgressView()->width(), single.segment(1)->width());
}

TEST_F(FlowViews, TheSuccessAlertNamesTheBonusAndLeadsToTheMarkets) {
    // The amount loses its trailing zeros, so "20.00" becomes "$20", and an empty amount reads as
    // "$0".
    EXPECT_EQ(OVRINOpenAccountFlowSuccessAlertzqv::bonusText(QStringLiteral("20.00")),
              QStringLiteral("$20 ") + NSLocalizedString(QStringLiteral("Ranking_Bonus")));
    EXPECT_EQ(OVRINOpenAccountFlowSuccessAlertzqv::bonusText(QString()),
              QStringLiteral("$0 ") + NSLocalizedString(QStringLiteral("Ranking_Bonus")));

    auto home = show(std::make_shared<platform::ViewController>());
    // Gives the stack a second page, so that the return to home can be seen as its size going from
    // 2 to 1.
    nav->pushViewController(std::make_shared<platform::ViewController>(), false);
    settleScreens();
    auto* alert = new OVRINOpenAccountFlowSuccessAlertzqv(QStringLiteral("50.50"));
    bool presenterActionRan = false;
    alert->setOnDismissBlock([&] { presenterActionRan = true; });
    alert->showAlertViewStyleOnParentController(nullptr);
    settleScreens();
    EXPECT_EQ(alert->width(), 315);
    // Leaves at least 40 of the alert's 315 free beside the button, however long the translated
    // title is.
    EXPECT_LE(alert->receiveAndTradeButton()->width(), 275);
    // The space after the amount matters: "$50.50 " would not match, so this also checks that the
    // last zero is dropped.
    EXPECT_TRUE(alert->subtitleLabel()->text().contains(QStringLiteral("$50.5 ")));
    render("opening-flow-success-alert.png");

    tap(alert->receiveAndTradeButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->viewControllers().size() == 1; }, 3000));
    EXPECT_EQ(nav->topViewController(), home.get());
    // The button leads back to the first page by itself, so the presenter's dismissal block must
    // not run as well.
    EXPECT_FALSE(presenterActionRan);
}

TEST_F(FlowViews, TheLeverageStepFlagsTheTappedOptionAndHandsOverOnNext) {
    // The step works on the same model objects through shared pointers, so the test can read the
    // choice from this list after the tap.
    QList<OVRINLeverageModelPtr> options;
    for (const char* proportion : {"10", "20", "50", "100"}) {
        auto option = std::make_shared<OVRINLeverageModelzqv>();
        option->proportion = QLatin1String(proportion);
        options.append(option);
    }
    auto page = show(std::make_shared<platform::ViewController>());
    auto* step = new OVRINOpenAccountFlowLeverageViewzqv(options, QStringLiteral("Pick how far a deposit may go."));
    int nexts = 0;
    // Must do nothing while no block is set. The count would not show a call made here, so this
    // line only has to return normally.
    step->ovrin_nextAction();  // no block yet: nothing
    step->block = [&] { ++nexts; };
    // The page's view becomes the owner and deletes the step along with itself.
    step->setParent(page->view());
    step->setGeometry(0, 100, window->width(), 500);
    step->show();
    settleScreens();
    // Nothing flagged: no option stands out.
    for (platform::CollectionViewCell* cell : step->collectionView()->visibleCells())
        EXPECT_FALSE(qobject_cast<OVRINOpenAccountFlowLeverageCellzqv*>(cell)->selectFlag());
    EXPECT_TRUE(showsText(QStringLiteral("1:20")));
    // Item 1 of section 0 is the second option, "20", shown as "1:20".
    tap(step->collectionView()->cellForItem({0, 1}));
    EXPECT_TRUE(options.at(1)->current);
    // Exactly one option may be flagged; a second one would leave the chosen leverage unclear.
    EXPECT_EQ(std::count_if(options.begin(), options.end(), [](const auto& o) { return o->current; }), 1);
    // The cell is asked for again after the tap, so that the flag is read from the cell the grid
    // shows now.
    auto* chosen = qobject_cast<OVRINOpenAccountFlowLeverageCellzqv*>(step->collectionView()->cellForItem({0, 1}));
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->selectFlag());
    render("opening-flow-leverage-step.png");
    tap(step->nextButton());
    EXPECT_EQ(nexts, 1);
}

TEST_F(FlowViews, TheAgreementsStepListsTheDocumentsUnderTheWebDomainAndReportsTheAnswer) {
    // The domain may end with a slash or not; either way the joined address must have exactly one
    // slash before "protocol".
    for (const char* domain : {"https://web.example.com/", "https://web.example.com"})
        EXPECT_EQ(opening_agreements::joinedAddress(QLatin1String(domain), QStringLiteral("/protocol/client.html")),
                  "https://web.example.com/protocol/client.html");
    OVRINRouterzqv::registerClass<AgreementBrowserStandIn>(QStringLiteral("OVRINWebViewControllerzqv"));
    // The settings belong to a shared object, so the former domain is kept here and put back by
    // the last line of the test.
    const QString formerDomain = OVRINRunInfozqv::sharedManager().settingModel.webDomain;
    // Set before the step is created, so that the step builds its document addresses from this
    // domain.
    OVRINRunInfozqv::sharedManager().settingModel.webDomain = QStringLiteral("https://web.example.com/");
    auto page = show(std::make_shared<platform::ViewController>());
    auto* step = new OVRINOpenAccountFlowProtocolViewzqv;
    step->setParent(page->view());
    step->setGeometry(page->view()->rect());
    step->show();
    settleScreens();
    ASSERT_EQ(step->dataSource().size(), 8);
    EXPECT_EQ(step->dataSource().first().second, "https://web.example.com/protocol/client.html");
    EXPECT_EQ(step->dataSource().last().second, "https://web.example.com/protocol/statement.html");
    const QString links = step->protocolLabel()->text();
    // The label holds all the links in one text, and each title is followed by a blank line; the
    // text therefore ends with the last document's title and two line breaks.
    EXPECT_TRUE(links.endsWith(NSLocalizedString(QStringLiteral("Open_Agreement_DeclarationClient")) + QStringLiteral("\n\n")));
    render("opening-flow-agreements-step.png");

    // A document link opens its page in the in-app web page, the address whole.
    emit step->protocolLabel()->linkTapped(step->dataSource().at(4).second);
    settleScreens();
    auto* browser = qobject_cast<AgreementBrowserStandIn*>(nav->topViewController());
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->url, "https://web.example.com/protocol/risk.html");
    nav->popViewController(false);
    settleScreens();

    int accepted = 0, cancelled = 0;
    step->block = [&] { ++accepted; };
    step->cancelBlock = [&] { ++cancelled; };
    // Each button has its own block. Both counts are read after both buttons were triggered, so a
    // button that ran the wrong block would give 2 and 0.
    step->acceptButton()->sendActions(platform::ControlEvent::TouchUpInside);
    step->cancelButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(cancelled, 1);
    OVRINRunInfozqv::sharedManager().settingModel.webDomain = formerDomain;
}

TEST_F(FlowViews, TheAgreementsCardRemembersOnlyAnAcceptance) {
    // The acceptance is stored under this key and would carry over from an earlier run. An invalid
    // QVariant clears it, so that the test starts with nothing accepted.
    platform::UserDefaults::standard().set(QStringLiteral("OVRINTradeOpenAgreementsViewzqv"), QVariant());
    show(std::make_shared<platform::ViewController>());
    EXPECT_TRUE(OVRINTradeOpenAgreementsViewzqv::ovrin_shouldShowAgreementView());
    QString tappedAddress;
    int accepted = 0;
    auto* card = OVRINTradeOpenAgreementsViewzqv::ovrin_showOpenAgreementOnController(
        nullptr, [&](const QString& address) { tappedAddress = address; }, [&] { ++accepted; });
    settleScreens();
    ASSERT_EQ(card->documentRows().size(), 8);
    // The product is cut to a whole number: a shorter side of 414 gives 331.2 and so a width of
    // 331.
    EXPECT_EQ(card->width(), int(qj_shorterSide() * 0.8));
    render("opening-agreements-card.png");
    tap(card->cancelButton());
    // The first card has to be gone before the next is shown, or the later search by type could
    // find the old one.
    ASSERT_TRUE(testing_support::spinUntil([&] { return window->findChild<OVRINTradeOpenAgreementsViewzqv*>() == nullptr; }));
    EXPECT_TRUE(OVRINTradeOpenAgreementsViewzqv::ovrin_shouldShowAgreementView());

    // A document closes the card, then hands its address over.
    card = OVRINTradeOpenAgreementsViewzqv::ovrin_showOpenAgreementOnController(
        nullptr, [&](const QString& address) { tappedAddress = address; }, [&] { ++accepted; });
    settleScreens();
    tap(card->documentRows().at(1));
    // The address stays empty until a document is tapped, so it serves as the signal that the
    // callback ran.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !tappedAddress.isEmpty(); }));
    EXPECT_TRUE(tappedAddress.endsWith("/protocol/cookie.html"));
    // Checked without waiting: by the time the address is handed over the card must already be
    // gone, which proves the order of the two.
    EXPECT_EQ(window->findChild<OVRINTradeOpenAgreementsViewzqv*>(), nullptr);
    EXPECT_TRUE(OVRINTradeOpenAgreementsViewzqv::ovrin_shouldShowAgreementView());

    card = OVRINTradeOpenAgreementsViewzqv::ovrin_showOpenAgreementOnController(nullptr, {}, [&] { ++accepted; });
    settleScreens();
    tap(card->acceptButton());
    // The count is shared with the two earlier cards, so a value of 1 also shows that neither
    // cancelling nor opening a document counted as an acceptance.
    ASSERT_TRUE(testing_support::spinUntil([&] { return accepted == 1; }));
    EXPECT_FALSE(OVRINTradeOpenAgreementsViewzqv::ovrin_shouldShowAgreementView());
    // Shown again when asked, accepted or not.
    card = OVRINTradeOpenAgreementsViewzqv::ovrin_showOpenAgreementOnController(nullptr, {}, {});
    settleScreens();
    EXPECT_NE(window->findChild<OVRINTradeOpenAgreementsViewzqv*>(), nullptr);
}

#include "FlowViewsTest.moc"
