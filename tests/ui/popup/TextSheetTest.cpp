// The bottom-sheet form of the alert: its text area, the arrangement and look of its
// buttons, the red phrase, its corners, and what closing it runs.

#include "PopupFixture.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/popup/OVRINTextSheetView.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using Action = OVRINAlertActionzqv;

// Checks a bottom sheet made of an optional title, a text area in a table view and a set of action
// buttons. Positions are chained from top to bottom, each expected from the bottom edge of the
// element above, so they hold whatever height the fonts give. Sheets that have to be on screen go
// through the fixture's shown(); those needed only for their colours or text are built unpresented
// and held in a unique_ptr. Loops dismiss each sheet and settle before the next one is shown.
class TextSheet : public kittest::PopupFixture {
protected:
    // Truncated to int because the sheet's geometry is compared in whole points.
    static int shorterSide() {
        const QSizeF s = platform::DeviceProfile::current().screenSize;
        return int(std::min(s.width(), s.height()));
    }
    // Space below the last element: 20 points above the bottom safe area.
    static int bottomSpace() { return int(20 + platform::DeviceProfile::current().safeArea.bottom()); }
    // Keeps the list order, so one comparison checks both which actions are there and how they are
    // arranged.
    static QStringList titles(const QList<Action>& actions) {
        QStringList out;
        for (const Action& action : actions)
            out << action.title;
        return out;
    }
};

} // namespace

TEST_F(TextSheet, WithoutActionsTheSheetEndsBelowTheTextAreaAndSpansTheScreen) {
    OVRINTextSheetView* sheet = shown(OVRINTextSheetView::viewWithTitle("Notice", "Markets close early today.", {}));
    ASSERT_NE(sheet->presenter(), nullptr);
    EXPECT_EQ(sheet->width(), shorterSide());
    EXPECT_TRUE(sheet->buttons().isEmpty());
    const QRect area = sheet->tableView()->geometry();
    EXPECT_EQ(area.left(), 20);
    EXPECT_EQ(area.width(), shorterSide() - 40);
    // QRect::bottom() is the last row inside the rectangle, so + 1 gives the edge; the text area
    // then starts 20 points below it.
    EXPECT_EQ(area.top(), sheet->titleLabel()->geometry().bottom() + 1 + 20);
    // With no buttons the free space is measured from the text area; the button test measures the
    // same space from the last button.
    EXPECT_EQ(sheet->height() - (area.bottom() + 1), bottomSpace());
    const QRect inWindow(sheet->mapTo(window.get(), QPoint(0, 0)), sheet->size());
    // The sheet itself reaches the window's bottom edge, so the safe area lies inside it as part
    // of the space just measured.
    EXPECT_EQ(inWindow.bottom() + 1, window->height());
}

