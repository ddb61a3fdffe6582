// A navigation bar a screen places in its own view: back button, centred title, right
// buttons, and the controller's one bar.

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"
#include "ui/base/OVRINRMNavigationBarzqv.h"
#include "ui/base/UIViewController+NavigatiionBar.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Places the bar in a plain screen's view and checks geometry, ownership and taps at a known width
// of 390, from which the expected positions are worked out. Layout is forced after each change,
// because positions are valid only once the bar has been laid out. Replaced bars and buttons are
// watched through QPointer, and their destruction is checked after settling.
class InViewNavigationBar : public kittest::KitScreenFixture {
protected:
    // A bar 390 x 44 at the top of the screen's view, installed on the screen.
    OVRINRMNavigationBarzqv* installBar() {
        auto* bar = new OVRINRMNavigationBarzqv;
        // Installing gives the bar its place in the screen's view; the size is set by the caller
        // afterwards.
        setRm_navgationBar(screen.get(), bar);
        bar->setGeometry(0, 0, 390, 44);
        bar->layoutIfNeeded();
        return bar;
    }
    static platform::Button* button(const QString& title) {
        auto* b = new platform::Button(title);
        b->setBackgroundColor(Qt::gray);
        return b;
    }
};

} // namespace

// Ends with the bar still in the same view after the callback has run, so the tap leaves
// navigation to the screen.
TEST_F(InViewNavigationBar, BackButtonAtTheLeftEdgeRunsTheCallbackAndNeverPops) {
    OVRINRMNavigationBarzqv* bar = installBar();
    bar->titleLabel()->setText(QStringLiteral("Deposit"));
    bar->layoutIfNeeded();

    platform::Button* back = bar->backButton();
    EXPECT_EQ(back->geometry(), QRect(0, 0, 44, 44));
    EXPECT_EQ(back->contentHorizontalAlignment(), Qt::AlignLeft);
    EXPECT_FALSE(back->currentImage().isNull());
    platform::Label* title = bar->titleLabel();
    EXPECT_GT(title->width(), 0);
    // Half of 390 is 195, so the title is centred on the whole bar and not on the space right of
    // the back button. QRectF keeps the half point that QRect's integer centre would lose, and 0.5
    // allows for an odd width.
    EXPECT_NEAR(QRectF(title->geometry()).center().x(), 195, 0.5);
    EXPECT_NEAR(QRectF(title->geometry()).center().y(), 22, 0.5);
    EXPECT_EQ(title->font().bold(), true);
    EXPECT_EQ(title->textColor(), OVRINThemeManagerzqv::sharedManager().titleColor);
    EXPECT_TRUE(platform::WidgetFinder(window.get()).find(platform::WidgetFinder::Role::Label, QStringLiteral("Deposit")));

    // No callback: a tap does nothing.
    driver->tap(back);
    int backs = 0;
    bar->onBackActionBlock = [&] { ++backs; };
    driver->tap(back);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(bar->parentWidget(), screen->view());

    auto* close = new platform::Button;
    close->setImage(platform::Images::named(QStringLiteral("ovrin_image_close")));
    bar->setRightButton(close);
    bar->setGeometry(0, 47, 390, 44);
    bar->layoutIfNeeded();
    screen->view()->setBackgroundColor(Qt::white);
    const QString path = testing_support::renderPath(QStringLiteral("base_in_view_bar.png"));
    ASSERT_TRUE(platform::ScreenRender::savePng(window.get(), path));
}

// The button is 40 square, so its left edge is 390 - 13 - 40 = 337 and its top is (44 - 40) / 2 =
// 2.
TEST_F(InViewNavigationBar, OneRightButtonSitsThirteenInsideTheRightEdgeAndReplacesTheOneBefore) {
    OVRINRMNavigationBarzqv* bar = installBar();
    platform::Button* first = button(QStringLiteral("A"));
    bar->setRightButton(first);
    bar->layoutIfNeeded();
    EXPECT_EQ(first->parentWidget(), bar);
    EXPECT_EQ(first->geometry(), QRect(390 - 13 - 40, 2, 40, 40));

    QPointer<platform::Button> replaced = first;
    platform::Button* second = button(QStringLiteral("B"));
    bar->setRightButton(second);
    bar->layoutIfNeeded();
    settle();
    // The bar owns its buttons: the one replaced is destroyed, so a caller must not use the old
    // pointer afterwards.
    EXPECT_TRUE(replaced.isNull());
    EXPECT_EQ(bar->rightButton(), second);
    EXPECT_EQ(second->geometry(), QRect(337, 2, 40, 40));

    // Attached as a screen would: each tap flips the selected state.
    second->addAction(platform::ControlEvent::TouchUpInside,
                      [bar](platform::Control* sender) { bar->rightBtnClick(qobject_cast<platform::Button*>(sender)); });
    driver->tap(second);
    EXPECT_TRUE(second->isSelected());
    driver->tap(second);
    EXPECT_FALSE(second->isSelected());
}

