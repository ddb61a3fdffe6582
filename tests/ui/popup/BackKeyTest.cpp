// The phone's back (Escape, Alt+Left) on every alert and sheet of the kit: it closes the
// pop-up as the pop-up's own cancel would, and the next tap reaches the page below.

#include "PopupFixture.h"

#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/overlay/AlertView.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Button.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINAttributeTextSheetViewzqv.h"
#include "ui/popup/OVRINBirthdayPickerSheetzqv.h"
#include "ui/popup/OVRINBottomSheetViewzqv.h"
#include "ui/popup/OVRINCommonTextSheetViewzqv.h"
#include "ui/popup/OVRINNVAlertViewzqv.h"
#include "ui/popup/OVRINTextFieldAlertViewzqv.h"
#include "ui/popup/OVRINTextSheetView.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using Style = platform::AlertPresentationController::Style;

// One pop-up class: how it is shown, and what its cancel leaves in the journal.
struct PopupCase {
    // Shows the pop-up over the page; every action writes its name into the journal.
    std::function<void(platform::ViewController* page, QStringList* ran)> show;
    // Compared as a whole, so an extra or repeated entry fails too. A pop-up with a cancel action
    // leaves "cancel" alone, without "dismissed"; one that has none leaves "dismissed".
    QStringList afterBack;
};

// Hooks the dismiss block before showing, so the journal can tell a plain dismissal from an action
// that ran. The pointer in `ran` is kept by the block, so the list must outlive the pop-up.
void showKit(OVRINBaseAlertSheetViewzqv* view, platform::ViewController* page, QStringList* ran, bool sheet) {
    view->setOnDismissBlock([ran] { *ran << "dismissed"; });
    if (sheet)
        view->showSheetViewStyleOnParentController(page);
    else
        view->showAlertViewStyleOnParentController(page);
}

// Back may run only the first of these. A "confirm" in the journal means that closing the pop-up
// also carried out what it asked about.
QList<OVRINAlertActionzqv> cancelAndConfirm(QStringList* ran) {
    return {OVRINAlertActionzqv::actionWithTitle(QStringLiteral("Cancel"), 0, [ran] { *ran << "cancel"; }),
            OVRINAlertActionzqv::actionWithTitle(QStringLiteral("Confirm"), 1, [ran] { *ran << "confirm"; })};
}

