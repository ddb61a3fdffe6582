/*
 * Drives a button that shrinks to a circle with an arc while busy and returns to its normal look
 * when told that the work succeeded or failed. The fixture counts taps, so the tests can tell
 * whether the button reacts. With animations off, the stop calls finish before they return; the
 * shake test turns them on and runs the event loop itself.
 */
#include "platform/ui/view/View.h"
#include "platform/ui/controller/Animations.h"
#include "ui/KitScreenFixture.h"
#include "ui/controls/OVRINTransitionButtonzqv.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

class TransitionButton : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        KitScreenFixture::SetUp();
        button = new OVRINTransitionButtonzqv;
        screen->view()->addSubview(button);
        // The later numbers rest on this 300 x 44 size.
        button->setGeometry(40, 300, 300, 44);
        button->setTitle(QStringLiteral("Save card"));
        button->setBackgroundColor(Qt::black);
        button->addAction(platform::ControlEvent::TouchUpInside, [this] { ++taps; });
        button->layoutIfNeeded();
        settle();
    }
    void expectIdle() {
        // Idle means that every trace of the busy state is gone: an empty mask path, for one, no
        // longer limits the button to the circle.
        EXPECT_TRUE(button->isUserInteractionEnabled());
        EXPECT_TRUE(button->maskPath().isEmpty());
        EXPECT_TRUE(button->transform().isIdentity());
        EXPECT_FALSE(button->isTitleHidden());
        EXPECT_TRUE(button->spinerLayer()->isHidden());
    }

    OVRINTransitionButtonzqv* button = nullptr;
    int taps = 0;
};

TEST_F(TransitionButton, BusyButtonIsACircleWithTheArcAndTakesNoTaps) {
    EXPECT_EQ(button->cornerRadius(), 22);
    button->setSpinerLayerStorkColor(Qt::yellow);
    button->ovrin_startBtnAnimation();

    // The circle is as wide as the button is high and sits in the middle: (300 - 44) / 2 = 128.
    EXPECT_EQ(button->maskPath().boundingRect(), QRectF(128, 0, 44, 44));
    EXPECT_TRUE(button->isTitleHidden());
    OVRINSpinerLayerzqv* arc = button->spinerLayer();
    EXPECT_FALSE(arc->isHidden());
    EXPECT_TRUE(button->layers().contains(arc));
    EXPECT_EQ(arc->frame(), QRectF(128, 0, 44, 44));
    // Measured in the arc's own layer: 22 wide in a 44 box leaves (44 - 22) / 2 = 11 on each side.
    EXPECT_EQ(arc->path().boundingRect(), QRectF(11, 11, 22, 22));
    EXPECT_EQ(arc->strokeEnd(), 0.4);
    EXPECT_EQ(arc->strokeColor(), QColor(Qt::yellow));

    driver->tap(button);
    EXPECT_EQ(taps, 0);

    // A later colour recolours the arc made already.
    button->setSpinerLayerStorkColor(Qt::green);
    EXPECT_EQ(arc->strokeColor(), QColor(Qt::green));
}

TEST_F(TransitionButton, FinishesReturnToIdleAndRunTheCompletion) {
    button->ovrin_startBtnAnimation();
    // A null completion is allowed, and the button must still return to idle.
    button->ovrin_stopSuccessActionAnimationWithCompletion(nullptr);
    expectIdle();
    driver->tap(button);
    EXPECT_EQ(taps, 1);

    int done = 0;
    button->ovrin_startBtnAnimation();
    button->ovrin_stopFailedActionAnimationWithCompletion([&done] { ++done; });
    EXPECT_EQ(done, 1);
    expectIdle();
}

TEST_F(TransitionButton, FailureShakesSidewaysThenCompletes) {
    button->ovrin_startBtnAnimation();
    // Turned on only after the start, so the shake is the part that takes time.
    platform::Animations::setEnabled(true);
    int done = 0;
    button->ovrin_stopFailedActionAnimationWithCompletion([&done] { ++done; });
    // Touches are back at once, before the shake ends.
    EXPECT_TRUE(button->isUserInteractionEnabled());
    double left = 0, right = 0;
    QElapsedTimer clock;
    clock.start();
    // The time limit keeps a completion that never comes from hanging the test; the count check
    // below then fails.
    while (done == 0 && clock.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Keeps the furthest offset seen on each side. Samples can miss the very peak, so the
        // checks ask for more than 5 but no more than 10.
        left = std::min(left, button->transform().dx());
        right = std::max(right, button->transform().dx());
    }
    // This setting is shared, so it is turned off again before the checks.
    platform::Animations::setEnabled(false);
    EXPECT_EQ(done, 1);
    EXPECT_LT(left, -5);
    EXPECT_GT(right, 5);
    EXPECT_GE(left, -10);
    EXPECT_LE(right, 10);
    expectIdle();
}

} // namespace
