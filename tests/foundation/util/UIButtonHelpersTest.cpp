#include "foundation/util/NSString+TextSize.h"
#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "foundation/util/UIButton+SpringAnimation.h"
#include "foundation/util/UILabel+Category.h"
#include "platform/ui/view/Font.h"

#include <gtest/gtest.h>
#include <memory>

#include "support/TestSupport.h"

using platform::Button;
using platform::ControlEvent;
using platform::ControlState;

namespace {
// (top, left, bottom, right), as the arrangements are written.
QMarginsF tlbr(double top, double left, double bottom, double right) { return QMarginsF(left, top, right, bottom); }

std::unique_ptr<Button> iconButton(const QString& title, QSize button = QSize(160, 80)) {
    auto b = std::make_unique<Button>();
    b->setFont(platform::Fonts::system(15));
    if (!title.isEmpty())
        b->setTitle(title);
    QImage icon(20, 24, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    b->setImage(icon);
    b->resize(button);
    return b;
}
} // namespace

TEST(ButtonEdgeInsets, VerticalArrangements) {
    auto b = iconButton("Buy");
    const QSizeF title = qj_sizeWithFont("Buy", b->font());
    qj_verticalCenterImageAndTitle(b.get(), 10);
    EXPECT_EQ(b->titleLineBreakMode(), platform::LineBreakMode::Clip);
    EXPECT_EQ(b->titleEdgeInsets(), tlbr(0, -20, -(24 + 5), 0));
    EXPECT_EQ(b->imageEdgeInsets(), tlbr(-(title.height() + 5), 0, 0, -title.width()));
    // Read back: the image sits above the title, both centred on the button.
    EXPECT_LE(b->imageRect().bottom(), b->titleRect().top() + 0.5);
    EXPECT_NEAR(b->imageRect().center().x(), 80, 1);
    EXPECT_NEAR(b->titleRect().center().x(), 80, 1);

    qj_verticalCenterTitleAndImage(b.get(), 10);
    EXPECT_EQ(b->titleEdgeInsets(), tlbr(0, -20, 24 + 5, 0));
    EXPECT_EQ(b->imageEdgeInsets(), tlbr(title.height() + 5, 0, 0, -title.width()));
    EXPECT_LE(b->titleRect().bottom(), b->imageRect().top() + 0.5);

    // Without a title the title size is zero.
    auto bare = iconButton("");
    qj_verticalCenterImageAndTitle(bare.get());
    EXPECT_EQ(bare->imageEdgeInsets(), tlbr(-3, 0, 0, 0));
    EXPECT_EQ(bare->titleEdgeInsets(), tlbr(0, -20, -(24 + 3), 0));
}

TEST(ButtonEdgeInsets, HorizontalArrangements) {
    auto b = iconButton("Sell");
    qj_horizontalCenterImageAndTitle(b.get(), 10);
    EXPECT_EQ(b->imageEdgeInsets(), tlbr(0, -5, 0, 5));
    EXPECT_EQ(b->titleEdgeInsets(), tlbr(0, 5, 0, -5));
    EXPECT_EQ(b->contentEdgeInsets(), tlbr(0, 5, 0, 5));
    EXPECT_NEAR(b->titleRect().left() - b->imageRect().right(), 10, 0.5);   // 10 apart
    qj_horizontalCenterImageAndTitle(b.get());
    EXPECT_EQ(b->imageEdgeInsets(), tlbr(0, -3, 0, 3));
    EXPECT_EQ(b->contentEdgeInsets(), tlbr(0, 3, 0, 3));

    // The frame-reading forms use the present widths of the image and the title.
    auto c = iconButton("Sell");
    const double iw = c->imageRect().width(), tw = c->titleRect().width();
    ASSERT_EQ(iw, 20);
    ASSERT_GT(tw, 10);
    qj_horizontalCenterTitleAndImage(c.get(), 8);
    EXPECT_EQ(c->titleEdgeInsets(), tlbr(0, -(iw + 4), 0, iw + 4));
    EXPECT_EQ(c->imageEdgeInsets(), tlbr(0, tw + 4, 0, -(tw + 4)));
    EXPECT_LE(c->titleRect().right(), c->imageRect().left() + 0.5);   // title left, image right

    auto d = iconButton("Sell");
    qj_horizontalCenterTitleAndImageRight(d.get(), 8);
    EXPECT_EQ(d->titleEdgeInsets(), tlbr(0, -iw, 0, 0));
    EXPECT_EQ(d->imageEdgeInsets(), tlbr(0, tw + iw + 8, 0, -tw));
    EXPECT_GT(d->imageRect().left(), d->titleRect().right());

    auto e = iconButton("Sell");
    qj_horizontalCenterTitleAndImageLeft(e.get());
    EXPECT_EQ(e->imageEdgeInsets(), tlbr(0, -6, 0, 0));
    EXPECT_EQ(e->titleEdgeInsets(), QMarginsF());   // not listed: left as it was

    // The widths are the parts' own, also on a button not yet given a size.
    auto unsized = iconButton("Sell", QSize(0, 0));
    qj_horizontalCenterTitleAndImage(unsized.get(), 8);
    EXPECT_EQ(unsized->titleEdgeInsets(), tlbr(0, -(iw + 4), 0, iw + 4));
}

TEST(ButtonSpring, SettingsAndActions) {
    Button b;
    EXPECT_DOUBLE_EQ(k_duration(&b), 1.0);
    EXPECT_DOUBLE_EQ(k_dampingRatio(&b), 0.6);
    EXPECT_DOUBLE_EQ(k_velocity(&b), 5.0);
    EXPECT_DOUBLE_EQ(k_transformScale(&b), 0.8);
    EXPECT_FALSE(b.hasActions(ControlEvent::TouchDown));

    int taps = 0;
    b.addAction(ControlEvent::TouchUpInside, [&] { ++taps; });
    qj_removeTouchUpSpringAnimation(&b);   // never had the effect: nothing changes
    EXPECT_TRUE(b.hasActions(ControlEvent::TouchUpInside));

    qj_addTouchUpSpringAnimation(&b);
    EXPECT_DOUBLE_EQ(k_duration(&b), 1.0);
    EXPECT_DOUBLE_EQ(k_dampingRatio(&b), double(0.4f));   // read back in single precision
    EXPECT_DOUBLE_EQ(k_velocity(&b), 20.0);
    EXPECT_DOUBLE_EQ(k_transformScale(&b), double(0.8f));
    EXPECT_TRUE(b.hasActions(ControlEvent::TouchDown));
    EXPECT_TRUE(b.hasActions(ControlEvent::TouchUpOutside));
    qj_addTouchUpSpringAnimation(&b, 0.5, 0.7, 3);
    EXPECT_DOUBLE_EQ(k_duration(&b), 0.5);

    qj_removeTouchUpSpringAnimation(&b);
    EXPECT_FALSE(b.hasActions(ControlEvent::TouchDown));
    EXPECT_FALSE(b.hasActions(ControlEvent::TouchUpOutside));
    b.sendActions(ControlEvent::TouchUpInside);
    EXPECT_EQ(taps, 1);   // the button's own action stays
    EXPECT_TRUE(b.transform().isIdentity());

    setK_transformScale(&b, 0.5);
    EXPECT_DOUBLE_EQ(k_transformScale(&b), 0.5);
}

TEST(ButtonSpring, ShrinksOnPressAndComesBack) {
    Button b;
    b.resize(100, 40);
    qj_addTouchUpSpringAnimation(&b, 0.3, 1.0, 0);
    b.sendActions(ControlEvent::TouchDown);
    ASSERT_TRUE(testing_support::spinUntil([&] { return b.transform().m11() < 0.95; }, 2000));
    EXPECT_GT(b.transform().m11(), 0.7);
    EXPECT_DOUBLE_EQ(b.transform().m11(), b.transform().m22());   // a uniform scale
    // Held longer than the duration: when the shrink ends the button is full size again.
    ASSERT_TRUE(testing_support::spinUntil([&] { return b.transform().isIdentity(); }, 2000));
    b.sendActions(ControlEvent::TouchUpInside);
    testing_support::spinFor(100);
    EXPECT_TRUE(b.transform().isIdentity());

    // Pressed and lifted outside: back to the identity.
    b.sendActions(ControlEvent::TouchDown);
    ASSERT_TRUE(testing_support::spinUntil([&] { return b.transform().m11() < 0.95; }, 2000));
    b.sendActions(ControlEvent::TouchUpOutside);
    ASSERT_TRUE(testing_support::spinUntil([&] { return b.transform().isIdentity(); }, 2000));
}

TEST(LabelFactories, SetWhatTheyAreGiven) {
    const QFont font = platform::Fonts::system(13);
    std::unique_ptr<platform::Label> a(labelWithText("Lots", font, Qt::AlignRight));
    EXPECT_EQ(a->text(), "Lots");
    EXPECT_EQ(a->font(), font);
    EXPECT_EQ(a->textAlignment(), Qt::AlignRight);
    EXPECT_EQ(a->parentWidget(), nullptr);

    std::unique_ptr<platform::Label> b(labelWithText("Margin", font, QColor("#22b759"), Qt::AlignHCenter));
    EXPECT_EQ(b->textColor(), QColor("#22b759"));
    EXPECT_EQ(b->textAlignment(), Qt::AlignHCenter);

    std::unique_ptr<platform::Label> c(labelWithText("Tag", font, Qt::white, QColor(255, 0, 0), Qt::AlignLeft));
    EXPECT_EQ(c->textColor(), QColor(Qt::white));
    EXPECT_EQ(c->backgroundColor(), QColor(255, 0, 0));
    EXPECT_EQ(c->text(), "Tag");
}