// Every alert and sheet class of the kit, by name.
QMap<QString, PopupCase> popupCases() {
    // The keys must be spelled as the headers spell the class names, namespace included, because
    // the coverage test compares them with the names it reads from the sources.
    QMap<QString, PopupCase> cases;
    cases.insert(QStringLiteral("OVRINBaseAlertSheetViewzqv"),
                 {[](platform::ViewController* page, QStringList* ran) {
                      // The bare base is given no content here, so the case sets a height of 120
                      // itself and keeps the width the view came with.
                      auto* view = new OVRINBaseAlertSheetViewzqv;
                      view->resize(view->width(), 120);
                      showKit(view, page, ran, false);
                  },
                  {"dismissed"}});
    cases.insert(QStringLiteral("OVRINAlertViewzqv"),
                 {[](platform::ViewController* page, QStringList* ran) {
                      showKit(OVRINAlertViewzqv::viewWithTitle(QStringLiteral("Delete?"), QStringLiteral("For good."),
                                                               cancelAndConfirm(ran)),
                              page, ran, false);
                  },
                  {"cancel"}});
    cases.insert(QStringLiteral("OVRINTextSheetView"),
                 {[](platform::ViewController* page, QStringList* ran) {
                      showKit(OVRINTextSheetView::viewWithTitle(QStringLiteral("Close all?"), QStringLiteral("Every position."),
                                                                cancelAndConfirm(ran)),
                              page, ran, true);
                  },
                  {"cancel"}});
    cases.insert(QStringLiteral("OVRINTextFieldAlertViewzqv"),
                 {[](platform::ViewController* page, QStringList* ran) {
                      // This alert is given a block for confirming and none for cancelling, so
                      // Back can leave only the dismissal in the journal.
                      showKit(OVRINTextFieldAlertViewzqv::viewWithTitle(QStringLiteral("Remark"), QStringLiteral("Ann"),
                                                                        QStringLiteral("Remark"),
                                                                        [ran](const QString&) { *ran << "confirm"; }),
                              page, ran, false);
                  },
                  {"dismissed"}});
    cases.insert(QStringLiteral("OVRINBottomSheetViewzqv"),
                 {[](platform::ViewController* page, QStringList* ran) {
                      // The one row is an ordinary choice and not a cancel. Back must close the
                      // sheet without running "copy".
                      showKit(OVRINBottomSheetViewzqv::viewWithTitle(
                                  QStringLiteral("Share"),
                                  {OVRINBottomSheetModelzqv::modelWithTitle(QStringLiteral("Copy"), [ran] { *ran << "copy"; })}),
                              page, ran, true);
                  },
                  {"dismissed"}});
    cases.insert(QStringLiteral("OVRINCommonTextSheetViewzqv"),
                 {[](platform::ViewController* page, QStringList* ran) {
                      showKit(OVRINCommonTextSheetViewzqv::viewWithTitle(QStringLiteral("Rules"), QStringLiteral("Trade once."),
                                                                         QStringLiteral("Join"), [ran] { *ran << "join"; }),
                              page, ran, true);
                  },
                  {"dismissed"}});
    cases.insert(QStringLiteral("OVRINAttributeTextSheetViewzqv"),
                 {[](platform::ViewController* page, QStringList* ran) {
                      showKit(OVRINAttributeTextSheetViewzqv::ovrin_viewWithAttributeString(
                                  platform::AttributedString(QStringLiteral("How the bonus unlocks"))),
                              page, ran, true);
                  },
                  {"dismissed"}});
    cases.insert(QStringLiteral("OVRINBirthdayPickerSheetzqv"),
                 {[](platform::ViewController* page, QStringList* ran) {
                      auto* sheet = new OVRINBirthdayPickerSheetzqv(QDate(1930, 1, 1), QDate(2008, 12, 29), QDate(1990, 6, 1));
                      // Going back must not hand over a date, not even the one the picker opened
                      // with; "picked" in the journal would show that it did.
                      sheet->resultBlock = [ran](const QDate&) { *ran << "picked"; };
                      showKit(sheet, page, ran, true);
                  },
                  {"dismissed"}});
    cases.insert(QStringLiteral("OVRINNVAlertViewzqv"),
                 {[](platform::ViewController* page, QStringList* ran) {
                      // This alert is shown by its own method and not through showKit, so it has
                      // no dismiss block and only its actions write to the journal.
                      auto* alert = new OVRINNVAlertViewzqv(QStringLiteral("Cancel this order?"), QStringLiteral("It closes."));
                      alert->addAction(QStringLiteral("Keep"), platform::AlertView::ActionStyle::Cancel, [ran] { *ran << "cancel"; });
                      alert->addAction(QStringLiteral("Confirm"), platform::AlertView::ActionStyle::Default,
                                       [ran] { *ran << "confirm"; });
                      alert->ovrin_qzr_showInController(page, Style::Alert);
                  },
                  {"cancel"}});
    cases.insert(QStringLiteral("platform::AlertView"),
                 {[](platform::ViewController* page, QStringList* ran) {
                      auto* sheet = new platform::AlertView(QString(), QString());
                      sheet->addAction(QStringLiteral("Save picture"), platform::AlertView::ActionStyle::Default,
                                       [ran] { *ran << "save"; });
                      // Added after the default action, while the case above adds its cancel
                      // first. Back therefore has to find the cancel by its style and not by its
                      // place in the list.
                      sheet->addAction(QStringLiteral("Cancel"), platform::AlertView::ActionStyle::Cancel, [ran] { *ran << "cancel"; });
                      auto presenter = std::make_shared<platform::AlertPresentationController>(sheet, Style::ActionSheet);
                      // The backdrop test taps beside this sheet as well and expects it to close,
                      // so the presenter is told to allow that.
                      presenter->setBackgroundTapDismissalEnabled(true);
                      page->presentViewController(presenter, true);
                  },
                  {"cancel"}});
    return cases;
}

