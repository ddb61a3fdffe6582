#include "platform/ui/gesture/GestureDispatcher.h"
#include "platform/ui/gesture/PanGestureRecognizer.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Label.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Border.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+GrandientLayer.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/helpers/UIView+Shadow.h"

#include <gtest/gtest.h>

using platform::View;

namespace {

class ViewExtensions : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        KitScreenFixture::SetUp();
        root = screen->view();
    }
    View* root = nullptr;
};

TEST_F(ViewExtensions, AddAndBackground) {
    auto* first = new View;
    auto* second = new View;
    ovrin_add(root, first);
    ovrin_add(root, second);
    EXPECT_EQ(root->subviews().last(), second);
    EXPECT_EQ(first->parentWidget(), root);
    setOvrin_background(first, Qt::red);
    EXPECT_EQ(ovrin_background(first), QColor(Qt::red));
}

TEST_F(ViewExtensions, MakeUpdateAndRemakeLayouts) {
    auto* box = new View;
    ovrin_add(root, box);
    ovrin_makeLayouts(box, [&](platform::ConstraintMaker& make) {
        make.left().top().equalTo(root).inset(10);
        make.size().equalTo(QSize(100, 40));
    });
    root->layoutIfNeeded();
    EXPECT_EQ(box->frame(), QRect(10, 10, 100, 40));

    // Update changes the constants of the same attributes and keeps the rest.
    ovrin_updateLayouts(box, [&](platform::ConstraintMaker& make) { make.left().equalTo(root).offset(30); });
    root->layoutIfNeeded();
    EXPECT_EQ(box->frame(), QRect(30, 10, 100, 40));
    EXPECT_EQ(platform::constraintsOf(box).size(), 2u);

    // Remake drops everything made before.
    ovrin_remakeLayouts(box, [&](platform::ConstraintMaker& make) {
        make.right().bottom().equalTo(root);
        make.size().equalTo(QSize(50, 50));
    });
    root->layoutIfNeeded();
    EXPECT_EQ(box->frame(), QRect(root->width() - 50, root->height() - 50, 50, 50));
    EXPECT_EQ(platform::constraintsOf(box).size(), 2u);
}

TEST_F(ViewExtensions, PrioritiesOnBothAxes) {
    auto* label = new platform::Label(QStringLiteral("text"));
    compressionRequired(label);
    huggingLow(label);
    using platform::LayoutAxis;
    EXPECT_EQ(platform::contentCompressionResistancePriority(label, LayoutAxis::Horizontal), 1000);
    EXPECT_EQ(platform::contentCompressionResistancePriority(label, LayoutAxis::Vertical), 1000);
    EXPECT_EQ(platform::contentHuggingPriority(label, LayoutAxis::Horizontal), 250);
    EXPECT_EQ(platform::contentHuggingPriority(label, LayoutAxis::Vertical), 250);
    compressionLow(label);
    huggingHigh(label);
    EXPECT_EQ(platform::contentCompressionResistancePriority(label, LayoutAxis::Vertical), 250);
    EXPECT_EQ(platform::contentHuggingPriority(label, LayoutAxis::Horizontal), 750);
    delete label;
}

TEST_F(ViewExtensions, TapsAndLongPressesRunTheirCallbacks) {
    auto* label = new platform::Label(QStringLiteral("Tap me"));
    label->setUserInteractionEnabled(false);
    ovrin_add(root, label);
    label->setGeometry(20, 100, 200, 60);
    int taps = 0;
    addAction(label, [&] { ++taps; });
    EXPECT_TRUE(label->isUserInteractionEnabled());
    driver->tap(label);
    EXPECT_EQ(taps, 1);

    // A second call adds a further recognizer; the first stays.
    addAction(label, [] {});
    EXPECT_EQ(platform::GestureDispatcher::shared().recognizersOf(label).size(), 2);

    auto* pad = new View;
    ovrin_add(root, pad);
    pad->setGeometry(20, 300, 200, 100);
    int presses = 0;
    ovrin_addLongPressAction(pad, [&] { ++presses; });
    // Held well past the press duration: it fires once, when it begins, not on release.
    driver->longPress(pad, 900);
    EXPECT_EQ(presses, 1);
    driver->tap(pad);
    EXPECT_EQ(presses, 1);
}

TEST_F(ViewExtensions, RecognizerCallbacksAreReplacedAndRunForEveryFiring) {
    auto* pad = new View;
    ovrin_add(root, pad);
    pad->setGeometry(0, 200, 390, 200);
    int pans = 0;
    auto* pan = ovrin_recognizerWithBlock<platform::PanGestureRecognizer>([&] { ++pans; }, pad);
    ASSERT_NE(pan, nullptr);
    EXPECT_TRUE(bool(block(pan)));
    driver->swipe(QPointF(50, 300), QPointF(300, 300), 200, 8);
    // Began, several changes and the end: every firing runs it.
    EXPECT_GE(pans, 3);

    int replaced = 0;
    setBlock(pan, [&] { ++replaced; });
    const int before = pans;
    driver->swipe(QPointF(50, 300), QPointF(300, 300), 200, 8);
    EXPECT_EQ(pans, before);
    EXPECT_GE(replaced, 3);

    // A callback kept with setBlock alone is never wired to the recognizer.
    auto* tap = new platform::TapGestureRecognizer(pad);
    int unwired = 0;
    setBlock(tap, [&] { ++unwired; });
    driver->tap(QPointF(200, 300));
    EXPECT_EQ(unwired, 0);
}

