/*
 * Checks the constraint layout by setting constraints on a few views, running a layout pass and
 * comparing the frames with rectangles worked out by hand. A table of cases runs one pass on a
 * fresh scene, while the separate tests follow changes over time: resizing, updating, replacing
 * and removing constraints, and deleting a view. New constraints show in the frames after a pass,
 * so a test asks for one, or shows the container, before it reads a frame. Box supplies the
 * natural size that fills in whatever the constraints leave open.
 */
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Constraint.h"
#include "platform/ui/view/View.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

// A view with a fixed natural size, as a label or an image would have.
class Box : public View {
public:
    // The default of -1 by -1 stands for no natural size, which is what the scene's plain view
    // has.
    explicit Box(QSize natural = QSize(-1, -1)) : m_natural(natural) {}
    QSize intrinsicContentSize() const override { return m_natural; }
    void setNatural(QSize s) {
        m_natural = s;
        // Comes after the new size is stored and is what tells the layout of it; a pass that asks
        // later then reads the new value.
        invalidateIntrinsicContentSize();
    }

private:
    QSize m_natural;
};

// A root of 390 by 844 with three children that have no constraints yet. The expected frames in
// the table are worked out from this root size and from the natural sizes 60 by 20 for a and 80 by
// 30 for b.
struct Scene {
    std::unique_ptr<View> root = std::make_unique<View>();
    Box* a = new Box(QSize(60, 20));
    Box* b = new Box(QSize(80, 30));
    Box* plain = new Box();
    Scene() {
        root->resize(390, 844);
        root->addSubview(a);
        root->addSubview(b);
        root->addSubview(plain);
    }
    void layout() { root->layoutIfNeeded(); }
};

struct LayoutCase {
    const char* name;
    std::function<void(Scene&)> build;
    QRect expectA;
    QRect expectB;  // empty: not checked
};

class LayoutResolution : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutResolution, GivesTheExpectedFrames) {
    Scene s;
    GetParam().build(s);
    s.layout();
    EXPECT_EQ(s.a->frame(), GetParam().expectA) << GetParam().name;
    // A null rectangle has both width and height 0, so a case that leaves out the second frame
    // skips this check.
    if (!GetParam().expectB.isNull()) {
        EXPECT_EQ(s.b->frame(), GetParam().expectB) << GetParam().name;
    }
}