TEST_F(TextSheet, ButtonsSitTwoInARowElseStackPrimaryFirst) {
    struct Case {
        const char* name;
        QList<Action> actions;
        QStringList shownOrder;
        bool row;
    };
    // Style 0 is secondary, 1 and 2 are primary. Two actions share a row in the order given,
    // whichever is primary. Any other count here is stacked with the primary ones first and the
    // given order kept within each group: A(0), B(1), C(2) become B, C, A.
    const QList<Case> cases{
        {"two, primary first", {Action::actionWithTitle("Deposit", 1), Action::actionWithTitle("Later", 0)}, {"Deposit", "Later"}, true},
        {"two, secondary first", {Action::actionWithTitle("Later", 0), Action::actionWithTitle("Deposit", 2)}, {"Later", "Deposit"}, true},
        {"three", {Action::actionWithTitle("A", 0), Action::actionWithTitle("B", 1), Action::actionWithTitle("C", 2)}, {"B", "C", "A"}, false},
        {"one", {Action::actionWithTitle("Got it", 0)}, {"Got it"}, false},
    };
    const int s = shorterSide();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OVRINTextSheetView* sheet = shown(OVRINTextSheetView::viewWithTitle("Title", "Text", c.actions));
        // The sheet's own action list is reordered too, so an index means the same entry in
        // actions() and buttons().
        EXPECT_EQ(titles(sheet->actions()), c.shownOrder);
        const auto buttons = sheet->buttons();
        // Guards the indexed access below.
        ASSERT_EQ(buttons.size(), c.shownOrder.size());
        const QRect area = sheet->tableView()->geometry();
        for (int i = 0; i < buttons.size(); ++i)
            EXPECT_EQ(buttons[i]->currentTitle(), c.shownOrder[i]);
        if (c.row) {
            // The first button has a fixed width of 117 and the second takes the rest. It starts
            // at 20 + 117 + 15 = 152 and stops 20 short of the right edge: a sheet 390 wide leaves
            // it 218.
            EXPECT_EQ(buttons[0]->geometry(), QRect(20, area.bottom() + 1 + 24, 117, 42));
            EXPECT_EQ(buttons[1]->geometry(), QRect(20 + 117 + 15, area.bottom() + 1 + 24, s - 20 - 152, 42));
        } else {
            // Stacked buttons span the full width with 24 points above each: if the first starts
            // at 200, it ends at 250 and the next starts at 274.
            int top = area.bottom() + 1 + 24;
            for (platform::Button* button : buttons) {
                EXPECT_EQ(button->geometry(), QRect(0, top, s, 50));
                top = button->geometry().bottom() + 1 + 24;
            }
        }
        // The last button reaches lowest in both arrangements, and each case has at least one, so
        // last() is valid.
        EXPECT_EQ(sheet->height() - (buttons.last()->geometry().bottom() + 1), bottomSpace());
        sheet->doDismissAlertAndSheetView();
        settle();
    }
}

TEST_F(TextSheet, SecondaryButtonsAreOutlinedAndPrimaryOnesFilled) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The sheet is never presented, so the test owns it. Its buttons must therefore exist from
    // construction on, not only after showing.
    std::unique_ptr<OVRINTextSheetView> sheet(OVRINTextSheetView::viewWithTitle(
        "T", "Text", {Action::actionWithTitle("Later", 0), Action::actionWithTitle("Deposit", 1)}));
    // Two actions keep their given order, so index 0 is the secondary one.
    platform::Button* secondary = sheet->buttons().at(0);
    platform::Button* primary = sheet->buttons().at(1);
    EXPECT_EQ(secondary->titleColor(platform::ControlState::Normal), theme.titleColor);
    EXPECT_EQ(secondary->backgroundColor(), theme.backgroundColor);
    EXPECT_EQ(secondary->borderWidth(), 1);
    EXPECT_EQ(secondary->borderColor(), theme.titleColor);
    EXPECT_EQ(primary->titleColor(platform::ControlState::Normal), theme.themeTextColor);
    EXPECT_EQ(primary->backgroundColor(), theme.themeMainColor);
    EXPECT_EQ(primary->borderWidth(), 0);
    // Half the row height of 42, which gives both buttons fully rounded ends.
    for (platform::Button* button : {secondary, primary})
        EXPECT_EQ(button->cornerRadius(), 21);
}