// The pop-up classes the kit declares: every class of its pop-up folder that derives, at
// any depth, from the pop-up base or the stock alert, less those only their forms can make
// (their constructor is protected).
QSet<QString> declaredPopupClasses() {
    // Maps each class to its base as the header writes it. Reading the sources means that a new
    // pop-up class turns up here without anyone registering it, and the coverage test then asks
    // for its case.
    QMap<QString, QString> baseOf;
    QSet<QString> madeByFormsOnly;
    const QDir folder(testing_support::sourceDir() + QStringLiteral("/ui/popup"));
    // Captures the class name and its first public base. A class is seen only when its header has
    // the form "class Name : public Base", with nothing between the name and the colon but white
    // space.
    const QRegularExpression declaration(QStringLiteral(R"(class\s+(\w+)\s*:\s*public\s+([\w:]+))"));
    for (const QString& name : folder.entryList({QStringLiteral("*.h")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = declaration.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            const QString cls = match.captured(1);
            baseOf.insert(cls, match.captured(2));
            // The constructor must start a line after "protected:" with no closing brace in
            // between, which stops the search from running out of one class into the next.
            const QRegularExpression hidden(QStringLiteral(R"(protected:[^}]*?\n\s+%1\()").arg(cls));
            if (hidden.match(text).hasMatch())
                madeByFormsOnly.insert(cls);
        }
    }
    const QSet<QString> roots{QStringLiteral("OVRINBaseAlertSheetViewzqv"), QStringLiteral("platform::AlertView")};
    // The two roots can be shown as they are and have cases of their own, so they belong to the
    // result from the start.
    QSet<QString> found = roots;
    for (auto it = baseOf.cbegin(); it != baseOf.cend(); ++it) {
        QString base = it.value();
        // Climbs from base to base until it meets a root. A base declared outside the folder has
        // no entry, so the lookup yields an empty name, and the limit of 10 steps ends the climb.
        for (int depth = 0; depth < 10 && !roots.contains(base); ++depth)
            base = baseOf.value(base);
        // A class that only its forms can make is left out of the result but stays in the map, so
        // the classes derived from it still find their way to a root through it.
        if (roots.contains(base) && !madeByFormsOnly.contains(it.key()))
            found.insert(it.key());
    }
    return found;
}

class BackKey : public kittest::PopupFixture {
protected:
    void SetUp() override {
        kittest::PopupFixture::SetUp();
        pageButton = new platform::Button(screen->view());
        pageButton->setGeometry(20, 700, 200, 60);
        pageButton->show();
        // Counts the taps that really arrive at the page, which is how the tests notice a pop-up
        // that is gone from view but still takes touches.
        addEvents(pageButton, platform::ControlEvent::TouchUpInside, [this](platform::Button*) { ++pageTaps; });
    }
    // Escape or Alt+Left as the keyboard gives it: to the widget that has the focus.
    void pressBack(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // The focus may be nowhere or in another window. The key then goes to the fixture's
        // window, so that a press is never lost to a widget outside the test.
        QWidget* focused = QApplication::focusWidget();
        driver->key(focused && focused->window() == window.get() ? focused : window.get(), key, modifiers);
        settle();
    }

    platform::Button* pageButton = nullptr;
    int pageTaps = 0;
};

} // namespace

// Compares both ways: a declared class without a case fails, and so does a case whose class is no
// longer declared or can no longer be made directly.
TEST_F(BackKey, TheTableHoldsEveryAlertAndSheetClassOfTheKit) {
    const QSet<QString> declared = declaredPopupClasses();
    const auto cases = popupCases();
    const QStringList tabled = cases.keys();
    // If the folder could not be read, only the two roots would be found and the first loop would
    // pass with almost nothing checked. The lower bound catches that.
    EXPECT_GE(declared.size(), 9);
    for (const QString& cls : declared)
        EXPECT_TRUE(cases.contains(cls)) << cls.toStdString() << " has no case";
    for (const QString& cls : tabled)
        EXPECT_TRUE(declared.contains(cls)) << cls.toStdString() << " is not a pop-up class of the kit";
}

TEST_F(BackKey, EscapeAndAltLeftCloseEveryPopupAsItsCancelWouldAndTheNextTapReachesThePage) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Left, Qt::AltModifier}};
    const auto cases = popupCases();
    for (const auto& k : keys) {
        for (auto it = cases.cbegin(); it != cases.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString() + " " + QKeySequence(k.key | k.modifiers).toString().toStdString());
            // A fresh journal for each round. The pop-up's blocks hold a pointer to it, so the
            // pop-up has to be gone before the round ends.
            QStringList ran;
            it->show(screen.get(), &ran);
            settle();
            // Without this, a pop-up that never appeared would count as one that Back had closed.
            ASSERT_FALSE(closed());
            pressBack(k.key, k.modifiers);
            EXPECT_TRUE(closed());
            EXPECT_EQ(ran, it->afterBack);
            // The counter runs on through all the rounds, so the tap is measured against its value
            // just before.
            const int before = pageTaps;
            driver->tap(pageButton);
            settle();
            EXPECT_EQ(pageTaps, before + 1) << "the first tap after Back was eaten";
            // The group is shared by the kit's pop-ups, so an entry left behind here would carry
            // over into the next round.
            EXPECT_TRUE(OVRINBaseAlertGroupzqv::shared().tasks().isEmpty());
            // Does nothing when Back worked. After a failure it takes down whatever is still up,
            // so that one bad case does not spoil the ones after it.
            while (!closed()) {
                screen->dismissViewController(false);
                settle();
            }
        }
    }
}

