// The bottom action sheet: its size for each style, its rows, and what choosing them does.

#include "PopupFixture.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Switch.h"
#include "ui/popup/OVRINBottomSheetImageCellzqv.h"
#include "ui/popup/OVRINBottomSheetSelectCellzqv.h"
#include "ui/popup/OVRINBottomSheetViewzqv.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Runs each test on a phone of fixed size, 375 by 812 with a bottom inset of 34, so that the
// expected sizes can be written as plain numbers.
class BottomSheet : public kittest::PopupFixture {
protected:
    void SetUp() override {
        // The profile is shared by the whole process, so the old one is kept for TearDown. The new
        // one is set before the base SetUp, so that the fixture's screen is built for this phone.
        saved = platform::DeviceProfile::current();
        platform::DeviceProfile phone = saved;
        phone.screenSize = QSizeF(375, 812);
        phone.safeArea = QMarginsF(0, 44, 0, 34);
        platform::DeviceProfile::setCurrent(phone);
        kittest::PopupFixture::SetUp();
    }
    void TearDown() override {
        // The reverse of SetUp: the fixture is taken down while its phone is still current, and
        // only then does the old profile return.
        kittest::PopupFixture::TearDown();
        platform::DeviceProfile::setCurrent(saved);
    }
    // The rows are titled "0", "1" and so on, and each writes its own title when chosen. Without a
    // list they do nothing.
    static OVRINBottomSheetViewzqv::Actions plainRows(int count, QStringList* ran = nullptr) {
        OVRINBottomSheetViewzqv::Actions rows;
        for (int i = 0; i < count; ++i)
            rows << OVRINBottomSheetModelzqv::modelWithTitle(QString::number(i), [ran, i] {
                if (ran)
                    *ran << QString::number(i);
            });
        return rows;
    }
    platform::TableViewCell* cellAt(OVRINBottomSheetViewzqv* sheet, int row) {
        return sheet->tableView()->cellForRow(platform::IndexPath(0, row));
    }
    bool onScreen(OVRINBottomSheetViewzqv* sheet) { return sheet->presenter() && sheet->isVisible(); }

    platform::DeviceProfile saved;
};

} // namespace

