// Alerts and sheets through the app-wide group, and toasts with their styles and timing.

#include "tests/support/TestClock.h"
#include "PopupFixture.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/overlay/OverlayLayer.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINCommonToastViewzqv.h"
#include "support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class Popups : public kittest::PopupFixture {
protected:
    OVRINAlertViewzqv* alert(const QString& content, QList<OVRINAlertActionzqv> actions, const QString& title = {}) {
        return OVRINAlertViewzqv::viewWithTitle(title, content, actions);
    }
    platform::ViewController* top() { return window->topPresentedViewController(); }
};

} // namespace

TEST_F(Popups, AlertsShownWithoutAPageStackAndTheFirstStillWorksAfterTheSecondCloses) {
    QStringList ran;
    OVRINAlertViewzqv* first = alert(QStringLiteral("First"), {OVRINAlertActionzqv::actionWithTitle("OK", 1, [&] { ran << "first"; })});
    OVRINAlertViewzqv* second = alert(QStringLiteral("Second"), {OVRINAlertActionzqv::actionWithTitle("OK", 1, [&] { ran << "second"; })});
    first->showAlertViewStyleOnParentController(nullptr);
    settle();
    second->showAlertViewStyleOnParentController(nullptr);
    settle();
    EXPECT_EQ(OVRINBaseAlertGroupzqv::shared().tasks().size(), 2);
    ASSERT_NE(second->presenter(), nullptr);
    EXPECT_EQ(top(), second->presenter());
    EXPECT_EQ(second->presenter()->presentingViewController(), first->presenter());

    driver->tap(second->buttons().first());
    settle();
    EXPECT_EQ(ran, QStringList{"second"});
    EXPECT_EQ(OVRINBaseAlertGroupzqv::shared().tasks().size(), 1);
    driver->tap(first->buttons().first());
    settle();
    EXPECT_EQ(ran, (QStringList{"second", "first"}));
    EXPECT_TRUE(OVRINBaseAlertGroupzqv::shared().tasks().isEmpty());
    EXPECT_EQ(top(), window->rootViewController().get());
}

TEST_F(Popups, ASecondAlertOnTheSamePageWaitsUntilTheFirstHasGone) {
    OVRINAlertViewzqv* first = alert(QStringLiteral("First"), {OVRINAlertActionzqv::actionWithTitle("OK", 1)});
    QPointer<OVRINAlertViewzqv> second = alert(QStringLiteral("Second"), {OVRINAlertActionzqv::actionWithTitle("OK", 1)});
    first->showAlertViewStyleOnParentController(screen.get());
    second->showAlertViewStyleOnParentController(screen.get());
    settle();
    EXPECT_EQ(top(), first->presenter());
    EXPECT_EQ(second->presenter(), nullptr);
    EXPECT_EQ(OVRINBaseAlertGroupzqv::shared().tasks().size(), 2);

    driver->tap(first->buttons().first());
    settle();
    ASSERT_TRUE(second);
    ASSERT_NE(second->presenter(), nullptr);
    EXPECT_EQ(top(), second->presenter());
}

TEST_F(Popups, TheActionRunsAfterTheDismissalAndTheBackdropClosesWithoutAnAction) {
    int ran = 0;
    bool presentedWhenRun = true;
    OVRINAlertViewzqv* view = alert(QStringLiteral("Delete?"),
                                    {OVRINAlertActionzqv::actionWithTitle("Cancel", 0),
                                     OVRINAlertActionzqv::actionWithTitle("Delete", 1, [&] {
                                         ++ran;
                                         presentedWhenRun = top() != window->rootViewController().get();
                                     })});
    view->showAlertViewStyleOnParentController(nullptr);
    settle();
    driver->tap(view->buttons().at(1));
    settle();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(presentedWhenRun);

    int dismissed = 0;
    OVRINAlertViewzqv* other = alert(QStringLiteral("Tap outside"), {OVRINAlertActionzqv::actionWithTitle("Go", 1, [&] { ++ran; })});
    other->setOnDismissBlock([&] { ++dismissed; });
    other->showAlertViewStyleOnParentController(nullptr);
    settle();
    driver->tap(QPointF(10, 800));
    settle();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(top(), window->rootViewController().get());

    OVRINAlertViewzqv* fixed = alert(QStringLiteral("Stay"), {OVRINAlertActionzqv::actionWithTitle("OK", 1)});
    fixed->setBackgoundTapDismissEnable(false);
    fixed->showAlertViewStyleOnParentController(nullptr);
    settle();
    driver->tap(QPointF(10, 800));
    settle();
    EXPECT_EQ(top(), fixed->presenter());
}

