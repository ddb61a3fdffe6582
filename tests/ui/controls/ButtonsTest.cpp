/*
 * Checks the kit's button factory, its callbacks, the ready-made styles, the help and markets
 * pills and the refresh button, and ends with a picture of the controls on one screen. The fixture
 * replaces the shared theme manager, from which the expected theme colours are read, and redirects
 * opened links into a list. Tests typically build a button with a factory, place it on the screen,
 * then tap it through the driver or change its enabled state. Buttons that are not given to a view
 * have no owner and are deleted by the test.
 */
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/ActivityIndicator.h"
#include "platform/ui/view/Font.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"
#include "ui/base/KitHooks.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/OVRINRefreshButtonzqv.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UIButton+Loading.h"

#include <QFile>
#include <gtest/gtest.h>

using platform::Button;
using platform::ControlEvent;
using platform::ControlState;

namespace {

// The macro gives the class its own meta object, which qobject_cast needs to tell it from a plain
// Button. Because the class sits in a source file, its moc output has to be included at the end.
class SubmitButton : public Button {
    Q_OBJECT
};

class Buttons : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        KitScreenFixture::SetUp();
        OVRINThemeManagerzqv::replaceSharedManager();
        // The copy is taken before the lambda goes in. The lambda captures this fixture, so
        // TearDown must put the copy back while the fixture still exists.
        saved = KitHooks::shared();
        KitHooks::shared().openURL = [this](const QString& url, platform::ViewController*, const QVariantMap&) {
            opened.append(url);
            return true;
        };
    }
    void TearDown() override {
        KitHooks::shared() = saved;
        KitScreenFixture::TearDown();
    }
    // Puts the button on the screen at the given place.
    template <class B>
    B* place(B* button, const QRect& frame) {
        // Adding and framing are followed by settle, so pending layout is done before the caller
        // checks geometry or taps. An empty frame leaves the sizing to the caller.
        screen->view()->addSubview(button);
        button->setFrame(frame);
        settle();
        return button;
    }

    KitHooks saved;
    QStringList opened;
};

TEST_F(Buttons, FactoryMakesTheAskedKindAndWiresTheCallback) {
    QList<Button*> tapped;
    auto* submit = createButtonWithText<SubmitButton>(QStringLiteral("Submit"), Qt::white, platform::Fonts::system(16),
                                                      [&](Button* b) { tapped.append(b); });
    EXPECT_NE(qobject_cast<SubmitButton*>(submit), nullptr);
    EXPECT_EQ(submit->title(ControlState::Normal), QStringLiteral("Submit"));
    EXPECT_EQ(submit->titleColor(ControlState::Normal), QColor(Qt::white));
    EXPECT_EQ(submit->font(), platform::Fonts::system(16));
    place(submit, QRect(20, 100, 200, 44));
    driver->tap(submit);
    EXPECT_EQ(tapped, QList<Button*>{submit});

    auto* silent = createButtonWithText(QStringLiteral("Nothing"), Qt::black, platform::Fonts::system(14), nullptr);
    // A null callback registers no action, the same as leaving the argument out. The mask asks
    // about all events at once.
    EXPECT_FALSE(silent->hasActions(platform::ControlEvents(platform::ControlEvent::AllEvents)));
    auto* plain = createButtonWithText(QStringLiteral("Plain"), Qt::black, platform::Fonts::system(14));
    EXPECT_FALSE(plain->hasActions(platform::ControlEvents(platform::ControlEvent::AllEvents)));
    // These two were not added to a view, so nothing else deletes them.
    delete silent;
    delete plain;
}

TEST_F(Buttons, ASecondCallbackReplacesTheFirstForEveryEvent) {
    auto* button = place(new Button(QStringLiteral("Go")), QRect(20, 100, 200, 44));
    QStringList log;
    addEvents(button, ControlEvent::TouchUpInside, [&](Button*) { log.append(QStringLiteral("first")); });
    // The button holds a single callback for all its added events. This call adds TouchDown and
    // also changes what TouchUpInside runs.
    addEvents(button, ControlEvent::TouchDown, [&](Button*) { log.append(QStringLiteral("second")); });
    driver->tap(button);
    // One tap sends both TouchDown and TouchUpInside, which gives two entries, and none of them
    // comes from the first callback.
    EXPECT_EQ(log, (QStringList{"second", "second"}));

    // Adding an event again does not run the callback twice.
    log.clear();
    addEvents(button, ControlEvent::TouchUpInside, [&](Button* b) { log.append(b->currentTitle()); });
    driver->tap(button);
    // Two entries for two events. A third would mean that TouchUpInside had been registered twice.
    EXPECT_EQ(log, (QStringList{"Go", "Go"}));
}

