// Rows built from a fixed list dequeue or make the cell of their class and show their texts.

#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "ui/list/OVRINCellClasseszqv.h"
#include "ui/list/OVRINItemSwitchTableViewCellzqv.h"
#include "ui/list/OVRINItemTableViewCellzqv.h"
#include "ui/list/OVRINRowItemzqv.h"
#include "ui/list/OVRINSectionItemzqv.h"

#include <QLabel>
#include <QObject>

#include <gtest/gtest.h>

using Style = platform::TableViewCell::Style;
using SelectionStyle = platform::TableViewCell::SelectionStyle;

namespace {

// Item cell that counts its builds. Coming from OVRINItemTableViewCellzqv it has a cellModel,
// which RowsSource fills.
class ValueCell : public OVRINItemTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINItemTableViewCellzqv::OVRINItemTableViewCellzqv;
    int builds = 0;

protected:
    void ovrin_onInitViews() override { ++builds; }
};

// Marks itself with the Gray selection style. A cell made by the row item comes out with None, so
// Gray still being there shows that a registered cell was handed over untouched.
class GrayCell : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit GrayCell(Style style = Style::Default, const QString& identifier = QString())
        : OVRINBaseTableViewCellzqv(style, identifier) {
        setSelectionStyle(SelectionStyle::Gray);
    }
};

// Shows the visible rows of its sections, title and value in the cell's two labels.
class RowsSource : public QObject, public platform::TableViewDataSource {
    Q_OBJECT
public:
    // Read on every call from the table, so it has to be filled before the table lays out.
    QList<OVRINSectionItemzqv> sections;
    int numberOfSections(platform::TableView&) override { return int(sections.size()); }
    // Counts the visible rows only, so a hidden row has no index path and cellForRow never meets
    // it.
    int numberOfRows(platform::TableView&, int section) override {
        return int(sections[section].visableRowItems.size());
    }
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override {
        const auto& item = sections[path.section].visableRowItems[path.row];
        // The row item decides between dequeuing and making. Its class name has to be a known one,
        // since an unknown name gives a null cell.
        auto* cell = item->ovrin_reuseCellInTableView(&table);
        // Only item cells have a cellModel; other cells skip this and still get their texts.
        if (auto* itemCell = qobject_cast<OVRINItemTableViewCellzqv*>(cell))
            itemCell->cellModel = item;
        // Title and value exist only in this kind of row item, so a plain row leaves the labels
        // alone.
        if (auto* row = dynamic_cast<OVRINTitleValueRowItemzqv*>(item.get())) {
            cell->textLabel()->setText(row->title);
            cell->detailTextLabel()->setText(row->value);
        }
        return cell;
    }
};

} // namespace

// Walks the identifier through its three states: not set, set by hand, and cleared again.
TEST(RowItems, ReuseIdentifierFollowsTheCellClassUntilSetAndAgainWhenCleared) {
    OVRINRowItemzqv item(400, QStringLiteral("ValueCell"));
    EXPECT_EQ(item.type, 400);
    EXPECT_EQ(item.cellStyle, Style::Default);
    EXPECT_FALSE(item.userInfo.isValid());
    EXPECT_EQ(item.reuseIdentifer(), QStringLiteral("ValueCell"));
    item.setReuseIdentifer(QStringLiteral("wide"));
    EXPECT_EQ(item.reuseIdentifer(), QStringLiteral("wide"));
    // Clearing brings back the class name; it does not leave the row with an empty identifier.
    item.setReuseIdentifer(QString());
    EXPECT_EQ(item.reuseIdentifer(), QStringLiteral("ValueCell"));

    OVRINTitleValueRowItemzqv row(401, QStringLiteral("ValueCell"), QStringLiteral("Leverage"), QStringLiteral("20x"));
    EXPECT_EQ(row.reuseIdentifer(), QStringLiteral("ValueCell"));
    EXPECT_EQ(row.title, QStringLiteral("Leverage"));
    EXPECT_EQ(row.value, QStringLiteral("20x"));
}

