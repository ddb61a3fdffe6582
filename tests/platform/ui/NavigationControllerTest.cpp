#include "ControllerTestSupport.h"

#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/controller/Transition.h"
#include "platform/ui/controller/TransitionRunner.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Switch.h"
#include "platform/ui/view/View.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>

using namespace platform;
using namespace uitest;

namespace {

class NavigationTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        a = screen("A", journal);
        nav = std::make_shared<NavigationController>(a);
        showRoot(nav);
        journal.take();
    }
    std::shared_ptr<LoggingScreen> a;
    std::shared_ptr<NavigationController> nav;
};

TEST_F(NavigationTest, PushAndPopRoundTripKeepsTheLifeCycleOrder) {
    auto b = screen("B", journal);
    nav->pushViewController(b, false);
    EXPECT_EQ(journal.take(), QStringList({"B.didLoad", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear"}));
    EXPECT_EQ(nav->topViewController(), b.get());
    EXPECT_EQ(b->navigationController(), nav.get());
    EXPECT_EQ(b->parentViewController(), nav.get());
    // Only the top screen's view stays in the hierarchy.
    EXPECT_FALSE(a->viewIfLoaded()->isVisible());
    EXPECT_TRUE(b->view()->isVisible());
    // Under the translucent bar, the safe area ends below it.
    EXPECT_EQ(b->view()->mapTo(window.get(), QPoint(0, 0)).y(), 0);
    EXPECT_EQ(b->safeAreaInsets().top(), 47 + NavigationBar::kHeight);

    QPointer<ViewController> watch(b.get());
    b.reset();
    auto popped = nav->popViewController(false);
    EXPECT_EQ(journal.take(), QStringList({"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
    EXPECT_EQ(popped.get(), watch.data());
    EXPECT_EQ(popped->parentViewController(), nullptr);
    // The caller's reference is the last one: dropping it destroys the screen.
    popped.reset();
    EXPECT_EQ(journal.take(), QStringList({"B.destroyed"}));
    EXPECT_TRUE(a->view()->isVisible());
}

TEST_F(NavigationTest, EscapeAndAltLeftActAsTheBackButton) {
    ScreenDriver driver(window.get());
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool back;
    } keys[] = {{Qt::Key_Escape, Qt::NoModifier, true},     {Qt::Key_Left, Qt::AltModifier, true},
                {Qt::Key_Left, Qt::NoModifier, false},      {Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier, false},
                {Qt::Key_Escape, Qt::ShiftModifier, false}, {Qt::Key_Backspace, Qt::NoModifier, false}};
    for (const auto& k : keys) {
        SCOPED_TRACE(QKeySequence(k.key | k.modifiers).toString().toStdString());
        nav->pushViewController(screen("B", journal), false);
        driver.key(window.get(), k.key, k.modifiers);
        settle();
        EXPECT_EQ(nav->viewControllers().size(), k.back ? 1 : 2);
        nav->popToRootViewController(false);
    }
    // A screen that refuses the back button stays, as it does for the button.
    auto refusing = screen("C", journal);
    refusing->allowBackPop = false;
    nav->pushViewController(refusing, false);
    driver.key(window.get(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(nav->topViewController(), refusing.get());
    nav->popToRootViewController(false);
    // At the root there is nothing to go back to.
    EXPECT_FALSE(window->performBack());
}

TEST_F(NavigationTest, AnimatedPushSlidesInAndFinishesLater) {
    Animations::setEnabled(true);
    auto b = screen("B", journal);
    nav->pushViewController(b, true);
    EXPECT_TRUE(nav->isTransitioning());
    EXPECT_EQ(nav->topViewController(), b.get());
    EXPECT_EQ(journal.take(), QStringList({"B.didLoad", "A.willDisappear", "B.willAppear"}));
    // A second push during the slide waits for it.
    auto c = screen("C", journal);
    nav->pushViewController(c, true);
    EXPECT_EQ(nav->viewControllers().size(), 2);
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->topViewController() == c.get() && !nav->isTransitioning(); }));
    EXPECT_EQ(journal.take(), QStringList({"A.didDisappear", "B.didAppear", "C.didLoad", "B.willDisappear",
                                           "C.willAppear", "B.didDisappear", "C.didAppear"}));
    EXPECT_EQ(c->view()->x(), 0);
}

TEST_F(NavigationTest, PopToRootToAControllerAndToAType) {
    auto b = screen("B", journal);
    auto c = std::make_shared<OtherScreen>("C", &journal);
    auto d = screen("D", journal);
    nav->setViewControllers({a, b, c, d}, false);
    journal.take();
    EXPECT_EQ(nav->topViewController(), d.get());

    // No screen of the type: nothing happens.
    EXPECT_TRUE(nav->popToViewControllerOfType<NavigationController>(false).isEmpty());
    const auto toType = nav->popToViewControllerOfType<OtherScreen>(false);
    ASSERT_EQ(toType.size(), 1);
    EXPECT_EQ(toType.first().get(), d.get());
    EXPECT_EQ(nav->topViewController(), c.get());

    const auto toB = nav->popToViewController(b.get(), false);
    ASSERT_EQ(toB.size(), 1);
    EXPECT_EQ(toB.first().get(), c.get());

    nav->pushViewController(screen("E", journal), false);
    const auto toRoot = nav->popToRootViewController(false);
    ASSERT_EQ(toRoot.size(), 2);
    EXPECT_EQ(toRoot.at(0).get(), b.get());
    EXPECT_EQ(nav->viewControllers().size(), 1);
    journal.take();
    // Popping at the root does nothing.
    EXPECT_EQ(nav->popViewController(false), nullptr);
    EXPECT_TRUE(journal.take().isEmpty());
}

TEST_F(NavigationTest, ReplacingTheRootKeepsThePushedScreens) {
    auto b = screen("B", journal);
    nav->pushViewController(b, false);
    journal.take();
    auto a2 = screen("A2", journal);
    QList<ViewController::Ptr> stack = nav->viewControllers();
    stack[0] = a2;
    nav->setViewControllers(stack, false);
    stack.clear();
    a.reset();
    settle();
    // The top screen saw nothing; the old root left and, no longer held, is gone.
    EXPECT_EQ(journal.take(), QStringList({"A.destroyed"}));
    EXPECT_EQ(nav->viewControllers().first().get(), a2.get());
    EXPECT_EQ(a2->parentViewController(), nav.get());
    EXPECT_FALSE(a2->isViewLoaded());
    // Going back loads the new root first, as a push loads the arriving screen.
    b.reset();
    nav->popViewController(false);
    EXPECT_EQ(journal.take(), QStringList({"A2.didLoad", "B.willDisappear", "A2.willAppear", "B.didDisappear",
                                           "A2.didAppear", "B.destroyed"}));
}

TEST_F(NavigationTest, PushingAScreenThatIsAlreadyShownIsRefused) {
    auto b = screen("B", journal);
    nav->pushViewController(b, false);
    nav->pushViewController(b, false);
    nav->pushViewController(a, false);
    EXPECT_EQ(nav->viewControllers().size(), 2);
}

TEST_F(NavigationTest, BackButtonAsksTheTopScreenAndPopsOnTheNextTurn) {
    auto b = screen("B", journal);
    b->allowBackPop = false;
    nav->pushViewController(b, false);
    journal.take();
    ScreenDriver driver(window.get());
    QAbstractButton* back = nav->navigationBar()->backButton();
    ASSERT_TRUE(WidgetFinder::isShown(back));

    driver.tap(back);
    testing_support::spinFor(20);
    EXPECT_EQ(journal.take(), QStringList({"B.askedToPop"}));
    EXPECT_EQ(nav->topViewController(), b.get());

    b->allowBackPop = true;
    driver.tap(back);
    // The veto answers first; the pop itself follows on a later turn of the loop.
    EXPECT_EQ(journal.take(), QStringList({"B.askedToPop"}));
    EXPECT_EQ(nav->topViewController(), b.get());
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->topViewController() == a.get(); }));
    // Popping by code never asks.
    nav->pushViewController(screen("C", journal), false);
    journal.take();
    nav->popViewController(false);
    EXPECT_FALSE(journal.take().contains("C.askedToPop"));
}

TEST_F(NavigationTest, BarShowsTitlesBackItemAndCustomItems) {
    a->setTitle("Markets");
    NavigationBar* bar = nav->navigationBar();
    EXPECT_EQ(bar->titleLabel()->text(), "Markets");
    EXPECT_FALSE(WidgetFinder::isShown(bar->backButton()));
    // A bar too narrow for the title shortens it; widened again it shows it whole.
    const QSize full = bar->size();
    bar->resize(40, full.height());
    settle();
    EXPECT_NE(bar->titleLabel()->text(), "Markets");
    bar->resize(full);
    settle();
    EXPECT_EQ(bar->titleLabel()->text(), "Markets");

    auto b = screen("B", journal);
    b->setTitle("Detail");
    auto* share = new QPushButton("Share");
    share->resize(60, 30);
    int shared = 0;
    QObject::connect(share, &QPushButton::clicked, [&] { ++shared; });
    b->navigationItem()->setRightBarButtonItem(new BarButtonItem(share));
    nav->pushViewController(b, false);
    EXPECT_EQ(bar->titleLabel()->text(), "Detail");
    EXPECT_TRUE(WidgetFinder::isShown(bar->backButton()));
    // Without a back item the back button names the screen below.
    EXPECT_EQ(bar->backButton()->text(), "Markets");
    EXPECT_TRUE(WidgetFinder::isShown(share));
    EXPECT_EQ(share->size(), QSize(60, 30));
    EXPECT_GT(share->mapTo(window.get(), QPoint(0, 0)).x(), 390 - 16 - 60 - 2);
    ScreenDriver(window.get()).tap(share);
    EXPECT_EQ(shared, 1);

    // An empty back item shows the arrow alone.
    a->navigationItem()->setBackBarButtonItem(new BarButtonItem());
    EXPECT_EQ(bar->backButton()->text(), "");
    // A title set while on top shows at once.
    b->setTitle("Detail 2");
    EXPECT_EQ(bar->titleLabel()->text(), "Detail 2");

    nav->popViewController(false);
    // The custom view left the bar but lives on with its screen.
    EXPECT_FALSE(WidgetFinder::isShown(share));
    QPointer<QPushButton> watch(share);
    b.reset();
    settle();
    EXPECT_TRUE(watch.isNull());
}

TEST_F(NavigationTest, TitleViewIsCentredAndKeptWithinTheItems) {
    auto* titleView = new View;
    titleView->resize(390, 44);
    a->navigationItem()->setTitleView(titleView);
    a->navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("Edit")));
    NavigationBar* bar = nav->navigationBar();
    EXPECT_FALSE(bar->titleLabel()->isVisible());
    EXPECT_TRUE(titleView->isVisible());
    // Wider than the space left: it fills that space and does not cover the item.
    QWidget* edit = WidgetFinder(bar).find(WidgetFinder::Role::Button, "Edit");
    ASSERT_TRUE(edit);
    EXPECT_LE(titleView->geometry().right(), edit->geometry().left());
    EXPECT_GE(titleView->x(), 0);
    EXPECT_EQ(titleView->height(), 44);
}