// Walks one bar through a single button, three buttons, a wider bar, a shorter list and a list of
// one, so each step starts from the layout before it.
TEST_F(InViewNavigationBar, RightButtonsAreSpreadWithEqualGapsAndTakeThePlaceOfTheSingleOne) {
    OVRINRMNavigationBarzqv* bar = installBar();
    QPointer<platform::Button> single = button(QStringLiteral("S"));
    bar->setRightButton(single);

    const QList<platform::Button*> buttons{button(QStringLiteral("1")), button(QStringLiteral("2")),
                                           button(QStringLiteral("3"))};
    bar->setRightButtons(buttons);
    bar->layoutIfNeeded();
    settle();
    EXPECT_TRUE(single.isNull());
    // The single button and the list exclude each other: setting the list clears the single one
    // and destroys it.
    EXPECT_EQ(bar->rightButton(), nullptr);
    EXPECT_EQ(bar->rightButtons(), buttons);
    // 390 - 5 - 13 - 3 * 30 = 282 over two gaps.
    const int xs[] = {5, 5 + 30 + 141, 390 - 13 - 30};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(buttons[i]->parentWidget(), bar);
        EXPECT_EQ(buttons[i]->x(), xs[i]);
        EXPECT_EQ(buttons[i]->size(), QSize(30, 30));
    }

    // A wider bar widens the gaps; the ends stay.
    bar->resize(500, 44);
    bar->layoutIfNeeded();
    EXPECT_EQ(buttons[0]->x(), 5);
    // At 500 wide, 500 - 5 - 13 - 90 = 392 is left, or 196 per gap.
    EXPECT_EQ(buttons[1]->x(), 5 + 30 + 196);
    EXPECT_EQ(buttons[2]->x(), 500 - 13 - 30);

    // A new list keeps a button it names again and drops the others.
    QPointer<platform::Button> dropped = buttons[0];
    const QList<platform::Button*> next{buttons[2], button(QStringLiteral("4"))};
    // The third button moves to the first place and keeps its identity; the first one is no longer
    // named and is destroyed.
    bar->setRightButtons(next);
    bar->resize(390, 44);
    bar->layoutIfNeeded();
    settle();
    EXPECT_TRUE(dropped.isNull());
    EXPECT_EQ(next[0]->x(), 5);
    EXPECT_EQ(next[1]->x(), 390 - 13 - 30);

    // One button alone stands at the right end.
    bar->setRightButtons({next[1]});
    bar->layoutIfNeeded();
    EXPECT_EQ(next[1]->x(), 390 - 13 - 30);
    EXPECT_EQ(next[1]->size(), QSize(30, 30));
}

// Goes through the states of the one bar a screen can have: none, the same again, another, and
// none once more.
TEST_F(InViewNavigationBar, SettingTheSameBarAgainChangesNothingAndANewOneTakesItsPlace) {
    EXPECT_EQ(rm_navgationBar(screen.get()), nullptr);
    OVRINRMNavigationBarzqv* bar = installBar();
    EXPECT_EQ(rm_navgationBar(screen.get()), bar);

    // Something added after the bar stays in front of it when the bar is set again.
    auto* cover = new platform::View;
    screen->view()->addSubview(cover);
    setRm_navgationBar(screen.get(), bar);
    QList<QWidget*> subviews = screen->view()->subviews();
    // The cover has to stay directly in front of the bar. Inserting the bar a second time would
    // move it to the front and hide what the screen had put over it.
    EXPECT_EQ(subviews.indexOf(bar), subviews.indexOf(cover) - 1);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 390, 44));
    EXPECT_EQ(bar->parentWidget(), screen->view());

    QPointer<OVRINRMNavigationBarzqv> old = bar;
    auto* other = new OVRINRMNavigationBarzqv;
    setRm_navgationBar(screen.get(), other);
    settle();
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(rm_navgationBar(screen.get()), other);
    EXPECT_EQ(other->parentWidget(), screen->view());

    QPointer<OVRINRMNavigationBarzqv> removed = other;
    setRm_navgationBar(screen.get(), nullptr);
    // Leaving the view is immediate and checked at once; the destruction is checked after
    // settling. The pointer is just compared here, not followed.
    EXPECT_FALSE(screen->view()->subviews().contains(other));
    settle();
    EXPECT_EQ(rm_navgationBar(screen.get()), nullptr);
    EXPECT_TRUE(removed.isNull());
}
