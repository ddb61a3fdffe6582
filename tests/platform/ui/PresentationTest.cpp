#include "ControllerTestSupport.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/controller/Transition.h"
#include "platform/ui/controller/TransitionRunner.h"
#include "platform/ui/view/View.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QTimer>

using namespace platform;
using namespace uitest;

namespace {

class PresentationTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        a = screen("A", journal);
        showRoot(a);
        journal.take();
    }
    std::shared_ptr<LoggingScreen> a;
};

TEST_F(PresentationTest, FullScreenRoundTripWithCompletions) {
    auto b = screen("B", journal);
    bool presented = false, dismissed = false;
    a->presentViewController(b, false, [&] {
        presented = true;
        journal.add("presented");
    });
    EXPECT_TRUE(presented);
    EXPECT_EQ(journal.take(), QStringList({"B.didLoad", "A.willDisappear", "B.willAppear", "B.didAppear",
                                           "A.didDisappear", "presented"}));
    EXPECT_EQ(a->presentedViewController(), b.get());
    EXPECT_EQ(b->presentingViewController(), a.get());
    EXPECT_EQ(b->view()->geometry(), QRect(0, 0, 390, 844));
    EXPECT_TRUE(b->view()->isVisible());
    // The covered screen is not painted any more.
    EXPECT_FALSE(a->view()->isVisible());

    QPointer<ViewController> watch(b.get());
    b.reset();
    // The presented screen dismisses itself through its presenter.
    watch->dismissViewController(false, [&] {
        dismissed = true;
        journal.add("dismissed");
    });
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(journal.take(), QStringList({"B.willDisappear", "A.willAppear", "A.didAppear", "B.didDisappear",
                                           "dismissed", "B.destroyed"}));
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_TRUE(a->view()->isVisible());
}

TEST_F(PresentationTest, OverFullScreenKeepsThePresenterOnScreen) {
    auto sheet = screen("Sheet", journal);
    sheet->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    sheet->view()->setBackgroundColor(QColor(0, 0, 0, 102));
    a->view()->setBackgroundColor(Qt::white);
    journal.take();
    a->presentViewController(sheet, false);
    EXPECT_EQ(journal.take(), QStringList({"Sheet.willAppear", "Sheet.didAppear"}));
    EXPECT_TRUE(a->view()->isVisible());
    EXPECT_EQ(a->appearance(), ViewController::Appearance::Appeared);
    // The backdrop lets the screen below show through, darkened.
    const QImage shot = window->renderToImage();
    const QColor seen = shot.pixelColor(200, 400);
    EXPECT_LT(seen.red(), 200);
    EXPECT_GT(seen.red(), 100);
    sheet->dismissViewController(false);
    EXPECT_EQ(journal.take(), QStringList({"Sheet.willDisappear", "Sheet.didDisappear"}));
}