const LayoutCase kCases[] = {
    {"edges with insets",
     [](Scene& s) { makeConstraints(s.a, [&](ConstraintMaker& m) { m.edges().equalTo(s.root.get()).insets(QMargins(10, 20, 30, 40)); }); },
     QRect(10, 20, 350, 784), {}},
    {"size and centre",
     [](Scene& s) {
         makeConstraints(s.a, [&](ConstraintMaker& m) {
             // Centring gives (390 - 100) / 2 = 145 and (844 - 50) / 2 = 397.
             m.size().equalTo(QSize(100, 50));
             m.center().equalTo(s.root.get());
         });
     },
     QRect(145, 397, 100, 50), {}},
    {"left and top with the natural size",
     [](Scene& s) {
         makeConstraints(s.a, [&](ConstraintMaker& m) {
             // A bare number is measured from the superview's edge. With no size given, the
             // natural 60 by 20 is used.
             m.left().equalTo(16);
             m.top().equalTo(20);
         });
     },
     QRect(16, 20, 60, 20), {}},
    {"chained siblings",
     [](Scene& s) {
         makeConstraints(s.a, [&](ConstraintMaker& m) { m.left().top().equalTo(s.root.get()).offset(16); });
         makeConstraints(s.b, [&](ConstraintMaker& m) {
             // The right edge of a is 16 + 60 = 76, and 8 more gives 84. The shared centre is at
             // 16 + 10 = 26, so b, 30 high, starts at 11.
             m.left().equalTo(anchors(s.a).right).offset(8);
             m.centerY().equalTo(s.a);
         });
     },
     QRect(16, 16, 60, 20), QRect(84, 11, 80, 30)},
    {"pinned right with the natural width",
     [](Scene& s) {
         makeConstraints(s.a, [&](ConstraintMaker& m) {
             // A negative number on the right moves inwards from the superview's right edge: 390 -
             // 16 - 60 = 314. The bottom works alike: 844 - 10 - 20 = 814.
             m.right().equalTo(-16);
             m.bottom().equalTo(s.root.get()).offset(-10);
         });
     },
     QRect(314, 814, 60, 20), {}},
    {"natural width compressed by a required maximum",
     [](Scene& s) {
         s.a->setNatural(QSize(500, 20));
         makeConstraints(s.a, [&](ConstraintMaker& m) {
             m.left().equalTo(16);
             // The right edge may reach 390 - 16 = 374, leaving 374 - 16 = 358. The natural width
             // of 500 isn't required, so it gives way.
             m.right().lessThanOrEqualTo(s.root.get()).offset(-16);
             m.top().equalTo(0);
         });
     },
     QRect(16, 0, 358, 20), {}},
    {"minimum wins over a smaller natural width",
     [](Scene& s) {
         makeConstraints(s.a, [&](ConstraintMaker& m) {
             m.left().top().equalTo(0);
             // The natural width of 60 breaks the minimum and is stretched to 100, and no further.
             m.width().greaterThanOrEqualTo(100);
         });
     },
     QRect(0, 0, 100, 20), {}},
    {"multiplied width of the superview",
     [](Scene& s) {
         makeConstraints(s.a, [&](ConstraintMaker& m) {
             m.left().top().equalTo(0);
             m.width().equalTo(s.root.get()).multipliedBy(0.5);
             // The height refers to the view's own width, which is itself worked out: 390 * 0.5 =
             // 195, then 195 / 3 = 65.
             m.height().equalTo(anchors(s.a).width).dividedBy(3);
         });
     },
     QRect(0, 0, 195, 65), {}},
    {"required beats a low priority",
     [](Scene& s) {
         makeConstraints(s.a, [&](ConstraintMaker& m) {
             m.left().top().equalTo(0);
             // The two widths can't both hold. The one without a stated priority is required, so
             // 120 wins whichever comes first.
             m.width().equalTo(200).priorityLow();
             m.width().equalTo(120);
         });
     },
     QRect(0, 0, 120, 20), {}},
    {"high-priority width beats the natural width",
     [](Scene& s) {
         makeConstraints(s.a, [&](ConstraintMaker& m) {
             m.left().top().equalTo(0);
             // Not required, but still stronger than the pull towards the natural width of 60.
             m.width().equalTo(300).priorityHigh();
         });
     },
     QRect(0, 0, 300, 20), {}},
    {"two views share a row; the one hugging harder keeps its width",
     [](Scene& s) {
         // One view has to stretch to fill the row. With its priority raised, b stays 80 wide and
         // starts at 374 - 80 = 294, so a runs from 16 to 286 and becomes 270 wide.
         setContentHuggingPriority(s.b, LayoutAxis::Horizontal, 251);
         makeConstraints(s.a, [&](ConstraintMaker& m) {
             m.left().equalTo(16);
             m.top().equalTo(0);
             m.right().equalTo(anchors(s.b).left).offset(-8);
         });
         makeConstraints(s.b, [&](ConstraintMaker& m) {
             m.right().equalTo(-16);
             m.top().equalTo(0);
         });
     },
     QRect(16, 0, 270, 20), QRect(294, 0, 80, 30)},
    {"not enough room; lower compression resistance gives way",
     [](Scene& s) {
         s.a->setNatural(QSize(300, 20));
         s.b->setNatural(QSize(300, 30));
         // Both widths and the gap need 300 + 10 + 300 = 610 of the 390 there is. At 749, a
         // resists less than b, so b keeps its 300 and a is left with 390 - 300 - 10 = 80.
         setContentCompressionResistancePriority(s.a, LayoutAxis::Horizontal, 749);
         makeConstraints(s.a, [&](ConstraintMaker& m) {
             m.left().equalTo(0);
             m.top().equalTo(0);
         });
         makeConstraints(s.b, [&](ConstraintMaker& m) {
             m.left().greaterThanOrEqualTo(anchors(s.a).right).offset(10);
             m.right().equalTo(0);
             m.top().equalTo(0);
         });
     },
     QRect(0, 0, 80, 20), QRect(90, 0, 300, 30)},
    {"safe area of the superview",
     [](Scene& s) {
         // The insets leave the range from 47 to 844 - 34 = 810, which is 763 high.
         s.root->setSafeAreaInsets(QMargins(0, 47, 0, 34));
         makeConstraints(s.a, [&](ConstraintMaker& m) {
             m.top().equalTo(anchors(s.root.get()).safeTop);
             m.bottom().equalTo(anchors(s.root.get()).safeBottom);
             m.left().right().equalTo(s.root.get());
         });
     },
     QRect(0, 47, 390, 763), {}},
    {"a view without natural size and no width gets none",
     [](Scene& s) {
         // With neither a natural size nor constraints on its size, the plain view is 0 by 0 at
         // (5, 5). Its right and bottom edges are therefore at 5 too, and that is where a starts.
         makeConstraints(s.plain, [&](ConstraintMaker& m) { m.left().top().equalTo(5); });
         makeConstraints(s.a, [&](ConstraintMaker& m) {
             m.left().equalTo(anchors(s.plain).right);
             m.top().equalTo(anchors(s.plain).bottom);
         });
     },
     QRect(5, 5, 60, 20), {}},
    {"centre offset and size offset relative to a sibling",
     [](Scene& s) {
         makeConstraints(s.b, [&](ConstraintMaker& m) { m.left().top().equalTo(100); });
         makeConstraints(s.a, [&](ConstraintMaker& m) {
             // The centre of b is (140, 115), so the centre of a is (150, 110). Its size is 80 +
             // 20 by 30 + 10, which puts the corner at (100, 90).
             m.center().equalTo(s.b).centerOffset(QPointF(10, -5));
             m.size().equalTo(s.b).sizeOffset(QSize(20, 10));
         });
     },
     QRect(100, 90, 100, 40), QRect(100, 100, 80, 30)},
    {"less-than-or-equal height holds against a larger natural height",
     [](Scene& s) {
         s.a->setNatural(QSize(60, 400));
         makeConstraints(s.a, [&](ConstraintMaker& m) {
             m.left().top().equalTo(0);
             // A quarter of 844 is 211, a limit that cuts the natural height of 400.
             m.height().lessThanOrEqualTo(s.root.get()).multipliedBy(0.25);
         });
     },
     QRect(0, 0, 60, 211), {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LayoutResolution, ::testing::ValuesIn(kCases));

TEST(AutoLayout, ResolvesAgainOnResizeThenRunsTheViewsOwnLayout) {
    Scene s;
    QList<QString> order;
    makeConstraints(s.a, [&](ConstraintMaker& m) {
        m.left().right().equalTo(s.root.get()).inset(20);
        m.top().equalTo(0);
    });
    // The callback notes the child's width as well as the root's, which shows whether the
    // constraints were resolved before it ran.
    s.root->setLayoutCallback([&](View* v) {
        order << QString("callback %1 a=%2").arg(v->width()).arg(s.a->width());
    });
    // Shown first, because Qt puts off the resize event of a hidden widget; no layout is asked for
    // by hand here.
    s.root->show();
    s.root->resize(300, 600);
    ASSERT_FALSE(order.isEmpty());
    // Showing may already have run the callback at the old width, so the last entry is the one
    // that counts. The child has 300 - 2 * 20 = 260.
    EXPECT_EQ(order.last(), "callback 300 a=260");
    EXPECT_EQ(s.a->frame(), QRect(20, 0, 260, 20));
}

TEST(AutoLayout, UpdateChangesConstantsRemakeReplacesUninstallRemoves) {
    Scene s;
    // The list keeps the order of the statements, so entry 0 is the left constraint and entry 1
    // the top one.
    ConstraintList made = makeConstraints(s.a, [&](ConstraintMaker& m) {
        m.left().equalTo(10);
        m.top().equalTo(10);
    });
    s.layout();
    EXPECT_EQ(s.a->pos(), QPoint(10, 10));

    updateConstraints(s.a, [&](ConstraintMaker& m) { m.left().equalTo(30); });
    // The update found the existing left constraint and changed its constant; had it added
    // another, there would be three.
    EXPECT_EQ(constraintsOf(s.a).size(), 2u);
    s.layout();
    EXPECT_EQ(s.a->pos(), QPoint(30, 10));

    // A kept handle changes the frame later.
    made[1]->setOffset(50);
    s.layout();
    // Moving the top constraint by its handle leaves x at the 30 set by the update.
    EXPECT_EQ(s.a->pos(), QPoint(30, 50));

    remakeConstraints(s.a, [&](ConstraintMaker& m) {
        m.right().bottom().equalTo(s.root.get());
    });
    // Right and bottom chained in one statement count as one constraint, whereas the two
    // statements at the start made two.
    EXPECT_EQ(constraintsOf(s.a).size(), 1u);
    // A handle outlives the removal of its constraint and can still be asked about it.
    EXPECT_FALSE(made[0]->isInstalled());
    s.layout();
    EXPECT_EQ(s.a->frame(), QRect(330, 824, 60, 20));

    constraintsOf(s.a).front()->uninstall();
    EXPECT_TRUE(constraintsOf(s.a).empty());
}

TEST(AutoLayout, ANaturalSizeChangeLaysOutAgain) {
    Scene s;
    makeConstraints(s.a, [&](ConstraintMaker& m) { m.right().top().equalTo(0); });
    s.layout();
    EXPECT_EQ(s.a->frame(), QRect(330, 0, 60, 20));
    s.a->setNatural(QSize(100, 40));
    // The change marks the superview as needing layout; the frame itself moves in the pass that
    // follows.
    EXPECT_TRUE(s.root->needsLayout());
    s.layout();
    // The right edge stays at 390, so the extra 40 of width moves the left edge from 330 to 290.
    EXPECT_EQ(s.a->frame(), QRect(290, 0, 100, 40));
}

TEST(AutoLayout, FittingSizeOfNestedContainers) {
    // card { title; body { line1; line2 } } with paddings: the card's height follows
    // the natural heights down two levels.
    View card;
    auto* title = new Box(QSize(100, 20));
    auto* body = new View;
    auto* line1 = new Box(QSize(50, 16));
    auto* line2 = new Box(QSize(70, 18));
    card.addSubview(title);
    card.addSubview(body);
    body->addSubview(line1);
    body->addSubview(line2);
    makeConstraints(title, [&](ConstraintMaker& m) {
        m.left().top().equalTo(12);
    });
    makeConstraints(body, [&](ConstraintMaker& m) {
        m.top().equalTo(anchors(title).bottom).offset(8);
        m.left().right().equalTo(&card).inset(12);
        // Ties the card's height to the body's: the card must end 12 below it.
        m.bottom().equalTo(&card).offset(-12);
    });
    makeConstraints(line1, [&](ConstraintMaker& m) { m.left().top().equalTo(0); });
    makeConstraints(line2, [&](ConstraintMaker& m) {
        m.left().equalTo(0);
        m.top().equalTo(anchors(line1).bottom).offset(4);
        // Makes the body at least as tall as its lines, 16 + 4 + 18 = 38. The body has no height
        // of its own, so this is how the lines push the card open.
        m.bottom().lessThanOrEqualTo(body);
    });
    // The width is fixed at 300 and the height left open, so the result is the height the content
    // needs, 90 in total.
    EXPECT_EQ(AutoLayout::fittingSize(&card, 300, std::nullopt), QSize(300, 12 + 20 + 8 + 16 + 4 + 18 + 12));
    card.resize(AutoLayout::fittingSize(&card, 300, std::nullopt));
    card.layoutIfNeeded();
    // The body starts at 12 + 20 + 8 = 40 and is 300 - 2 * 12 = 276 wide. Frames are relative to
    // the superview, so the second line below starts at 16 + 4 = 20.
    EXPECT_EQ(body->frame(), QRect(12, 40, 276, 38));
    EXPECT_EQ(line2->frame(), QRect(0, 20, 70, 18));
}

TEST(AutoLayout, ConstraintsToADeletedViewGoAway) {
    Scene s;
    makeConstraints(s.b, [&](ConstraintMaker& m) { m.left().top().equalTo(40); });
    makeConstraints(s.a, [&](ConstraintMaker& m) {
        m.left().equalTo(anchors(s.b).right);
        m.top().equalTo(5);
    });
    s.layout();
    EXPECT_EQ(s.a->x(), 120);
    delete s.b;
    // Clears the scene's pointer, which would otherwise refer to a deleted view.
    s.b = nullptr;
    // Asks for the pass outright, so the check doesn't depend on the deletion having requested
    // one.
    s.root->setNeedsLayout();
    s.layout();
    // The left constraint went with b, and with nothing else to place it across, a falls back to 0
    // instead of staying at 40 + 80 = 120.
    EXPECT_EQ(s.a->x(), 0);
}

TEST(AutoLayout, PlainWidgetContainerResolvesOnResize) {
    QWidget host;
    auto* a = new Box(QSize(10, 10));
    // The host is a plain QWidget, so the box becomes its child the Qt way and is deleted along
    // with it.
    a->setParent(&host);
    makeConstraints(a, [&](ConstraintMaker& m) {
        m.edges().equalTo(&host).inset(5);
    });
    host.resize(200, 100);
    host.show();
    // Lets layout work posted by the showing run before the frame is read.
    QCoreApplication::processEvents();
    // The edges take 5 from all four sides, 200 - 10 by 100 - 10, and override the natural size of
    // 10 by 10.
    EXPECT_EQ(a->frame(), QRect(5, 5, 190, 90));
}

} // namespace
