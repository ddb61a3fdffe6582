// The stock alert shown straight from a page: centred or as a sheet, closing by its
// buttons or the backdrop, outside the app-wide alert group.

#include "PopupFixture.h"

#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"
#include "ui/popup/OVRINNVAlertViewzqv.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

using Style = platform::AlertPresentationController::Style;

class NVAlert : public kittest::PopupFixture {
protected:
    void TearDown() override {
        // A test that turned animations on still closes what it left up at once.
        platform::Animations::setEnabled(false);
        kittest::PopupFixture::TearDown();
    }
    // The order page's cancel confirmation, as the deposit area builds it.
    OVRINNVAlertViewzqv* cancelOrderAlert(QStringList* ran) {
        auto* alert = new OVRINNVAlertViewzqv(QStringLiteral("Cancel this order?"),
                                              QStringLiteral("The remittance order will be closed."));
        alert->addAction(QStringLiteral("Keep"), platform::AlertView::ActionStyle::Cancel, [ran] { *ran << "keep"; });
        alert->addAction(QStringLiteral("Confirm"), platform::AlertView::ActionStyle::Default, [this, ran] {
            *ran << (window->topPresentedViewController() == screen.get() ? "confirm after close" : "confirm while up");
        });
        return alert;
    }
    OVRINAlertControllerzqv* presenter() const {
        return dynamic_cast<OVRINAlertControllerzqv*>(window->topPresentedViewController());
    }
    QRect inWindow(const QWidget* view) const { return QRect(view->mapTo(window.get(), QPoint(0, 0)), view->size()); }
};

} // namespace

TEST_F(NVAlert, ShowsCentredFadingInAndClosesByTapOutsideWithoutTheGroup) {
    QStringList ran;
    QPointer<OVRINNVAlertViewzqv> alert = cancelOrderAlert(&ran);
    alert->ovrin_qzr_showInController(screen.get(), Style::Alert);
    settle();
    OVRINAlertControllerzqv* shown = presenter();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->alertView(), alert.data());
    EXPECT_EQ(shown->preferredStyle(), Style::Alert);
    EXPECT_EQ(shown->transitionStyle(), platform::AlertPresentationController::TransitionStyle::Fade);
    EXPECT_TRUE(shown->isBackgroundTapDismissalEnabled());
    EXPECT_FALSE(shown->shouldAutorotate());
    EXPECT_EQ(shown->supportedInterfaceOrientations(), int(platform::OrientationMask::Portrait));
    EXPECT_TRUE(OVRINBaseAlertGroupzqv::shared().tasks().isEmpty());

    const QStringList texts = platform::WidgetFinder(window.get()).visibleTexts();
    for (const char* text : {"Cancel this order?", "The remittance order will be closed.", "Keep", "Confirm"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    const QRect frame = inWindow(alert);
    EXPECT_NEAR(frame.center().x(), window->width() / 2, 1);
    EXPECT_NEAR(frame.center().y(), window->height() / 2, 1);

    driver->tap(QPointF(10, 10));
    settle();
    EXPECT_EQ(window->topPresentedViewController(), screen.get());
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_FALSE(alert);
}

TEST_F(NVAlert, AButtonClosesTheAlertBeforeItsHandlerRuns) {
    QStringList ran;
    OVRINNVAlertViewzqv* alert = cancelOrderAlert(&ran);
    alert->ovrin_qzr_showInController(screen.get(), Style::Alert);
    settle();
    const auto buttons = alert->buttons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->y(), buttons[1]->y());
    driver->tap(buttons[1]);
    settle();
    EXPECT_EQ(ran, QStringList{"confirm after close"});
    EXPECT_EQ(window->topPresentedViewController(), screen.get());
}

TEST_F(NVAlert, SheetStyleSitsOnTheBottomEdgeAcrossTheScreen) {
    QStringList ran;
    OVRINNVAlertViewzqv* alert = cancelOrderAlert(&ran);
    alert->ovrin_qzr_showInController(screen.get(), Style::ActionSheet);
    settle();
    ASSERT_NE(presenter(), nullptr);
    EXPECT_EQ(presenter()->preferredStyle(), Style::ActionSheet);
    const QRect frame = inWindow(alert);
    EXPECT_EQ(frame.bottom() + 1, window->height());
    EXPECT_EQ(frame.width(), window->width());
    driver->tap(alert->buttons().first());
    settle();
    EXPECT_EQ(ran, QStringList{"keep"});
}

TEST_F(NVAlert, FadeGrowsTheAlertFromHalfSizeAndRaisesTheSheetFromBelow) {
    platform::Animations::setEnabled(true);
    QStringList ran;
    OVRINNVAlertViewzqv* alert = cancelOrderAlert(&ran);
    alert->ovrin_qzr_showInController(screen.get(), Style::Alert);
    EXPECT_DOUBLE_EQ(alert->alpha(), 0.0);
    EXPECT_DOUBLE_EQ(alert->transform().m11(), 0.5);
    ASSERT_TRUE(testing_support::spinUntil([&] { return alert->transform().isIdentity() && alert->alpha() == 1.0; }));
    screen->dismissViewController(false);
    settle();

    OVRINNVAlertViewzqv* sheet = cancelOrderAlert(&ran);
    sheet->ovrin_qzr_showInController(screen.get(), Style::ActionSheet);
    EXPECT_EQ(inWindow(sheet).top(), window->height());
    ASSERT_TRUE(testing_support::spinUntil([&] { return inWindow(sheet).bottom() + 1 == window->height(); }));
}

TEST_F(NVAlert, TakenOutOfItsParentAndNothingWithoutAPage) {
    QStringList ran;
    auto* holder = new platform::View(screen->view());
    QPointer<OVRINNVAlertViewzqv> alert = cancelOrderAlert(&ran);
    alert->setParent(holder);
    alert->ovrin_qzr_showInController(nullptr, Style::Alert);
    settle();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->parentWidget(), holder);
    EXPECT_EQ(window->topPresentedViewController(), screen.get());

    alert->ovrin_qzr_showInController(screen.get(), Style::Alert);
    settle();
    ASSERT_NE(presenter(), nullptr);
    EXPECT_NE(alert->parentWidget(), holder);
    EXPECT_EQ(presenter()->alertView(), alert.data());

    // A page that is presenting already refuses a second one, which is dropped.
    QPointer<OVRINNVAlertViewzqv> refused = cancelOrderAlert(&ran);
    refused->ovrin_qzr_showInController(screen.get(), Style::Alert);
    settle();
    EXPECT_FALSE(refused);
    EXPECT_EQ(presenter()->alertView(), alert.data());
}

TEST_F(NVAlert, RendersTheCancelConfirmation) {
    screen->view()->setBackgroundColor(Qt::white);
    QStringList ran;
    OVRINNVAlertViewzqv* alert = cancelOrderAlert(&ran);
    alert->ovrin_qzr_showInController(screen.get(), Style::Alert);
    settle();
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath(QStringLiteral("kit-stock-alert.png"))));
    expectShows(alert, {"Cancel this order?", "The remittance order will be closed.", "Keep", "Confirm"});
    EXPECT_NEAR(inWindow(alert).center().y(), window->height() / 2.0, 1);
    EXPECT_TRUE(ran.isEmpty());
}