TEST_F(PresentationTest, PresentingWhileAlreadyPresentingIsRefused) {
    auto b = screen("B", journal);
    auto c = screen("C", journal);
    a->presentViewController(b, false);
    bool ran = false;
    a->presentViewController(c, false, [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(a->presentedViewController(), b.get());
    EXPECT_EQ(c->presentingViewController(), nullptr);
    // A screen whose view is in no window cannot present.
    auto lonely = screen("Lonely", journal);
    lonely->presentViewController(screen("D", journal), false, [&] { ran = true; });
    EXPECT_FALSE(ran);
}

TEST_F(PresentationTest, ChildScreensPresentThroughTheirTopAncestor) {
    auto root = screen("Root", journal);
    auto nav = std::make_shared<NavigationController>(root);
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({nav});
    window->setRootViewController(tabs);
    auto b = screen("B", journal);
    root->presentViewController(b, false);
    EXPECT_EQ(b->presentingViewController(), tabs.get());
    EXPECT_EQ(tabs->presentedViewController(), b.get());
    // Children see it as theirs too.
    EXPECT_EQ(root->presentedViewController(), b.get());
    EXPECT_EQ(window->topMostViewController(), b.get());
}

TEST_F(PresentationTest, ChainDismissedFromBelowTakesEveryScreenAboveAway) {
    auto b = screen("B", journal);
    auto c = screen("C", journal);
    a->presentViewController(b, false);
    b->presentViewController(c, false);
    EXPECT_EQ(window->topPresentedViewController(), c.get());
    EXPECT_EQ(c->presentingViewController(), b.get());
    journal.take();
    QPointer<ViewController> wb(b.get()), wc(c.get());
    b.reset();
    c.reset();
    bool done = false;
    a->dismissViewController(false, [&] { done = true; });
    EXPECT_TRUE(done);
    // The covered middle screen leaves without appearing again.
    const QStringList lines = journal.take();
    EXPECT_EQ(lines.mid(0, 4), QStringList({"C.willDisappear", "A.willAppear", "A.didAppear", "C.didDisappear"}));
    EXPECT_FALSE(lines.contains("B.willAppear"));
    EXPECT_TRUE(lines.contains("B.destroyed"));
    EXPECT_TRUE(lines.contains("C.destroyed"));
    EXPECT_TRUE(wb.isNull());
    EXPECT_TRUE(wc.isNull());
    EXPECT_EQ(window->topPresentedViewController(), a.get());
}

TEST_F(PresentationTest, AnimatedPresentationCoversFromTheBottomAndQueuesADismissal) {
    Animations::setEnabled(true);
    auto b = screen("B", journal);
    bool presented = false, dismissed = false;
    a->presentViewController(b, true, [&] { presented = true; });
    EXPECT_FALSE(presented);
    EXPECT_TRUE(window->isPresentationTransitioning());
    EXPECT_TRUE(b->isBeingPresented());
    // It starts below the bottom edge.
    EXPECT_EQ(b->view()->y(), 844);
    // A dismissal asked for meanwhile runs after the presentation.
    b->dismissViewController(true, [&] { dismissed = true; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return dismissed; }));
    EXPECT_TRUE(presented);
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(a->appearance(), ViewController::Appearance::Appeared);
}

// Fades a presented view in and out.
class FadeAnimator : public TransitionAnimator {
public:
    explicit FadeAnimator(bool presenting) : m_presenting(presenting) {}
    int transitionDuration(const TransitionContext&) const override { return 50; }
    void animateTransition(TransitionContext& ctx) override {
        auto* view = qobject_cast<View*>(m_presenting ? ctx.toView() : ctx.fromView());
        TransitionContext* c = &ctx;
        const bool presenting = m_presenting;
        runTransition(ctx.containerView(), 50, QEasingCurve::Linear,
                      [view, presenting](double t) { view->setAlpha(presenting ? t : 1 - t); },
                      [c] { c->completeTransition(true); });
    }

private:
    bool m_presenting;
};

class FadeDelegate : public QObject, public TransitioningDelegate {
public:
    int presents = 0, dismissals = 0;
    std::shared_ptr<TransitionAnimator> animatorForPresenting(ViewController*, ViewController*) override {
        ++presents;
        return std::make_shared<FadeAnimator>(true);
    }
    std::shared_ptr<TransitionAnimator> animatorForDismissing(ViewController*) override {
        ++dismissals;
        return std::make_shared<FadeAnimator>(false);
    }
};

TEST_F(PresentationTest, TransitioningDelegateAnimatesPresentAndDismiss) {
    Animations::setEnabled(true);
    FadeDelegate delegate;
    auto b = screen("B", journal);
    b->setTransitioningDelegate(&delegate);
    bool shown = false;
    a->presentViewController(b, true, [&] { shown = true; });
    EXPECT_LT(b->view()->alpha(), 1.0);
    ASSERT_TRUE(testing_support::spinUntil([&] { return shown; }));
    EXPECT_DOUBLE_EQ(b->view()->alpha(), 1.0);
    bool gone = false;
    b->dismissViewController(true, [&] { gone = true; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return gone; }));
    EXPECT_EQ(delegate.presents, 1);
    EXPECT_EQ(delegate.dismissals, 1);
}

