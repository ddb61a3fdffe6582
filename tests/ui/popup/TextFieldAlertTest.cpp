// The alert that asks for one line of text: what it shows, what Confirm hands back, the
// clear icon, closing without a confirmation and the lift above the keypad.

#include "PopupFixture.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "ui/popup/OVRINTextFieldAlertViewzqv.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Shows an alert with one text field over the fixture's screen, drives it by taps and typing, and
// checks its layout, its result and its position. shownRemarkAlert() builds, presents and settles
// the alert, and its callback reports through two shared fields. An unset `confirmed` means the
// callback has not run, while an empty string means it ran with an empty field. A test that shows
// several alerts and expects a result from each must reset both fields in between.
class TextFieldAlert : public kittest::PopupFixture {
protected:
    // A chat's remark being edited; the confirmed text lands in `confirmed`.
    OVRINTextFieldAlertViewzqv* shownRemarkAlert(const QString& text) {
        OVRINTextFieldAlertViewzqv* alert = OVRINTextFieldAlertViewzqv::viewWithTitle(
            QStringLiteral("Remark"), text, QStringLiteral("Enter a remark"), [this](const QString& entered) {
                confirmed = entered;
                // Sampled inside the callback, because a check made afterwards could not tell the
                // order. It is true only if the screen is already the top controller again, that
                // is, the alert has gone before the text arrives.
                closedBeforeConfirm = window->topPresentedViewController() == screen.get();
            });
        alert->showAlertViewStyleOnParentController(screen.get());
        settle();
        return alert;
    }

    std::optional<QString> confirmed;
    // Starts false, so a callback that never runs cannot pass for one that ran after closing.
    bool closedBeforeConfirm = false;
};

} // namespace

TEST_F(TextFieldAlert, ShowsTitleFieldAndTheTwoButtonsInItsLayout) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    OVRINTextFieldAlertViewzqv* alert = shownRemarkAlert(QStringLiteral("Alice"));
    ASSERT_NE(alert->presenter(), nullptr);
    const QSizeF screenSize = platform::DeviceProfile::current().screenSize;
    // 30 points stay free on each side: a shorter side of 390 gives an alert 330 wide.
    const int w = int(std::min(screenSize.width(), screenSize.height()) - 60);
    // The theme's line can be thinner than one point, but widget geometry is in whole numbers, so
    // 0.5 counts as 1.
    const int hair = int(std::max(1.0, theme.separatorHeight));
    EXPECT_EQ(alert->width(), w);
    // From the top: margin, title, gap, field, gap, separator line and buttons. With a line of 1
    // that makes 182.
    EXPECT_EQ(alert->height(), 25 + 25 + 12 + 44 + 25 + hair + 50);

    EXPECT_EQ(alert->titleLabel()->text(), "Remark");
    EXPECT_EQ(alert->titleLabel()->geometry(), QRect(25, 25, w - 50, 25));
    EXPECT_EQ(alert->textFieldContainer()->geometry(), QRect(25, 62, w - 50, 44));
    // In the container's own coordinates: inset 12 on the left, running to the right edge. For an
    // alert 330 wide the container is 280 and the field 268.
    EXPECT_EQ(alert->textField()->geometry(), QRect(12, 0, w - 50 - 12, 44));
    EXPECT_EQ(alert->textField()->text(), "Alice");
    EXPECT_EQ(alert->textField()->placeholder(), "Enter a remark");
    // Showing the alert does not start editing; the keypad test relies on this to measure the
    // resting position first.
    EXPECT_FALSE(alert->textField()->isEditing());
    EXPECT_TRUE(alert->clearView()->isVisible());
    EXPECT_EQ(alert->clearView()->size(), QSize(34, 44));

    EXPECT_EQ(alert->cancelButton()->currentTitle(), NSLocalizedString("Btn_Cancel"));
    EXPECT_EQ(alert->confirmButton()->currentTitle(), NSLocalizedString("Btn_Confirm"));
    // Two empty strings would satisfy the comparisons above, so this makes sure that the lookup
    // yields a real title.
    EXPECT_FALSE(alert->confirmButton()->currentTitle().isEmpty());
    EXPECT_EQ(alert->cancelButton()->geometry(), QRect(0, alert->height() - 50, w / 2, 50));
    // The second button takes what the halving leaves over: a width of 331 splits into 165 and
    // 166, without a gap.
    EXPECT_EQ(alert->confirmButton()->geometry(), QRect(w / 2, alert->height() - 50, w - w / 2, 50));
}

