// Cells made through registration build their subviews once and are reused by class name.

#include "../KitScreenFixture.h"

#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Label.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/OVRINBaseTableViewHeaderFooterViewzqv.h"
#include "ui/list/UITableView+Register.h"

#include <gtest/gtest.h>

namespace {

// Counts how often the base class calls its two hooks, so the tests can tell when and how many
// times a cell is built.
class PriceCell : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    int builds = 0;
    int constraints = 0;
    platform::Label* price = nullptr;

protected:
    void ovrin_onInitViews() override {
        ++builds;
        price = new platform::Label(contentView());
    }
    void ovrin_pqd_onLayoutSuviews() override {
        // The layout hook uses the subviews, so the base has to call ovrin_onInitViews first.
        EXPECT_NE(price, nullptr);
        ++constraints;
    }
};

class SectionHeader : public OVRINBaseTableViewHeaderFooterViewzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewHeaderFooterViewzqv::OVRINBaseTableViewHeaderFooterViewzqv;
    int builds = 0;

protected:
    void ovrin_setupViews() override { ++builds; }
};

// A list screen as most screens write one: the base builds the table, then the screen
// registers its cell class. Its view is sized before it loads, as a container sizes a page.
class PricesScreen : public OVRINBaseTableViewControllerzqv {
protected:
    void loadView() override {
        // 600 pixels leave ample room for five rows of 44, 220 in all, so every row can be
        // visible.
        auto* page = new platform::View;
        page->resize(390, 600);
        setView(page);
    }
    void viewDidLoad() override {
        // The base creates the table here; registering or setting the row height needs it to
        // exist.
        OVRINBaseTableViewControllerzqv::viewDidLoad();
        tableView()->setRowHeight(44);
        ovrin_registeCellWithClass<PriceCell>(tableView());
    }
    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView&, int) override { return 5; }
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath&) override {
        return table.dequeueReusableCell(cellID<PriceCell>());
    }
};

} // namespace

using BaseListCells = kittest::KitScreenFixture;

TEST_F(BaseListCells, CellsRegisteredAfterTheBaseBuiltTheTableAreTheOnesShown) {
    auto prices = std::make_shared<PricesScreen>();
    // Asking for the view loads it, so the table is built and the cell registered before the
    // screen goes into the window.
    prices->view();
    showRoot(prices);
    const QList<platform::TableViewCell*> cells = prices->tableView()->visibleCells();
    ASSERT_EQ(cells.size(), 5);
    // A cell of any other class would mean the table was filled without regard to the screen's own
    // registration.
    for (platform::TableViewCell* cell : cells)
        EXPECT_NE(qobject_cast<PriceCell*>(cell), nullptr) << cell->metaObject()->className();
}

TEST(BaseCells, RegisteredCellsAreDequeuedByClassNameWithTheirViewsBuiltOnce) {
    platform::TableView table;
    ovrin_registeCellWithClass<PriceCell>(&table);
    ovrin_registeHeaderFooterWithClass<SectionHeader>(&table);
    // The identifier is the bare class name, without the namespace the class is declared in.
    EXPECT_TRUE(table.isCellRegistered(QStringLiteral("PriceCell")));
    EXPECT_TRUE(table.isHeaderFooterRegistered(QStringLiteral("SectionHeader")));

    auto* cell = qobject_cast<PriceCell*>(table.dequeueReusableCell(cellID<PriceCell>()));
    ASSERT_NE(cell, nullptr);
    // Both hooks have already run when the cell comes out of the queue, before it has a size. The
    // layout that follows must not build a second time.
    EXPECT_EQ(cell->builds, 1);
    EXPECT_EQ(cell->constraints, 1);
    EXPECT_EQ(cell->selectionStyle(), platform::TableViewCell::SelectionStyle::None);
    cell->resize(390, 44);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->builds, 1);

    auto* header = qobject_cast<SectionHeader*>(table.dequeueReusableHeaderFooterView(cellID<SectionHeader>()));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->builds, 1);
    EXPECT_EQ(OVRINBaseTableViewCellzqv::rowHeight(), 44);
    EXPECT_EQ(OVRINBaseTableViewHeaderFooterViewzqv::viewHeight(), 10);
    // These two never became rows of a shown table, so the test deletes them itself while the
    // table still exists.
    delete cell;
    delete header;
}

// In C++ a virtual call from the base constructor does not reach PriceCell's override, so a cell
// made directly cannot build its views there. They appear at the first layout, and the counts must
// then match those of a registered cell.
TEST(BaseCells, ACellMadeWithoutRegistrationBuildsAtItsFirstLayout) {
    PriceCell cell;
    EXPECT_EQ(cell.builds, 0);
    cell.resize(390, 44);
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.builds, 1);
    EXPECT_EQ(cell.constraints, 1);
}

#include "BaseCellsTest.moc"