TEST_F(Buttons, LoadingSpinnerWhileDisabled) {
    auto* plain = place(blackNormalStyle(QStringLiteral("Confirm")), QRect(20, 100, 350, 48));
    // Without the flag, a round of disabling and enabling makes no spinner.
    plain->setEnabled(false);
    plain->setEnabled(true);
    EXPECT_EQ(loadingIndicatorOf(plain), nullptr);
    EXPECT_FALSE(isShowLoadingWhenDisabled(plain));

    // Flagged while enabled: nothing shows until the button is disabled.
    auto* button = place(blackNormalStyle(QStringLiteral("Submit")), QRect(20, 200, 350, 48));
    setShowLoadingWhenDisabled(button, true);
    EXPECT_TRUE(isShowLoadingWhenDisabled(button));
    EXPECT_EQ(loadingIndicatorOf(button), nullptr);
    button->setEnabled(false);
    settle();
    // The spinner is made at the first disabling and then kept, which is why this pointer can
    // still be used after the button is enabled again.
    platform::ActivityIndicator* spinner = loadingIndicatorOf(button);
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_EQ(spinner->geometry().center(), button->rect().center());
    // The title is blanked while the spinner takes the centre. The button has to remember it,
    // since enabling brings "Submit" back.
    EXPECT_EQ(button->currentTitle(), QStringLiteral(""));

    button->setEnabled(true);
    EXPECT_FALSE(spinner->isAnimating());
    EXPECT_FALSE(spinner->isVisible());
    EXPECT_EQ(button->currentTitle(), QStringLiteral("Submit"));

    // Several rounds reuse the one spinner.
    for (int i = 0; i < 3; ++i) {
        button->setEnabled(false);
        button->setEnabled(true);
    }
    EXPECT_EQ(button->findChildren<platform::ActivityIndicator*>().size(), 1);

    // Flagged while already disabled: the spinner shows at once.
    auto* late = place(normalStyle(QStringLiteral("Pay")), QRect(20, 300, 350, 48));
    late->setEnabled(false);
    setShowLoadingWhenDisabled(late, true);
    ASSERT_NE(loadingIndicatorOf(late), nullptr);
    EXPECT_TRUE(loadingIndicatorOf(late)->isAnimating());

    // Switched off again, the button is disabled as usual.
    setShowLoadingWhenDisabled(button, false);
    // Clearing the flag leaves the existing spinner in place, but disabling no longer starts it.
    button->setEnabled(false);
    EXPECT_FALSE(spinner->isAnimating());
}

TEST_F(Buttons, StylesInTheThemesColours) {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    auto* normal = place(normalStyle(QStringLiteral("Deposit")), QRect(20, 100, 350, 48));
    EXPECT_EQ(normal->titleColor(ControlState::Normal), theme.themeTextColor);
    EXPECT_EQ(normal->cornerRadius(), 4);
    EXPECT_TRUE(normal->clipsToBounds());
    EXPECT_EQ(normal->font(), platform::Fonts::system(16, platform::FontWeight::Medium));
    // The fill comes from a background image for each state, so one sampled pixel of the current
    // image shows which state is in use.
    EXPECT_EQ(normal->currentBackgroundImage().pixelColor(1, 1), theme.themeAuxiliaryColor);
    normal->setEnabled(false);
    EXPECT_EQ(normal->currentBackgroundImage().pixelColor(1, 1), QColor(0xDB, 0xDC, 0xE0));

    auto* black = blackNormalStyle(QStringLiteral("Confirm"));
    EXPECT_EQ(black->backgroundImage(ControlState::Highlighted)->pixelColor(1, 1), theme.titleColor);
    EXPECT_EQ(black->backgroundImage(ControlState::Disabled)->pixelColor(1, 1), QColor(0xD3, 0xD3, 0xD3));
    delete black;

    auto* outlined = blackBorderStyle(QStringLiteral("Cancel"), 44);
    // The radius is half the height passed in, 44 / 2 = 22. A frame of another height would no
    // longer match it.
    EXPECT_EQ(outlined->cornerRadius(), 22);
    EXPECT_EQ(outlined->borderWidth(), 1);
    EXPECT_EQ(outlined->borderColor(), theme.titleColor);
    EXPECT_EQ(outlined->backgroundColor(), theme.backgroundColor);
    delete outlined;
}

TEST_F(Buttons, HelpPillsOpenTheCustomerService) {
    auto* help = needHelpStyle();
    EXPECT_EQ(help->currentTitle(), NSLocalizedString(QStringLiteral("Btn_NeedHelp")));
    EXPECT_EQ(help->frame().topLeft(), QPoint(0, 0));
    EXPECT_EQ(help->height(), 26);
    const int fitted = help->sizeThatFits(QSize()).width();
    // The factory sizes the pill itself, at the fitted width plus 36 points. A fitted width of 80
    // gives a pill 116 wide.
    EXPECT_NEAR(help->width(), fitted + 36, 1);
    EXPECT_FALSE(help->currentImage().isNull());
    // Image and title centred with 5 points between them.
    EXPECT_NEAR(help->titleRect().left() - help->imageRect().right(), 5, 0.5);
    // The middle between the image's left and the title's right has to fall on the pill's middle.
    // In a pill 116 wide with content from 20 to 96, both are at 58.
    EXPECT_NEAR((help->imageRect().left() + help->titleRect().right()) / 2, help->width() / 2.0, 0.5);
    screen->view()->addSubview(help);
    help->move(20, 120);
    settle();
    driver->tap(help);
    EXPECT_EQ(opened, QStringList{QStringLiteral("ovrin://qvx/app/service")});

    auto* black = blackNeedHelpStyle();
    EXPECT_EQ(black->height(), 30);
    EXPECT_EQ(black->cornerRadius(), 15);
    delete black;
}