TEST_F(BottomSheet, HeightFollowsStyleRowCountAndBottomInsetAndScrollsOnlyBeyondEightRows) {
    struct Case {
        bool grey;
        int rows;
        int height;
        bool scrolls;
    };
    // A titled sheet takes 44 a row plus 50, a grey one 60 a row plus 15, and both add the inset
    // of 34. Three titled rows give 132 + 50 + 34 = 216. Rows count up to eight, so nine titled
    // rows are as high as eight, 436, and the table scrolls instead.
    const Case cases[] = {
        {false, 0, 50 + 34, false},
        {false, 3, 3 * 44 + 50 + 34, false},
        {true, 5, 5 * 60 + 15 + 34, false},
        {false, 8, 8 * 44 + 50 + 34, false},
        {false, 9, 8 * 44 + 50 + 34, true},
        {true, 12, 8 * 60 + 15 + 34, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grey " << c.grey << " rows " << c.rows);
        OVRINBottomSheetViewzqv* sheet = c.grey ? OVRINBottomSheetViewzqv::ovrin_viewWithShowTopGray(true, plainRows(c.rows))
                                                : OVRINBottomSheetViewzqv::viewWithTitle("Title", plainRows(c.rows));
        EXPECT_EQ(sheet->width(), 375);
        EXPECT_EQ(sheet->height(), c.height);
        EXPECT_EQ(sheet->tableView()->isScrollEnabled(), c.scrolls);
        // Only the titled style has a title and a close button. On the grey one both are null, so
        // code that uses them has to check.
        EXPECT_EQ(sheet->titleLable() != nullptr, !c.grey);
        EXPECT_EQ(sheet->closeButton() != nullptr, !c.grey);
        // The sheet was never shown, so nothing has taken it over and the test deletes it.
        delete sheet;
    }
}

TEST_F(BottomSheet, InLandscapeTheSheetIsAsWideAsTheShorterSide) {
    platform::DeviceProfile landscape = platform::DeviceProfile::current();
    landscape.screenSize = QSizeF(812, 375);
    // Set before the sheet is made, because the width is read straight after construction, without
    // showing it. TearDown puts the old profile back.
    platform::DeviceProfile::setCurrent(landscape);
    std::unique_ptr<OVRINBottomSheetViewzqv> sheet(OVRINBottomSheetViewzqv::viewWithTitle("T", plainRows(2)));
    EXPECT_EQ(sheet->width(), 375);
}

TEST_F(BottomSheet, ShownSheetSitsOnTheBottomEdgeAndTheRowsFillTheTable) {
    OVRINBottomSheetViewzqv* sheet = shown(OVRINBottomSheetViewzqv::viewWithTitle("Title", plainRows(3)));
    ASSERT_TRUE(onScreen(sheet));
    const QRect inWindow(sheet->mapTo(sheet->window(), QPoint(0, 0)), sheet->size());
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height. In a
    // window 812 high a sheet of 216 starts at 596 and gives 811, hence the + 1.
    EXPECT_EQ(inWindow.bottom() + 1, sheet->window()->height());
    EXPECT_EQ(sheet->tableView()->height(), 3 * 44);
    EXPECT_EQ(sheet->tableView()->y(), 50);
    for (int row = 0; row < 3; ++row) {
        platform::TableViewCell* cell = cellAt(sheet, row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->textLabel()->text(), QString::number(row));
    }
}

TEST_F(BottomSheet, ChoosingARowClosesTheSheetFirstThenRunsItsBlock) {
    QStringList ran;
    OVRINBottomSheetViewzqv::Actions rows = plainRows(2, &ran);
    rows << OVRINBottomSheetModelzqv::modelWithTitle("no block", nullptr);
    OVRINBottomSheetViewzqv* sheet = shown(OVRINBottomSheetViewzqv::viewWithTitle("Title", rows));
    bool closedFirst = false;
    // Replaced while the sheet is already up. The list holds pointers to the models, so the tap
    // has to run the block the model has at that moment, not one it had when the sheet was built.
    rows[1]->selectBlock = [&] {
        // An empty group inside the block means that the sheet had left before the block ran.
        closedFirst = OVRINBaseAlertGroupzqv::shared().tasks().isEmpty();
        ran << "1";
    };
    driver->tap(cellAt(sheet, 1));
    settle();
    EXPECT_EQ(ran, QStringList{"1"});
    EXPECT_TRUE(closedFirst);
    EXPECT_EQ(window->topPresentedViewController(), screen.get());

    OVRINBottomSheetViewzqv* second = shown(OVRINBottomSheetViewzqv::viewWithTitle("Title", rows));
    // A row without a block still closes the sheet, and the journal stays as the first sheet left
    // it.
    driver->tap(cellAt(second, 2));
    settle();
    EXPECT_EQ(window->topPresentedViewController(), screen.get());
    EXPECT_EQ(ran, QStringList{"1"});
}

TEST_F(BottomSheet, SwitchRowsToggleOnlyThroughTheSwitchAndLeaveTheSheetOpen) {
    QList<bool> changes;
    auto model = OVRINBottomSheetSwitchModelzqv::modelWithTitle("Alerts", true, [&](bool on) { changes << on; });
    OVRINBottomSheetViewzqv* sheet = shown(OVRINBottomSheetViewzqv::viewWithTitle("Title", {model}));
    platform::TableViewCell* cell = cellAt(sheet, 0);
    ASSERT_NE(cell, nullptr);
    auto* aSwitch = qobject_cast<platform::Switch*>(cell->accessoryView());
    ASSERT_NE(aSwitch, nullptr);
    EXPECT_TRUE(aSwitch->isOn());

    // A tap on the text of a plain row would close the sheet. On a switch row it must do nothing:
    // no change reported, no toggle, and the sheet stays.
    driver->tap(cell->textLabel());
    settle();
    EXPECT_TRUE(onScreen(sheet));
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_TRUE(aSwitch->isOn());

    driver->tap(aSwitch);
    settle();
    EXPECT_EQ(changes, QList<bool>{false});
    EXPECT_TRUE(onScreen(sheet));
    // The new state is reported through the block only. The model keeps the value it was made
    // with, so a caller that wants to remember the change has to store it in the block.
    EXPECT_TRUE(model->on);
}

TEST_F(BottomSheet, CheckAndIconRowsShowTheirModels) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto chosen = OVRINBottomSheetSelectModelzqv::modelWithTitle("Banks", true, nullptr);
    auto other = OVRINBottomSheetSelectModelzqv::modelWithTitle("Energy", false, nullptr);
    // A null image is accepted; the row still shows its title.
    auto plainIcon = OVRINBottomSheetImageModelzqv::modelWithTitle("Copy", QImage(), nullptr);
    auto redIcon = OVRINBottomSheetImageModelzqv::modelWithTitle("Delete", QImage(), nullptr);
    // A colour set on the model wins over the theme. The "Copy" row leaves it unset and gets the
    // theme's title colour.
    redIcon->textColor = QColor("#E92B25");
    OVRINBottomSheetViewzqv* sheet = shown(OVRINBottomSheetViewzqv::viewWithTitle("Title", {chosen, other, plainIcon, redIcon}));

    auto* chosenCell = qobject_cast<OVRINBottomSheetSelectCellzqv*>(cellAt(sheet, 0));
    auto* otherCell = qobject_cast<OVRINBottomSheetSelectCellzqv*>(cellAt(sheet, 1));
    // Both casts are checked at once, because the lines below use the two cells without asking
    // again.
    ASSERT_TRUE(chosenCell && otherCell);
    EXPECT_FALSE(chosenCell->selectedImageView()->isHidden());
    EXPECT_TRUE(otherCell->selectedImageView()->isHidden());
    EXPECT_EQ(chosenCell->titleLabel()->textColor(), theme.themeAuxiliaryColor);
    EXPECT_EQ(otherCell->titleLabel()->textColor(), theme.titleColor);

    auto* plainCell = qobject_cast<OVRINBottomSheetImageCellzqv*>(cellAt(sheet, 2));
    auto* redCell = qobject_cast<OVRINBottomSheetImageCellzqv*>(cellAt(sheet, 3));
    ASSERT_TRUE(plainCell && redCell);
    EXPECT_EQ(plainCell->titleLabel()->text(), "Copy");
    EXPECT_EQ(plainCell->titleLabel()->textColor(), theme.titleColor);
    EXPECT_EQ(redCell->titleLabel()->textColor(), QColor("#E92B25"));
}