TEST_F(NavigationTest, ScreenPreferenceHidesTheBarAndTheViewFillsTheScreen) {
    auto b = screen("B", journal);
    b->setPrefersNavigationBarHidden(true);
    nav->pushViewController(b, false);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_FALSE(nav->navigationBar()->isVisible());
    EXPECT_EQ(b->view()->geometry(), QRect(0, 0, 390, 844));
    // Under the status bar, the safe area keeps the status bar out.
    EXPECT_EQ(b->safeAreaInsets().top(), 47);
    nav->popViewController(false);
    EXPECT_FALSE(nav->isNavigationBarHidden());
    EXPECT_TRUE(nav->navigationBar()->isVisible());
    // The bar is back: the safe area again ends below it.
    EXPECT_EQ(a->safeAreaInsets().top(), 47 + NavigationBar::kHeight);
}

TEST_F(NavigationTest, TranslucentBarLetsTheViewRunUnderIt) {
    nav->navigationBar()->setTranslucent(false);
    nav->view()->layoutIfNeeded();
    EXPECT_EQ(a->view()->mapTo(window.get(), QPoint()).y(), 91);
    nav->navigationBar()->setTranslucent(true);
    nav->view()->layoutIfNeeded();
    EXPECT_EQ(a->view()->mapTo(window.get(), QPoint()).y(), 0);
    EXPECT_EQ(a->safeAreaInsets().top(), 91);
    EXPECT_EQ(a->safeAreaInsets().bottom(), 34);
}

