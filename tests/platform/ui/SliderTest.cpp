#include "platform/ui/controller/Animations.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/view/Slider.h"
#include "platform/ui/view/View.h"

#include <gtest/gtest.h>

using platform::ControlEvent;
using platform::Slider;

namespace {

// A 300-point slider from 0 to 100 on a shown screen, with the default 28-point thumb:
// the track runs from x 14 to x 286, 2.72 points per unit.
struct SliderScreen : ::testing::Test {
    platform::View screen;
    Slider* slider = new Slider(&screen);
    int changes = 0;
    void SetUp() override {
        screen.resize(320, 100);
        slider->setGeometry(10, 30, 300, 31);
        slider->setMaximumValue(100);
        slider->addAction(ControlEvent::ValueChanged, [this] { ++changes; });
        screen.show();
    }
    QPointF thumbCentre() const { return slider->thumbRect().center() + QPointF(10, 30); }
};

} // namespace

TEST_F(SliderScreen, ValuesStayWithinTheRangeAndCodeSendsNothing) {
    slider->setValue(150);
    EXPECT_EQ(slider->value(), 100);
    slider->setValue(-3);
    EXPECT_EQ(slider->value(), 0);
    slider->setMinimumValue(20);
    EXPECT_EQ(slider->value(), 20);
    slider->setMaximumValue(10);   // the minimum follows it down
    EXPECT_EQ(slider->minimumValue(), 10);
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(changes, 0);
}

TEST_F(SliderScreen, AnAnimatedChangeAnswersTheNewValueAtOnce) {
    platform::Animations::setEnabled(true);
    slider->setValue(80, true);
    EXPECT_EQ(slider->value(), 80);
    EXPECT_NE(slider->shownValue(), 80);   // the thumb is still on its way
    slider->setValue(40, false);
    EXPECT_EQ(slider->shownValue(), 40);
}

TEST_F(SliderScreen, DraggingTheThumbChangesTheValueAndReportsEachMove) {
    slider->setValue(50);
    platform::ScreenDriver driver(&screen);
    const QPointF start = thumbCentre();
    driver.press(start);
    driver.moveTo(start + QPointF(27.2, 0));
    driver.moveTo(start + QPointF(54.4, 0));
    driver.release();
    EXPECT_NEAR(slider->value(), 70, 1e-6);
    EXPECT_EQ(changes, 2);
    // Dragging past the end stops at the maximum.
    driver.press(thumbCentre());
    driver.moveTo(thumbCentre() + QPointF(400, 0));
    driver.release();
    EXPECT_EQ(slider->value(), 100);
}

TEST_F(SliderScreen, ATouchAwayFromTheThumbDoesNothing) {
    slider->setValue(50);
    platform::ScreenDriver driver(&screen);
    driver.press(QPointF(30, 45));
    driver.moveTo(QPointF(60, 45));
    driver.release();
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(changes, 0);
}

// A slider that jumps to touches: a tap on the track brings the thumb there, and a drag
// begun away from the thumb carries it from the touch on.
TEST_F(SliderScreen, ASliderThatJumpsToTouchesTakesTheTouchOnTheTrack) {
    slider->setValue(50);
    slider->setJumpsToTouch(true);
    platform::ScreenDriver driver(&screen);
    driver.tap(QPointF(10 + 14 + 2.72 * 20, 45));
    EXPECT_NEAR(slider->value(), 20, 1e-6);
    EXPECT_EQ(changes, 1);
    driver.press(QPointF(10 + 14 + 2.72 * 80, 45));
    driver.moveTo(QPointF(10 + 14 + 2.72 * 90, 45));
    driver.release();
    EXPECT_NEAR(slider->value(), 90, 1e-6);
    EXPECT_EQ(changes, 3);
}
