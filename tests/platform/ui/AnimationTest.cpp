#include "platform/ui/controller/Animations.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Layer.h"
#include "platform/ui/view/View.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QPainterPath>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace platform;
using testing_support::spinUntil;

namespace {

struct AnimationScene {
    std::unique_ptr<View> root = std::make_unique<View>();
    View* box = new View;
    std::optional<bool> finished;
    AnimationScene() {
        root->resize(390, 844);
        box->setFrame(QRect(0, 0, 100, 100));
        root->addSubview(box);
        root->show();
    }
    Animator::Completion done() {
        return [this](bool f) { finished = f; };
    }
};

} // namespace

TEST(Animation, MovesPropertiesToTheirEndValuesAndCompletes) {
    AnimationScene s;
    QTransform scaled;
    scaled.scale(2, 2);
    Animator::with(120)
        .alpha(s.box, 0.2)
        .frame(s.box, QRect(50, 60, 200, 100))
        .backgroundColor(s.box, Qt::red)
        .transform(s.box, scaled)
        .completion(s.done())
        .start();
    // Partway through, the values lie between.
    ASSERT_TRUE(spinUntil([&] { return s.box->alpha() < 0.95; }, 2000));
    EXPECT_FALSE(s.finished.has_value());
    EXPECT_GT(s.box->alpha(), 0.2);
    ASSERT_TRUE(spinUntil([&] { return s.finished.has_value(); }, 2000));
    EXPECT_TRUE(*s.finished);
    EXPECT_DOUBLE_EQ(s.box->alpha(), 0.2);
    EXPECT_EQ(s.box->frame(), QRect(50, 60, 200, 100));
    EXPECT_EQ(s.box->backgroundColor(), QColor(Qt::red));
    EXPECT_EQ(s.box->transform(), scaled);
    EXPECT_FALSE(Animator::isAnimating(s.box));
}

TEST(Animation, AZeroDurationAppliesTheValuesInsideStart) {
    AnimationScene s;
    Animator* running = Animator::with(0).alpha(s.box, 0.5).completion(s.done()).start();
    EXPECT_EQ(running, nullptr);
    EXPECT_EQ(s.box->alpha(), 0.5);
    EXPECT_EQ(s.finished, true);
}

TEST(Animation, WithAnimationsSwitchedOffEverythingHappensInsideStart) {
    AnimationScene s;
    Animations::setEnabled(false);
    Animator::with(500).delay(200).alpha(s.box, 0.3).repeat(3, true).completion(s.done()).start();
    Animations::setEnabled(true);
    EXPECT_EQ(s.finished, true);
    EXPECT_EQ(s.box->alpha(), 0.3);
}

TEST(Animation, ANewAnimationOfAPropertyTakesItOver) {
    AnimationScene s;
    std::optional<bool> first, second;
    Animator::with(1000).alpha(s.box, 0).completion([&](bool f) { first = f; }).start();
    Animator::with(60).alpha(s.box, 0.7).completion([&](bool f) { second = f; }).start();
    // The first had nothing else to animate: it ends unfinished at once.
    EXPECT_EQ(first, false);
    ASSERT_TRUE(spinUntil([&] { return second.has_value(); }, 2000));
    EXPECT_EQ(second, true);
    EXPECT_DOUBLE_EQ(s.box->alpha(), 0.7);
}

TEST(Animation, StoppingLeavesTheValuesWhereTheyAre) {
    AnimationScene s;
    QPointer<Animator> a = Animator::with(2000).frame(s.box, QRect(300, 0, 100, 100)).completion(s.done()).start();
    ASSERT_TRUE(spinUntil([&] { return s.box->x() > 5; }, 2000));
    a->stop();
    EXPECT_EQ(s.finished, false);
    const int x = s.box->x();
    EXPECT_LT(x, 300);
    testing_support::spinFor(50); // a stopped animation stays put over time: the time is the subject
    EXPECT_EQ(s.box->x(), x);
    // It deletes itself (deferred deletes run in the event loop proper).
    EXPECT_TRUE(spinUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return a.isNull();
    }, 1000));
}

TEST(Animation, AnAnimationWhoseViewIsGoneEndsUnfinished) {
    AnimationScene s;
    Animator::with(2000).alpha(s.box, 0).completion(s.done()).start();
    delete s.box;
    ASSERT_TRUE(spinUntil([&] { return s.finished.has_value(); }, 2000));
    EXPECT_FALSE(*s.finished);
}