TEST_F(NavigationTest, AListsFirstRowShowsBelowTheBarWhetherTheBarIsOpaqueOrNot) {
    auto* list = new ScrollView(a->view());
    list->setAlwaysBounceVertical(true);
    a->view()->setLayoutCallback([list](View* v) { list->setGeometry(v->rect()); });
    auto* firstRow = new View;
    list->contentView()->addSubview(firstRow);
    firstRow->setGeometry(0, 0, 390, 44);
    list->setContentSize(QSizeF(390, 44));
    list->show();
    for (bool translucent : {false, true, false}) {
        nav->navigationBar()->setTranslucent(translucent);
        nav->view()->layoutIfNeeded();
        settle();
        const int barBottom = nav->navigationBar()->mapTo(window.get(), QPoint(0, nav->navigationBar()->height())).y();
        EXPECT_EQ(barBottom, 91);
        EXPECT_EQ(firstRow->mapTo(window.get(), QPoint()).y(), barBottom) << translucent;
    }
}

TEST_F(NavigationTest, PerScreenAppearanceWinsWhileTheScreenIsOnTop) {
    NavigationBarAppearance base;
    base.backgroundColor = Qt::white;
    nav->navigationBar()->setStandardAppearance(base);
    auto b = screen("B", journal);
    NavigationBarAppearance own;
    own.backgroundColor = QColor("#efefef");
    own.shadowColor = Qt::transparent;
    b->navigationItem()->setStandardAppearance(own);
    nav->pushViewController(b, false);
    EXPECT_EQ(nav->navigationBar()->effectiveAppearance().backgroundColor, QColor("#efefef"));
    const QImage shot = nav->navigationBar()->renderToImage();
    EXPECT_EQ(shot.pixelColor(200, 60), QColor("#efefef"));
    nav->popViewController(false);
    EXPECT_EQ(nav->navigationBar()->effectiveAppearance().backgroundColor, QColor(Qt::white));
}

