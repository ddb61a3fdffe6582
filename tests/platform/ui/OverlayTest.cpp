/*
 * Checks overlay behaviour on a phone-sized window by presenting real alerts, sheets, keypads and
 * toasts, then comparing geometry, pixels and callbacks with fixed numbers. The fixture shows a
 * root page, and its presenter callbacks append to a shared journal that tests drain with take(),
 * so each comparison covers what happened since the previous drain. Taps go through a screen
 * driver at window coordinates, which lets hit testing and focus changes take part. The expected
 * figures rest on a window 390 wide and 844 high and, where a keypad is up, on its top edge at 844
 * - 164 = 680. Keyboard, pasteboard and haptics are process-wide, so a changed setting has to be
 * put back for the next test.
 */
#include "ControllerTestSupport.h"

#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/overlay/AlertPresentationController.h"
#include "platform/ui/overlay/AlertView.h"
#include "platform/ui/overlay/Haptics.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/overlay/OverlayLayer.h"
#include "platform/ui/overlay/Pasteboard.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/View.h"
#include "support/TestSupport.h"

#include <QPointer>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

using namespace platform;
using namespace uitest;

namespace {

// A pop-up of a fixed width whose height comes from its content, as the kit's are.
class Popup : public View {
public:
    // The frame starts with zero height on purpose: the presenter then has to ask sizeThatFits for
    // it. A test that wants a fixed height sets a non-zero one before presenting.
    explicit Popup(int width, int naturalHeight) : m_height(naturalHeight) {
        setBackgroundColor(Qt::white);
        setGeometry(0, 0, width, 0);
    }
    // The offered width comes back unchanged and the height does not depend on it, so a side
    // margin narrows the pop-up without making it taller: 390 less twice 15 gives 360 by 240.
    QSize sizeThatFits(const QSize& size) const override { return QSize(size.width(), m_height); }

private:
    int m_height;
};

// A number pad standing in for the app's own keypad.
QWidget* keypad(int height = 164) {
    // Created without a parent. Once given to setInputView the pad is tied to its field, and it is
    // deleted along with that field.
    auto* pad = new View;
    pad->setObjectName("keypad");
    pad->setBackgroundColor(QColor("#d1d4d9"));
    pad->resize(390, height);
    auto* key = new QPushButton("1", pad);
    // The name is how tests find the key through findChild and tap it.
    key->setObjectName("key1");
    key->setGeometry(10, 10, 100, 40);
    return pad;
}

// Fixture for the tests that need a page on screen; it adds a presenter wired to the journal and a
// driver for taps.
class OverlayTest : public ScreenTest {
protected:
    // The base set-up runs first because the page and the driver both need its window. Showing the
    // page writes appearance entries, and draining them here lets each test begin with an empty
    // journal.
    void SetUp() override {
        ScreenTest::SetUp();
        page = screen("Page", journal);
        page->view()->setBackgroundColor(Qt::white);
        showRoot(page);
        journal.take();
        driver = std::make_unique<ScreenDriver>(window.get());
    }
    void TearDown() override {
        // This switch lives in the shared keyboard, so leaving it on would make taps in later
        // tests end editing.
        Keyboard::shared().setResignsOnTouchOutside(false);
        ScreenTest::TearDown();
    }
    // Presents content from the page with its callbacks wired to the journal. The handlers go in
    // before presentation, since an unanimated one runs willShow and didShow before this function
    // returns. They capture the fixture, so the entries land in the same journal as those of the
    // screens.
    std::shared_ptr<AlertPresentationController> present(QWidget* content, AlertPresentationController::Style style,
                                                         bool animated = false) {
        auto presenter = std::make_shared<AlertPresentationController>(content, style);
        presenter->setViewWillShowHandler([this](QWidget*) { journal.add("willShow"); });
        presenter->setViewDidShowHandler([this](QWidget*) { journal.add("didShow"); });
        presenter->setViewWillHideHandler([this](QWidget*) { journal.add("willHide"); });
        presenter->setViewDidHideHandler([this](QWidget*) { journal.add("didHide"); });
        presenter->setDismissCompleteHandler([this] { journal.add("dismissComplete"); });
        page->presentViewController(presenter, animated);
        return presenter;
    }

