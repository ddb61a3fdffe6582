/*
 * Drives touch gesture recognizers with made-up touches and checks which states each one reports,
 * and in what order. The fixture shows one white pad in a window; a test puts recognizers on it,
 * records their action signals in a StateLog, and sends touches through a ScreenDriver in window
 * coordinates. The first tests take one kind of gesture at a time, the later ones let recognizers
 * compete: a single tap against a double tap, an inner pan against an outer one, a pan against a
 * button. Emptying the log after a step keeps the states of one gesture apart from those of the
 * next.
 */
#include "ControllerTestSupport.h"

#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/gesture/PanGestureRecognizer.h"
#include "platform/ui/gesture/PinchGestureRecognizer.h"
#include "platform/ui/gesture/SwipeGestureRecognizer.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/view/View.h"
#include "support/TestSupport.h"

#include <QPushButton>

using namespace platform;
using namespace uitest;
using State = GestureRecognizer::State;

namespace {

// Collects the states a recognizer reports, in order.
struct StateLog {
    QList<State> states;
    // The state is read inside the signal, because a recognizer is back at Possible once the
    // gesture is over. The connection holds a plain pointer to this log, so the recognizer must
    // not report anything after the log is gone.
    void watch(GestureRecognizer* r) {
        QObject::connect(r, &GestureRecognizer::action, [this, r] { states.append(r->state()); });
    }
    // Hands over the states so far and leaves the list empty, so the next call sees only what came
    // in between.
    QList<State> take() { return std::exchange(states, {}); }
};

class GestureTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        controller = std::make_shared<ViewController>();
        showRoot(controller);
        pad = new View;
        pad->setBackgroundColor(Qt::white);
        controller->view()->addSubview(pad);
        // The 40 and 200 are the offsets that at() adds; change one place and the other must
        // follow.
        pad->setGeometry(40, 200, 300, 300);
        driver = std::make_unique<ScreenDriver>(window.get());
    }
    // A point of the pad, in window coordinates.
    QPointF at(double x, double y) const { return QPointF(40 + x, 200 + y); }

    ViewController::Ptr controller;
    View* pad = nullptr;
    // Declared last, so it is destroyed first, before the controller and before the window of the
    // base fixture it was built on.
    std::unique_ptr<ScreenDriver> driver;
};

TEST_F(GestureTest, TapRecognisesAShortTouchButNotADrag) {
    auto* tap = new TapGestureRecognizer(pad);
    StateLog log;
    log.watch(tap);
    driver->tap(at(100, 50));
    EXPECT_EQ(log.take(), QList<State>({State::Ended}));
    // The touch landed at (140, 250) in the window; the recognizer answers in the pad's own
    // coordinates.
    EXPECT_EQ(tap->locationInView(), QPointF(100, 50));
    // The action ran at Ended, yet the recognizer has already returned to Possible and can take
    // the next touch.
    EXPECT_EQ(tap->state(), State::Possible);
    // A finger that travels is not tapping.
    driver->swipe(at(100, 50), at(160, 50));
    EXPECT_TRUE(log.take().isEmpty());
    // A disabled recognizer sees nothing.
    tap->setEnabled(false);
    driver->tap(at(100, 50));
    EXPECT_TRUE(log.take().isEmpty());
}

TEST_F(GestureTest, TapLeavesButtonsToThemselves) {
    auto* tap = new TapGestureRecognizer(pad);
    StateLog log;
    log.watch(tap);
    auto* button = new QPushButton("OK", pad);
    button->setGeometry(10, 10, 80, 40);
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    driver->tap(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.take().isEmpty());
    // The button covers (10, 10) to (90, 50) of the pad, so this point misses it and shows that
    // the recognizer still works.
    driver->tap(at(200, 200));
    EXPECT_EQ(log.take(), QList<State>({State::Ended}));
}

TEST_F(GestureTest, SingleTapWaitsForTheDoubleTapToFail) {
    auto* single = new TapGestureRecognizer(pad);
    auto* twice = new TapGestureRecognizer(pad);
    twice->setNumberOfTapsRequired(2);
    // Makes the single tap hold back until the double tap has given up; without it the first touch
    // of a double tap would fire both.
    single->requireToFail(twice);
    StateLog singles, doubles;
    singles.watch(single);
    doubles.watch(twice);

    driver->doubleTap(at(150, 150));
    EXPECT_EQ(doubles.take(), QList<State>({State::Ended}));
    testing_support::spinFor(TapGestureRecognizer::kMaximumTapIntervalMs + 100); // past the tap interval: the time is the subject
    // Checked after the interval, since a single tap that was only held back would have fired by
    // now.
    EXPECT_TRUE(singles.take().isEmpty());

    // One tap: the single tap fires once the second tap has not come in time.
    driver->tap(at(150, 150));
    // Right after the lift a second tap could still come. The list is read without take(), so the
    // wait below looks at the same states.
    EXPECT_TRUE(singles.states.isEmpty());
    ASSERT_TRUE(testing_support::spinUntil([&] { return !singles.states.isEmpty(); }, 2000));
    EXPECT_EQ(singles.take(), QList<State>({State::Ended}));
    EXPECT_TRUE(doubles.take().isEmpty());
}

