/*
 * Checks how a SegmentedControl turns taps and calls from code into a selection, and which of the
 * two send ValueChanged. Mouse events go straight to the control, which is sized by hand and never
 * shown, so each result can be read as soon as the call returns.
 */
#include "platform/ui/view/SegmentedControl.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// Sends a press and a release at the same point. Qt's buttons() describes the state after the
// event, so the left button counts as held in the press and no longer in the release.
void tapSegmentAt(QWidget* w, const QPointF& at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

} // namespace

TEST(SegmentedControl, ATapOnAnotherSegmentSelectsItAndSendsValueChangedOnce) {
    platform::SegmentedControl control({"1D", "1W", "1M"});
    control.resize(300, 32);
    EXPECT_EQ(control.selectedSegmentIndex(), platform::SegmentedControl::kNoSegment);
    int changes = 0;
    control.addAction(platform::ControlEvent::ValueChanged, [&] { ++changes; });
    // The last field is the running total of ValueChanged calls, not the number for this tap.
    struct Tap {
        double x;
        int selected;
        int changes;
    };
    // Three segments share 300 points, 100 each: x 150 and 160 both fall in segment 1, so the
    // second tap adds no change, while 20 falls in segment 0 and 299 in segment 2.
    for (const Tap& tap : {Tap{150, 1, 1}, Tap{160, 1, 1}, Tap{20, 0, 2}, Tap{299, 2, 3}}) {
        tapSegmentAt(&control, QPointF(tap.x, 16));
        EXPECT_EQ(control.selectedSegmentIndex(), tap.selected) << tap.x;
        EXPECT_EQ(changes, tap.changes) << tap.x;
    }
    EXPECT_EQ(control.segmentRect(1), QRectF(100, 0, 100, 32));
    EXPECT_EQ(control.segmentAt(QPointF(320, 16)), platform::SegmentedControl::kNoSegment);
}

TEST(SegmentedControl, SelectingByCodeSendsNothingAndOutOfRangeSelectsNone) {
    platform::SegmentedControl control({"A", "B"});
    control.resize(200, 32);
    int changes = 0;
    control.addAction(platform::ControlEvent::ValueChanged, [&] { ++changes; });
    control.setSelectedSegmentIndex(1);
    EXPECT_EQ(control.selectedSegmentIndex(), 1);
    control.setSelectedSegmentIndex(5);
    EXPECT_EQ(control.selectedSegmentIndex(), platform::SegmentedControl::kNoSegment);
    EXPECT_EQ(changes, 0);
    // Its natural width gives every segment room for the widest title.
    platform::SegmentedControl wide({"Short", "A much longer title"});
    // The factor is the number of segments: both must fit the longer title, although one of them
    // shows "Short".
    EXPECT_GT(wide.intrinsicContentSize().width(), 2 * QFontMetrics(wide.titleFont(platform::ControlState::Normal))
                                                           .horizontalAdvance("A much longer title"));
}