TEST_F(ViewExtensions, SkeletonSearchReachesNestedListsButNotListsInsideLists) {
    auto* container = new View;
    ovrin_add(root, container);
    container->setGeometry(0, 0, 390, 600);
    auto* inner = new View;
    container->addSubview(inner);
    auto* table = new platform::TableView;
    inner->addSubview(table);
    table->setGeometry(0, 0, 390, 400);
    SkeletonPlaceholder::configure(table, {});
    // A table inside the first table's content is left alone.
    auto* nested = new platform::TableView;
    nested->setParent(table);
    SkeletonPlaceholder::configure(nested, {});
    // A list without a configuration shows nothing.
    auto* bare = new platform::TableView;
    container->addSubview(bare);

    ovrin_findTableAndCollectionInSubViewsThenShowSkeleton(root);
    EXPECT_TRUE(SkeletonPlaceholder::isShowing(table));
    EXPECT_FALSE(SkeletonPlaceholder::isShowing(nested));
    EXPECT_FALSE(SkeletonPlaceholder::isShowing(bare));
    EXPECT_EQ(SkeletonPlaceholder::overlayOf(table)->geometry(), table->rect());

    // The view itself is never started, only what it holds.
    ovrin_findTableAndCollectionInSubViewsThenShowSkeleton(table);
    EXPECT_TRUE(SkeletonPlaceholder::isShowing(nested));

    ovrin_findTableAndCollectionInSubViewsThenHideSkeleton(root);
    EXPECT_FALSE(SkeletonPlaceholder::isShowing(table));
    EXPECT_TRUE(SkeletonPlaceholder::isShowing(nested));
}

TEST_F(ViewExtensions, GradientDirectionsByStyle) {
    auto* view = new View;
    ovrin_add(root, view);
    view->setGeometry(0, 0, 100, 50);
    const struct {
        qint64 style;
        QPointF end;
    } styles[] = {{0, {1, 0}}, {1, {0, 1}}, {2, {1, 1}}, {7, {1, 0}}};
    for (const auto& s : styles) {
        platform::GradientLayer* layer =
            addGradientLayerWithFrame(view, QRectF(0, 0, 100, 50), s.style, Qt::red, Qt::blue);
        EXPECT_EQ(layer->startPoint(), QPointF(0, 0));
        EXPECT_EQ(layer->endPoint(), s.end) << s.style;
        EXPECT_EQ(layer->locations(), (QList<double>{0, 1}));
        // Each one goes beneath everything added before.
        EXPECT_EQ(view->layers().first(), layer);
    }
    EXPECT_EQ(view->layers().size(), 4);

    platform::GradientLayer* stops = addGradientLayerWithFrame(view, QRectF(0, 0, 100, 20), 1, QList<double>{0, 0.3, 1},
                                  QList<QColor>{Qt::red, Qt::green, Qt::blue});
    EXPECT_EQ(stops->locations(), (QList<double>{0, 0.3, 1}));
    EXPECT_EQ(stops->frame(), QRectF(0, 0, 100, 20));

    // Left to right: red on the left of the rendered view, blue on the right.
    auto* painted = new View;
    ovrin_add(root, painted);
    painted->setGeometry(0, 100, 100, 10);
    addGradientLayerWithFrame(painted, QRectF(0, 0, 100, 10), 0, Qt::red, Qt::blue);
    const QImage image = painted->renderToImage();
    EXPECT_GT(image.pixelColor(2, 5).red(), 200);
    EXPECT_GT(image.pixelColor(97, 5).blue(), 200);
}

TEST_F(ViewExtensions, DashedBorderAndShadowTakeTheBoundsOfTheMoment) {
    auto* early = new View;
    early->setGeometry(QRect());   // not laid out yet
    platform::ShapeLayer* none = makeDashBorder(early, Qt::black, Qt::transparent, 10, 1, {4, 2});
    EXPECT_EQ(none->frame(), QRectF(0, 0, 0, 0));
    delete early;

    auto* view = new View;
    ovrin_add(root, view);
    view->setGeometry(10, 10, 120, 60);
    QColor stroke(Qt::black);
    stroke.setAlphaF(0.5);
    platform::ShapeLayer* dash = makeDashBorder(view, stroke, Qt::transparent, 10, 1, {4, 2});
    EXPECT_EQ(dash->frame(), QRectF(0, 0, 120, 60));
    EXPECT_EQ(dash->lineDashPattern(), (QList<double>{4, 2}));
    EXPECT_EQ(dash->strokeColor(), stroke);
    EXPECT_EQ(dash->path().boundingRect(), QRectF(0, 0, 120, 60));
    EXPECT_EQ(view->layers().first(), dash);

    view->setClipsToBounds(true);
    ovrin_makeShadowWithShadowColor(view, Qt::black, 6, QPointF(0, 2), 0.3);
    EXPECT_FALSE(view->clipsToBounds());
    EXPECT_EQ(view->shadow().radius, 6);
    EXPECT_EQ(view->shadow().offset, QPointF(0, 2));
    EXPECT_DOUBLE_EQ(view->shadow().opacity, 0.3);
    EXPECT_EQ(view->shadow().path.boundingRect(), QRectF(0, 0, 120, 60));
    // Later size changes do not move the shadow's outline.
    view->setGeometry(10, 10, 200, 100);
    EXPECT_EQ(view->shadow().path.boundingRect(), QRectF(0, 0, 120, 60));
}

} // namespace