TEST_F(GestureTest, LongPressBeginsAfterTheHoldAndFollowsTheFinger) {
    auto* press = new LongPressGestureRecognizer(pad);
    press->setMinimumPressDurationMs(200);
    StateLog log;
    log.watch(press);
    driver->press(at(50, 50));
    EXPECT_TRUE(log.states.isEmpty());
    ASSERT_TRUE(testing_support::spinUntil([&] { return !log.states.isEmpty(); }, 2000));
    EXPECT_EQ(log.take(), QList<State>({State::Began}));
    driver->moveTo(at(80, 50));
    driver->release();
    // One move gives one Changed, and the lift gives Ended.
    EXPECT_EQ(log.take(), QList<State>({State::Changed, State::Ended}));
    EXPECT_EQ(press->locationInView(), QPointF(80, 50));

    // Moving away before the time is up is no long press.
    driver->press(at(50, 50));
    // Moves 40 points before the 200 ms are up. That fails the press for good: resting at the new
    // place for 300 ms does not start it again.
    driver->moveTo(at(90, 50));
    testing_support::spinFor(300); // held past the long-press delay: the time is the subject
    driver->release();
    EXPECT_TRUE(log.take().isEmpty());
}

TEST_F(GestureTest, PanReportsTranslationAndVelocity) {
    auto* pan = new PanGestureRecognizer(pad);
    StateLog log;
    QList<QPointF> translations;
    QPointF endVelocity;
    log.watch(pan);
    QObject::connect(pan, &GestureRecognizer::action, [&] {
        translations.append(pan->translation());
        // Kept from the last action only, because the speed at the lift is the one the checks
        // below are about.
        if (pan->state() == State::Ended)
            endVelocity = pan->velocity();
    });
    // 200 points to the right in 100 ms: a flick of 2000 points per second.
    driver->swipe(at(50, 100), at(250, 100), 100, 10);
    const QList<State> states = log.take();
    // Began, Ended and at least one state in between; how many moves are reported is left open.
    ASSERT_GE(states.size(), 3);
    EXPECT_EQ(states.first(), State::Began);
    EXPECT_EQ(states.last(), State::Ended);
    EXPECT_EQ(translations.last(), QPointF(200, 0));
    // 200 points in 0.1 s make 2000 points per second, and the margin of 250 allows for uneven
    // timing.
    EXPECT_NEAR(endVelocity.x(), 2000, 250);
    EXPECT_NEAR(endVelocity.y(), 0, 1);

    // A drag that stops before lifting ends without speed.
    driver->swipe(at(50, 100), at(50, 250), 100, 10, 200);
    EXPECT_EQ(log.take().last(), State::Ended);
    // The list is not emptied between drags, so only its last entry is looked at: 250 - 100 = 150
    // points down.
    EXPECT_EQ(translations.last(), QPointF(0, 150));
    EXPECT_NEAR(endVelocity.y(), 0, 1);
    // A touch that hardly moves is no pan.
    driver->swipe(at(50, 100), at(55, 100));
    EXPECT_TRUE(log.take().isEmpty());
}

TEST_F(GestureTest, PinchFromTheWheelWithControlHeld) {
    auto* pinch = new PinchGestureRecognizer(pad);
    StateLog log;
    log.watch(pinch);
    driver->pinch(pad, 1.21);
    EXPECT_NEAR(pinch->scale(), 1.21, 0.001);
    // No finger is lifted from a wheel, so Ended may come some time after the last turn, while the
    // scale is already right.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !log.states.isEmpty() && log.states.last() == State::Ended; }, 2000));
    const QList<State> states = log.take();
    EXPECT_EQ(states.first(), State::Began);
    // Zooming out.
    driver->pinch(pad, 0.5);
    // The scale starts anew with each pinch: 0.5, not 1.21 * 0.5 = 0.605.
    EXPECT_NEAR(pinch->scale(), 0.5, 0.001);
    // Waits until the pinch is over before the log is emptied; a late Ended would otherwise land
    // in the scroll check below.
    ASSERT_TRUE(testing_support::spinUntil([&] { return pinch->state() == State::Possible; }, 2000));
    log.take();
    // The wheel alone scrolls; it is no pinch.
    driver->scroll(pad, QPointF(0, 120));
    EXPECT_TRUE(log.take().isEmpty());
}

// One stroke and its outcome: directions is the set the recognizer accepts, by is the way from
// start to end in points, and direction is looked at only when recognised is true.
struct SwipeCase {
    const char* name;
    int directions;
    QPointF by;
    int durationMs;
    bool recognised;
    SwipeGestureRecognizer::Direction direction;
};