TEST_F(BackKey, BackNeverGoesBackUnderAPopupAndKeepsOneTheBackdropCannotClose) {
    // Two pages are stacked so that a Back which slipped past a pop-up would show: the second page
    // would be popped.
    auto nav = std::make_shared<platform::NavigationController>(std::make_shared<platform::ViewController>());
    showRoot(nav);
    auto second = std::make_shared<platform::ViewController>();
    nav->pushViewController(second, false);
    settle();

    // A lone primary action is no cancel: Back closes the alert without running it.
    QStringList ran;
    auto* deposit = OVRINAlertViewzqv::viewWithTitle(
        QString(), QStringLiteral("Deposit first"),
        {OVRINAlertActionzqv::actionWithTitle(QStringLiteral("Deposit"), 1, [&ran] { ran << "deposit"; })});
    deposit->showAlertViewStyleOnParentController(second.get());
    settle();
    pressBack(Qt::Key_Escape, Qt::NoModifier);
    // With no pop-up left, the topmost presented controller is the window's root, here the
    // navigation controller.
    EXPECT_EQ(window->topPresentedViewController(), nav.get());
    EXPECT_EQ(nav->topViewController(), second.get()) << "the page below went back too";
    EXPECT_TRUE(ran.isEmpty());

    // An alert that asks for an answer keeps Back, and the page below stays.
    auto* update = OVRINAlertViewzqv::viewWithTitle(
        QString(), QStringLiteral("Update now"),
        {OVRINAlertActionzqv::actionWithTitle(QStringLiteral("Update"), 1, [&ran] { ran << "update"; })});
    // Backdrop dismissal is switched off, and Back has to obey the same setting as a tap on the
    // backdrop.
    update->setBackgoundTapDismissEnable(false);
    update->showAlertViewStyleOnParentController(second.get());
    settle();
    pressBack(Qt::Key_Escape, Qt::NoModifier);
    // The alert's presenter is still on top, so the press was swallowed: it neither closed the
    // alert nor reached the stack.
    EXPECT_EQ(window->topPresentedViewController(), update->presenter());
    EXPECT_EQ(nav->topViewController(), second.get());
    EXPECT_TRUE(ran.isEmpty());
    // Back cannot close this alert, so the test does it in code before it tries the page's own
    // back.
    update->doDismissAlertAndSheetView();
    settle();

    // With nothing up, Back is the page's back again.
    pressBack(Qt::Key_Escape, Qt::NoModifier);
    // The same key now pops the second page and leaves the root alone. This shows that the stack
    // does answer Back, and that the pop-ups were what held it off before.
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

// Closed by a tap on its backdrop, a pop-up leaves the next tap to the page below too.
TEST_F(BackKey, TheFirstTapAfterTheBackdropClosedAPopupReachesThePage) {
    const auto cases = popupCases();
    for (auto it = cases.cbegin(); it != cases.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // The journal is needed by the blocks but not compared here; this test is about the
        // closing and the tap that follows.
        QStringList ran;
        it->show(screen.get(), &ran);
        settle();
        ASSERT_FALSE(closed());
        // A point near the top left corner, which has to lie on the backdrop and beside the pop-up
        // for each case in the table. It is also far from the page's button at y 700, so it cannot
        // add to the count.
        driver->tap(QPointF(5, 60));
        settle();
        EXPECT_TRUE(closed());
        // Read after the backdrop tap, so that only the next tap can account for the increase.
        const int before = pageTaps;
        driver->tap(pageButton);
        settle();
        EXPECT_EQ(pageTaps, before + 1) << "the first tap after the backdrop closed it was eaten";
        while (!closed()) {
            screen->dismissViewController(false);
            settle();
        }
    }
}