TEST_F(BottomSheet, TextCancelButtonAndCloseIconBothCloseTheSheet) {
    for (bool text : {false, true}) {
        SCOPED_TRACE(text);
        OVRINBottomSheetViewzqv* sheet = OVRINBottomSheetViewzqv::viewWithTitle("Title", plainRows(1));
        if (text) {
            // Called before the sheet is shown. Afterwards closeButton() returns a button that has
            // a title, so the same tap below serves both rounds.
            sheet->ovrin_showTextCancelButton();
            ASSERT_NE(sheet->closeButton(), nullptr);
            EXPECT_FALSE(sheet->closeButton()->currentTitle().isEmpty());
        }
        // The separator calls have no check of their own; they are made in both rounds to show
        // that the sheet still opens and closes with them.
        sheet->ovrin_hideTableSeperate();
        sheet->showSeperate();
        shown(sheet);
        ASSERT_TRUE(onScreen(sheet));
        driver->tap(sheet->closeButton());
        settle();
        EXPECT_EQ(window->topPresentedViewController(), screen.get());
    }
}

TEST_F(BottomSheet, RendersATitledSheetWithEachKindOfRow) {
    screen->view()->setBackgroundColor(Qt::white);
    auto chosen = OVRINBottomSheetSelectModelzqv::modelWithTitle("Sort by price change", true, nullptr);
    auto other = OVRINBottomSheetSelectModelzqv::modelWithTitle("Sort by name", false, nullptr);
    auto alerts = OVRINBottomSheetSwitchModelzqv::modelWithTitle("Price alerts", true, nullptr);
    auto remove = OVRINBottomSheetImageModelzqv::modelWithTitle("Remove from watch list", platform::Images::named(QStringLiteral("ovrin_image_close")), nullptr);
    remove->textColor = QColor("#E92B25");
    OVRINBottomSheetViewzqv* sheet = shown(OVRINBottomSheetViewzqv::viewWithTitle(
        "EURUSD", {chosen, other, alerts, OVRINBottomSheetModelzqv::modelWithTitle("Share", nullptr), remove}));
    ASSERT_TRUE(onScreen(sheet));
    // Checks only that the picture could be written. It is not compared with a stored one, so a
    // change in looks does not fail here.
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath(QStringLiteral("kit-bottom-sheet.png"))));
}