TEST_F(GestureTest, SwipeRecognisesQuickStrokesInItsDirections) {
    // The cases sit on both sides of each limit: 120 points in 120 ms pass but not in 2400 ms, 25
    // points are too few, and 5 points of drift on 120 are accepted while 80 on 80 are not.
    const SwipeCase cases[] = {
        {"right", SwipeGestureRecognizer::Right, {120, 5}, 120, true, SwipeGestureRecognizer::Right},
        {"left on a right swipe", SwipeGestureRecognizer::Right, {-120, 0}, 120, false, {}},
        {"up of two directions", SwipeGestureRecognizer::Up | SwipeGestureRecognizer::Down, {0, -100}, 120, true,
         SwipeGestureRecognizer::Up},
        {"too slow", SwipeGestureRecognizer::Right, {120, 0}, 2400, false, {}},
        {"too short", SwipeGestureRecognizer::Right, {25, 0}, 120, false, {}},
        {"diagonal", SwipeGestureRecognizer::Right, {80, 80}, 120, false, {}},
    };
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* swipe = new SwipeGestureRecognizer(pad, c.directions);
        StateLog log;
        log.watch(swipe);
        driver->swipe(at(150, 150), at(150, 150) + c.by, c.durationMs, 12);
        EXPECT_EQ(log.take(), c.recognised ? QList<State>({State::Ended}) : QList<State>());
        if (c.recognised) {
            EXPECT_EQ(swipe->recognizedDirection(), c.direction);
        }
        // Deleted in the same round, so that one recognizer at a time watches the pad and none is
        // left connected to a log that has ended.
        delete swipe;
    }
}

class Referee : public QObject, public GestureRecognizerDelegate {
public:
    bool allowBegin = true;
    bool together = false;
    int asked = 0;
    bool gestureShouldBegin(GestureRecognizer&) override {
        ++asked;
        return allowBegin;
    }
    bool gestureShouldRecognizeSimultaneously(GestureRecognizer&, GestureRecognizer&) override { return together; }
};

TEST_F(GestureTest, DelegateVetoesTheStartAndAllowsRunningTogether) {
    auto* inner = new View;
    pad->addSubview(inner);
    // Covers (50, 50) to (250, 250) of the pad, so the strokes from (100, 100) to (200, 100) lie
    // in both views.
    inner->setGeometry(50, 50, 200, 200);
    auto* innerPan = new PanGestureRecognizer(inner);
    auto* outerPan = new PanGestureRecognizer(pad);
    StateLog innerLog, outerLog;
    innerLog.watch(innerPan);
    outerLog.watch(outerPan);
    Referee referee;
    innerPan->setDelegate(&referee);

    // The innermost recognizer wins; the other one fails.
    driver->swipe(at(100, 100), at(200, 100));
    EXPECT_FALSE(innerLog.take().isEmpty());
    EXPECT_TRUE(outerLog.take().isEmpty());

    // Vetoed: the outer one gets the pan.
    referee.allowBegin = false;
    driver->swipe(at(100, 100), at(200, 100));
    EXPECT_TRUE(innerLog.take().isEmpty());
    EXPECT_FALSE(outerLog.take().isEmpty());
    EXPECT_GT(referee.asked, 0);

    // Allowed together: both follow the finger.
    referee.allowBegin = true;
    referee.together = true;
    driver->swipe(at(100, 100), at(200, 100));
    EXPECT_EQ(innerLog.take().last(), State::Ended);
    EXPECT_EQ(outerLog.take().last(), State::Ended);

    // A delegate that is gone is forgotten.
    {
        Referee shortLived;
        shortLived.allowBegin = false;
        innerPan->setDelegate(&shortLived);
    }
    EXPECT_EQ(innerPan->delegate(), nullptr);
    driver->swipe(at(100, 100), at(200, 100));
    // The short-lived delegate would have refused the start; with no delegate the inner pan begins
    // again and wins.
    EXPECT_FALSE(innerLog.take().isEmpty());
}

TEST_F(GestureTest, RecognisedPanCancelsTheButtonsPress) {
    auto* pan = new PanGestureRecognizer(pad);
    StateLog log;
    log.watch(pan);
    auto* button = new QPushButton("Drag me", pad);
    button->setGeometry(10, 10, 200, 60);
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    const QPointF start = driver->centerOf(button);
    driver->press(start);
    EXPECT_TRUE(button->isDown());
    driver->moveTo(start + QPointF(40, 0));
    // 40 points are enough for the pan to begin, and it takes the touch from the button, which
    // comes up without a click.
    EXPECT_FALSE(button->isDown());
    // Goes back over the button on purpose: a press still alive would click on the release here.
    driver->moveTo(start + QPointF(0, 0));
    driver->release();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log.take().last(), State::Ended);
    // Without cancelling, the press goes on and ends in a click where it began.
    pan->setCancelsTouchesInView(false);
    driver->press(start);
    driver->moveTo(start + QPointF(40, 0));
    driver->moveTo(start);
    driver->release();
    EXPECT_EQ(clicks, 1);
}

} // namespace