// A transition that records what it is given and fades the arriving view in.
class NavigationFade : public TransitionAnimator {
public:
    QPointer<View> container;
    QPointer<QWidget> from, to;
    bool toInContainer = false;
    int transitionDuration(const TransitionContext&) const override { return 100; }
    void animateTransition(TransitionContext& context) override {
        container = context.containerView();
        from = context.fromView();
        to = context.toView();
        toInContainer = to && container && container->isAncestorOf(to);
        TransitionContext* ctx = &context;
        auto* view = qobject_cast<View*>(context.toView());
        runTransition(container, 100, QEasingCurve::Linear, [view](double t) { if (view) view->setAlpha(t); },
                      [ctx] { ctx->completeTransition(true); });
    }
};

class RecordingDelegate : public QObject, public NavigationControllerDelegate {
public:
    std::shared_ptr<NavigationFade> animator = std::make_shared<NavigationFade>();
    QStringList events;
    void navigationControllerWillShow(NavigationController&, ViewController* c, bool) override {
        events << "willShow " + c->objectName();
    }
    void navigationControllerDidShow(NavigationController&, ViewController* c, bool) override {
        events << "didShow " + c->objectName();
    }
    std::shared_ptr<TransitionAnimator> animatorForOperation(NavigationController&, NavigationOperation op,
                                                             ViewController*, ViewController*) override {
        events << (op == NavigationOperation::Push ? "animator push" : "animator pop");
        return animator;
    }
};