    std::shared_ptr<LoggingScreen> page;
    std::unique_ptr<ScreenDriver> driver;
};

TEST_F(OverlayTest, CentredAlertOverADimmedBackdropAndTheScreenStaysOnScreen) {
    auto* popup = new Popup(330, 180);
    auto presenter = present(popup, AlertPresentationController::Style::Alert);
    // Comparing the whole list also proves the order and that the page logged no disappearance in
    // between.
    EXPECT_EQ(journal.take(), QStringList({"willShow", "didShow"}));
    EXPECT_EQ(page->appearance(), ViewController::Appearance::Appeared);
    // Centred both ways: (390 - 330) / 2 = 30 across and (844 - 180) / 2 = 332 down.
    EXPECT_EQ(popup->geometry(), QRect(30, (844 - 180) / 2, 330, 180));
    EXPECT_EQ(AlertPresentationController::containing(popup), presenter.get());
    // The page shows through the backdrop, darkened to 60 %.
    const QImage shot = window->renderToImage();
    const QColor dimmed = shot.pixelColor(10, 600);
    // White at 60 % is 255 * 0.6 = 153; the tolerance allows for rounding in the blend.
    EXPECT_NEAR(dimmed.red(), 153, 3);
    // The window's centre lies inside the pop-up, which must not be darkened along with the page.
    EXPECT_EQ(shot.pixelColor(195, 422), QColor(Qt::white));

    // Taps on the backdrop do nothing unless asked for.
    driver->tap(QPointF(10, 800));
    EXPECT_EQ(page->presentedViewController(), presenter.get());
    presenter->setBackgroundTapDismissalEnabled(true);
    // With dismissal enabled, a tap on the content still must not count as a tap on the backdrop.
    driver->tap(popup);
    EXPECT_EQ(page->presentedViewController(), presenter.get());
    driver->tap(QPointF(10, 800));
    EXPECT_EQ(page->presentedViewController(), nullptr);
    EXPECT_EQ(journal.take(), QStringList({"willHide", "didHide", "dismissComplete"}));
}

// Two presenters form a chain: page, lower, upper. Removing the upper one must leave the lower one
// presented, visible and still able to react to taps.
TEST_F(OverlayTest, SecondAlertStacksAboveTheFirstAndLeavesItWorking) {
    auto* first = new Popup(300, 120);
    auto lower = present(first, AlertPresentationController::Style::Alert);
    auto* second = new Popup(280, 100);
    auto upper = std::make_shared<AlertPresentationController>(second);
    upper->setViewDidHideHandler([this](QWidget*) { journal.add("upper.didHide"); });
    // Shown from the top-most screen: the first alert.
    window->topMostViewController()->presentViewController(upper, false);
    // The top-most controller is the lower alert's presenter rather than the page, so that is what
    // the upper alert hangs from.
    EXPECT_EQ(upper->presentingViewController(), lower.get());
    journal.take();
    upper->dismiss(false);
    // The lower alert has journal handlers as well, so an exact match proves that none of them
    // ran.
    EXPECT_EQ(journal.take(), QStringList({"upper.didHide"}));
    EXPECT_EQ(page->presentedViewController(), lower.get());
    EXPECT_TRUE(WidgetFinder::isShown(first));
    lower->setBackgroundTapDismissalEnabled(true);
    driver->tap(QPointF(10, 800));
    EXPECT_EQ(journal.take(), QStringList({"willHide", "didHide", "dismissComplete"}));
}

// The hide handlers run however an alert goes away, while the complete handler runs only when the
// presenter's own dismiss was called. The page's dismissal reports through the completion passed
// to it instead.
TEST_F(OverlayTest, DismissingFromOutsideRunsNoCompleteHandler) {
    auto presenter = present(new Popup(300, 100), AlertPresentationController::Style::Alert);
    journal.take();
    bool done = false;
    page->dismissViewController(false, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(journal.take(), QStringList({"willHide", "didHide"}));
    // Asked to dismiss itself, it runs it.
    presenter = present(new Popup(300, 100), AlertPresentationController::Style::Alert);
    journal.take();
    presenter->dismiss(false);
    EXPECT_EQ(journal.take(), QStringList({"willHide", "didHide", "dismissComplete"}));
    // Not presented any more: nothing happens.
    presenter->dismiss(false);
    EXPECT_TRUE(journal.take().isEmpty());
}

// Each case gives a sheet whose bottom edge meets the window's, with the width set by the margin
// and the height by either the layout or a preset frame.
TEST_F(OverlayTest, SheetSitsOnTheBottomEdgeWithinItsMargins) {
    struct Case {
        const char* name;
        int margin;
        int frameHeight;   // 0: from the layout
        QRect expected;
    };
    const Case cases[] = {
        {"full width, fitted", 0, 0, QRect(0, 844 - 240, 390, 240)},
        {"inset, fitted", 15, 0, QRect(15, 844 - 240, 360, 240)},
        {"fixed height", 0, 300, QRect(0, 844 - 300, 390, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* sheet = new Popup(390, 240);
        // Zero leaves the pop-up's initial empty height in place, so sizeThatFits decides. With
        // 300 preset, the sheet keeps 300 although its natural height is 240, and its top lands at
        // 844 - 300 = 544.
        if (c.frameHeight)
            sheet->setGeometry(0, 0, 390, c.frameHeight);
        auto presenter = std::make_shared<AlertPresentationController>(sheet, AlertPresentationController::Style::ActionSheet);
        presenter->setHorizontalMargin(c.margin);
        page->presentViewController(presenter, false);
        EXPECT_EQ(sheet->geometry(), c.expected);
        // With no keypad up, the resting frame and the actual frame have to agree.
        EXPECT_EQ(presenter->restingFrame(), c.expected);
        // The page must be free again before the next case can present from it.
        page->dismissViewController(false);
    }
}

// Looks at both ends of a transition: the start state is read right after presenting, before the
// event loop has advanced the animation, and the end state after the completion has run.
TEST_F(OverlayTest, TransitionsScaleFadeAndSlide) {
    Animations::setEnabled(true);
    auto* popup = new Popup(300, 200);
    bool shown = false;
    auto presenter = std::make_shared<AlertPresentationController>(popup, AlertPresentationController::Style::Alert,
                                                                    AlertPresentationController::TransitionStyle::ScaleFade);
    page->presentViewController(presenter, true, [&] { shown = true; });
    // It starts small and transparent over a clear backdrop.
    EXPECT_FALSE(shown);
    // These three values are the first frame. Reading them after spinning the event loop would
    // catch some point in between.
    EXPECT_DOUBLE_EQ(popup->alpha(), 0.0);
    EXPECT_DOUBLE_EQ(popup->transform().m11(), 0.1);
    EXPECT_DOUBLE_EQ(presenter->backdropView()->alpha(), 0.0);
    ASSERT_TRUE(testing_support::spinUntil([&] { return shown; }));
    EXPECT_DOUBLE_EQ(popup->alpha(), 1.0);
    // The scale must end as an exact identity, since a leftover factor would keep the pop-up
    // slightly resized.
    EXPECT_TRUE(popup->transform().isIdentity());
    EXPECT_DOUBLE_EQ(presenter->backdropView()->alpha(), 1.0);
    bool gone = false;
    // Set after presentation and still honoured, so the presenter looks the handler up when it
    // dismisses.
    presenter->setDismissCompleteHandler([&] { gone = true; });
    presenter->dismiss(true);
    ASSERT_TRUE(testing_support::spinUntil([&] { return gone; }));

    // A sheet rises from below its place.
    auto* sheet = new Popup(390, 200);
    auto slide = std::make_shared<AlertPresentationController>(sheet, AlertPresentationController::Style::ActionSheet);
    shown = false;
    page->presentViewController(slide, true, [&] { shown = true; });
    // The start position is the window's bottom edge, so the sheet is entirely out of sight; at
    // rest its top is 844 - 200 = 644.
    EXPECT_EQ(sheet->y(), 844);
    ASSERT_TRUE(testing_support::spinUntil([&] { return shown; }));
    EXPECT_EQ(sheet->y(), 844 - 200);
}

// Follows one field through a whole keypad cycle: focus shows the pad and lifts the page, a key
// press changes nothing, losing focus undoes both, and deleting the field deletes the pad.
TEST_F(OverlayTest, InputViewShowsForItsFieldAndLiftsTheScreen) {
    auto* field = new QLineEdit(page->view());
    // The bottom edge is at 760 + 40 = 800, which is 120 below the keypad's top edge, so the page
    // has to move.
    field->setGeometry(20, 760, 350, 40);
    field->show();
    QWidget* pad = keypad();
    Keyboard::shared().setInputView(field, pad);
    QStringList posted;
    QRect endFrame;
    for (const QString& name : {kKeyboardWillShowNotification, kKeyboardDidShowNotification,
                                kKeyboardWillHideNotification, kKeyboardDidHideNotification}) {
        // The name is captured by value because the observer outlives the loop variable. The list
        // and the frame are captured by reference and are read after each focus change.
        NotificationCenter::defaultCenter().addObserver(window.get(), name, [&, name](const Notification& n) {
            posted << name;
            endFrame = n.userInfo.value(kKeyboardFrameEndUserInfoKey).toRect();
        });
    }

    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    EXPECT_TRUE(Keyboard::shared().isShown());
    EXPECT_EQ(posted, QStringList({kKeyboardWillShowNotification, kKeyboardDidShowNotification}));
    // Each notification overwrites the frame, so this is the one sent with didShow, the last
    // posted so far.
    EXPECT_EQ(endFrame, QRect(0, 844 - 164, 390, 164));
    EXPECT_EQ(pad->parentWidget(), window->inputViewLayer());
    EXPECT_TRUE(WidgetFinder::isShown(pad));
    // The field's bottom edge now lies 10 points above the keypad.
    EXPECT_EQ(page->view()->y(), -(800 + 10 - 680));
    EXPECT_EQ(field->mapTo(window.get(), QPoint(0, field->height())).y(), 680 - 10);

    // The keypad's keys do not take the focus away.
    driver->tap(pad->findChild<QPushButton*>("key1"));
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(Keyboard::shared().isShown());

    // Cleared so that the next comparison holds the hide notifications alone.
    posted.clear();
    field->clearFocus();
    EXPECT_FALSE(Keyboard::shared().isShown());
    EXPECT_EQ(posted, QStringList({kKeyboardWillHideNotification, kKeyboardDidHideNotification}));
    EXPECT_EQ(page->view()->y(), 0);
    // Hiding detaches the pad without deleting it, so it can be shown again at the next focus.
    EXPECT_EQ(pad->parentWidget(), nullptr);

    // The input view goes with its field.
    QPointer<QWidget> watch(pad);
    delete field;
    settle();
    EXPECT_TRUE(watch.isNull());
}

// A layout pass places screens at their resting frames, so the lift has to be part of that
// placement, or any relayout while typing would drop the field behind the keypad.
TEST_F(OverlayTest, ALiftedScreenStaysLiftedWhenTheWindowIsLaidOutAgain) {
    auto* field = new QLineEdit(page->view());
    field->setGeometry(20, 760, 350, 40);
    field->show();
    Keyboard::shared().setInputView(field, keypad());
    field->setFocus();
    ASSERT_TRUE(Keyboard::shared().isShown());
    const int lifted = -(800 + 10 - 680);
    ASSERT_EQ(page->view()->y(), lifted);
    // Marking the layout as needed first matters: layoutIfNeeded alone could find nothing to do
    // and prove nothing.
    window->setNeedsLayout();
    window->layoutIfNeeded();
    EXPECT_EQ(page->view()->y(), lifted);
    field->clearFocus();
    // The opposite risk: once the keypad has gone, a new layout must not bring the old lift back.
    window->setNeedsLayout();
    window->layoutIfNeeded();
    EXPECT_EQ(page->view()->y(), 0);

    // A presented screen keeps its lift the same way.
    auto sheet = screen("Sheet", journal);
    page->presentViewController(sheet, false);
    auto* low = new QLineEdit(sheet->view());
    low->setGeometry(20, 780, 350, 40);
    low->show();
    Keyboard::shared().setInputView(low, keypad());
    low->setFocus();
    ASSERT_TRUE(Keyboard::shared().isShown());
    // The field's bottom is at 780 + 40 = 820, so the presented screen rises by 820 + 10 - 680 =
    // 150.
    const int sheetLift = -(820 + 10 - 680);
    ASSERT_EQ(sheet->view()->y(), sheetLift);
    window->setNeedsLayout();
    window->layoutIfNeeded();
    EXPECT_EQ(sheet->view()->y(), sheetLift);
    // Only the screen holding the focused field moves; the page beneath it stays at rest.
    EXPECT_EQ(page->view()->y(), 0);
    low->clearFocus();
    EXPECT_EQ(sheet->view()->y(), 0);
}

TEST_F(OverlayTest, FieldsWithoutInputViewAndFieldsAboveTheKeypadStayPut) {
    auto* plain = new QLineEdit(page->view());
    // Low enough to be covered by a keypad, but with no input view set, focusing it brings none
    // up.
    plain->setGeometry(20, 780, 350, 40);
    plain->show();
    auto* high = new QLineEdit(page->view());
    // The bottom edge is at 140, and with the gap of 10 it is still far above 680, so the keypad
    // shows without any lift.
    high->setGeometry(20, 100, 350, 40);
    high->show();
    Keyboard::shared().setInputView(high, keypad());
    plain->setFocus();
    EXPECT_FALSE(Keyboard::shared().isShown());
    high->setFocus();
    EXPECT_TRUE(Keyboard::shared().isShown());
    EXPECT_EQ(page->view()->y(), 0);
    // Avoidance switched off: the screen stays even for a covered field.
    Keyboard::shared().setAvoidanceEnabled(false);
    // The new bottom edge is 790 + 40 = 830, well under the keypad, so only the switched-off
    // avoidance keeps the page in place.
    high->move(20, 790);
    Keyboard::shared().setDistanceFromKeyboard(1);
    EXPECT_EQ(page->view()->y(), 0);
    Keyboard::shared().setAvoidanceEnabled(true);
    // Switching avoidance on acts at once for the field being edited, using the new distance: 830
    // + 1 - 680 = 151.
    EXPECT_EQ(page->view()->y(), -(830 + 1 - 680));
    // The distance is shared, and the other tests count on a gap of 10.
    Keyboard::shared().setDistanceFromKeyboard(10);
    high->clearFocus();
    EXPECT_EQ(page->view()->y(), 0);
}

// A centred alert makes room for itself by its own bottom edge, unlike a page, which goes by the
// focused field. The field's bottom here is 122 + 580 = 702, while the pop-up's is 722.
TEST_F(OverlayTest, CentredAlertLiftsItselfAboveTheKeypad) {
    auto* popup = new Popup(330, 600);
    auto* field = new QLineEdit(popup);
    field->setGeometry(10, 540, 310, 40);
    Keyboard::shared().setInputView(field, keypad());
    present(popup, AlertPresentationController::Style::Alert);
    const int rest = (844 - 600) / 2;
    EXPECT_EQ(popup->y(), rest);
    field->setFocus();
    ASSERT_TRUE(Keyboard::shared().isShown());
    // Covered by 42 points; lifted by that plus the status bar.
    const int covered = rest + 600 - (844 - 164);
    EXPECT_EQ(popup->y(), rest - covered - 47);
    // The presenter's own view is not moved by the window's avoidance.
    EXPECT_EQ(page->presentedViewController()->view()->y(), 0);
    field->clearFocus();
    EXPECT_EQ(popup->y(), rest);
}

TEST_F(OverlayTest, FieldInASheetLiftsTheSheet) {
    auto* sheet = new Popup(390, 200);
    auto* field = new QLineEdit(sheet);
    field->setGeometry(10, 150, 370, 40);
    Keyboard::shared().setInputView(field, keypad());
    auto presenter = present(sheet, AlertPresentationController::Style::ActionSheet);
    field->setFocus();
    ASSERT_TRUE(Keyboard::shared().isShown());
    // The sheet rests at 644, which puts the field's bottom at 834; after the lift it must be 10
    // above the keypad.
    EXPECT_EQ(field->mapTo(window.get(), QPoint(0, 40)).y(), 680 - 10);
    field->clearFocus();
    // Mapped to the window so that the check holds whether the sheet itself or a view around it
    // was moved.
    EXPECT_EQ(sheet->mapTo(window.get(), QPoint(0, 0)).y(), 844 - 200);
}

// Tries each kind of touch while a field is being edited. With the switch on, only a touch on
// empty page area ends editing; the keypad, the field itself and a control leave it going, and
// another field takes it over.
TEST_F(OverlayTest, TouchOutsideEndsEditingWhenAsked) {
    auto* field = new QLineEdit(page->view());
    field->setGeometry(20, 300, 350, 40);
    field->show();
    auto* other = new QLineEdit(page->view());
    other->setGeometry(20, 400, 350, 40);
    other->show();
    QWidget* pad = keypad();
    Keyboard::shared().setInputView(field, pad);

    field->setFocus();
    // This point lies below both fields and above the keypad's top at 680, so it hits the bare
    // page.
    driver->tap(QPointF(200, 600));
    EXPECT_TRUE(field->hasFocus());
    Keyboard::shared().setResignsOnTouchOutside(true);
    driver->tap(pad->findChild<QPushButton*>("key1"));
    EXPECT_TRUE(field->hasFocus());
    driver->tap(field);
    EXPECT_TRUE(field->hasFocus());
    // A control acts and the editing goes on.
    auto* button = new Button(QStringLiteral("Swap"), page->view());
    button->setGeometry(20, 500, 100, 40);
    button->show();
    int taps = 0;
    button->addAction(ControlEvent::TouchUpInside, [&taps] { ++taps; });
    driver->tap(button);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(Keyboard::shared().isShown());
    // The same point as before the switch was turned on, now with the opposite result.
    driver->tap(QPointF(200, 600));
    EXPECT_FALSE(field->hasFocus());
    EXPECT_FALSE(Keyboard::shared().isShown());
    // A touch on another field moves the editing there.
    field->setFocus();
    driver->tap(other);
    EXPECT_TRUE(other->hasFocus());
}

// The layer is visible only while it holds a view, and it passes on touches that miss its views.
// Both matter because it spans the screens beneath it.
TEST_F(OverlayTest, OverlayLayerFloatsAboveScreensAndLetsTouchesThrough) {
    auto* below = new QPushButton("Below", page->view());
    below->setGeometry(100, 400, 190, 50);
    below->show();
    int belowClicks = 0;
    // Clicks are counted on both buttons so that a touch reaching the wrong one, or both, shows
    // up.
    QObject::connect(below, &QPushButton::clicked, [&] { ++belowClicks; });
    OverlayLayer* layer = window->overlayLayer();
    EXPECT_FALSE(layer->isVisible());

    auto* toast = new QPushButton("Order placed");
    toast->setGeometry(16, 60, 358, 60);
    int toastTaps = 0;
    QObject::connect(toast, &QPushButton::clicked, [&] { ++toastTaps; });
    layer->addSubview(toast);
    EXPECT_TRUE(layer->isVisible());
    // Above a screen presented later, below the status bar.
    auto cover = screen("Cover", journal);
    page->presentViewController(cover, false);
    EXPECT_EQ(driver->widgetAt(driver->centerOf(toast)), toast);
    const QList<QWidget*> order = window->subviews();
    // Later siblings are drawn on top, so the smaller index puts the layer under the status bar.
    EXPECT_LT(order.indexOf(layer), order.indexOf(window->statusBarView()));
    cover->dismissViewController(false);

    driver->tap(toast);
    driver->tap(below);
    EXPECT_EQ(toastTaps, 1);
    EXPECT_EQ(belowClicks, 1);
    // A view moved onto the button takes its touches.
    toast->move(100, 400);
    // The moved toast spans 100 to 458 across and 400 to 460 down, so this point lies on both
    // buttons and the upper one must get it.
    driver->tap(QPointF(150, 420));
    EXPECT_EQ(toastTaps, 2);
    EXPECT_EQ(belowClicks, 1);
    // Deleting the last view, without removing it first, must hide the layer as well.
    delete toast;
    EXPECT_FALSE(layer->isVisible());
    driver->tap(below);
    EXPECT_EQ(belowClicks, 2);
}

// Each handler records whether the alert was still presented when it ran. An action can therefore
// present another screen from the page without colliding with the alert.
TEST_F(OverlayTest, StockAlertRunsTheActionAfterItHasGone) {
    auto* alert = new AlertView("Cancel order", "Do you want to cancel this order?");
    QStringList ran;
    alert->addAction("Cancel", AlertView::ActionStyle::Cancel, [&] {
        ran << (page->presentedViewController() ? "cancel while shown" : "cancel");
    });
    alert->addAction("Confirm", AlertView::ActionStyle::Default, [&] {
        ran << (page->presentedViewController() ? "confirm while shown" : "confirm");
    });
    auto presenter = std::make_shared<AlertPresentationController>(alert);
    page->presentViewController(presenter, false);
    EXPECT_EQ(alert->width(), AlertView::kDefaultWidth);
    // Two buttons side by side.
    ASSERT_EQ(alert->buttons().size(), 2);
    // Equal tops mean one row; in the stacked case below the tops increase instead.
    EXPECT_EQ(alert->buttons().at(0)->y(), alert->buttons().at(1)->y());
    // QRect::bottom() is the last row inside the rectangle, hence the 1 less than the height.
    EXPECT_EQ(alert->buttons().at(1)->geometry().bottom(), alert->height() - 1);
    WidgetFinder finder(window.get());
    EXPECT_TRUE(finder.find(WidgetFinder::Role::Label, "Do you want to cancel this order?"));
    driver->tap(finder.find(WidgetFinder::Role::Button, "Confirm"));
    EXPECT_EQ(ran, QStringList({"confirm"}));
    EXPECT_EQ(page->presentedViewController(), nullptr);

    // Three buttons stack.
    auto* three = new AlertView("Title", QString());
    for (const char* t : {"One", "Two", "Three"})
        three->addAction(t, AlertView::ActionStyle::Default);
    three->resize(270, 0);
    // The alert is laid out by hand because it is never presented; without this the buttons would
    // have no positions to compare.
    three->layoutIfNeeded();
    EXPECT_LT(three->buttons().at(0)->y(), three->buttons().at(1)->y());
    EXPECT_EQ(three->sizeThatFits(QSize(270, 0)).height(), three->buttons().at(2)->geometry().bottom() + 1);
    // It has no parent or presenter to delete it.
    delete three;
}

// Tells an empty text from none at all: an empty string counts as content, while a null QString
// clears the board.
TEST_F(OverlayTest, PasteboardHoldsTheCopiedText) {
    Pasteboard& board = Pasteboard::general();
    board.setString("USD 1,250.00");
    EXPECT_TRUE(board.hasStrings());
    EXPECT_EQ(board.string(), "USD 1,250.00");
    // An absent value copies as an empty text.
    board.setString("");
    EXPECT_TRUE(board.hasStrings());
    EXPECT_TRUE(board.string().isEmpty());
    EXPECT_FALSE(board.string().isNull());
    board.setString(QString());
    EXPECT_FALSE(board.hasStrings());
    EXPECT_TRUE(board.string().isNull());
}

TEST_F(OverlayTest, HapticsReachTheHookOnly) {
    QList<Haptics::ImpactStyle> played;
    Haptics::setHook([&](Haptics::ImpactStyle style) { played << style; });
    Haptics::impact(Haptics::ImpactStyle::Heavy);
    // The hook holds a reference to the local list, so it has to be removed before the test
    // returns. The light impact afterwards must reach nobody and still be harmless.
    Haptics::setHook({});
    Haptics::impact(Haptics::ImpactStyle::Light);
    EXPECT_EQ(played, QList<Haptics::ImpactStyle>({Haptics::ImpactStyle::Heavy}));
    EXPECT_EQ(Haptics::feedbackSupportLevel(), 2);
    Haptics::setFeedbackSupportLevel(1);
    EXPECT_EQ(Haptics::feedbackSupportLevel(), 1);
    // The level is static, so it goes back to the value found at the start.
    Haptics::setFeedbackSupportLevel(2);
}

} // namespace

// Deleting a view changes the layer's visibility, so views that die during the layer's own
// destruction must not make it act on a half-destroyed object. It needs no window and runs without
// the fixture.
TEST(OverlayLayerTeardown, GoesDownWithTheViewsStillOnIt) {
    auto* layer = new OverlayLayer;
    layer->resize(390, 844);
    // Guarded pointers turn null on deletion, which shows that the layer owns the views added to
    // it.
    QPointer<View> first = new View;
    QPointer<View> second = new View;
    first->setGeometry(16, 60, 358, 60);
    second->setGeometry(16, 200, 358, 60);
    layer->addSubview(first);
    layer->addSubview(second);
    EXPECT_FALSE(layer->isHidden());
    delete layer;
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}