// Goes through the four outcomes of ovrin_reuseCellInTableView: a registered cell, a made one, a
// kit cell nobody added here, and null for an unknown class.
TEST(RowItems, RegisteredCellIsDequeuedAsItIsOtherwiseOneOfTheClassIsMade) {
    OVRINCellClasseszqv::add<ValueCell>();
    OVRINCellClasseszqv::add<GrayCell>();
    platform::TableView table;

    // Registered: the table's own cell, its selection style untouched.
    table.registerCell(QStringLiteral("GrayCell"), [] { return OVRINBaseTableViewCellzqv::make<GrayCell>(); });
    OVRINRowItemzqv gray(1, QStringLiteral("GrayCell"));
    // The test owns the cells. Being declared after the table they are destroyed before it, and a
    // QObject deleted first leaves its parent's list of children, so a cell that has the table as
    // parent is not deleted twice.
    std::unique_ptr<platform::TableViewCell> registered(gray.ovrin_reuseCellInTableView(&table));
    ASSERT_NE(qobject_cast<GrayCell*>(registered.get()), nullptr);
    EXPECT_EQ(registered->selectionStyle(), SelectionStyle::Gray);
    // The table itself counted one created cell, so this one came from the factory registered
    // above.
    EXPECT_EQ(table.createdCellCount(), 1);

    // Not registered: a new cell of the class, with the row's style, built once.
    OVRINRowItemzqv value(2, QStringLiteral("ValueCell"));
    // Has to be set before the cell is requested, as the style is given to the cell when it is
    // made.
    value.cellStyle = Style::Value1;
    std::unique_ptr<platform::TableViewCell> made(value.ovrin_reuseCellInTableView(&table));
    auto* cell = qobject_cast<ValueCell*>(made.get());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->cellStyle(), Style::Value1);
    EXPECT_EQ(cell->reuseIdentifier(), QStringLiteral("ValueCell"));
    // Unlike the registered GrayCell above, a cell made for the row has its selection style at
    // None.
    EXPECT_EQ(cell->selectionStyle(), SelectionStyle::None);
    EXPECT_EQ(cell->builds, 1);

    // The kit's cells are known without being added.
    OVRINRowItemzqv settings(4, QStringLiteral("OVRINItemSwitchTableViewCellzqv"));
    std::unique_ptr<platform::TableViewCell> switchRow(settings.ovrin_reuseCellInTableView(&table));
    auto* switchCell = qobject_cast<OVRINItemSwitchTableViewCellzqv*>(switchRow.get());
    ASSERT_NE(switchCell, nullptr);
    EXPECT_NE(switchCell->aSwitch, nullptr);

    // A made-up class name makes nothing.
    OVRINRowItemzqv unknown(3, QStringLiteral("NoSuchCell"));
    // The result is null, so there is nothing to own and no unique_ptr is needed.
    EXPECT_EQ(unknown.ovrin_reuseCellInTableView(&table), nullptr);
}

TEST(RowItems, TableBuiltFromSectionsShowsTheVisibleRows) {
    OVRINCellClasseszqv::add<ValueCell>();
    const QString cls = QStringLiteral("ValueCell");
    auto price = std::make_shared<OVRINTitleValueRowItemzqv>(400, cls, QStringLiteral("Price"), QStringLiteral("1.2345"));
    auto amount = std::make_shared<OVRINTitleValueRowItemzqv>(401, cls, QStringLiteral("Amount"), QStringLiteral("2"));
    auto stop = std::make_shared<OVRINTitleValueRowItemzqv>(402, cls, QStringLiteral("Stop loss"), QStringLiteral("1.2"));
    for (auto& item : {price, amount, stop})
        item->cellStyle = Style::Value1;

    RowsSource source;
    // The section takes all rows and the visible ones separately; the amount row is in the first
    // list only.
    OVRINSectionItemzqv::Rows visible{price, stop};
    source.sections.append(OVRINSectionItemzqv(7, {price, amount, stop}, visible));
    // Drops the stop row from the local list only. If the section shared that list, the count
    // below would be 1.
    visible.removeLast(); // the section keeps its own list
    ASSERT_EQ(source.sections[0].visableRowItems.size(), 2);

    // Declared after the source and so destroyed before it; the table never holds a pointer to a
    // source that is gone.
    platform::TableView table;
    table.resize(390, 600);
    table.setDataSource(&source);
    // The layout makes the table ask the source for its rows; the cells looked up below come from
    // it.
    table.layoutIfNeeded();

    // Row 1 is the stop loss although it is the third of all rows, since rows are numbered among
    // the visible ones.
    const QList<std::pair<QString, QString>> expected{{"Price", "1.2345"}, {"Stop loss", "1.2"}};
    for (int row = 0; row < int(expected.size()); ++row) {
        auto* cell = qobject_cast<ValueCell*>(table.cellForRow({0, row}));
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(cell->textLabel()->text(), expected[row].first);
        EXPECT_EQ(cell->detailTextLabel()->text(), expected[row].second);
        // Compares shared pointers: the cell holds the very item of the section, not one with
        // equal texts.
        EXPECT_EQ(cell->cellModel, source.sections[0].visableRowItems[row]);
    }
    // Two rows are visible, so index 2 is past the end and has no cell; it would have one if the
    // amount row were counted.
    EXPECT_EQ(table.cellForRow({0, 2}), nullptr);
}

#include "RowItemsTest.moc"