TEST_F(NavigationTest, DelegateSuppliesCustomTransitions) {
    Animations::setEnabled(true);
    RecordingDelegate delegate;
    nav->setDelegate(&delegate);
    auto b = screen("B", journal);
    nav->pushViewController(b, true);
    EXPECT_EQ(delegate.animator->from, a->viewIfLoaded());
    EXPECT_EQ(delegate.animator->to, b->viewIfLoaded());
    EXPECT_TRUE(delegate.animator->toInContainer);
    ASSERT_TRUE(testing_support::spinUntil([&] { return !nav->isTransitioning(); }));
    EXPECT_EQ(delegate.events, QStringList({"willShow B", "animator push", "didShow B"}));
    EXPECT_DOUBLE_EQ(b->view()->alpha(), 1.0);

    // Without animation no animator is asked for.
    delegate.events.clear();
    nav->popViewController(false);
    EXPECT_EQ(delegate.events, QStringList({"willShow A", "didShow A"}));
    // A delegate that is gone is forgotten.
    {
        RecordingDelegate shortLived;
        nav->setDelegate(&shortLived);
    }
    EXPECT_EQ(nav->delegate(), nullptr);
    nav->pushViewController(screen("C", journal), true);
    ASSERT_TRUE(testing_support::spinUntil([&] { return !nav->isTransitioning(); }));
}