TEST_F(Buttons, MarketsPillRunsItsCallbackWhenItHasOne) {
    int taps = 0;
    auto* markets = place(marketStyle([&] { ++taps; }), QRect(20, 100, 0, 0));
    // The pill was placed with an empty frame, so it needs a size before the tap can hit it.
    markets->sizeToFit();
    EXPECT_EQ(markets->currentTitle(), NSLocalizedString(QStringLiteral("Tab_Markets")));
    EXPECT_EQ(markets->cornerRadius(), 12.5);
    driver->tap(markets);
    EXPECT_EQ(taps, 1);

    auto* idle = place(marketStyle(nullptr), QRect(20, 200, 0, 0));
    idle->sizeToFit();
    // A pill made without a callback accepts the tap and does nothing, so the count stays at 1.
    driver->tap(idle);
    EXPECT_EQ(taps, 1);
}

TEST_F(Buttons, RefreshButtonSwapsItsIconForASpinner) {
    auto* refresh = place(new OVRINRefreshButtonzqv, QRect(300, 100, 40, 40));
    EXPECT_EQ(refresh->myImageView()->geometry(), refresh->rect());
    // The spinner is 20 by 20 and centred in the button: (40 - 20) / 2 = 10 on both axes.
    EXPECT_EQ(refresh->indicatorView()->geometry(), QRect(10, 10, 20, 20));
    EXPECT_FALSE(refresh->myImageView()->image().isNull());
    EXPECT_TRUE(refresh->myImageView()->isVisible());
    EXPECT_FALSE(refresh->indicatorView()->isVisible());

    refresh->startAnimation();
    EXPECT_FALSE(refresh->myImageView()->isVisible());
    EXPECT_TRUE(refresh->indicatorView()->isVisible());
    EXPECT_TRUE(refresh->indicatorView()->isAnimating());

    refresh->stopAnimation();
    EXPECT_TRUE(refresh->myImageView()->isVisible());
    EXPECT_FALSE(refresh->indicatorView()->isAnimating());

    // Taps still reach the button while its icon shows.
    int taps = 0;
    addEvents(refresh, ControlEvent::TouchUpInside, [&](Button*) { ++taps; });
    // The icon covers the whole button, so the tap lands on it and still has to reach the button
    // underneath.
    driver->tap(refresh);
    EXPECT_EQ(taps, 1);
}

TEST_F(Buttons, PictureOfTheKitsControls) {
    auto* view = screen->view();
    view->setBackgroundColor(Qt::white);
    // The colour check at the end samples this button. Its frame spans y 80 to 128, so the point
    // (30, 104) is at half height and 10 points in from the left edge, clear of the centred title.
    // The saved picture has two pixels per point, so that point is read at (60, 208).
    place(normalStyle(QStringLiteral("Deposit")), QRect(20, 80, 350, 48));
    place(blackNormalStyle(QStringLiteral("Confirm")), QRect(20, 140, 350, 48));
    place(blackBorderStyle(QStringLiteral("Cancel"), 44), QRect(20, 200, 350, 44));
    auto* loading = place(blackNormalStyle(QStringLiteral("Submit")), QRect(20, 256, 350, 48));
    setShowLoadingWhenDisabled(loading, true);
    loading->setEnabled(false);
    auto* help = needHelpStyle();
    view->addSubview(help);
    help->move(20, 320);
    auto* helpBlack = blackNeedHelpStyle();
    view->addSubview(helpBlack);
    helpBlack->move(160, 318);
    auto* markets = marketStyle(nullptr);
    view->addSubview(markets);
    markets->move(300, 320);
    place(new OVRINRefreshButtonzqv, QRect(20, 370, 30, 30));
    auto* buy = OVRINLabelzqv::typeStyle();
    buy->buyStyle();
    // Sized after the style is applied, so that the label is measured as it will be drawn.
    buy->sizeToFit();
    view->addSubview(buy);
    buy->move(70, 376);
    auto* sell = OVRINLabelzqv::typeStyle();
    sell->sellStyle();
    sell->sizeToFit();
    view->addSubview(sell);
    sell->move(110, 376);
    settle();

    const QString path = testing_support::testDataDir() + QStringLiteral("/kit-controls.png");
    ASSERT_TRUE(platform::ScreenRender::savePng(window.get(), path));
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    // The accent-filled button shows its colour in the middle of its left part.
    EXPECT_EQ(picture.pixelColor(2 * 30, 2 * 104), OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor);
    // The extra copy depends on the environment variable and has no part in the test's result.
    if (qEnvironmentVariableIsSet("OVRIN_RENDER_DIR"))
        QFile::copy(path, testing_support::renderPath(QStringLiteral("kit-controls.png")));
}

} // namespace

#include "ButtonsTest.moc"
