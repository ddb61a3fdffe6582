// The switch flips on a tap and reports the new state once; setting it from code reports
// nothing. The settings row passes the user's flips on and keeps the switch at its right edge.

#include "platform/ui/list/TableView.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "ui/list/OVRINItemSwitchTableViewCellzqv.h"
#include "ui/list/OVRINSwitchzqv.h"
#include "ui/list/UITableView+Register.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

TEST(SwitchRow, TapFlipsAndReportsCodeDoesNot) {
    std::unique_ptr<OVRINSwitchzqv> view(OVRINSwitchzqv::switchView());
    view->resize(51, 31);
    QList<bool> reports;
    view->switchChangedBlock = [&](bool on) { reports.append(on); };
    EXPECT_FALSE(view->isOn());
    EXPECT_FALSE(view->isSelected());

    platform::ScreenDriver driver(view.get());
    driver.tap(view.get());
    EXPECT_TRUE(view->isOn());
    EXPECT_TRUE(view->isSelected());
    driver.tap(view.get());
    EXPECT_FALSE(view->isOn());
    EXPECT_EQ(reports, (QList<bool>{true, false}));

    view->setOn(true);
    EXPECT_TRUE(view->isSelected());
    EXPECT_EQ(reports.size(), 2);
}

TEST(SwitchRow, CellReportsUserFlipsAndHoldsTheSwitchAtTheRight) {
    platform::TableView table;
    ovrin_registeCellWithClass<OVRINItemSwitchTableViewCellzqv>(&table);
    std::unique_ptr<platform::TableViewCell> made(table.dequeueReusableCell(cellID<OVRINItemSwitchTableViewCellzqv>()));
    auto* cell = qobject_cast<OVRINItemSwitchTableViewCellzqv*>(made.get());
    ASSERT_NE(cell, nullptr);
    made->setParent(nullptr); // on its own, as the touches' window
    ASSERT_NE(cell->aSwitch, nullptr);
    EXPECT_EQ(cell->selectionStyle(), platform::TableViewCell::SelectionStyle::None);
    EXPECT_EQ(cell->aSwitch->parentWidget(), cell->contentView());

    QList<bool> reports;
    cell->onSwitchValueChangeBlock = [&](bool on) { reports.append(on); };
    cell->textLabel()->setText(QStringLiteral("Trade notifications"));
    cell->resize(390, 44);
    cell->layoutIfNeeded();
    const QRect frame = cell->aSwitch->geometry();
    EXPECT_EQ(frame.right() + 1, cell->contentView()->width() - 15);
    EXPECT_EQ(frame.center().y(), cell->contentView()->rect().center().y());

    cell->aSwitch->setOn(true);
    EXPECT_TRUE(reports.isEmpty());
    // The pictures give the switch its size; placed by hand here so a finger can reach it.
    cell->aSwitch->setGeometry(300, 6, 51, 31);
    platform::ScreenDriver driver(cell);
    driver.tap(cell->aSwitch);
    EXPECT_EQ(reports, QList<bool>{false});
}