TEST_F(NavigationTest, BackSwipeFromAnywherePopsTheTopScreen) {
    auto b = screen("B", journal);
    nav->pushViewController(b, false);
    journal.take();
    ScreenDriver driver(window.get());
    // A slow drag that stops early puts the screen back.
    driver.swipe(QPointF(150, 500), QPointF(190, 500), 100, 5, 200);
    EXPECT_EQ(nav->topViewController(), b.get());
    EXPECT_EQ(journal.take(), QStringList({"B.willDisappear", "A.willAppear", "A.willDisappear", "A.didDisappear",
                                           "B.willAppear", "B.didAppear"}));
    EXPECT_EQ(b->view()->x(), 0);
    EXPECT_FALSE(a->view()->isVisible());
    // Leftwards or downwards is no back swipe.
    driver.swipe(QPointF(300, 500), QPointF(50, 500), 100, 10);
    driver.swipe(QPointF(200, 300), QPointF(220, 700), 100, 10);
    EXPECT_EQ(nav->topViewController(), b.get());
    EXPECT_TRUE(journal.take().isEmpty());
    // A quick swipe from the middle of the screen pops.
    driver.swipe(QPointF(150, 500), QPointF(350, 500), 100, 10);
    EXPECT_EQ(nav->topViewController(), a.get());
    EXPECT_EQ(journal.take(), QStringList({"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
    EXPECT_EQ(a->view()->x(), 0);
    EXPECT_TRUE(a->view()->isVisible());
    // On the root screen there is nothing to go back to.
    driver.swipe(QPointF(150, 500), QPointF(350, 500), 100, 10);
    EXPECT_TRUE(journal.take().isEmpty());
}

TEST_F(NavigationTest, BackSwipeCanBeTurnedOffPerScreen) {
    auto b = screen("B", journal);
    b->setInteractivePopDisabled(true);
    nav->pushViewController(b, false);
    auto c = screen("C", journal);
    nav->pushViewController(c, false);
    ScreenDriver driver(window.get());
    driver.swipe(QPointF(150, 500), QPointF(350, 500), 100, 10);
    EXPECT_EQ(nav->topViewController(), b.get());
    driver.swipe(QPointF(150, 500), QPointF(350, 500), 100, 10);
    EXPECT_EQ(nav->topViewController(), b.get());
}

TEST_F(NavigationTest, AScreenAskedOncePerBackSwipeCanKeepItself) {
    class Keeping : public ViewController {
    public:
        int asked = 0;
        bool keep = true;
        bool navigationShouldBeginBackSwipe() override {
            ++asked;
            return !keep;
        }
    };
    auto b = std::make_shared<Keeping>();
    nav->pushViewController(b, false);
    ScreenDriver driver(window.get());
    driver.swipe(QPointF(150, 500), QPointF(350, 500), 100, 10);
    EXPECT_EQ(nav->topViewController(), b.get());
    EXPECT_EQ(b->asked, 1);
    EXPECT_EQ(b->view()->x(), 0);
    // Drags that are no back swipe do not ask.
    driver.swipe(QPointF(300, 500), QPointF(50, 500), 100, 10);
    EXPECT_EQ(b->asked, 1);
    b->keep = false;
    driver.swipe(QPointF(150, 500), QPointF(350, 500), 100, 10);
    EXPECT_EQ(nav->topViewController(), a.get());
    EXPECT_EQ(b->asked, 2);
}

TEST_F(NavigationTest, BackSwipeYieldsToHorizontalScrollingNotAtItsLeftEdge) {
    auto b = screen("B", journal);
    nav->pushViewController(b, false);
    auto* strip = new ScrollView(b->view());
    strip->setGeometry(0, 200, 390, 120);
    strip->show();
    strip->setContentSize(QSizeF(1200, 120));
    strip->setContentOffset(QPointF(300, 0));
    ScreenDriver driver(window.get());
    // Scrolled sideways: the drag moves the list, not the screen.
    driver.swipe(QPointF(100, 260), QPointF(300, 260), 300, 10, 200);
    EXPECT_EQ(nav->topViewController(), b.get());
    EXPECT_LT(strip->contentOffset().x(), 300);
    // Elsewhere on the screen the swipe works.
    auto c = screen("C", journal);
    nav->pushViewController(c, false);
    driver.swipe(QPointF(100, 600), QPointF(300, 600), 100, 10);
    EXPECT_EQ(nav->topViewController(), b.get());
    // At its left edge the list lets the screen go.
    strip->setContentOffset(QPointF(0, 0));
    driver.swipe(QPointF(100, 260), QPointF(300, 260), 100, 10);
    EXPECT_EQ(nav->topViewController(), a.get());

    // The same for a scroll area scrolled to the right.
    auto d = screen("D", journal);
    nav->pushViewController(d, false);
    auto* area = new QScrollArea(d->view());
    area->setGeometry(0, 200, 390, 200);
    auto* content = new QWidget;
    content->resize(1500, 180);
    area->setWidget(content);
    area->show();
    area->horizontalScrollBar()->setValue(200);
    driver.swipe(QPointF(100, 300), QPointF(300, 300), 100, 10);
    EXPECT_EQ(nav->topViewController(), d.get());
    area->horizontalScrollBar()->setValue(0);
    driver.swipe(QPointF(100, 300), QPointF(300, 300), 100, 10);
    EXPECT_EQ(nav->topViewController(), a.get());
}

TEST_F(NavigationTest, BackSwipeLeavesSidewaysDragsToSlidersAndSwitches) {
    auto b = screen("B", journal);
    nav->pushViewController(b, false);
    auto* slider = new QSlider(Qt::Horizontal, b->view());
    slider->setRange(0, 100);
    slider->setGeometry(40, 200, 300, 40);
    slider->show();
    auto* toggle = new Switch(b->view());
    toggle->setGeometry(40, 300, 51, 31);
    toggle->show();
    ScreenDriver driver(window.get());

    // A rightward drag starting on either control stays with the control.
    driver.swipe(QPointF(60, 220), QPointF(300, 220), 100, 10);
    EXPECT_EQ(nav->topViewController(), b.get());
    EXPECT_GT(slider->value(), 0);
    driver.swipe(QPointF(50, 315), QPointF(260, 315), 100, 10);
    EXPECT_EQ(nav->topViewController(), b.get());
    EXPECT_TRUE(toggle->isOn());

    // The same drag beside them goes back.
    driver.swipe(QPointF(60, 500), QPointF(300, 500), 100, 10);
    EXPECT_EQ(nav->topViewController(), a.get());
}

} // namespace