TEST_F(TextFieldAlert, ConfirmClosesThenHandsBackTheFieldAsItStands) {
    struct Case {
        const char* name;
        QString initial;
        std::function<void(OVRINTextFieldAlertViewzqv*)> edit;
        QString expected;
    };
    // The field's text comes back untouched: surrounding spaces stay, an unedited text is still
    // reported, and an empty field does not block Confirm.
    const QList<Case> cases{
        {"typed", QString(), [this](OVRINTextFieldAlertViewzqv* a) { driver->type(a->textField()->lineEdit(), " Bob "); }, " Bob "},
        {"unchanged", "Alice", [](OVRINTextFieldAlertViewzqv*) {}, "Alice"},
        {"empty", QString(), [](OVRINTextFieldAlertViewzqv*) {}, ""},
        {"cleared", "Alice", [this](OVRINTextFieldAlertViewzqv* a) { driver->tap(a->clearView()); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset a case whose callback never ran could pass on the values of the case
        // before it.
        confirmed.reset();
        closedBeforeConfirm = false;
        OVRINTextFieldAlertViewzqv* alert = shownRemarkAlert(c.initial);
        c.edit(alert);
        settle();
        // The edit itself must leave the alert open, otherwise the closing checked below could not
        // be put down to Confirm.
        ASSERT_FALSE(closed());
        driver->tap(alert->confirmButton());
        settle();
        ASSERT_TRUE(confirmed.has_value());
        EXPECT_EQ(*confirmed, c.expected);
        EXPECT_TRUE(closedBeforeConfirm);
        EXPECT_TRUE(closed());
    }
}

TEST_F(TextFieldAlert, ClearEmptiesTheFieldAndLeavesTheAlertOpen) {
    OVRINTextFieldAlertViewzqv* alert = shownRemarkAlert(QStringLiteral("Alice"));
    driver->tap(alert->clearView());
    settle();
    EXPECT_TRUE(alert->textField()->text().isEmpty());
    EXPECT_FALSE(closed());
    EXPECT_FALSE(confirmed.has_value());
}

TEST_F(TextFieldAlert, CancelAndTheBackdropCloseWithoutConfirming) {
    OVRINTextFieldAlertViewzqv* alert = shownRemarkAlert(QStringLiteral("Alice"));
    // Leaves an unconfirmed change in the field, which Cancel has to drop.
    driver->type(alert->textField()->lineEdit(), "x");
    driver->tap(alert->cancelButton());
    settle();
    EXPECT_TRUE(closed());

    shownRemarkAlert(QStringLiteral("Alice"));
    // The alert leaves at least 30 points free on either side, so a point 10 from the left edge
    // hits the backdrop.
    driver->tap(QPointF(10, 10));
    settle();
    EXPECT_TRUE(closed());
    // One check covers both ways of closing, as `confirmed` is not reset between them.
    EXPECT_FALSE(confirmed.has_value());
}

TEST_F(TextFieldAlert, WhileTypingOnTheKeypadTheAlertRisesAboveIt) {
    OVRINTextFieldAlertViewzqv* alert = shownRemarkAlert(QString());
    auto* pad = new platform::View;
    pad->setBackgroundColor(QColor("#d1d4d9"));
    pad->resize(window->width(), 560);
    // Must be in place before the tap below, which starts editing and brings up the keyboard with
    // this view.
    alert->textField()->setInputView(pad);
    const QRect rest(alert->mapTo(window.get(), QPoint(0, 0)), alert->size());

    driver->tap(alert->textField());
    settle();
    ASSERT_TRUE(platform::Keyboard::shared().isShown());
    const int keyboardTop = platform::Keyboard::shared().frame().top();
    // A precondition: unless the keyboard reaches over the resting alert, there is nothing to rise
    // above and the next checks prove little.
    ASSERT_GT(rest.bottom() + 1, keyboardTop);
    const QRect lifted(alert->mapTo(window.get(), QPoint(0, 0)), alert->size());
    EXPECT_LE(lifted.bottom() + 1, keyboardTop);
    EXPECT_LT(lifted.top(), rest.top());

    ASSERT_TRUE(alert->textField()->resignFirstResponder());
    settle();
    // Ending the edit must bring the alert back to exactly where it was, with no leftover offset.
    EXPECT_EQ(alert->mapTo(window.get(), QPoint(0, 0)), rest.topLeft());
}

TEST_F(TextFieldAlert, RendersTheRemarkAlert) {
    screen->view()->setBackgroundColor(Qt::white);
    OVRINTextFieldAlertViewzqv* alert = shownRemarkAlert(QStringLiteral("Alice from the EURUSD group"));
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath(QStringLiteral("kit-text-field-alert.png"))));
    expectShows(alert, {"Remark", "Alice from the EURUSD group", NSLocalizedString("Btn_Cancel"),
                        NSLocalizedString("Btn_Confirm")});
    // Centred across the window.
    const QRect frame(alert->mapTo(window.get(), QPoint(0, 0)), alert->size());
    // QRect::center() works in whole numbers: an alert 330 wide at x 30 in a 390-point window
    // gives 194 against 195, hence the tolerance of 1.
    EXPECT_NEAR(frame.center().x(), window->width() / 2.0, 1);
}