TEST(Animation, RepeatsWithAutoreverseRestAtTheStart) {
    AnimationScene s;
    double lowest = 1;
    Animator::with(40)
        .alpha(s.box, 0)
        .progress(s.root.get(), [&](double) { lowest = std::min(lowest, s.box->alpha()); })
        .repeat(2, true)
        .completion(s.done())
        .start();
    ASSERT_TRUE(spinUntil([&] { return s.finished.has_value(); }, 3000));
    EXPECT_TRUE(*s.finished);
    EXPECT_LT(lowest, 0.5);
    EXPECT_DOUBLE_EQ(s.box->alpha(), 1.0);
}

TEST(Animation, RepeatingForeverRunsUntilStopped) {
    AnimationScene s;
    int frames = 0;
    QPointer<Animator> a =
        Animator::with(20).progress(s.root.get(), [&](double) { ++frames; }).repeat(0).completion(s.done()).start();
    testing_support::spinFor(150); // a repeating animation over several of its periods: the time is the subject
    EXPECT_FALSE(s.finished.has_value());
    EXPECT_GT(frames, 3);
    a->stop();
    EXPECT_EQ(s.finished, false);
}

TEST(Animation, MovesAViewAlongAPath) {
    AnimationScene s;
    s.box->resize(10, 10);
    QPainterPath path;
    path.moveTo(5, 5);
    path.lineTo(105, 5);
    path.lineTo(105, 105);
    bool passedCorner = false;
    Animator::with(150)
        .along(s.box, path)
        .curve(QEasingCurve::Linear)
        .progress(s.root.get(), [&](double) { passedCorner = passedCorner || (s.box->x() > 80 && s.box->y() < 10); })
        .completion(s.done())
        .start();
    ASSERT_TRUE(spinUntil([&] { return s.finished.has_value(); }, 2000));
    EXPECT_EQ(s.box->geometry().center(), QPoint(104, 104));  // centre at the path's end
    EXPECT_TRUE(passedCorner);
}

TEST(Animation, ALayersStrokeEndAnimatesAsAProperty) {
    AnimationScene s;
    auto* ring = new ShapeLayer;
    QPainterPath circle;
    circle.addEllipse(QRectF(10, 10, 80, 80));
    ring->setPath(circle);
    ring->setStrokeEnd(0);
    s.box->addLayer(ring);
    Animator::with(60).property(ring, "strokeEnd", 1.0).completion(s.done()).start();
    ASSERT_TRUE(spinUntil([&] { return s.finished.has_value(); }, 2000));
    EXPECT_DOUBLE_EQ(ring->strokeEnd(), 1.0);
}

TEST(Animation, SpringsOvershootWhenUnderdampedAndSettleAtTheEnd) {
    double peak = 0;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, Animator::springValue(i / 100.0, 1.0, 0.4, 20));
    EXPECT_GT(peak, 1.05);
    EXPECT_NEAR(Animator::springValue(0.99, 1.0, 0.4, 20), 1.0, 0.01);
    EXPECT_EQ(Animator::springValue(0, 1.0, 0.4, 20), 0.0);
    EXPECT_EQ(Animator::springValue(1, 1.0, 0.4, 20), 1.0);
    // Critically damped: never past the end.
    for (int i = 0; i <= 100; ++i)
        EXPECT_LE(Animator::springValue(i / 100.0, 0.5, 1.0, 0), 1.0 + 1e-9);

    AnimationScene s;
    double widest = 0;
    Animator::with(200)
        .frame(s.box, QRect(0, 0, 200, 100))
        .spring(0.3, 0)
        .progress(s.root.get(), [&](double) { widest = std::max(widest, double(s.box->width())); })
        .completion(s.done())
        .start();
    ASSERT_TRUE(spinUntil([&] { return s.finished.has_value(); }, 2000));
    EXPECT_GT(widest, 200);
    EXPECT_EQ(s.box->width(), 200);
}

TEST(Animation, ADelayPostponesTheStartValues) {
    AnimationScene s;
    Animator::with(30).delay(80).alpha(s.box, 0).completion(s.done()).start();
    testing_support::spinFor(40); // inside the delay: the time is the subject
    EXPECT_EQ(s.box->alpha(), 1.0);
    s.box->setAlpha(0.5);  // the start value is read when the animation starts
    ASSERT_TRUE(spinUntil([&] { return s.finished.has_value(); }, 2000));
    EXPECT_EQ(s.box->alpha(), 0.0);
}