TEST_F(Popups, ButtonsSitSideBySideOnlyForTwoShortCaptionsElseStackPrimaryFirst) {
    struct Case {
        QList<OVRINAlertActionzqv> actions;
        bool sideBySide;
        QStringList order;
    };
    const QString longCaption = QStringLiteral("Verify my identity and deposit funds now");
    const QList<Case> cases{
        {{OVRINAlertActionzqv::actionWithTitle("Cancel", 0), OVRINAlertActionzqv::actionWithTitle("Confirm", 1)}, true, {"Cancel", "Confirm"}},
        {{OVRINAlertActionzqv::actionWithTitle("Later", 0), OVRINAlertActionzqv::actionWithTitle(longCaption, 1)}, false, {longCaption, "Later"}},
        {{OVRINAlertActionzqv::actionWithTitle("A", 0), OVRINAlertActionzqv::actionWithTitle("B", 1), OVRINAlertActionzqv::actionWithTitle("C", 2)}, false, {"B", "C", "A"}},
        {{OVRINAlertActionzqv::actionWithTitle("Got it", 0)}, false, {"Got it"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<OVRINAlertViewzqv> view(alert(QStringLiteral("Message"), c.actions));
        view->resize(view->width(), view->sizeHint().height());
        view->layoutIfNeeded();
        QStringList titles;
        for (const auto& action : view->actions())
            titles << action.title;
        EXPECT_EQ(titles, c.order);
        const auto buttons = view->buttons();
        ASSERT_EQ(buttons.size(), c.order.size());
        if (buttons.size() == 2) {
            EXPECT_EQ(buttons[0]->y() == buttons[1]->y(), c.sideBySide) << c.order.join(",").toStdString();
        }
    }
}

TEST_F(Popups, AlertWidthAndTheMessageAreaLimits) {
    const double s = platform::DeviceProfile::current().screenSize.width();
    std::unique_ptr<OVRINAlertViewzqv> shortOne(alert(QStringLiteral("One line"), {}));
    EXPECT_EQ(shortOne->width(), int(s - 60));
    shortOne->resize(shortOne->width(), shortOne->sizeHint().height());
    shortOne->layoutIfNeeded();
    EXPECT_EQ(shortOne->contentScrollView()->height(), 74);
    EXPECT_FALSE(shortOne->contentScrollView()->isScrollEnabled());

    std::unique_ptr<OVRINAlertViewzqv> longOne(alert(QString("A long paragraph of terms. ").repeated(60), {}));
    longOne->resize(longOne->width(), longOne->sizeHint().height());
    longOne->layoutIfNeeded();
    EXPECT_EQ(longOne->contentScrollView()->height(), 300);
    EXPECT_TRUE(longOne->contentScrollView()->isScrollEnabled());

    OVRINBaseAlertSheetViewzqv base;
    EXPECT_EQ(base.width(), int(std::lround(s * (s < 400 ? 0.91 : 0.8))));
}

TEST_F(Popups, ToastStaysTwoSecondsAfterLandingThenLeaves) {
    testing_support::TestClock clock;
    QPointer<OVRINCommonToastViewzqv> toast = OVRINCommonToastViewzqv::viewWithStyle(
        ToastStyle::Check, QStringLiteral("Position closed"), QStringLiteral("EURUSD buy 0.10 lots closed at 1.08421"));
    toast->showToast();
    settle();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->parentWidget(), window->overlayLayer());
    EXPECT_GE(toast->y(), 20);
    EXPECT_EQ(toast->width(), int(platform::DeviceProfile::current().screenSize.width()));

    clock.advance(1900);
    settle();
    ASSERT_TRUE(toast);
    EXPECT_FALSE(toast->isDismissing());
    clock.advance(100);
    settle();
    EXPECT_FALSE(toast);
}

TEST_F(Popups, ToastTapRunsTheBlockOnceCloseAndSwipeNever) {
    testing_support::TestClock clock;
    int taps = 0;
    QPointer<OVRINCommonToastViewzqv> tapped = OVRINCommonToastViewzqv::viewWithStyle(ToastStyle::Opened, QStringLiteral("Order placed"), QString(), [&] { ++taps; });
    tapped->showToast();
    settle();
    driver->tap(tapped->titleLabel());
    settle();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(tapped);

    QPointer<OVRINCommonToastViewzqv> closed = OVRINCommonToastViewzqv::viewWithStyle(ToastStyle::Error, QStringLiteral("Failed"), QString(), [&] { ++taps; });
    closed->showToast();
    settle();
    driver->tap(closed->closeButton());
    settle();
    EXPECT_FALSE(closed);

    QPointer<OVRINCommonToastViewzqv> swiped = OVRINCommonToastViewzqv::viewWithStyle(ToastStyle::StopLossTakeProfit, QStringLiteral("Stop loss"), QString(), [&] { ++taps; });
    swiped->showToast();
    settle();
    driver->swipe(swiped->titleLabel(), QPointF(-200, 0));
    settle();
    EXPECT_FALSE(swiped);
    EXPECT_EQ(taps, 1);
    clock.advance(3000);
    settle();
    EXPECT_EQ(taps, 1);
}

TEST_F(Popups, ToastStylesPickTheirIconsAndTheSubtitleAreaOnlyWithASubtitle) {
    const QStringList icons{"ovrin_icon_toast_check", "ovrin_icon_toast_error", "ovrin_icon_toast_open",
                            "ovrin_icon_toast_sltp",  "ovrin_icon_toast_margin", "ovrin_icon_toast_forced"};
    for (unsigned style = 0; style < 7; ++style) {
        std::unique_ptr<OVRINCommonToastViewzqv> toast(OVRINCommonToastViewzqv::viewWithStyle(ToastStyle(style), "T", QString()));
        const QImage expected = style < 6 ? platform::Images::named(icons[int(style)]) : QImage();
        EXPECT_EQ(toast->imageForStyle().isNull(), expected.isNull()) << style;
        EXPECT_EQ(toast->subtitleContainer(), nullptr);
        EXPECT_GE(toast->height(), 45 + 30);
    }
    std::unique_ptr<OVRINCommonToastViewzqv> plain(OVRINCommonToastViewzqv::viewWithStyle(ToastStyle::Check, "Done", QString()));
    std::unique_ptr<OVRINCommonToastViewzqv> detailed(OVRINCommonToastViewzqv::viewWithStyle(ToastStyle::Check, "Done", "With details"));
    ASSERT_NE(detailed->subtitleContainer(), nullptr);
    EXPECT_GE(detailed->height(), plain->height() + 50);
    EXPECT_LT(detailed->y(), 0);
}

TEST_F(Popups, RendersAnAlertAndAToast) {
    screen->view()->setBackgroundColor(Qt::white);
    OVRINAlertViewzqv* view = OVRINAlertViewzqv::viewWithTitle(
        QStringLiteral("Close position"), QStringLiteral("Close EURUSD buy 0.10 lots at market price? This cannot be undone."),
        QStringLiteral("cannot be undone"), Qt::AlignHCenter,
        {OVRINAlertActionzqv::actionWithTitle("Cancel", 0), OVRINAlertActionzqv::actionWithTitle("Confirm", 1)});
    view->showAlertViewStyleOnParentController(nullptr);
    settle();
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath(QStringLiteral("kit-alert.png"))));
    expectShows(view, {"Close position", "Close EURUSD buy 0.10 lots", "cannot be undone", "Cancel", "Confirm"});
    driver->tap(view->buttons().first());
    settle();

    testing_support::TestClock clock;
    OVRINCommonToastViewzqv* toast = OVRINCommonToastViewzqv::viewWithStyle(
        ToastStyle::StopLossTakeProfit, QStringLiteral("Take profit triggered"), QStringLiteral("XAUUSD sell 0.50 lots closed at 2331.45, profit +125.30 USD"));
    toast->showToast();
    settle();
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath(QStringLiteral("kit-toast.png"))));
    expectShows(toast, {"Take profit triggered", "XAUUSD sell 0.50 lots closed at 2331.45"});
    EXPECT_FALSE(toast->imageView()->image().isNull());
    clock.advance(2000);
    settle();
}
