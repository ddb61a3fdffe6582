#include "platform/ui/view/ActivityIndicator.h"
#include "platform/ui/view/PageControl.h"
#include "platform/ui/view/ProgressBar.h"
#include "platform/ui/view/Switch.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::spinUntil;

namespace {

void sendMouse(QWidget* w, QEvent::Type type, const QPointF& at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void tap(QWidget* w, const QPointF& at) {
    sendMouse(w, QEvent::MouseButtonPress, at);
    sendMouse(w, QEvent::MouseButtonRelease, at);
}

} // namespace

TEST(Switch, ATapTogglesItAndSendsValueChanged) {
    Switch s;
    EXPECT_EQ(s.size(), QSize(51, 31));
    int changes = 0;
    s.addAction(ControlEvent::ValueChanged, [&] { ++changes; });
    tap(&s, QPointF(10, 15));
    EXPECT_TRUE(s.isOn());
    EXPECT_EQ(changes, 1);
    // Off screen the knob moves at once.
    EXPECT_EQ(s.knobPosition(), 1.0);
    tap(&s, QPointF(10, 15));
    EXPECT_FALSE(s.isOn());
    EXPECT_EQ(changes, 2);
}

TEST(Switch, SettingByCodeSendsNothing) {
    Switch s;
    int changes = 0;
    s.addAction(ControlEvent::ValueChanged, [&] { ++changes; });
    s.setOn(true);
    s.setOn(false, true);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(s.isOn());
}

TEST(Switch, DraggingTheKnobSetsTheSideItIsLetGoOn) {
    Switch s;
    int changes = 0;
    s.addAction(ControlEvent::ValueChanged, [&] { ++changes; });
    sendMouse(&s, QEvent::MouseButtonPress, QPointF(12, 15));
    sendMouse(&s, QEvent::MouseMove, QPointF(30, 15));
    sendMouse(&s, QEvent::MouseMove, QPointF(45, 15));
    EXPECT_GT(s.knobPosition(), 0.5);
    sendMouse(&s, QEvent::MouseButtonRelease, QPointF(45, 15));
    EXPECT_TRUE(s.isOn());
    EXPECT_EQ(changes, 1);

    // Dragged back only a little: it stays on, and nothing is sent.
    sendMouse(&s, QEvent::MouseButtonPress, QPointF(40, 15));
    sendMouse(&s, QEvent::MouseMove, QPointF(33, 15));
    sendMouse(&s, QEvent::MouseButtonRelease, QPointF(33, 15));
    EXPECT_TRUE(s.isOn());
    EXPECT_EQ(changes, 1);
}

TEST(Switch, TheTrackTakesTheOnColour) {
    Switch s;
    s.setOnTintColor(QColor(255, 0, 0));
    s.setOn(true);
    EXPECT_EQ(s.renderToImage().pixelColor(6, 15), QColor(255, 0, 0));
    s.setOn(false);
    EXPECT_NE(s.renderToImage().pixelColor(6, 15), QColor(255, 0, 0));
}

TEST(PageControl, TapsOnEitherHalfStepThroughThePages) {
    PageControl pc;
    pc.setNumberOfPages(4);
    pc.resize(200, 26);
    int changes = 0;
    pc.addAction(ControlEvent::ValueChanged, [&] { ++changes; });
    tap(&pc, QPointF(150, 13));
    tap(&pc, QPointF(150, 13));
    EXPECT_EQ(pc.currentPage(), 2);
    tap(&pc, QPointF(20, 13));
    EXPECT_EQ(pc.currentPage(), 1);
    EXPECT_EQ(changes, 3);
    // Nothing before the first page.
    pc.setCurrentPage(0);
    tap(&pc, QPointF(20, 13));
    EXPECT_EQ(pc.currentPage(), 0);
    EXPECT_EQ(changes, 3);
    pc.setCurrentPage(99);
    EXPECT_EQ(pc.currentPage(), 3);
}

TEST(PageControl, DrawsOneDotPerPageWithTheCurrentOneHighlighted) {
    PageControl pc;
    pc.setNumberOfPages(3);
    pc.setCurrentPage(1);
    pc.setPageIndicatorTintColor(Qt::gray);
    pc.setCurrentPageIndicatorTintColor(Qt::red);
    pc.resize(pc.intrinsicContentSize());
    EXPECT_EQ(pc.intrinsicContentSize(), QSize(int(3 * 7 + 2 * 9 + 18), 26));
    const QImage image = pc.renderToImage();
    for (int i = 0; i < 3; ++i) {
        const QPoint centre = pc.dotRect(i).center().toPoint();
        EXPECT_EQ(image.pixelColor(centre), i == 1 ? QColor(Qt::red) : QColor(Qt::gray)) << i;
    }
    pc.setNumberOfPages(1);
    pc.setHidesForSinglePage(true);
    const QImage single = pc.renderToImage();
    EXPECT_EQ(single.pixelColor(pc.dotRect(0).center().toPoint()).alpha(), 0);
}

TEST(ProgressBar, FillsFromTheLeftToTheProgress) {
    ProgressBar bar;
    bar.resize(200, 4);
    bar.setProgressTintColor(Qt::blue);
    bar.setTrackTintColor(Qt::white);
    bar.setProgress(0.25);
    const QImage image = bar.renderToImage();
    EXPECT_EQ(image.pixelColor(40, 2), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(60, 2), QColor(Qt::white));
    bar.setProgress(7);
    EXPECT_EQ(bar.progress(), 1.0);
    EXPECT_EQ(bar.intrinsicContentSize().height(), 4);
}

TEST(ProgressBar, AnimatedProgressMovesOverTime) {
    ProgressBar bar;
    bar.resize(200, 4);
    bar.show();
    bar.setProgress(0.8, true);
    EXPECT_LT(bar.progress(), 0.8);
    EXPECT_TRUE(spinUntil([&] { return bar.progress() == 0.8; }, 2000));
}

TEST(ActivityIndicator, TurnsOnlyWhileAnimatingAndHidesWhenStopped) {
    View host;
    host.resize(100, 100);
    auto* spinner = new ActivityIndicator(ActivityIndicator::Style::Large);
    host.addSubview(spinner);
    host.show();
    EXPECT_EQ(spinner->size(), QSize(37, 37));
    EXPECT_FALSE(spinner->isVisible());
    spinner->startAnimating();
    EXPECT_TRUE(spinner->isVisible());
    const int phase = spinner->phase();
    EXPECT_TRUE(spinUntil([&] { return spinner->phase() != phase; }, 1000));
    spinner->stopAnimating();
    EXPECT_FALSE(spinner->isVisible());
    EXPECT_FALSE(spinner->isAnimating());

    spinner->setHidesWhenStopped(false);
    EXPECT_TRUE(spinner->isVisible());
    spinner->setColor(Qt::red);
    bool red = false;
    const QImage image = spinner->renderToImage();
    for (int y = 0; y < image.height() && !red; ++y)
        for (int x = 0; x < image.width() && !red; ++x)
            red = image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).alpha() > 200;
    EXPECT_TRUE(red);
}