TEST_F(PresentationTest, LandscapeScreenTurnsTheWindowAndPortraitComesBack) {
    auto chart = screen("Chart", journal);
    chart->orientations = OrientationMask::LandscapeRight;
    chart->preferred = InterfaceOrientation::LandscapeRight;
    int turns = 0;
    QObject::connect(window.get(), &Window::orientationChanged, [&] { ++turns; });
    a->presentViewController(chart, false);
    EXPECT_EQ(window->interfaceOrientation(), InterfaceOrientation::LandscapeRight);
    EXPECT_EQ(window->size(), QSize(844, 390));
    EXPECT_TRUE(DeviceProfile::current().landscape);
    EXPECT_EQ(chart->view()->size(), QSize(844, 390));
    EXPECT_EQ(chart->safeAreaInsets().left(), 47);
    EXPECT_FALSE(window->statusBarView()->isVisible());

    // A portrait page presented over it turns the window upright while it is shown.
    auto settings = screen("Settings", journal);
    auto wrapper = std::make_shared<NavigationController>(settings);
    chart->presentViewController(wrapper, false);
    EXPECT_EQ(window->size(), QSize(390, 844));
    EXPECT_EQ(settings->view()->width(), 390);
    wrapper->dismissViewController(false);
    EXPECT_EQ(window->size(), QSize(844, 390));
    chart->dismissViewController(false);
    EXPECT_EQ(window->size(), QSize(390, 844));
    EXPECT_EQ(window->interfaceOrientation(), InterfaceOrientation::Portrait);
    EXPECT_FALSE(DeviceProfile::current().landscape);
    EXPECT_EQ(turns, 4);
}

// The status bar's time turns with the minute, not up to half a minute after it.
TEST_F(PresentationTest, StatusBarClockTurnsWithTheMinute) {
    auto* clock = window->statusBarView()->findChild<QTimer*>();
    ASSERT_TRUE(clock);
    ASSERT_TRUE(clock->isActive());
    const qint64 toNextMinute = 60000 - QDateTime::currentMSecsSinceEpoch() % 60000;
    EXPECT_LE(clock->remainingTime(), toNextMinute + 50);
    EXPECT_GE(clock->remainingTime(), toNextMinute - 1000);
}

TEST_F(PresentationTest, StatusBarFollowsTheCoveringScreen) {
    auto dark = screen("Dark", journal);
    dark->statusBarStyle = StatusBarStyle::LightContent;
    a->presentViewController(dark, false);
    EXPECT_EQ(window->statusBarStyle(), StatusBarStyle::LightContent);
    // Over the full screen without capturing: the screen below still decides.
    auto alert = screen("Alert", journal);
    alert->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    dark->presentViewController(alert, false);
    EXPECT_EQ(window->statusBarStyle(), StatusBarStyle::LightContent);
    alert->dismissViewController(false);
    dark->dismissViewController(false);
    EXPECT_EQ(window->statusBarStyle(), StatusBarStyle::Default);
}

TEST_F(PresentationTest, TopMostWalkGoesThroughTabsNavigationAndPresented) {
    auto home = screen("Home", journal);
    auto markets = screen("Markets", journal);
    auto homeNav = std::make_shared<NavigationController>(home);
    auto marketsNav = std::make_shared<NavigationController>(markets);
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({homeNav, marketsNav});
    window->setRootViewController(tabs);
    EXPECT_EQ(window->topMostViewController(), home.get());
    tabs->setSelectedIndex(1);
    auto detail = screen("Detail", journal);
    marketsNav->pushViewController(detail, false);
    EXPECT_EQ(window->topMostViewController(), detail.get());
    // A presented navigation controller: its top screen.
    auto sheet = screen("Sheet", journal);
    detail->presentViewController(std::make_shared<NavigationController>(sheet), false);
    EXPECT_EQ(window->topMostViewController(), sheet.get());
    // An empty tab bar controller ends the walk at itself without a selection.
    auto empty = std::make_shared<TabBarController>();
    window->setRootViewController(empty);
    EXPECT_EQ(window->topMostViewController(), nullptr);
}

TEST_F(PresentationTest, SeeThroughChainDismissedFromBelowLetsEveryScreenDisappear) {
    auto b = screen("B", journal);
    auto c = screen("C", journal);
    b->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    c->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    a->presentViewController(b, false);
    b->presentViewController(c, false);
    EXPECT_EQ(b->appearance(), ViewController::Appearance::Appeared);
    journal.take();
    a->dismissViewController(false);
    // The screen below never left, so it does not come back.
    EXPECT_EQ(journal.take(), QStringList({"C.willDisappear", "B.willDisappear", "B.didDisappear", "C.didDisappear"}));
    EXPECT_EQ(a->appearance(), ViewController::Appearance::Appeared);
    EXPECT_EQ(window->topPresentedViewController(), a.get());
}

} // namespace