TEST_F(TextSheet, TheTextAreaIsSeventyFourToThreeHundredPointsAndScrollsOnlyBeyond) {
    struct Case {
        const char* name;
        QString content;
        int minHeight, maxHeight;
        bool scrolls;
    };
    // Short and empty texts are held at the minimum of 74, long ones at the maximum of 300. In
    // between the height depends on the font, so that case gives a range starting at 75 to show
    // that the area has grown. trimmed() drops the last line break, which would otherwise add an
    // empty ninth line.
    const QList<Case> cases{
        {"one line", "Short.", 74, 74, false},
        {"empty", QString(), 74, 74, false},
        {"some lines", QString("Line of text\n").repeated(8).trimmed(), 75, 300, false},
        {"long", QString("A long paragraph of account terms. ").repeated(80), 300, 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OVRINTextSheetView* sheet = shown(OVRINTextSheetView::viewWithTitle("Terms", c.content, {}));
        const int area = sheet->tableView()->height();
        EXPECT_GE(area, c.minHeight);
        EXPECT_LE(area, c.maxHeight);
        EXPECT_EQ(sheet->tableView()->isScrollEnabled(), c.scrolls);
        // The text is the table's header view, not a row, and the header must be as tall as the
        // label or the end of a long text could not be reached.
        EXPECT_EQ(sheet->contentLabel()->parentWidget(), sheet->tableView()->tableHeaderView());
        EXPECT_EQ(sheet->tableView()->tableHeaderView()->height(), sheet->contentLabel()->height());
        // The same scroll is tried in each case; where scrolling is off, the offset has to stay at
        // 0.
        driver->scroll(sheet->tableView(), QPointF(0, 120));
        settle();
        EXPECT_EQ(sheet->tableView()->contentOffset().y() > 0, c.scrolls);
        // A long text keeps its full height and overflows the area. A short one is stretched to
        // fill it, so even the empty text has a label about 74 high.
        if (c.scrolls)
            EXPECT_GT(sheet->contentLabel()->height(), area);
        else
            EXPECT_NEAR(sheet->contentLabel()->height(), area, 1);
        sheet->doDismissAlertAndSheetView();
        settle();
    }
}

TEST_F(TextSheet, WithoutATitleTheTextStartsTwentyFivePointsDown) {
    // A null and an empty string must both count as no title. No label is created then, so
    // titleLabel() is null, and the text area moves up to the place where the title would start.
    for (const QString& title : {QString(), QString("")}) {
        OVRINTextSheetView* sheet = shown(OVRINTextSheetView::viewWithTitle(title, "Text", {}));
        EXPECT_EQ(sheet->titleLabel(), nullptr);
        EXPECT_EQ(sheet->tableView()->y(), 25);
        sheet->doDismissAlertAndSheetView();
        settle();
    }
    OVRINTextSheetView* titled = shown(OVRINTextSheetView::viewWithTitle("A title long enough to need a second line on a phone", "Text", {}));
    ASSERT_NE(titled->titleLabel(), nullptr);
    EXPECT_EQ(titled->titleLabel()->geometry().topLeft(), QPoint(20, 25));
    EXPECT_EQ(titled->titleLabel()->width(), shorterSide() - 40);
    // The width is fixed at the screen's less 40, so a long title can only grow downwards; more
    // than 30 points means that it has wrapped.
    EXPECT_GT(titled->titleLabel()->height(), 30);
}

TEST_F(TextSheet, OnlyAnImportantTextFoundInTheContentTurnsRed) {
    const QString content = QStringLiteral("Closing all positions cannot be undone.");
    const QColor red(255, 0, 0);
    std::unique_ptr<OVRINTextSheetView> marked(
        OVRINTextSheetView::viewWithTitle("T", content, "cannot be undone", Qt::AlignHCenter, {}));
    const platform::AttributedString& text = marked->contentLabel()->attributedText();
    EXPECT_EQ(text.string(), content);
    // The phrase starts at offset 22 and is 16 characters long, so at + 15 is its last letter.
    // Checking both ends shows that the whole phrase is coloured.
    const int at = int(content.indexOf("cannot"));
    EXPECT_EQ(text.attributesAt(at).foregroundColor, red);
    EXPECT_EQ(text.attributesAt(at + 15).foregroundColor, red);
    EXPECT_NE(text.attributesAt(0).foregroundColor, red);
    // Masks out the vertical bits, so only the horizontal alignment is compared.
    EXPECT_EQ(text.attributesAt(0).paragraphStyle->alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    std::unique_ptr<OVRINTextSheetView> unmarked(
        OVRINTextSheetView::viewWithTitle("T", content, "not in the text", Qt::AlignLeft, {}));
    // A phrase that does not occur is simply ignored. Going through the runs covers the whole
    // text, not just a few sampled offsets.
    for (const auto& run : unmarked->contentLabel()->attributedText().runs())
        EXPECT_NE(run.attributes.foregroundColor, red);
}

TEST_F(TextSheet, AButtonClosesTheSheetThenRunsItsActionAndTheBackdropRunsNone) {
    // Collects the actions run by the first two sheets, so an action that runs twice or on the
    // wrong tap shows up in the comparisons.
    QStringList ran;
    bool closedFirst = false;
    OVRINTextSheetView* sheet = shown(OVRINTextSheetView::viewWithTitle(
        "T", "Text",
        {Action::actionWithTitle("Later", 0, [&] { ran << "later"; }), Action::actionWithTitle("Deposit", 1, [&] {
             ran << "deposit";
             // Taken while the action runs: it is true only if the sheet was gone before the
             // action started.
             closedFirst = closed();
         })}));
    driver->tap(sheet->buttons().at(1));
    settle();
    EXPECT_EQ(ran, QStringList{"deposit"});
    EXPECT_TRUE(closedFirst);

    shown(OVRINTextSheetView::viewWithTitle("T", "Text", {Action::actionWithTitle("Later", 0, [&] { ran << "later"; })}));
    // A point near the top of the window, well above this short sheet, so the tap lands on the
    // backdrop.
    driver->tap(QPointF(10, 40));
    settle();
    EXPECT_TRUE(closed());
    // Still only the entry from the first sheet: closing by the backdrop has added nothing.
    EXPECT_EQ(ran, QStringList{"deposit"});

    // An action may come without a block; its button then just closes the sheet.
    OVRINTextSheetView* noBlock = shown(OVRINTextSheetView::viewWithTitle("T", "Text", {Action::actionWithTitle("OK", 1)}));
    driver->tap(noBlock->buttons().first());
    settle();
    EXPECT_TRUE(closed());
}

TEST_F(TextSheet, TopCornersFollowTheSheetOnEveryLayout) {
    OVRINTextSheetView* sheet = shown(OVRINTextSheetView::viewWithTitle("T", "Text", {Action::actionWithTitle("OK", 1)}));
    EXPECT_EQ(sheet->maskPath().boundingRect(), QRectF(sheet->rect()));
    // The point just inside the top left corner is cut away, while the one just inside the bottom
    // left is kept: only the top is rounded.
    EXPECT_FALSE(sheet->maskPath().contains(QPointF(1, 1)));
    EXPECT_TRUE(sheet->maskPath().contains(QPointF(1, sheet->height() - 1)));
    // Changes the height after the sheet is up and forces a layout. A mask built once for the
    // first size would still have the old bounds and fail the last check.
    sheet->resize(sheet->width(), sheet->height() + 40);
    sheet->layoutIfNeeded();
    EXPECT_EQ(sheet->maskPath().boundingRect(), QRectF(sheet->rect()));
}

TEST_F(TextSheet, RendersASheetWithTwoButtons) {
    screen->view()->setBackgroundColor(Qt::white);
    OVRINTextSheetView* sheet = shown(OVRINTextSheetView::viewWithTitle(
        "Margin level below 100%",
        "Your margin level is 82.40%. Positions may be closed by force when it reaches 50%. Deposit funds or close "
        "positions to lower the risk.",
        "closed by force", Qt::AlignLeft,
        {Action::actionWithTitle("Later", 0), Action::actionWithTitle("Deposit", 1)}));
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath(QStringLiteral("kit-text-sheet.png"))));
    // The body text is matched by pieces from its start and end, on either side of the phrase
    // marked red.
    expectShows(sheet, {"Margin level below 100%", "Your margin level is 82.40%", "lower the risk.", "Later", "Deposit"});
    // A bottom sheet: it ends on the window's bottom edge.
    EXPECT_EQ(sheet->mapTo(window.get(), QPoint(0, sheet->height())).y(), window->height());
}
