// The back button of every navigation controller asks the screen on top before popping
// it; a screen that refuses stays and the bar comes back to full opacity.

#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/View.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"
#include "ui/base/OVRINNavigationControllerzqv.h"
#include "ui/base/UINavigationController+ShouldPopOnBackButton.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <optional>

using testing_support::spinUntil;

namespace {

// A screen that answers the back button's question, or leaves it to the default.
class LeavingScreen : public OVRINBaseViewControllerzqv {
public:
    explicit LeavingScreen(std::optional<bool> answer = std::nullopt) : m_answer(answer) {}
    int asked = 0;
    bool navigationShouldPopOnBackButton() override {
        ++asked;
        return m_answer.value_or(OVRINBaseViewControllerzqv::navigationShouldPopOnBackButton());
    }

private:
    std::optional<bool> m_answer;
};

class ShowRecorder : public QObject, public platform::NavigationControllerDelegate {
public:
    QList<bool> animatedShows;
    void navigationControllerWillShow(platform::NavigationController&, platform::ViewController*,
                                      bool animated) override {
        animatedShows.append(animated);
    }
};

class BackButtonVeto : public kittest::KitScreenFixture {
protected:
    // A root screen with `top` pushed over it, in a navigation controller of the kind.
    template <class Navigation>
    void showStack(const std::shared_ptr<LeavingScreen>& top) {
        root = std::make_shared<LeavingScreen>();
        nav = std::make_shared<Navigation>(root);
        showRoot(nav);
        nav->pushViewController(top, false);
        settle();
        nav->setDelegate(&shows);
    }
    void tapBack() {
        QAbstractButton* back = nav->navigationBar()->backButton();
        ASSERT_NE(back, nullptr);
        ASSERT_TRUE(back->isVisible());
        driver->tap(back);
    }
    // A custom view on the right of the top screen's bar at the given opacity.
    platform::View* barView(platform::ViewController* screen, double alpha) {
        auto* view = new platform::View;
        view->resize(30, 30);
        view->setBackgroundColor(Qt::red);
        view->setAlpha(alpha);
        auto items = screen->navigationItem()->rightBarButtonItems();
        items.append(new platform::BarButtonItem(view));
        screen->navigationItem()->setRightBarButtonItems(items);
        settle();
        return view;
    }

    std::shared_ptr<LeavingScreen> root;
    std::shared_ptr<platform::NavigationController> nav;
    ShowRecorder shows;
};

} // namespace

TEST_F(BackButtonVeto, TheBackButtonPopsAScreenThatLetsItOrDoesNotAnswerAnimatedOnTheNextTurn) {
    struct Case {
        const char* name;
        std::optional<bool> answer;
        bool plainNavigation;
    };
    const Case cases[] = {
        {"no answer, kit navigation", std::nullopt, false},
        {"yes, kit navigation", true, false},
        {"no answer, platform navigation", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto top = std::make_shared<LeavingScreen>(c.answer);
        if (c.plainNavigation)
            showStack<platform::NavigationController>(top);
        else
            showStack<OVRINNavigationControllerzqv>(top);
        tapBack();
        // The pop is scheduled, not done inside the tap.
        EXPECT_EQ(nav->viewControllers().size(), 2);
        EXPECT_TRUE(spinUntil([&] { return nav->viewControllers().size() == 1; }, 2000));
        EXPECT_EQ(top->asked, 1);
        EXPECT_EQ(nav->topViewController(), root.get());
        EXPECT_EQ(shows.animatedShows, QList<bool>{true});
        shows.animatedShows.clear();
        nav->setDelegate(nullptr);
    }
}

TEST_F(BackButtonVeto, AScreenThatRefusesStaysAndPartlyTransparentBarViewsReturnToFullOpacity) {
    for (bool plainNavigation : {false, true}) {
        SCOPED_TRACE(plainNavigation ? "platform navigation" : "kit navigation");
        auto top = std::make_shared<LeavingScreen>(false);
        if (plainNavigation)
            showStack<platform::NavigationController>(top);
        else
            showStack<OVRINNavigationControllerzqv>(top);
        platform::View* faded = barView(top.get(), 0.4);
        platform::View* gone = barView(top.get(), 0);
        ASSERT_EQ(faded->parentWidget(), nav->navigationBar());

        tapBack();
        settle();
        EXPECT_EQ(top->asked, 1);
        EXPECT_EQ(nav->viewControllers().size(), 2);
        EXPECT_EQ(nav->topViewController(), top.get());
        EXPECT_TRUE(shows.animatedShows.isEmpty());
        EXPECT_EQ(faded->alpha(), 1);
        EXPECT_EQ(gone->alpha(), 0);   // only views partly transparent come back

        // Asked again on every tap.
        tapBack();
        settle();
        EXPECT_EQ(top->asked, 2);
        EXPECT_EQ(nav->viewControllers().size(), 2);
    }
}

TEST_F(BackButtonVeto, TheBarComesBackOverAQuarterOfASecond) {
    auto top = std::make_shared<LeavingScreen>(false);
    showStack<OVRINNavigationControllerzqv>(top);
    platform::View* faded = barView(top.get(), 0.3);

    platform::Animations::setEnabled(true);
    QElapsedTimer clock;
    clock.start();
    tapBack();
    EXPECT_LT(faded->alpha(), 1);
    EXPECT_TRUE(platform::Animator::isAnimating(faded));
    ASSERT_TRUE(spinUntil([&] { return faded->alpha() == 1 && !platform::Animator::isAnimating(faded); }, 3000));
    EXPECT_GE(clock.elapsed(), kBackRefusalRestoreMs - 20);
    EXPECT_EQ(nav->viewControllers().size(), 2);
}

TEST_F(BackButtonVeto, PoppingByCodeNeverAsksTheScreen) {
    auto top = std::make_shared<LeavingScreen>(false);
    showStack<OVRINNavigationControllerzqv>(top);
    nav->popViewController(true);
    settle();
    EXPECT_EQ(top->asked, 0);
    EXPECT_EQ(nav->viewControllers().size(), 1);

    auto again = std::make_shared<LeavingScreen>(false);
    nav->pushViewController(again, false);
    settle();
    nav->popToRootViewController(true);
    settle();
    EXPECT_EQ(again->asked, 0);
    EXPECT_EQ(nav->viewControllers().size(), 1);
}
